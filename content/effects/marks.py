"""What shows on a soldier while its small skill lasts, drawn about its centre."""

from .clips import FADE_IN_OUT, Clip, centred_rig, sway
from .stock import ARC, BUBBLE, DUST, NEEDLE, PUFF, RING, SPARK, SUN, VIOLET, explosion, glow, piece, ripple

FEET = -42
GREEN = "#78e850"


def charge(rig):
    clip = Clip(rig, 0.36, loop=True)
    clip.stream(PUFF, 3, -80, 14, at=(-24, FEET), reach=60, colors=(DUST,), scale=(0.3, 0.55, 0.2))
    clip.stream(NEEDLE, 4, -90, at=(-20, 0), area=(10, 32), reach=80, aligned=True, scale=1.1, tall=0.6)
    clip.show(ARC, color=SUN, x=sway(46, 3, 2), y=-6, scale=0.85, opacity=sway(0.65, 0.2, 2))


def last_stand(rig):
    clip = Clip(rig, 0.9, loop=True)
    clip.show(BUBBLE, color=SUN, opacity=sway(0.85, 0.15), wide=sway(1.14, 0.04), tall=sway(1.16, -0.04))
    clip.show(SPARK, parent=clip.group(rotation=(0, 360)), y=52, scale=sway(0.7, 0.2, 3))


def quick_draw(rig):
    clip = Clip(rig, 0.5, loop=True)
    for index in range(3):
        span = (index / 6, index / 6 + 0.5)
        level = clip.group(span, y=(FEET, 24), tall=0.34)
        clip.show(ARC, span, GREEN, parent=clip.group(span, level, rotation=(120 * index, 120 * index + 500)), x=18,
                  opacity=FADE_IN_OUT, wide=1.2, scale=0.85)


def wide_blast(rig):
    clip = Clip(rig, 0.6)
    ripple(clip, "#ffb420", 62)
    explosion(clip, 40, count=4)


def quiet_prayer(rig):
    clip = Clip(rig, 1.1, loop=True)
    glow(clip, GREEN, 54, opacity=sway(0.35, 0.12))
    clip.show(RING, color=GREEN, parent=clip.ground(y=FEET), scale=(0.4, 1), opacity=FADE_IN_OUT)
    clip.stream(piece("fx-cross"), 4, at=(0, -20), area=(34, 8), reach=84, scale=(0.5, 1, 0.8))


def shadow_step(rig):
    clip = Clip(rig, 0.5, loop=True)
    clip.stream(PUFF, 7, -40, 140, at=(0, -10), area=(18, 24), reach=44, spin=80, colors=(VIOLET, "#5c4890"),
                scale=(0.4, 0.9, 0.3))


MARKS = {1: charge, 3: last_stand, 4: quick_draw, 5: wide_blast, 6: quiet_prayer, 7: shadow_step}


def build(out):
    for number, draw in MARKS.items():
        rig = centred_rig(f"Anim_Skill{number}", 90)
        draw(rig)
        rig.write_armature(out, "res/Animation/Anim_Skill")
