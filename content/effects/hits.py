"""What a hero's skill leaves on its target, drawn about the target's centre."""

from lib.rigs import Rig

from .clips import FADE_OUT, Clip, centred_rig, glide, sway
from .stock import (ARC, COG, CRIMSON, DUST, FEATHER, FIRE, FLAKE, FROTH, ICE, LEAF, PUFF, SHARD, SKY, SOOT, SUN, VENOM,
                    VIOLET, ZAPS, flame, flash, glow, ripple, rubble, smoke, sparks, twinkles)

SIDE = 70
LENGTH = 0.45


def wind_cuts(rig):
    clip = Clip(rig, LENGTH)
    for time, turn in ((0, -40), (0.08, 35), (0.16, 170)):
        for color, size in ((SKY, 0.9), ("#ffffff", 0.76)):
            clip.show(ARC, (time, time + 0.25), color, rotation=glide(turn - 40, turn + 20), opacity=FADE_OUT,
                      scale=size, wide=(0.9, 0.3))
    sparks(clip, ("#ffffff", ICE), 5, 55)


def ice_splinters(rig):
    clip = Clip(rig, LENGTH)
    flash(clip, ICE, 26)
    clip.scatter(SHARD, 7, reach=52, aligned=True, scale=(1, 0.5), fall=10)
    clip.show(FLAKE, (0, LENGTH), scale=glide(0.5, 1.7), rotation=(0, 60), opacity=FADE_OUT)


def pebbles(rig):
    clip = Clip(rig, LENGTH)
    smoke(clip, (DUST,), 4, 30, size=0.6, life=LENGTH)
    flash(clip, "#ffb050", 26)
    rubble(clip, 6, 64, size=0.7, life=LENGTH, fan=200)


def leaves(rig):
    clip = Clip(rig, LENGTH)
    flash(clip, "#c8f050", 30)
    clip.scatter(LEAF, 6, life=LENGTH, reach=52, spin=300, fall=14, scale=(0.9, 0.6))


def burning(color):
    def draw(rig):
        clip = Clip(rig, 0.6, loop=True)
        glow(clip, color, 44, opacity=sway(0.5, 0.15, 2))
        clip.stream(flame(color), 6, at=(0, -14), area=(22, 8), reach=50, scale=(0.3, 0.8, 0.55, 0.1))

    return draw


def static(rig):
    clip = Clip(rig, LENGTH)
    flash(clip, SUN, 28)
    clip.scatter(ZAPS, 7, life=0.22, over=0.22, reach=38, aligned=True, scale=1.1, rate=22)


def motes(rig):
    clip = Clip(rig, LENGTH)
    ripple(clip, SUN, 40)
    flash(clip, SUN, 24)
    clip.scatter(FEATHER, 3, life=LENGTH, reach=44, spin=120, scale=0.7)
    twinkles(clip, ("#ffffff", SUN), 6, (30, 22), over=0.15, life=0.3)


def poisoned(rig):
    clip = Clip(rig, 0.9, loop=True)
    clip.stream(PUFF, 3, area=(18, 6), reach=34, colors=(VIOLET, VENOM), scale=(0.3, 0.7), opacity=(0, 0.55, 0))
    clip.stream(FROTH, 6, at=(0, -8), area=(24, 10), reach=62, scale=(0.3, 0.8, 1))


def soot(rig):
    clip = Clip(rig, LENGTH)
    smoke(clip, (SOOT, "#a89cb0"), 5, 34, size=0.65, life=LENGTH)
    flash(clip, "#ff9a2a", 26)
    rubble(clip, 3, 66, size=0.75, picture=COG, life=LENGTH)


HITS = {1011: wind_cuts, 1021: ice_splinters, 1031: pebbles, 1041: leaves, 1051: burning(FIRE), 1061: static,
        1071: motes, 1081: poisoned, 1091: soot, 1101: burning(CRIMSON)}


def build(out):
    """The game knows each both as a skeleton and as an armature."""
    for number, draw in HITS.items():
        skeleton, armature = Rig(f"Anim_Skill_{number}", (SIDE, SIDE)), centred_rig(f"Anim_Skill_{number}", SIDE)
        draw(skeleton)
        draw(armature)
        skeleton.write_skeleton(out, "res/Spine")
        armature.write_armature(out, "res/Animation/Anim_Skill")
