"""Fingers, arrows and celebrations that are shown over the screens."""

from lib.lettering import lettering
from lib.rigs import part

from .clips import FADE_IN_OUT, Clip, centred_rig, glide, sway, times
from .stock import RAYS, RING, SUN, beam, flash, glow, piece, ripple, sparks, twinkles

# An armature that is given no place lies with its box on its parent's bottom left corner,
# so these boxes are as large as the buttons and slots that they are put on.
BUTTON = (70, 70)
ITEM_SLOT = (68, 74)

HAND = piece("fx-hand", 80, scale=0.55)
POINTER = piece("fx-pointer", 40)
CHEVRON = piece("fx-chevron")


def finger(name):
    """The fingertip is the origin. It taps, holds, and swipes to the left."""
    rig = centred_rig(name, *BUTTON)
    tap = Clip(rig, 0.9, loop=True)
    for time, color in ((0.32, SUN), (0.46, "#ffffff")):
        ripple(tap, color, 46, time, 0.55)
    lift = {0: 1, 0.15: 1.15, 0.36: 0, 0.52: 0, 0.85: 0.95, 1: 1}
    tap.show(HAND, x=times(lift, 14), y=times(lift, -12), rotation=-42, scale={0.15: 1, 0.36: 0.88, 0.52: 0.88, 0.85: 1})

    hold = Clip(rig, 0.9, loop=True, name="Animation2")
    hold.show(RING, color=SUN, scale=sway(0.6, 0.1))
    hold.show(HAND, rotation=-42, scale=0.88)

    swipe = Clip(rig, 1.2, loop=True, name="Animation3")
    swipe.show(HAND, x={0.2: 60, 0.7: -60}, rotation=-42, opacity=FADE_IN_OUT)
    return rig


def life_warning():
    rig = centred_rig("Eff_HP_Guide", 60)
    clip = Clip(rig, 0.8, loop=True)
    ripple(clip, "#ee4a5c", 44, life=0.6)
    clip.show(piece("i-heart"), scale={0: 1, 0.12: 1.25, 0.26: 1, 0.38: 1.15, 0.55: 1})
    return rig


def stage_tip():
    """Hops above the stage that is to be played next."""
    rig = centred_rig("Anim_BattleTip", 44, 60)
    clip = Clip(rig, 0.8, loop=True)
    hop = clip.group(y=lambda share: 28 + 56 * share * (1 - share))
    glow(clip, SUN, 34, parent=hop, opacity=0.6)
    clip.show(POINTER, parent=hop, rotation=90, scale=0.72, wide={0: 0.85, 0.15: 1.05, 0.9: 1, 1: 0.85})
    return rig


def onward_arrow():
    rig = centred_rig("Anim_GameArrow", 130, 70)
    clip = Clip(rig, 0.8, loop=True)
    push = clip.group(x=sway(0, 9))
    glow(clip, SUN, 60, parent=push, opacity=0.5, wide=1.5)
    for index, x in enumerate((-62, -40)):
        clip.show(CHEVRON, parent=push, x=x, opacity=sway(0.7, 0.3, phase=-index / 4), scale=1.15)
    clip.show(piece("fx-pointer", 60, scale=0.8), parent=push)
    clip.show(part(lettering("GO", 0, 0, 24, outline=2.5), 1, 30), parent=push, x=11)
    return rig


def hero_level_up():
    rig = centred_rig("Anim_HeroLevelUp", 120)
    clip = Clip(rig, 1.5)
    clip.show(RAYS, (0, 1.4), SUN, opacity=FADE_IN_OUT, rotation=(0, 50), scale=glide(0.3, 1.2))
    beam(clip, SUN, 110, 190, (0, 0.9), y=-60, additive=True, opacity=0.7)
    ripple(clip, SUN, 100, life=0.5)
    clip.scatter(CHEVRON, 5, 0.05, 0.6, 0.5, at=(0, -50), area=(56, 8), reach=120, fan=0, aligned=True, scale=0.6, drag=1)
    twinkles(clip, ("#ffffff", SUN), 12, (76, 50), over=0.9)
    clip.show(part(lettering("LEVEL UP!", 0, 0, 30, "url(#gold)", 3.5), 1, 100), (0.05, 1.5), rotation=-4,
              scale={0: 0.2, 0.12: 1.25, 0.2: 1}, y={0.7: 0, 1: 26}, opacity={0.8: 1, 1: 0})
    return rig


def equipment_level_up():
    rig = centred_rig("Anim_EquipLevelUp", *ITEM_SLOT)
    clip = Clip(rig, 0.8)
    ripple(clip, SUN, 64, life=0.45)
    flash(clip, SUN, 44)
    sparks(clip, (SUN, "#ffffff"), 9, 74)
    twinkles(clip, ("#ffffff", SUN), 7, (34, 30), over=0.35)
    clip.show(POINTER, (0.1, 0.8), rotation=-90, scale=0.5, y=glide(-16, 34), opacity=FADE_IN_OUT)
    return rig


def build(out):
    for rig in (finger("Anim_Guidance"), finger("Guide_Finger"), life_warning(), stage_tip(), onward_arrow(),
                hero_level_up(), equipment_level_up()):
        rig.write_armature(out, "res/Animation/Anim_Com")
