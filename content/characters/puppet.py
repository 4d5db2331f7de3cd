"""A character as a list of limbs, and the skeleton that is made of it.

Puppets are described as their parts are drawn: in SVG units with y down and the feet at (0, 0). x and angles
count towards the way the puppet faces, so that one motion serves allies and monsters.
"""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from builder import table
from lib.rigs import Rig, part

from . import motion, strikes
from .stage import MOODS, Stage

FRAMES_PER_SECOND = 45
DIRECTORY = "res/Spine"

_SHADOW_WIDTH = 100


class Limb(NamedTuple):
    """A part on a bone. Motions know bones by name and pass over those that a puppet lacks."""

    bone: str
    part: str
    parent: str
    at: tuple = (0, 0)
    angle: float = 0
    scale: float = 1
    sway: float = 0  # degrees by which it trails behind the movement
    flap: float = 0  # degrees by which it beats as a wing
    cocked: str = ""  # the part shown instead while a shot is aimed
    expressive: bool = False


@dataclass
class Puppet:
    limbs: list
    strike: strikes.Strike
    box: tuple  # in points; shots leave at half its height, and the hit-point bar hangs above it
    tip: tuple  # the bone and the place on it that a blow comes from
    scale: float = 0.54
    bulk: float = 0.6  # how far it moves in a motion, compared with a hero
    gait: motion.Gait = motion.WALK
    fall: Callable = motion.topple
    belly: float = 0  # how far its body drops when it collapses
    facing: int = 1
    cloth: str = "#2f7de0"
    magic: str = "#8fe8ff"
    face: tuple = (4, -34, 58)  # the centre and half the side of a portrait, on the head

    def limb(self, bone):
        return next((limb for limb in self.limbs if limb.bone == bone), None)

    def rig(self, name, attack="Attack", hit_frame=15, interval=FRAMES_PER_SECOND):
        """The blow lands on `hit_frame`, and the attack is over before `interval` frames have passed."""
        rig = Rig(name, self.box)
        shadow = '<use href="#shadow" transform="scale({:.2f} {:.2f})"/>'
        spread = 1.15 * self.box[0] / self.scale / _SHADOW_WIDTH
        rig.sprite("shadow", part(shadow.format(spread, spread ** 0.7), self.scale))
        rig.bone("figure")
        effect = Limb("effect", self.strike.effect, *self.strike.effect_place(self))
        limbs = [*self.limbs, effect]
        for limb in limbs:
            self._add_bone(rig, limb, {limb.bone: limb for limb in limbs})
        # A trail lies behind what leaves it; a flash is in front.
        for limb in [effect, *self.limbs] if effect.part in ("swing", "streak") else limbs:
            if limb is not effect:
                rig.slot(limb.bone, limb.bone, *self._pictures(limb))
            elif effect.part:
                rig.slot("effect", "effect", self._effect_picture(effect), opacity=0)

        stage = Stage(self, rig)
        self.fall(stage)
        motion.flinch(stage)
        self.gait.move(stage)
        self.strike.perform(stage, attack, hit_frame / FRAMES_PER_SECOND, (interval - 1) / FRAMES_PER_SECOND)
        self.gait.wait(stage)
        return rig

    def _add_bone(self, rig, limb, limbs):
        if limb.bone in rig.bones:
            return
        if limb.parent not in rig.bones:
            self._add_bone(rig, limbs[limb.parent], limbs)
        x, y = limb.at
        rig.bone(limb.bone, limb.parent, x * self.scale * self.facing, -y * self.scale, limb.angle * self.facing)

    def _pictures(self, limb):
        scale = self.scale * limb.scale
        reach = 70 + 120 * self.bulk

        def picture(name, style=""):
            body = f'{style}<use href="#{name}" class="o" color="{self.cloth}"/>'
            return part(body, scale, round(reach * scale))

        if limb.expressive:
            return [picture(limb.part, style) for style in MOODS.values()]
        return [picture(name) for name in (limb.part, limb.cocked) if name]

    def _effect_picture(self, limb):
        body = f'<use href="#{limb.part}" color="{self.magic}" transform="scale({self.facing} 1)"/>'
        return part(body, self.scale * limb.scale, round(130 * self.scale * limb.scale))


def write_units(out, puppets, name, table_name, first_row=0):
    """A skeleton for each puppet, its attack timed by the row `first_row` + its number."""
    rows = {int(row["ID"]): row for row in table(table_name)}
    for number, puppet in puppets.items():
        row = rows[first_row + number]
        rig = puppet.rig(f"{name}_{number}", hit_frame=int(row["DamageTime"]), interval=int(row["AttackSpeed"]))
        rig.write_skeleton(out, DIRECTORY)
