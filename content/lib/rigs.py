"""Rigs: pictures on bones, moved by keys. Lengths are points with y up, and angles turn clockwise."""

import math

from builder import ContentError, Picture

from .posing import pose

_BONE_TRACKS = ("x", "y", "rotation", "scaleX", "scaleY")
_SLOT_TRACKS = ("opacity", "display", "flash")
_WAVE_STEPS = 12


def part(drawing, scale=0.5, reach=120):
    """A part's id, or SVG elements, as a picture that pivots at its origin and lies within `reach` points of it.

    A part named by its id is given the ink outline.
    """
    body = drawing if drawing.lstrip().startswith("<") else f'<use href="#{drawing}" class="o"/>'
    return Picture.centred(body, 2 * reach, scale=scale)


def sampled(duration, function, steps=_WAVE_STEPS):
    """Keys that follow `function`, which is given the share of `duration` that has passed."""
    return [(duration * step / steps, function(step / steps)) for step in range(steps + 1)]


def wave(duration, amplitude, centre=0, lag=0, cycles=1):
    """Keys of a sine that loops over `duration`, running `lag` seconds late."""
    return sampled(duration,
                   lambda share: centre + amplitude * math.sin(2 * math.pi * cycles * (share - lag / duration)),
                   _WAVE_STEPS * cycles)


def _rounded(value):
    value = round(value, 3)
    return int(value) if value == int(value) else value


def _without_defaults(members, **defaults):
    return {name: _rounded(value) if isinstance(value, float) else value
            for name, value in members.items() if name not in defaults or value != defaults[name]}


class Animation:
    """The tracks of one named movement."""

    def __init__(self, rig, name, duration, loop):
        self._rig = rig
        self.duration = duration
        self.document = {"name": name, "duration": _rounded(duration), "loop": loop, "bones": {}, "slots": {}}

    def key(self, target, **tracks):
        """Sets tracks of the bone or slot `target`. `scale` sets both axes, and a bare number holds throughout."""
        if "scale" in tracks:
            tracks["scaleX"] = tracks["scaleY"] = tracks.pop("scale")
        for track, keys in tracks.items():
            where = f'{self._rig.name}, "{self.document["name"]}", {track} of "{target}"'
            if track in _BONE_TRACKS and target in self._rig.bones:
                kind = "bones"
            elif track in _SLOT_TRACKS and target in self._rig.slots:
                kind = "slots"
            else:
                raise ContentError(f"{where}: no such track")
            keys = [(0, keys)] if isinstance(keys, (int, float)) else keys
            keys = [[_rounded(time), _rounded(value), *ease] for time, value, *ease in keys]
            times = [key[0] for key in keys]
            if times != sorted(times) or times[-1] > self.document["duration"]:
                raise ContentError(f"{where}: the keys are out of order or past the end")
            self.document[kind].setdefault(target, {})[track] = keys
        return self


class Rig:
    """An armature or a skeleton in the making. It starts with the bone "root"."""

    def __init__(self, name, size, origin=(0.5, 0)):
        self.name = name
        self.size = size
        self.origin = origin
        self.bones = {"root": {"name": "root"}}
        self.slots = {}
        self._animations = []
        self._pictures = {}
        self._frames = {}

    def bone(self, name, parent="root", x=0, y=0, rotation=0, scale=1):
        """`scale` is a number or a pair."""
        if name in self.bones or parent not in self.bones:
            raise ContentError(f'{self.name}: the bone "{name}" exists already or comes before its parent')
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        self.bones[name] = _without_defaults(
            dict(name=name, parent=parent, x=x, y=y, rotation=rotation, scaleX=scale_x, scaleY=scale_y),
            x=0, y=0, rotation=0, scaleX=1, scaleY=1)

    def slot(self, name, bone, *pictures, display=0, opacity=255, color="#ffffff", additive=False):
        """Shows one of `pictures`, its origin on the bone, in front of the earlier slots."""
        if name in self.slots or bone not in self.bones:
            raise ContentError(f'{self.name}: the slot "{name}" exists already or has no bone')
        frames = [self._frame(f"{name}{index or ''}", picture) for index, picture in enumerate(pictures)]
        self.slots[name] = _without_defaults(
            dict(name=name, bone=bone, displays=frames, display=display, opacity=opacity, color=color,
                 additive=additive),
            display=0, opacity=255, color="#ffffff", additive=False)

    def sprite(self, name, *pictures, parent="root", x=0, y=0, rotation=0, scale=1, **look):
        """A bone and a slot of one name."""
        self.bone(name, parent, x, y, rotation, scale)
        self.slot(name, name, *pictures, **look)

    def animation(self, name, duration, loop=False):
        self._animations.append(Animation(self, name, duration, loop))
        return self._animations[-1]

    def write_skeleton(self, out, directory):
        pictures = out.sheet(f"{directory}/{self.name}.atlas", self._pictures, trim=True)
        out.json(f"{directory}/{self.name}.json", self._document(pictures))

    def write_armature(self, out, directory):
        sheet = f"{self.name}.plist"
        pictures = out.sheet(f"{directory}/{sheet}", self._pictures, trim=True)
        out.json(f"{directory}/{self.name}.ExportJson", {**self._document(pictures), "sheet": sheet})

    def drawing(self, animation=None, time=0, without=()):
        """A pose as SVG elements in points, the rig's (0, 0) at the origin. Tints and flashes are left out."""
        elements = []
        for placed in pose(self._document(self._pictures), animation, time):
            if placed.slot["name"] not in without:
                picture = self._pictures[placed.display["frame"]]
                a, b, c, d, x, y = placed.matrix
                opacity = f' opacity="{placed.opacity / 255:.2f}"' if placed.opacity < 255 else ""
                elements.append(f'<g transform="matrix({a:.4f} {-b:.4f} {-c:.4f} {d:.4f} {x:.2f} {-y:.2f})'
                                f'scale({picture.scale:g})"{opacity}>{picture.body}</g>')
        return "".join(elements)

    def place(self, slot):
        """Where a slot's bone lies at rest."""
        return next(placed.matrix[4:] for placed in pose(self._document(self._pictures)) if placed.slot["name"] == slot)

    def _frame(self, label, picture):
        """Equal pictures share one frame."""
        identity = (picture.body, picture.scale, picture.origin, picture.pixels)
        frame = self._frames.setdefault(identity, f"{self.name}/{label}.png")
        self._pictures[frame] = picture
        return frame

    def _document(self, pictures):
        def display(frame):
            x, y = pictures[frame].centre
            return {"frame": frame, "x": _rounded(x), "y": _rounded(y)}

        return {"name": self.name,
                "size": list(self.size),
                "origin": list(self.origin),
                "bones": list(self.bones.values()),
                "slots": [{**slot, "displays": list(map(display, slot["displays"]))} for slot in self.slots.values()],
                "animations": [animation.document for animation in self._animations]}
