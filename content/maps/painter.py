"""Paints a land around a road: sky, ground, waters, bridges, and props wherever there is room.

Places are in points from the picture's centre, with y down.
"""

import math
import random
from dataclasses import dataclass

from builder import Picture
from lib.svg import use

WIDTH, HEIGHT = 1280, 720  # enough for windows from 4:3 to 21:9
HORIZON = -192
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2


@dataclass(frozen=True)
class Prop:
    """A part that is scattered: `room` is the distance that it keeps from the road and the waters."""

    part: str
    count: int
    colors: tuple = (None,)
    scale: float = 1
    room: float = 30


@dataclass(frozen=True)
class Land:
    sky: tuple  # top, horizon
    skyline: str  # SVG behind the horizon
    ground: tuple  # far, middle, near
    patches: tuple  # light, dark
    road: tuple  # edge, surface, marks
    water: tuple  # bank, deep, shallow, glints
    bridge: str
    river: tuple
    ponds: tuple  # x, y, half the width
    landmarks: tuple  # part, x, y, scale, colour
    litter: tuple  # Props that lie flat
    props: tuple
    woods: tuple  # Props that crowd the margins


def _curve(points, steps=12):
    """A smooth line through the points."""
    padded = [points[0], *points, points[-1]]
    line = []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            line.append(tuple(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                              for a, b, c, d in zip(*corners)))
    return [*line, points[-1]]


def _path(line):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in line)


def _stroke(line, color, width, down=0, more=""):
    return (f'<path d="{_path(line)}" transform="translate(0 {down})" fill="none" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" {more}/>')


def _blob(chance, x, y, radius, flatness=0.42):
    corners = [(x + math.cos(angle) * reach, y + math.sin(angle) * reach * flatness)
               for angle, reach in ((turn * math.tau / 9, radius * chance.uniform(0.86, 1.08)) for turn in range(9))]
    return _curve(corners + corners[:3], 5)[5:51]


def _gradient(name, colors):
    stops = "".join(f'<stop offset="{index / (len(colors) - 1):.2f}" stop-color="{color}"/>'
                    for index, color in enumerate(colors))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def _distance(place, line):
    return min((math.dist(place, point) for point in line), default=math.inf)


def _terrain(land, chance):
    ridge = _curve([(x, HORIZON + chance.uniform(-7, 7)) for x in range(LEFT, -LEFT + 1, 128)])
    patches = (f'<path d="{_path(_blob(chance, chance.uniform(LEFT, -LEFT), chance.uniform(-140, -TOP), chance.uniform(40, 120), 0.3))}Z" '
               f'fill="{land.patches[index % 2]}" opacity=".3"/>' for index in range(70))
    return "".join([
        _gradient("land-sky", land.sky), _gradient("land-ground", land.ground),
        f'<rect x="{LEFT}" y="{TOP}" width="{WIDTH}" height="{HORIZON - TOP + 12}" fill="url(#land-sky)"/>',
        land.skyline,
        f'<path d="{_path(ridge)}V{-TOP}H{LEFT}Z" fill="url(#land-ground)"/>',
        *patches,
    ])


def _waters(land, river, ponds):
    bank, deep, shallow, glints = land.water
    layers = []
    for color, width, down in ((bank, 14, -1), (deep, 2, 0), (shallow, -8, 3)):
        # The river widens as it comes nearer.
        layers += [_stroke(river[index:index + 2], color, round(max(2, width + 12 + 24 * index / len(river)), 1), down)
                   for index in range(len(river) - 1)]
        layers += [f'<path d="{_path(pond)}Z" transform="translate(0 {down})" fill="{color}" stroke="{color}" '
                   f'stroke-width="{width + 8}"/>' for pond in ponds]
    ripples = [(x + (-5, 4)[index % 2], y) for index, (x, y) in enumerate(river[6::3])]
    ripples += [(x + across * reach, y + down) for x, y, reach in land.ponds for across, down in ((-0.5, 0), (0.1, -6), (0.4, 8))]
    return "".join(layers) + "".join(_stroke([(x - 4, y), (x, y + 2), (x + 5, y)], glints, 2) for x, y in ripples)


def _road(land, road, river, stages):
    edge, surface, marks = land.road
    layers = []
    for color, grow, down in ((edge, 3, 2), (surface, 0, 0)):
        layers.append(_stroke(road, color, 24 + 2 * grow, down))
        layers += [f'<ellipse cx="{x}" cy="{y + 3 + down}" rx="{38 + grow}" ry="{23 + grow}" fill="{color}"/>' for x, y in stages]
    layers.append(_stroke(road, marks, 4.5, more='stroke-dasharray="5 12"'))
    if river:
        gaps = [_distance(point, river) for point in road]
        for index in range(1, len(road) - 1):
            if gaps[index] < 12 and gaps[index - 1] > gaps[index] <= gaps[index + 1]:
                (x0, y0), (x1, y1) = sorted((road[index - 1], road[index + 1]))
                layers.append(use("map-bridge", *road[index], 1, land.bridge, math.degrees(math.atan2(y1 - y0, x1 - x0))))
    return "".join(layers)


def _scatter(props, chance, is_free, taken, spacing):
    """Gives (y, SVG) for each prop that found a place, and adds the places to `taken`."""
    for prop in props:
        placed = 0
        for _ in range(prop.count * 12):
            x, y = round(chance.uniform(LEFT, -LEFT)), round(chance.uniform(HORIZON + 10, 20 - TOP))
            if placed < prop.count and _distance((x, y), taken) > spacing and is_free(x, y, prop.room):
                placed += 1
                taken.append((x, y))
                nearness = 0.72 + 0.5 * (y - HORIZON) / (-TOP - HORIZON)
                scale = round(prop.scale * nearness * chance.uniform(0.85, 1.15), 2)
                yield y, use(prop.part, x, y, scale, chance.choice(prop.colors))


def paint(land, stages):
    """The road comes in from the left, passes the stages' places and leaves to the right."""
    chance = random.Random(1)
    (first_x, first_y), (last_x, last_y) = stages[0], stages[-1]
    road = _curve([(LEFT - 20, first_y + 24), (first_x - 130, first_y - 10), *stages, (last_x + 140, last_y + 16),
                   (20 - LEFT, last_y - 10)])
    river = _curve(land.river) if land.river else []
    ponds = [_blob(chance, *pond) for pond in land.ponds]
    obstacles = road + river + [point for pond in ponds for point in pond[::2]] + [pond[:2] for pond in land.ponds]
    clearings = stages + [(x, y - 10) for _, x, y, _, _ in land.landmarks]

    def is_free(x, y, room):
        """For the prop's foot, and for its crown."""
        return all(_distance(place, clearings) > room + 22 and _distance(place, obstacles) > room
                   for place in ((x, y), (x, y - room / 2)))

    def is_margin(x, y, room):
        return (x / 455) ** 4 + ((y + 10) / 285) ** 4 > 1 and is_free(x, y, room)

    taken = []
    standing = [(y, use(part, x, y, scale, color)) for part, x, y, scale, color in land.landmarks]
    standing += _scatter(land.props, chance, is_free, taken, 26)
    standing += _scatter(land.woods, chance, is_margin, taken, 24)
    return Picture.centred("".join([
        _terrain(land, chance),
        *(drawing for _, drawing in _scatter(land.litter, chance, is_free, [], 22)),
        _waters(land, river, ponds),
        _road(land, road, river, stages),
        *(drawing for _, drawing in sorted(standing)),
        f'<rect x="{LEFT}" y="{TOP}" width="{WIDTH}" height="{HEIGHT}" fill="url(#vignette)" opacity=".8"/>',
    ]), WIDTH, HEIGHT)
