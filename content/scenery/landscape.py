"""What battle backgrounds are composed of.

Every layer is drawn where it appears in a 16:9 window, with y down, and repeats after TILE points.
"""

import random
from typing import NamedTuple

TILE = 1280  # as wide as the game's widest usual window, so that it is not scaled
BOTTOM = 540
LANE_TOP = 282
LANE_BOTTOM = 432

_WIDEST_PROP = 320


class Landscape(NamedTuple):
    """Three lists of SVG elements, far to near."""

    sky: list
    horizon: list
    ground: list


def repeated(element, x, reach):
    """`element` at `x`, and again beyond the seam if it may cross it."""
    return "".join(f'<g transform="translate({x + shift:.1f} 0)">{element}</g>'
                   for shift in (-TILE, 0, TILE) if -reach < x + shift < TILE + reach)


def props(part, color, *places, opacity=1):
    """Each place is (x, y, scale) or (x, y, width scale, height scale). A negative scale mirrors."""
    def prop(x, y, wide, tall=None):
        element = f'<use href="#{part}" transform="translate(0 {y:.1f})scale({wide:.2f} {tall or abs(wide):.2f})"/>'
        return repeated(element, x, _WIDEST_PROP * abs(wide))

    return f'<g color="{color or "#fff"}" opacity="{opacity}">{"".join(prop(*place) for place in places)}</g>'


def strewn(part, color, count, rows, scales=(0.7, 1.1), opacity=1):
    """Props all along the tile between two heights, the lower in front."""
    chance = random.Random(f"{part}{color}{rows}")
    places = [(TILE * (index + chance.random()) / count, chance.uniform(*rows), chance.uniform(*scales))
              for index in range(count)]
    return props(part, color, *sorted(places, key=lambda place: place[1]), opacity=opacity)


def gradient(top, bottom, *colors):
    """The definition and the fill of evenly spaced colours, each perhaps a (colour, opacity)."""
    stops = [color if isinstance(color, tuple) else (color, 1) for color in colors]
    name = f"fade{top}-{bottom}" + "".join(color[1:] for color, _ in stops)
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x2="0" y1="{top}" y2="{bottom}">'
            + "".join(f'<stop offset="{index / (len(stops) - 1):.2f}" stop-color="{color}" stop-opacity="{opacity}"/>'
                      for index, (color, opacity) in enumerate(stops)) + "</linearGradient>", f"url(#{name})")


def wash(top, bottom, *colors):
    """Colours from `top` to `bottom`; the last goes on below."""
    definition, fill = gradient(top, bottom, *colors)
    return f'{definition}<rect y="{top}" width="{TILE}" height="{BOTTOM - top}" fill="{fill}"/>'


def haze(top, bottom, color, opacity=0.9):
    return wash(top, bottom, (color, 0), (color, opacity))


def skyline(heights, jagged=False):
    """Path data along evenly spaced heights, running past both seams."""
    step = TILE / len(heights)
    points = [(index * step, heights[index % len(heights)]) for index in range(-2, len(heights) + 3)]
    start = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    if jagged:
        return start + "".join(f"L{x:.1f} {y:.1f}" for x, y in points[1:])
    return start + "".join(f"Q{x:.1f} {y:.1f} {(x + next_x) / 2:.1f} {(y + next_y) / 2:.1f}"
                           for (x, y), (next_x, next_y) in zip(points[1:], points[2:]))


def uneven(level, roughness, count):
    chance = random.Random(level)
    return [level + roughness * (-1) ** index * chance.uniform(0.1, 1) for index in range(count)]


def land(heights, *colors, depth=60, rim=None, jagged=False):
    """All below a skyline, shaded through `colors` over `depth` points, with a `rim` of light or shadow."""
    top = round(min(heights))
    definition, fill = gradient(top, top + depth, *colors, *colors[:len(colors) == 1])
    outline = f'{skyline(heights, jagged)}V{BOTTOM}H{-TILE}Z'
    edge = f'<path d="{outline}" fill="{rim}" transform="translate(0-4)"/>' if rim else ""
    return f'{definition}{edge}<path d="{outline}" fill="{fill}"/>'


def lane(far, near, edge, marks, jagged=False):
    """The road and what marks it. It stays plain, for the armies to stand out against."""
    top = uneven(LANE_TOP, 5, 26)
    return "".join([
        land(top, far, near, depth=LANE_BOTTOM - LANE_TOP, rim=edge, jagged=jagged),
        f'<path d="{skyline(top, jagged)}" transform="translate(0 3)" fill="none" stroke="{marks}" stroke-opacity=".3" stroke-width="6"/>',
        strewn("land-patch", "#ffffff", 7, (305, 410), (0.7, 1.3), 0.16),
        strewn("land-rut", marks, 7, (300, 415), (0.6, 1.1), 0.3),
        strewn("land-grit", marks, 12, (296, 420), (0.6, 1.1), 0.8),
    ])


def near_verge(*colors, rim, jagged=False):
    return land(uneven(LANE_BOTTOM, 7, 22), *colors, depth=BOTTOM - LANE_BOTTOM, rim=rim, jagged=jagged)


def sun(x, y, radius, color, rays=0.4):
    return repeated(f'<use href="#rays" transform="translate(0 {y})scale(4.5)" opacity="{rays}"/>'
                    f'<circle cy="{y}" r="{radius * 3.6}" fill="url(#shine)"/><circle cy="{y}" r="{radius}" fill="{color}"/>', x, 460)
