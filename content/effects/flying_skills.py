"""The skills that cross the field. A projectile's second animation is the burst where it strikes."""

import math

from lib.rigs import part

from .clips import FADE_OUT, Clip, glide, sway, times
from .stock import (ARC, COG, CRIMSON, DOT, DROP, DUST, FEATHER, FIRE, FLAKE, FROTH, ICE, LEAF, NEEDLE, PUFF, ROCK, SHARD,
                    SKY, SOOT, SUN, TAIL, VENOM, VIOLET, ZAPS, blaze, comet, explosion, flame, flash, glow, lightning,
                    piece, ripple, rubble, smoke, sparks, zigzag)

BACKWARDS = -90
ONWARDS = 90
IMPACT = (56, 0)
LIME = "#c8f050"


def flight(rig, color, length, thickness, duration=0.4):
    """The looping clip of something that leaves a streak."""
    clip = Clip(rig, duration, loop=True)
    glow(clip, color, thickness * 1.3, opacity=sway(0.6, 0.12, 2), wide=1.4)
    clip.show(TAIL, color=color, wide=length / 100, tall=thickness / 20, opacity=sway(0.7, 0.1, 3))
    return clip


def impact(rig, color, radius):
    clip = Clip(rig, 0.6, name="Animation2")
    ripple(clip, color, radius * 1.5, x=IMPACT[0])
    flash(clip, color, radius, x=IMPACT[0])
    return clip


def wake(clip, picture, count, reach, size, breadth=16, **look):
    clip.stream(picture, count, BACKWARDS, 14, at=(-20, 0), area=(10, breadth), reach=reach, scale=(size, size * 0.3), **look)


def gale_slash(rig):
    crescent = part('<use href="#fx-arc" transform="scale(1.16 1.1)"/>', 0.75, 84)
    clip = flight(rig, ICE, 170, 56)
    wake(clip, NEEDLE, 7, 170, 1.5, 56, aligned=True, tall=0.5)
    for x, size, opacity in ((-76, 0.6, 0.3), (-42, 0.8, 0.55)):
        clip.show(crescent, color=ICE, x=sway(x, 8, 2), y=12, scale=size, opacity=opacity)
    for color, x, size in (("#2888e0", -3, 1.06), (ICE, 0, 0.97), ("#ffffff", 6, 0.84)):
        clip.show(crescent, color=color, x=x, y=12, scale=size, tall=sway(1, 0.05, 2))

    burst = impact(rig, SKY, 56)
    for time, x, turn in ((0, 30, -24), (0.06, 70, 28), (0.12, 110, -8)):
        for color, size in ((SKY, 1.1), ("#ffffff", 0.95)):
            burst.show(crescent, (time, time + 0.3), color, x=glide(x - 30, x + 30), y=12, rotation=turn, scale=size,
                       wide=(1, 0.2), opacity=FADE_OUT)
    sparks(burst, ("#ffffff", ICE), 10, 150, size=1.4, at=IMPACT, heading=ONWARDS, fan=160)


def tempest(rig):
    clip = Clip(rig, 0.6, loop=True)
    whirl = piece("skill-whirl", 100, scale=0.75)
    glow(clip, SKY, 90, y=120, tall=1.7, opacity=0.45)
    clip.stream(PUFF, 7, -70, 50, at=(-6, 8), area=(30, 4), reach=110, colors=(DUST,), scale=(0.5, 1, 0.3))
    for level in range(10):
        size = 0.26 + 0.085 * level
        clip.show(whirl, color="#ffffff" if level % 2 else "#c8ecff", x=sway(level * 2, 5 + level, phase=level / 7),
                  y=10 + level * (16 + level * 0.75), rotation=sway(0, 5, phase=level / 7 + 0.25), opacity=0.92,
                  scale=size, tall=1.5 - size / 2, wide=(lambda share, side=(-1) ** level: side if share * 3 % 1 < 0.5 else -side))
    for index in range(6):
        clip.show(LEAF if index % 3 else ROCK, x=sway(0, 44 + 11 * index, phase=index * 0.37), rotation=(0, 720),
                  y=sway(44 + 30 * index, 12, phase=index * 0.37 + 0.25), scale=sway(0.8, 0.2, phase=index * 0.37 - 0.25))


def frost_lance(rig):
    clip = flight(rig, ICE, 220, 40)
    wake(clip, PUFF, 5, 190, 0.6, colors=("#e0f6ff",))
    wake(clip, FLAKE, 7, 220, 1.3, 34, spin=200)
    clip.show(piece("skill-lance", 84, scale=0.58), x=-16, tall=sway(1, 0.08, 2))

    burst = impact(rig, ICE, 60)
    icicle = part('<use href="#icicle" stroke="#24489c" stroke-width="2" stroke-linejoin="round"/>', 2, 100)
    for index, (x, turn, size) in enumerate(((20, -28, 0.7), (140, 40, 0.7), (104, 22, 1), (58, -4, 1.25))):
        burst.show(icicle, (0.03 * index, 0.6), x=x, y=-58, rotation=turn, opacity={0.7: 1, 1: 0},
                   scale=times({0: 0.2, 0.15: 1.1, 0.25: 1}, size))
    burst.scatter(SHARD, 10, at=IMPACT, reach=140, aligned=True, fall=30, scale=(1.2, 0.6), life=0.5)
    burst.scatter(FLAKE, 6, at=IMPACT, reach=110, spin=200, scale=(1.6, 0.8), life=0.6)


def hawk_shot(rig):
    clip = flight(rig, LIME, 280, 30, 0.32)
    wake(clip, LEAF, 5, 260, 0.9, 30, spin=300)
    wing = piece("skill-hawk-wing", 76, scale=0.56)
    clip.show(wing, x=-8, tall=sway(-0.62, 0.2), opacity=0.9)
    clip.show(wing, x=-8, tall=sway(0.85, -0.25))
    clip.show(piece("skill-hawk-arrow", 80, scale=0.58), x=-12)

    burst = impact(rig, LIME, 54)
    for color, thickness in ((LIME, 2), ("#ffffff", 0.9)):
        burst.show(TAIL, (0, 0.35), color, x=glide(60, 240), wide=glide(0.6, 2.6), tall=(thickness, 0))
    for index in range(3):
        ripple(burst, "#fff6b0", 62 - 12 * index, 0.05 * index, x=100 + 50 * index, wide=0.35)
    burst.scatter(FEATHER, 9, at=IMPACT, reach=170, heading=ONWARDS, fan=170, spin=300, fall=30, life=0.6, scale=1,
                  colors=(LIME, "#fff6b0"))


def fireball(rig):
    clip = flight(rig, FIRE, 150, 56)
    wake(clip, PUFF, 4, 220, 0.8, colors=(SOOT,), fall=-24)
    wake(clip, blaze(), 4, 170, 0.5, spin=120)
    clip.show(comet(FIRE, 1.05), x=8, tall=sway(1, 0.06, 3))
    wake(clip, DOT, 6, 200, 0.7, 40, colors=(SUN,))

    burst = impact(rig, FIRE, 70)
    explosion(burst, 92, at=IMPACT, count=8)
    rubble(burst, 6, 140, size=0.6, picture=flame(), at=IMPACT, life=0.55)


def storm_wheel(rig):
    def rim(seed):
        points = zigzag(seed, (62, 0), (62, math.tau), 18, 13)
        return part(f'<g font-size="3.4">{lightning((r * math.cos(turn), r * math.sin(turn)) for r, turn in points)}</g>', 1, 90)

    clip = Clip(rig, 0.4, loop=True)
    hub = clip.group(y=sway(70, 3, 2))
    clip.show(TAIL, color=SKY, parent=hub, wide=1.9, tall=3, opacity=0.5)
    glow(clip, "#5878ff", 120, parent=hub, opacity=sway(0.75, 0.2, 4))
    wheel = clip.group(parent=hub, rotation=(0, 360))
    for spoke in range(3):
        clip.show(ZAPS, parent=wheel, rotation=60 * spoke, wide=3.2, tall=1.3, rate=20)
    clip.show([rim(seed) for seed in (1, 2, 3)], parent=wheel, rate=22)
    clip.show(piece("emblem-306", 36, scale=0.66), parent=wheel)
    clip.stream(NEEDLE, 8, -62, 50, at=(-10, 2), reach=150, life=0.25, aligned=True, colors=(SUN, "#ffffff"), scale=(1, 0.3))
    clip.stream(ZAPS, 4, BACKWARDS, at=(-40, 4), reach=150, scale=1.2, rate=20)


def venom_fang(rig):
    clip = flight(rig, VIOLET, 170, 44, 0.3)
    wake(clip, DROP, 6, 190, 0.9, 26, fall=30)
    for x, y, turn in ((-26, 26, 0), (10, -14, 140)):
        spin = clip.group(x=x, y=y, rotation=(turn, turn + 360))
        for side in (0, 180):
            clip.show(ARC, color=VENOM, parent=spin, rotation=side - 130, scale=0.85, wide=1.5, opacity=0.75)
        clip.show(part("emblem-dagger", 0.8, 44), parent=spin)

    burst = impact(rig, VIOLET, 50)
    smoke(burst, (VIOLET, VENOM), 6, 60, 0.05, at=IMPACT, life=0.5)
    for time, turn in ((0, 42), (0.08, -42)):
        for color, thickness in (("#2c6a1c", 2.6), (VENOM, 1.9), ("#ffffff", 0.8)):
            burst.show(NEEDLE, (time, time + 0.34), color, x=IMPACT[0], rotation=turn, wide=glide(1, 4.6),
                       tall=(thickness, thickness, 0))
    burst.scatter(DROP, 10, at=IMPACT, reach=120, aligned=True, fall=50, scale=(1.2, 0.6), life=0.5)
    burst.scatter(FROTH, 5, 0.1, at=IMPACT, area=(40, 20), fan=40, scale=(0.6, 1.2))


def cannonball(rig):
    clip = flight(rig, "#ffb050", 130, 40)
    clip.stream(PUFF, 9, BACKWARDS, 10, at=(-14, 0), area=(0, 8), reach=240, spin=90, colors=("#ffffff", "#c8c0d0"),
                scale=(0.5, 1, 0.5))
    wake(clip, NEEDLE, 4, 130, 0.8, 26, aligned=True, colors=(SUN,))
    clip.show(piece("skill-cannonball", 34, scale=0.62), x=8, rotation=(0, 360))

    burst = impact(rig, "#fff4d6", 84)
    smoke(burst, ("#f4ece0", "#c8c0d0"), 8, 160, 0.03, 1.3, at=IMPACT, heading=ONWARDS, fan=110, life=0.55)
    explosion(burst, 66, at=IMPACT, count=5)
    rubble(burst, 6, 190, size=1.1, picture=COG, at=IMPACT, heading=30, life=0.6)


def dragon_breath(rig):
    clip = flight(rig, CRIMSON, 260, 70, 0.5)
    for index in reversed(range(8)):
        clip.show(blaze(CRIMSON), x=-60 - 24 * index, y=sway(8, 8 + 2 * index, phase=-index / 6), rotation=(0, -360),
                  scale=sway(0.85 - 0.075 * index, 0.06, 2, index / 3))
    wake(clip, flame(CRIMSON), 6, 260, 0.9, 36, fall=-40)
    head = clip.group(y=sway(10, 6, phase=0.15), rotation=sway(0, 4))
    clip.stream(blaze(), 5, ONWARDS + 8, 22, parent=head, at=(16, -10), reach=110, life=0.3, spin=100, scale=(0.15, 0.55, 0.4))
    clip.show(piece("skill-dragon", 96, scale=0.6), parent=head, x=-10, tall=sway(1, 0.05, 2))


SKILLS = {101: gale_slash, 301: tempest, 102: frost_lance, 104: hawk_shot, 105: fireball, 306: storm_wheel,
          108: venom_fang, 109: cannonball, 110: dragon_breath}
