"""Blows, deaths, the fall of a building and the coins that it drops."""

import math

from .clips import FADE_IN_OUT, FADE_OUT, Clip, centred_rig, glide, sway
from .stock import DUST, SPARK, SUN, explosion, glow, piece, ripple, rubble, smoke, sparks


def hit():
    """Few pictures, since a whole army may show it at once."""
    rig = centred_rig("Anim_Hit", 50)
    clip = Clip(rig, 0.24)
    clip.show(piece("hit", 36, scale=1), (0, 0.2), scale={0: 0.4, 0.3: 0.95, 1: 0.5}, rotation=(0, 25), opacity=FADE_OUT)
    sparks(clip, ("#ffffff", SUN), 3, 44, size=0.6, life=0.24)
    return rig


def death():
    rig = centred_rig("Anim_Death", 80)
    clip = Clip(rig, 1.2)
    smoke(clip, ("#ffffff", "#e4dcf4"), 5, 36, 0.2, 0.7, at=(0, -14), life=0.5)
    clip.show(piece("fx-ghost"), (0.3, 1.2), x=sway(0, 6, 1.5), y=glide(-6, 70, 1.5), rotation=sway(0, 10, 1.5, 0.25),
              scale=glide(0.4, 0.9), opacity=FADE_IN_OUT)
    return rig


def boom():
    """Played at the middle of a building, which vanishes behind the first blast."""
    rig = centred_rig("Anim_Boom", 260)
    clip = Clip(rig, 1.5)
    ripple(clip, DUST, 280, life=0.6, parent=clip.ground(y=-100))
    smoke(clip, (DUST, "#d8c0a0"), 10, 70, 0.05, 1.8, at=(0, -86), area=(120, 8), life=1.4, fan=200)
    for time, at, radius in ((0, (0, -30), 150), (0.14, (-70, 50), 80), (0.26, (74, 20), 90), (0.4, (-10, 96), 70),
                             (0.5, (-50, -60), 70)):
        explosion(clip, radius, time, at)
    rubble(clip, 12, 300, size=1.7, life=1.1, fan=170, fall=330, area=(40, 60))
    rubble(clip, 6, 280, 0.1, 1.4, piece("fx-plank"), life=1.1, fall=330, area=(40, 60))
    return rig


def coin():
    rig = centred_rig("Anim_BattleGold", 34)
    clip = Clip(rig, 0.7, loop=True)
    glow(clip, SUN, 26, opacity=0.5)
    clip.show(piece("i-coin"), wide=lambda share: max(0.16, abs(math.cos(math.pi * share))), flash={0.3: 0, 0.5: 0.5, 0.7: 0})
    clip.show(SPARK, (0, 0.3), x=10, y=10, scale=(0, 0.6, 0))
    return rig


def build(out):
    for rig in (hit(), death(), boom(), coin()):
        rig.write_armature(out, "res/Animation/Anim_Com")
