"""The skills that play once on the ground. Each is told when it strikes and how far to the right it hurts."""

from lib.rigs import part

from .clips import FADE_IN_OUT, FADE_OUT, Clip, glide, rush, sway, times
from .stock import (ARC, CRACK, CRIMSON, DOT, DUST, FEATHER, FIRE, FROTH, ICE, LEAF, NEEDLE, PUFF, RAYS, RING, SCORCH, SKY,
                    SPARK, STAR, SUN, TAIL, VENOM, VIOLET, ZAPS, beam, comet, explosion, flame, flash, glow, lightning,
                    piece, ripple, rubble, rune_circle, shockwave, smoke, sparks, twinkles, zigzag)

SKY_HEIGHT = 520  # above the top of the tallest window
STARLIGHT = "#8868ff"
WILD = "#78dc48"


def cracks(clip, x, radius, time, color=SCORCH):
    clip.show(CRACK, (time, clip.duration), color, x=x, scale=glide(radius / 300, radius / 100, 10), opacity=times(FADE_OUT, 0.7))


def ground_dust(clip, x, reach, time, size=1):
    for heading in (-80, 80):
        smoke(clip, (DUST, "#fff6e0"), 4, reach, time, size, at=(x, 8), heading=heading, fan=24)


def spread(count, width):
    """Even places from 0 to `width`, in an order that jumps about."""
    return [width * (index * 3 % count) / (count - 1) for index in range(count)]


def starfall(rig, hit, width):
    clip = Clip(rig, hit + 0.85)
    rune_circle(clip, STARLIGHT, width * 0.66, width / 2)
    beam(clip, STARLIGHT, width * 1.3, 300, (0.05, hit + 0.7), wide=1, x=width / 2, additive=True, opacity=times(FADE_IN_OUT, 0.3))
    for index, x in enumerate(spread(8, width)):
        lands, y = hit - 0.1 + index * 0.055, 16 + 14 * (-1) ** index
        span = (lands - 0.3, lands)
        star = clip.group(span, x=(x - 190, x), y=(SKY_HEIGHT, y), rotation=69, scale=1.25 if index % 3 == 2 else 0.9)
        clip.show(TAIL, span, STARLIGHT, parent=star, wide=2, tall=2)
        clip.show(TAIL, span, ICE, parent=star, wide=1.4, tall=0.9)
        clip.show(STAR, span, parent=star, rotation=(0, 260), scale=1.3)
        flash(clip, (ICE, STARLIGHT)[index % 2], 50, lands, x=x, y=y)
        clip.scatter(STAR, 3, lands, at=(x, y), reach=90, fan=150, fall=40, spin=300, scale=(0.5, 0.2))
    twinkles(clip, ("#ffffff", ICE), 10, (width * 0.6, 50), 0, hit + 0.4, at=(width / 2, 60))


def ground_pound(rig, hit, width):
    clip = Clip(rig, hit + 0.8)
    spike = piece("skill-spike", 150, scale=0.75)
    shockwave(clip, DUST, 170, 0, -70)
    cracks(clip, width / 2 - 30, width * 0.8, 0.02)
    flash(clip, "#ffb050", 50, x=-70, y=10)
    for index in range(6):
        time, x, size = hit * index / 4, -50 + (width + 30) * index / 5, 0.45 + 0.12 * index
        clip.show(spike, (time, time + 0.7), x=x, y=6 * (-1) ** index, rotation=14, scale=size,
                  tall={0: 0.1, 0.1: 1.2, 0.2: 1, 0.75: 1, 1: 0.1}, opacity={0.88: 1, 1: 0})
        smoke(clip, (DUST,), 3, 44, time, 0.5 + size / 2, at=(x, 2), fan=220)
        rubble(clip, 2, 100 + 100 * size, time, at=(x, 20), heading=20, fan=70)


def granite_grip(rig, hit, width):
    clip = Clip(rig, hit + 0.8)
    middle = width * 0.4
    fist = piece("skill-fist", 190, scale=0.62)
    cracks(clip, middle, width * 0.9, 0)
    glow(clip, "#ffb420", 150, (0, hit + 0.3), FADE_IN_OUT, parent=clip.ground(middle))
    moment = hit / clip.duration
    for side in (-1, 1):
        x = middle + side * 112
        clip.show(fist, x=x, wide=-side, opacity={0.9: 1, 1: 0}, flash={moment - 0.01: 0, moment: 0.7, moment + 0.1: 0},
                  tall={0: 0, moment * 0.4: 1.1, moment * 0.55: 1, 0.8: 1, 1: 0.1},
                  rotation={0: 0, moment * 0.78: side * 24, moment: -side * 30, moment + 0.06: -side * 24, 0.75: -side * 27, 1: 0})
        smoke(clip, (DUST,), 7, 50, 0, at=(x, 6), fan=200, over=hit + 0.3)
        rubble(clip, 4, 130, at=(x, 10))
    ripple(clip, DUST, 170, hit, x=middle, y=120)
    flash(clip, "#ffb420", 84, hit, x=middle, y=120)
    rubble(clip, 10, 190, hit, 1.2, at=(middle, 120), fan=240, fall=190)
    shockwave(clip, DUST, width, hit, middle)


def call_of_the_wild(rig, hit, width):
    clip = Clip(rig, hit + 0.8)
    rune_circle(clip, WILD, 110, 0)
    beam(clip, WILD, 170, 260, (0.1, hit + 0.5), additive=True, opacity=0.5)
    for index in range(14):
        phase, start = index / 14, 0.02 * index
        clip.show(LEAF, (start, start + 0.8), x=times(sway(0, 1, 1.5, phase), (105, 70)), rotation=(0, 600), scale=1.2,
                  y=lambda share, phase=phase: 190 * share * share + sway(0, 24, 1.5, phase + 0.25)(share), opacity=FADE_IN_OUT)
    clip.show(piece("skill-wolf", 84, scale=0.62), (0.12, hit + 0.7), y=glide(70, 150), opacity=times(FADE_IN_OUT, 0.95),
              scale={0: 0.4, 0.25: 0.9, 0.32: 1.2, 1: 1.25}, rotation={0.2: 22, 0.32: -4, 1: 0})
    flash(clip, WILD, 76, hit, y=40)
    for index in range(4):
        start = hit - 0.08 + 0.09 * index
        for color, size in ((WILD, 1), ("#f0ffe0", 0.88)):
            clip.show(ARC, (start, start + 0.42), color, x=glide(50, width, 1.6), y=(110, 70), wide=0.6,
                      scale=(0.6 * size, 2.2 * size), opacity=FADE_OUT)
    clip.scatter(LEAF, 10, hit, 0.7, at=(20, 50), area=(0, 30), reach=width * 1.15, heading=82, fan=36, spin=600, scale=1.1)


def meteor(rig, hit, width):
    clip = Clip(rig, hit + 0.95)
    middle = width * 0.4
    floor = clip.ground(middle)
    clip.show(RING, (0, hit), FIRE, parent=floor, scale=(3.4, 1.2), opacity=(0, 1, 1))
    clip.show(DOT, (0, hit), SCORCH, parent=floor, scale=rush(2, 14), opacity=(0, 0.4))
    cracks(clip, middle, width * 0.85, hit)
    cracks(clip, middle, width * 0.6, hit, "#ffb420")
    span = (0.05, hit)
    rock = clip.group(span, x=rush(middle - 460, middle, 1.3), y=rush(SKY_HEIGHT, 30, 1.3), rotation=47)
    glow(clip, FIRE, 150, span, parent=rock)
    clip.show(TAIL, span, FIRE, parent=rock, wide=4, tall=5, opacity=0.7)
    clip.show(comet(FIRE, 1.5), span, parent=rock, scale=1.25)
    clip.show(piece("skill-meteor", 44, scale=0.8), span, parent=rock, x=8, rotation=(0, 200))
    shockwave(clip, SUN, width * 1.15, hit, middle)
    ground_dust(clip, middle, width, hit, 1.2)
    clip.scatter(flame(FIRE, 0.8), 9, hit + 0.15, 0.55, 0.25, (middle, 18), (width * 0.6, 12), 30, fan=0, scale=(0.4, 1, 0.8, 0))
    explosion(clip, 140, hit, (middle, 60), count=10)
    rubble(clip, 9, 280, hit, 0.3, piece("skill-meteor", 44, scale=0.8), at=(middle, 20), life=0.85)


def thunderclap(rig, hit, width):
    def bolt(seed):
        trunk = zigzag(seed, (0, -250), (0, 0), 7, 34)
        forks = [zigzag(seed + bend, trunk[bend], (side * 74, trunk[bend][1] + 84), 3, 12) for bend, side in ((2, -1), (4, 1))]
        return part(f'<g font-size="3">{"".join(map(lightning, forks))}</g><g font-size="8">{lightning(trunk)}</g>', 0.7, 195)

    clip = Clip(rig, hit + 0.65)
    middle = width * 0.35
    moment = hit / clip.duration
    cracks(clip, middle, width * 0.8, hit)
    clip.show(RING, (0, hit), SKY, parent=clip.ground(middle), scale=(2.2, 0.4), opacity=(0, 1))
    glow(clip, "#78a8ff", 150, (hit - 0.04, hit + 0.36), (1, 0.4, 0.9, 0), x=middle, y=120, tall=1.6)
    clip.show([bolt(1), bolt(2)], (hit - 0.04, hit + 0.34), x=middle, scale=1.43, wide=(1.3, 0.9, 1.1, 0.6), opacity={0.8: 1, 1: 0}, rate=16)
    clip.show(piece("skill-cloud", 110, scale=0.62), x=middle, y=256, opacity=FADE_IN_OUT, scale={0: 0.4, moment * 0.8: 1.08, moment: 0.95, 1: 1.1},
              flash={moment - 0.06: 0, moment: 0.8, moment + 0.1: 0.1, moment + 0.2: 0.5, moment + 0.35: 0})
    shockwave(clip, SUN, width * 1.1, hit, middle)
    flash(clip, SUN, 76, hit, x=middle, y=16)
    clip.scatter(ZAPS, 9, hit, 0.28, 0.25, (middle, 10), reach=width, fan=190, aligned=True, scale=1.4, rate=20)
    sparks(clip, (SUN, "#ffffff"), 8, 150, hit, at=(middle, 10), fan=160)


def sunbeam(rig, hit, width):
    clip = Clip(rig, hit + 0.8)
    middle = width * 0.4
    rune_circle(clip, SUN, width * 0.66, middle)
    beam(clip, "#fff6b0", 14, 700, (0, hit), wide=(0.3, 1, 0.6), x=middle, opacity=(0, 1, 1))
    swell = {0: 0.15, 0.1: 1.15, 0.2: 0.95, 0.4: 1.05, 0.65: 0.9, 1: 0}
    for color, share, look in (("#ffb420", 1.5, dict(additive=True, opacity=0.6)), (SUN, 1.1, dict(opacity=0.7)),
                               ("#fffef0", 0.6, dict(opacity=0.85))):
        beam(clip, color, width * share, 700, (hit - 0.05, hit + 0.6), swell, x=middle, **look)
    for index in range(3):
        span = (hit + 0.1 * index, hit + 0.1 * index + 0.45)
        clip.show(RING, span, "#fff6b0", parent=clip.group(span, x=middle, y=(10, 240), tall=0.25), scale=(2, 1.3), opacity=FADE_OUT)
    flash(clip, SUN, 70, hit, x=middle, y=20)
    clip.scatter(FEATHER, 9, hit, 0.65, 0.15, (middle, 150), (50, 70), 110, fall=70, spin=140, scale=1.2)
    twinkles(clip, ("#ffffff",), 10, (width * 0.6, 60), 0.1, hit + 0.2, at=(middle, 80), reach=80)


def judgement(rig, hit, width):
    clip = Clip(rig, hit + 0.9)
    middle = width * 0.42
    moment = hit / clip.duration
    rune_circle(clip, "#fff6b0", width * 0.68, middle)
    cracks(clip, middle, width * 0.8, hit, "#ffb420")
    clip.show(RAYS, (hit, clip.duration), SUN, x=middle, y=150, rotation=(0, 30), scale=glide(1, 2.6), opacity=FADE_OUT)
    beam(clip, SUN, 150, 600, (hit - 0.12, hit + 0.5), x=middle, additive=True, opacity=0.7)
    clip.show(piece("skill-sword", 290, scale=0.6), x=middle, opacity={0: 0, 0.14: 1, 0.8: 1, 1: 0},
              y={0: 30, moment * 0.75: 76, moment: -14, moment + 0.04: -4}, flash={0: 1, 0.2: 0, 0.7: 0, 0.9: 1},
              tall={moment * 0.75: 1, moment * 0.9: 1.2, moment: 0.94, moment + 0.05: 1})
    clip.scatter(NEEDLE, 8, hit - 0.16, 0.2, 0.08, (middle, 260), (70, 50), 240, 180, 0, aligned=True, scale=2, tall=0.4)
    for delay, color in ((0, "#ffffff"), (0.12, SUN)):
        shockwave(clip, color, width, hit + delay, middle)
    ground_dust(clip, middle, width * 0.8, hit)
    flash(clip, SUN, 100, hit, x=middle, y=16)
    rubble(clip, 7, 190, hit, at=(middle, 10))
    twinkles(clip, ("#ffffff", SUN), 14, (70, 110), hit + 0.2, 0.35, 1, at=(middle, 130), reach=60)


def nightshade(rig, hit, width):
    clip = Clip(rig, hit + 1.1)
    middle = width * 0.45
    moment = hit / clip.duration
    glow(clip, VIOLET, width * 0.85, opacity=FADE_IN_OUT, parent=clip.ground(middle))
    shockwave(clip, VENOM, width * 0.8, hit, middle)
    clip.scatter(DOT, 8, 0, hit, at=(middle, 6), area=(width * 0.5, 10), reach=70, fan=20, colors=(VENOM,), scale=(0.4, 1))
    cloud = part('<use href="#fx-puff"/>', 1, 56)
    for colors, y, count, size in ((("#7038b8", VIOLET), 64, 9, 1.4), ((VENOM, "#c888ff", "#68c030"), 20, 10, 0.95)):
        clip.scatter(cloud, count, hit - 0.06, 0.95, 0.2, (middle, y), (width * 0.5, 16), 50, fan=200, spin=50, colors=colors,
                     scale=times({0: 0.2, 0.2: 1, 1: 1.1}, size), opacity={0: 0.85, 0.55: 0.75, 1: 0})
    head = clip.group(x=middle, y={0: 10, moment: 110, 1: 140}, scale={0: 0.1, moment * 0.85: 0.4, moment + 0.05: 1.2, moment + 0.14: 1, 1: 1.1})
    clip.show(piece("skill-bloom", 76, scale=0.6), parent=head, rotation=glide(-200, 0, 5), opacity={0.7: 1, 0.95: 0})
    clip.show(piece("shot-skull"), (hit, clip.duration), "#e8ffc0", parent=head, opacity=FADE_OUT, scale=1.15)
    clip.scatter(FROTH, 12, hit, 0.6, 0.5, (middle, 30), (width * 0.58, 16), 130, fan=16, scale=(0.5, 1.4), drag=1)


def rocket_rain(rig, hit, width):
    clip = Clip(rig, hit + 1)
    rocket = part("emblem-rocket", 0.85, 44)
    colors = ("#ff5a8c", SUN, SKY, VENOM)
    for index, x in enumerate(spread(7, width)):
        lands, color = hit - 0.12 + index * 0.065, colors[index % len(colors)]
        span = (lands - 0.4, lands)
        clip.show(RING, (0, lands), "#ee4438", parent=clip.ground(x, 10 * (-1) ** index), scale=glide(1.1, 0.5), opacity=(0, 0.9, 0.9))
        dive = clip.group(span, x=(x - 280, x), y=(SKY_HEIGHT, 24), rotation=60)
        clip.show(TAIL, span, parent=dive, x=-20, wide=2, tall=0.9)
        clip.show(rocket, span, parent=dive, rotation=sway(90, 6, 3))
        explosion(clip, 54, lands, (x, 30), count=3)
        top = (x, 110 + 34 * (index % 3))
        glow(clip, color, 70, (lands + 0.1, lands + 0.5), (0.8, 0), x=top[0], y=top[1])
        clip.scatter(SPARK, 9, lands + 0.1, 0.55, at=top, reach=76, fall=22, colors=(color, color, "#ffffff"), scale=(1, 0.5), drag=4)


def dragons_oath(rig, hit, width):
    clip = Clip(rig, hit + 0.95)
    rune_circle(clip, CRIMSON, 150, 0)
    clip.scatter(flame(CRIMSON), 10, 0.05, 0.4, hit - 0.1, (0, 10), (120, 20), 70, fan=0, scale=(0.3, 1, 0), drag=1)
    wing = piece("skill-dragon-wing", 180, scale=0.6)
    for side in (-1, 1):
        clip.show(wing, (hit - 0.3, hit + 0.7), parent=clip.group(wide=side, y=120), x=14, opacity=times(FADE_IN_OUT, 0.9),
                  rotation={0: -60, 0.24: -46, 0.36: 8, 0.5: 0, 1: -10}, scale={0: 0.3, 0.24: 0.6, 0.36: 1.1, 1: 1.15})
    for color, breadth, look in ((CRIMSON, 300, dict(additive=True, opacity=0.7)), (FIRE, 190, dict(opacity=0.9)), ("#fff0a0", 100, {})):
        beam(clip, color, breadth, 520, (hit - 0.08, hit + 0.55), tall=glide(0.1, 1, 6), **look)
    tongue = flame(CRIMSON, 0.9)
    clip.scatter(tongue, 12, hit - 0.05, 0.45, 0.35, (0, 30), (56, 10), 330, fan=8, scale=(1.3, 1, 0.2), drag=1)
    shockwave(clip, CRIMSON, width, hit)
    flash(clip, CRIMSON, 120, hit, y=50)
    for index in range(7):
        start = hit - 0.05 + 0.03 * index
        clip.show(tongue, (start, start + 0.55), x=80 + (width - 80) * index / 6, y=(14, 34, 44), opacity=FADE_OUT,
                  scale=(0.3, 1.25, 1, 0.3), rotation=sway(8, 6, 2))
    clip.show(piece("emblem-310", 60, scale=1.1), (0.05, hit + 0.1), y=glide(60, 150), scale=(0.3, 1, 1, 1.6),
              opacity=FADE_IN_OUT, flash={0.6: 0, 1: 1})


SKILLS = {302: starfall, 103: ground_pound, 303: granite_grip, 304: call_of_the_wild, 305: meteor, 106: thunderclap,
          107: sunbeam, 307: judgement, 308: nightshade, 309: rocket_rain, 310: dragons_oath}
