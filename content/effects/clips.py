"""Effects as short-lived pictures, each moved by curves over its own life.

A curve is a number, a tuple of evenly spaced values, a dictionary of values by share of the life, or a
function of that share. Lengths are points with y up, angles turn clockwise, and opacity runs from 0 to 1.
"""

import bisect
import math
import random

from lib.rigs import Rig

SAMPLES_PER_SECOND = 40
GROUND_SLANT = 0.28  # how flat a circle on the ground looks

_INSTANT = 0.002
_TOLERANCES = {"x": 0.4, "y": 0.4, "rotation": 0.4, "scaleX": 0.008, "scaleY": 0.008, "opacity": 3, "flash": 0.02}

FADE_OUT = {0: 1, 0.55: 1, 1: 0}
FADE_IN_OUT = {0: 0, 0.2: 1, 0.7: 1, 1: 0}


def glide(start, end, power=3):
    """Fast at first."""
    return lambda share: end + (start - end) * (1 - share) ** power


def rush(start, end, power=2):
    """Fast at last."""
    return lambda share: start + (end - start) * share ** power


def sway(centre, amplitude, cycles=1, phase=0):
    return lambda share: centre + amplitude * math.sin(2 * math.pi * (cycles * share + phase))


def value(curve, share):
    if callable(curve):
        return curve(share)
    if isinstance(curve, tuple):
        curve = {index / (len(curve) - 1): point for index, point in enumerate(curve)}
    if not isinstance(curve, dict):
        return curve
    shares = sorted(curve)
    after = min(max(bisect.bisect(shares, share), 1), len(shares) - 1)
    low, high = shares[after - 1], shares[after]
    return curve[low] + (curve[high] - curve[low]) * min(max((share - low) / (high - low), 0), 1)


def times(curve, factor):
    if isinstance(curve, (int, float)) and isinstance(factor, (int, float)):
        return curve * factor
    return lambda share: value(curve, share) * value(factor, share)


def _thinned(keys, tolerance):
    """Without the keys that lie on the line between their neighbours."""
    kept = keys[:1]
    for (time, point), (end, target) in zip(keys[1:], keys[2:]):
        start, origin = kept[-1]
        if end == start or abs(origin + (target - origin) * (time - start) / (end - start) - point) > tolerance:
            kept.append((time, point))
    return kept + keys[-1:]


def centred_rig(name, width, height=None):
    return Rig(name, (width, height or width), origin=(0.5, 0.5))


class Clip:
    """One animation of a rig, with pictures of its own that the rig's other animations do not show.

    A `span` is the start and end of a picture's life in seconds; in a looping clip it may run past the end.
    """

    def __init__(self, rig, duration, loop=False, name="Animation1"):
        self.rig = rig
        self.duration = duration
        self.loop = loop
        self.chance = random.Random(rig.name + name)
        self._animation = rig.animation(name, duration, loop)

    def group(self, span=None, parent="root", scale=1, wide=1, tall=1, **curves):
        """A bone to hang pictures on, moved by `x`, `y`, `rotation`, `scale`, `wide` and `tall`."""
        name = f"p{len(self.rig.bones)}"
        curves.update(scaleX=times(scale, wide), scaleY=times(scale, tall))
        still = {track: curve for track, curve in curves.items() if isinstance(curve, (int, float))}
        self.rig.bone(name, parent, still.get("x", 0), still.get("y", 0), still.get("rotation", 0),
                      (still.get("scaleX", 1), still.get("scaleY", 1)))
        for track, curve in curves.items():
            if track not in still:
                self._animation.key(name, **{track: self._keys(track, curve, span)})
        return name

    def ground(self, x=0, y=0, parent="root"):
        """A bone on which pictures lie flat."""
        return self.group(parent=parent, x=x, y=y, tall=GROUND_SLANT)

    def show(self, picture, span=None, color="#ffffff", additive=False, opacity=1, flash=None, rate=15, **motion):
        """A list of pictures is cycled through, `rate` a second. Gives the picture's bone."""
        name = self.group(span, **motion)
        pictures = picture if isinstance(picture, list) else [picture]
        self.rig.slot(name, name, *pictures, opacity=0, color=color, additive=additive)
        self._animation.key(name, opacity=self._keys("opacity", times(opacity, 255), span, outside=0))
        if flash:
            self._animation.key(name, flash=self._keys("flash", flash, span))
        if len(pictures) > 1:
            count = max(1, round(self.duration * rate / len(pictures))) * len(pictures)
            self._animation.key(name, display=[(self.duration * step / count, step % len(pictures))
                                               for step in range(count)])
        return name

    def scatter(self, picture, count, start=0, life=0.4, over=0, at=(0, 0), area=(0, 0), reach=60, heading=0, fan=360,
                fall=0, spin=0, aligned=False, scale=(1, 0.3), opacity=FADE_OUT, colors=("#ffffff",), drag=2.5, **look):
        """Throws `count` pictures in turn during `over` seconds, from within `area` to either side of `at`.

        Each flies up to `reach`, within `fan` degrees about `heading` (0 is up), and drops by `fall` meanwhile.
        `aligned` ones point the way they were thrown.
        """
        between = self.chance.uniform
        slices = self.chance.sample(range(count), count)
        places = self.chance.sample(range(count), count)
        for index in range(count):
            angle = heading + fan * ((slices[index] + between(0.2, 0.8)) / count - 0.5)
            distance = reach * between(0.6, 1)
            x = at[0] + area[0] * (2 * (places[index] + between(0, 1)) / count - 1)
            y = at[1] + area[1] * between(-1, 1)
            climb = glide(y, y + distance * math.cos(math.radians(angle)), drag)
            turn = angle - 90 if aligned else between(0, 360) if spin else 0
            born = start + over * index / count
            self.show(picture, (born, born + life * between(0.75, 1)), colors[index % len(colors)],
                      x=glide(x, x + distance * math.sin(math.radians(angle)), drag),
                      y=lambda share: climb(share) - fall * share * share,
                      rotation=(turn, turn + spin * between(-1, 1)) if spin else turn,
                      scale=times(scale, between(0.7, 1.1)), opacity=opacity, **look)

    def stream(self, picture, count, heading=0, fan=0, opacity=FADE_IN_OUT, **throw):
        """`scatter` all through a looping clip, at an even speed."""
        self.scatter(picture, count, **{"life": self.duration, "drag": 1, **throw}, over=self.duration,
                     heading=heading, fan=fan, opacity=opacity)

    def _keys(self, track, curve, span, outside=None):
        start, end = span or (0, self.duration)
        life = end - start if self.loop else min(end, self.duration) - start
        steps = max(4, round(life * SAMPLES_PER_SECOND))
        shares = {step / steps for step in range(steps + 1)} | set(curve if isinstance(curve, dict) else ())
        keys = [(start + life * share, value(curve, share)) for share in sorted(shares)]
        if span and outside is not None:
            keys = [(start - _INSTANT, outside)] * (start > 0) + keys[:-1] + \
                   [(start + life - _INSTANT, keys[-1][1]), (start + life, outside)]
        if self.loop and keys[-1][0] > self.duration:
            seam = value(curve, min(1, (self.duration - start) / life))
            keys = [(0, seam), *((time % self.duration, point) for time, point in keys), (self.duration, seam)]
        keys = sorted(((min(max(time, 0), self.duration), point) for time, point in keys), key=lambda key: key[0])
        return _thinned(keys, _TOLERANCES[track])
