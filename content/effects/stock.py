"""The pictures and the flourishes that many effects share."""

import random

from lib.rigs import part

from .clips import FADE_IN_OUT, FADE_OUT, glide, times

FIRE = "#ff6a20"
CRIMSON = "#f02c48"
SUN = "#ffd84a"
ICE = "#8cdcff"
SKY = "#48c0ff"
VENOM = "#9cec38"
VIOLET = "#a858f0"
DUST = "#f0dcb4"
SOOT = "#6c5c70"
SCORCH = "#40242c"


def piece(name, reach=30, color=None, scale=0.5):
    """A part of content/art that lies within `reach` points of its origin."""
    tint = f' color="{color}"' if color else ""
    return part(f'<use href="#{name}"{tint}/>', scale, reach)


GLOW = piece("fx-glow")
RING = piece("fx-ring", 52)
DOT = piece("fx-dot")
SPARK = piece("fx-spark")
NEEDLE = piece("fx-needle")
TAIL = piece("fx-tail", 102)
BEAM = piece("fx-beam", 102)
ARC = piece("fx-arc", 50)
BURST = piece("fx-burst", 52)
PUFF = piece("fx-puff")
RUNES = piece("fx-runes", 100)
BUBBLE = piece("fx-bubble", 52)
CRACK = piece("fx-crack", 100)
RAYS = piece("rays", 102, scale=1)
ROCK = piece("fx-rock")
SHARD = piece("fx-shard")
FLAKE = piece("fx-flake", scale=0.3)
LEAF = piece("fx-leaf")
FEATHER = piece("fx-feather")
COG = piece("fx-cog")
DROP = piece("fx-drop")
FROTH = piece("fx-froth")
STAR = piece("fx-star")


def flame(color=FIRE, scale=0.5):
    return piece("fx-flame", 60 * scale, color, scale)


def blaze(color=FIRE):
    return piece("fx-blaze", 50, color, 0.9)


def comet(color=FIRE, scale=0.5):
    return [piece(name, 150 * scale, color, scale) for name in ("fx-comet-a", "fx-comet-b")]


def lightning(points):
    """SVG for a glowing bolt through `points`."""
    line = " ".join(f"{x:.0f},{y:.0f}" for x, y in points)
    strokes = (("#58a0ff", 4.4, 0.35), ("#3868f0", 2.4, 1), ("#ffe866", 1.6, 1), ("#fff", 0.8, 1))
    return "".join(f'<polyline points="{line}" fill="none" stroke="{color}" stroke-width="{width}em" '
                   f'stroke-opacity="{opacity}" stroke-linejoin="round" stroke-linecap="round"/>'
                   for color, width, opacity in strokes)


def zigzag(seed, start, end, bends, wander):
    """Points from `start` to `end` that stray to left and right in turn."""
    chance = random.Random(seed)
    inner = [(start[0] + (end[0] - start[0]) * share + wander * (-1) ** (bend + seed) * chance.uniform(0.3, 1),
              start[1] + (end[1] - start[1]) * share)
             for bend in range(1, bends) for share in [(bend + chance.uniform(-0.3, 0.3)) / bends]]
    return [start, *inner, end]


ZAPS = [part(f'<g font-size="3" transform="rotate(90)">{lightning(zigzag(seed, (0, -36), (0, 36), 4, 13))}</g>', reach=26)
        for seed in (1, 2)]


def glow(clip, color, radius, span=None, opacity=1, scale=1, **motion):
    clip.show(GLOW, span, color, additive=True, opacity=opacity, scale=times(scale, radius / 25), **motion)


def flash(clip, color, radius, time=0, life=0.22, **place):
    """A jagged star with a white heart."""
    turn = clip.chance.uniform(0, 360)
    glow(clip, color, radius * 1.7, (time, time + life * 1.5), (1, 0), **place)
    for tint, size in ((color, radius / 50), ("#ffffff", radius / 78)):
        clip.show(BURST, (time, time + life), tint, opacity=FADE_OUT, rotation=turn,
                  scale=times({0: 0.45, 0.3: 1, 1: 0.7}, size), **place)


def ripple(clip, color, radius, time=0, life=0.35, **place):
    clip.show(RING, (time, time + life), color, opacity={0: 1, 0.4: 0.9, 1: 0}, scale=glide(radius / 250, radius / 50), **place)


def shockwave(clip, color, radius, time, x=0, life=0.45):
    ripple(clip, color, radius, time, life, parent=clip.ground(x))


def sparks(clip, colors, count, reach, time=0, size=1, **throw):
    clip.scatter(NEEDLE, count, time, **{"life": 0.32, **throw}, reach=reach, aligned=True, colors=colors,
                 scale=(0.8 * size, 0.25 * size))


def twinkles(clip, colors, count, area, start=0, over=0.5, size=0.7, **throw):
    clip.scatter(SPARK, count, start, **{"life": 0.45, "reach": 30, "fan": 30, **throw}, over=over, area=area,
                 colors=colors, scale=(0, size, 0), opacity=1, drag=1)


def smoke(clip, colors, count, reach, time=0, size=1, **throw):
    clip.scatter(PUFF, count, time, **{"life": 0.6, **throw}, reach=reach, colors=colors, spin=50,
                 scale=times({0: 0.4, 0.25: 1, 0.6: 0.9, 1: 0.25}, size), opacity={0.7: 1, 1: 0})


def rubble(clip, count, reach, time=0, size=1, picture=ROCK, **throw):
    clip.scatter(picture, count, time, **{"life": 0.65, "fan": 130, "fall": reach * 0.85, **throw}, reach=reach, drag=1.7,
                 spin=500, scale=size, opacity={0.8: 1, 1: 0})


def explosion(clip, radius, time=0, at=(0, 0), color=FIRE, count=7):
    """Billows of fire that leave smoke behind."""
    smoke(clip, (SOOT, "#94849c"), count, radius, time + 0.08, radius / 52, at=at, fall=-radius * 0.35)
    clip.scatter(blaze(color), count, time, 0.42, at=at, reach=radius * 0.75, spin=70, opacity=1, fall=-radius * 0.2,
                 scale=times({0: 0.4, 0.25: 1, 0.6: 0.8, 1: 0}, radius / 80))
    flash(clip, SUN, radius, time, 0.18, x=at[0], y=at[1])
    sparks(clip, (SUN, "#ffffff"), count, radius * 1.7, time, at=at)


def rune_circle(clip, color, radius, x, span=None):
    floor = clip.ground(x)
    glow(clip, color, radius * 1.5, span, times(FADE_IN_OUT, 0.6), parent=floor)
    clip.show(RUNES, span, color, parent=floor, opacity=FADE_IN_OUT, rotation=(0, 110), scale=glide(0.2, radius / 95, 8))


def beam(clip, color, width, height, span, wide=(0.2, 1, 0.9, 0.7, 0), **look):
    """A column that stands on the ground and fades upwards."""
    clip.show(BEAM, span, color, wide=times(wide, width / 50), tall=times(look.pop("tall", 1), height / 100), **look)
