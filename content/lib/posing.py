"""Works out a rig document's pose at a moment, as the engine does, for portraits and contact sheets."""

import math
from typing import NamedTuple

IDENTITY = (1, 0, 0, 1, 0, 0)

_OVERSHOOT = 1.70158
_EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inOut": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2,
    "back": lambda t: 1 + (_OVERSHOOT + 1) * (t - 1) ** 3 + _OVERSHOOT * (t - 1) ** 2,
    "step": lambda t: 0,
}


class Placed(NamedTuple):
    """A visible slot. `matrix` is its bone's (a, b, c, d, x, y)."""

    slot: dict
    display: dict
    matrix: tuple
    opacity: float
    flash: float


def transform(x=0, y=0, rotation=0, scale_x=1, scale_y=1):
    cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    return cos * scale_x, -sin * scale_x, sin * scale_y, cos * scale_y, x, y


def multiply(outer, inner):
    a, b, c, d, x, y = outer
    e, f, g, h, u, v = inner
    return a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h, a * u + c * v + x, b * u + d * v + y


def _value(tracks, name, time, rest):
    keys = tracks.get(name)
    if not keys:
        return rest
    for (start, value, *ease), (end, target, *_) in zip(keys, keys[1:]):
        if start <= time < end:
            shape = _EASES["step" if name == "display" else ease[0] if ease else "linear"]
            return value + (target - value) * shape((time - start) / (end - start))
    return keys[0][1] if time < keys[0][0] else keys[-1][1]


def _bone_matrices(bones, tracks_by_bone, time):
    matrices = {None: IDENTITY}
    for bone in bones:
        tracks = tracks_by_bone.get(bone["name"], {})
        moves = (bone.get(name, 0) + _value(tracks, name, time, 0) for name in ("x", "y", "rotation"))
        scales = (bone.get(name, 1) * _value(tracks, name, time, 1) for name in ("scaleX", "scaleY"))
        matrices[bone["name"]] = multiply(matrices[bone.get("parent")], transform(*moves, *scales))
    return matrices


def pose(document, animation=None, time=0):
    """The visible slots in drawing order; with no animation, at rest."""
    playing = {entry["name"]: entry for entry in document["animations"]}[animation] if animation else {}
    matrices = _bone_matrices(document["bones"], playing.get("bones", {}), time)
    for slot in document["slots"]:
        tracks = playing.get("slots", {}).get(slot["name"], {})
        index = int(_value(tracks, "display", time, slot.get("display", 0)))
        opacity = _value(tracks, "opacity", time, slot.get("opacity", 255))
        if index >= 0 and opacity > 0:
            yield Placed(slot, slot["displays"][index], matrices[slot["bone"]], min(opacity, 255),
                         _value(tracks, "flash", time, 0))
