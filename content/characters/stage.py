"""Turns poses and waves, given in a puppet's own terms, into a rig's keys.

A pose is a dictionary. `head=8` turns that bone from its rest; `head_x` and `head_y` shift it, by a hero's
measure, and `head_wide` and `head_tall` scale it. The arms and what they hold are given the angle to point at
instead, whatever their rest: an arm hangs at 0 and points ahead at -90, a weapon stands at 0 and points ahead
at 90. `wind` lifts everything that sways, a moment late.
"""

from lib.rigs import sampled, wave

LAG = 0.08

_STYLE = "<style>{}{{display:none}}{}{{display:inline}}</style>"
MOODS = {
    "calm": "",
    "blink": _STYLE.format(".open", ".shut"),
    "shout": _STYLE.format(".calm", ".shout"),
    "hurt": _STYLE.format(".open,.calm", ".hurt"),
}

_HOLDERS = {"weapon": "arm", "off_weapon": "off_arm"}
_TRACKS = {"x": "x", "y": "y", "wide": "scaleX", "tall": "scaleY"}


def _channel(name):
    bone, _, suffix = name.rpartition("_")
    return (bone, _TRACKS[suffix]) if suffix in _TRACKS else (name, "rotation")


class Stage:
    """Makes one puppet's animations, one after another."""

    def __init__(self, puppet, rig):
        self.puppet = puppet
        self.rig = rig
        self.animation = None

    def begin(self, name, duration, loop=False):
        self.animation = self.rig.animation(name, duration, loop)

    def keys(self, name, keys):
        """Keys of one member of a pose, each value a change from the rest."""
        bone, track = _channel(name)
        if bone not in self.rig.bones:
            return
        distance = self.puppet.scale * self.puppet.bulk
        factor = {"x": distance * self.puppet.facing, "y": -distance, "rotation": self.puppet.facing}.get(track, 1)
        rest = 1 if track.startswith("scale") else 0
        self.animation.key(bone, **{track: [(time, rest + value * factor, *ease) for time, value, *ease in keys]})

    def wave(self, name, amplitude, centre=0, lag=0, cycles=1):
        self.keys(name, wave(self.animation.duration, amplitude, centre, lag, cycles))

    def follow(self, name, function, steps=12):
        self.keys(name, sampled(self.animation.duration, function, steps))

    def changes(self, pose, strength=1):
        """A pose as changes from the rest."""
        result = {}
        for name, value in pose.items():
            limb = self.puppet.limb(name)
            if limb and name in _HOLDERS:
                holder = _HOLDERS[name]
                value -= pose.get(holder, self.puppet.limb(holder).angle) + limb.angle
            elif limb and name in _HOLDERS.values():
                value -= limb.angle
            elif _channel(name)[1].startswith("scale"):
                value -= 1
            result[name] = value * strength
        return result

    def play(self, *moments):
        """Each moment is a time, the changes reached then, and the ease towards the next."""
        names = {name for _, changes, *_ in moments for name in changes} - {"wind"}
        for name in sorted(names):
            self.keys(name, [(time, changes.get(name, 0), *ease) for time, changes, *ease in moments])
        end = self.animation.duration
        for limb in self.puppet.limbs:
            if limb.sway and limb.bone not in names:
                self.keys(limb.bone, [(time and time + LAG * (1 - (time / end) ** 4),
                                       changes.get("wind", 0) * limb.sway, "inOut") for time, changes, *_ in moments])

    def sway(self, strength, lift=0, cycles=1):
        for index, limb in enumerate(limb for limb in self.puppet.limbs if limb.sway):
            self.wave(limb.bone, strength * limb.sway, lift * limb.sway, LAG * (1 + index / 2), cycles)

    def flap(self, beat, strength=1):
        """Beats the wings about every `beat` seconds."""
        cycles = max(1, round(self.animation.duration / beat))
        for limb in self.puppet.limbs:
            if limb.flap:
                self.wave(limb.bone, strength * limb.flap, cycles=cycles)

    def moods(self, *moments):
        for limb in self.puppet.limbs:
            if limb.expressive:
                self.animation.key(limb.bone, display=[(time, list(MOODS).index(mood)) for time, mood in moments])
