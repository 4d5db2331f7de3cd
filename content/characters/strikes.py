"""How puppets attack: a wind-up, a blow that lands on a given moment, a hold and a recovery."""

import math
from typing import NamedTuple

from .motion import WING_BEAT

SWING_TIME = 0.07
HOLD_TIME = 0.08
RECOVERY_TIME = 0.24


class Strike(NamedTuple):
    wind_up: dict
    blow: dict
    effect: str = ""
    effect_angle: float = 0
    recoil: dict = None  # the pose after the blow, if that is not simply carried through
    thrown: bool = False  # the arm goes full circle and the weapon leaves the hand

    def effect_place(self, puppet):
        """The effect's parent bone, place, angle and scale."""
        bone, x, y = puppet.tip
        if self.effect != "swing":
            return bone, (x, y), self.effect_angle, puppet.bulk ** 0.7
        reach = math.hypot(x, y) + (0.7 * math.hypot(*puppet.limb(bone).at) if bone == "weapon" else 0)
        return "torso", puppet.limb("arm").at, self.effect_angle, reach / 100

    def perform(self, stage, name, hit, limit):
        end = min(hit + HOLD_TIME + RECOVERY_TIME, max(limit, hit + 0.02))
        held = hit + min(HOLD_TIME, (end - hit) / 3)
        loosed = hit - min(SWING_TIME, hit / 3)
        stage.begin(name, end)
        after = stage.changes(self.recoil) if self.recoil else stage.changes(self.blow, 1.05)
        stage.play((0, {}, "inOut"),
                   (0.65 * loosed, stage.changes(self.wind_up, 0.92), "out"),
                   (loosed, stage.changes(self.wind_up), "in"),
                   (hit, stage.changes(self.blow), "out"),
                   (held, after, "inOut"),
                   (end, {"arm": 360} if self.thrown else {}))
        stage.moods((0, "calm"), (loosed, "shout"), ((held + end) / 2, "calm"))
        if stage.puppet.gait.airborne:
            stage.flap(WING_BEAT)
        self._handle_weapon(stage, loosed, hit, held, end)
        if self.effect:
            self._show_effect(stage, loosed, hit, min(end, held + 0.1))

    def _handle_weapon(self, stage, loosed, hit, held, end):
        weapon = stage.puppet.limb("weapon")
        if self.thrown:
            stage.animation.key("weapon", opacity=[(0, 255, "step"), (hit, 0, "step"), ((held + end) / 2, 0),
                                                   (end, 255)])
        elif weapon and weapon.cocked:
            stage.animation.key("weapon", display=[(0, 0), (0.3 * loosed, 1), (hit, 0)])

    def _show_effect(self, stage, loosed, hit, gone):
        appears = {"flare": 0.3 * loosed, "blast": hit - 0.01}.get(self.effect, (loosed + hit) / 2)
        stage.animation.key("effect", opacity=[(appears, 0, "out"), (hit, 255, "in"), (gone, 0)])
        if self.effect == "swing":
            stage.keys("effect", [(appears, -45), (hit, -8, "out"), (gone, 6)])
        else:
            gathering = [(loosed, 0.55, "in")] if appears < loosed else []
            stage.animation.key("effect", scale=[(appears, 0.3), *gathering, (hit, 1, "out"), (gone, 1.3)])


_REAR = dict(figure_x=-8, figure_tall=1.04, figure_wide=0.97, torso=-11, head=-7, far_leg=-14, near_leg=-6, wind=-0.5)
_LUNGE = dict(figure_x=18, figure_y=3, figure_tall=0.96, figure_wide=1.04, torso=13, head=-3, far_leg=-34, near_leg=36,
              shadow_x=14, wind=1.2)
_RAISED = dict(_REAR, arm=-142, arm_x=9, arm_y=-8, weapon=-14, off_arm=-18)
_STANCE = dict(far_leg=-16, near_leg=16, figure_y=1)

SLASH = Strike(_RAISED, dict(_LUNGE, arm=-80, arm_x=4, weapon=92, off_arm=52), "swing")
FLURRY = Strike(dict(_RAISED, figure_y=-16, far_leg=-40, near_leg=-24, off_arm=110, off_weapon=-50),
                dict(_LUNGE, figure_x=32, shadow_x=28, arm=-84, weapon=96, off_arm=-74, off_arm_x=14, off_weapon=104),
                "swing")
SMASH = Strike(dict(_RAISED, arm=-152, weapon=-20, figure_y=-12, figure_tall=1.07, shadow_wide=0.88),
               dict(_LUNGE, figure_tall=0.9, figure_wide=1.09, torso=17, far_leg=-22, near_leg=24, arm=-72, weapon=88,
                    off_arm=40), "swing")
THRUST = Strike(dict(_REAR, figure_x=-14, arm=-20, arm_x=-8, weapon=96, off_arm=-24),
                dict(_LUNGE, figure_x=26, shadow_x=22, arm=-98, arm_x=6, weapon=77, off_arm=64), "streak", -90)
BRACE = Strike(dict(_REAR, arm=-112, weapon=0, weapon_y=-4),
               dict(_LUNGE, figure_x=10, shadow_x=8, torso=8, head=6, arm=-78, weapon=-8), "streak")
CAST = Strike(dict(_REAR, figure_y=-8, arm=-122, arm_x=8, weapon=8, off_arm=70, wind=0.5, shadow_wide=0.9),
              dict(_LUNGE, figure_x=10, shadow_x=8, torso=9, far_leg=-20, near_leg=22, arm=-94, weapon=42, off_arm=48),
              "flare")

_WOUND = dict(_REAR, torso=-15, far_leg=-36, arm=100, arm_x=-14, off_arm=-96)
_HURLED = dict(_LUNGE, arm=262, arm_x=30, off_arm=-10)
THROW = Strike(dict(_WOUND, weapon=98), dict(_HURLED, weapon=80), thrown=True)
LOB = Strike(dict(_WOUND, weapon=-56), dict(_HURLED, weapon=70), thrown=True)

_HEAVE = dict(figure_x=-6, figure_tall=1.05, torso=-12, head=-6, far_leg=-10, wind=-0.5)
_CRASH = dict(figure_x=10, shadow_x=8, figure_tall=0.92, figure_wide=1.06, torso=16, head=-8, far_leg=-16, near_leg=18,
              wind=1.2)
CLUB = Strike(dict(_HEAVE, arm=-160, weapon=-44, off_arm=-14), dict(_CRASH, arm=-50, weapon=84, off_arm=36), "swing")
POUND = Strike(dict(_HEAVE, arm=-158, off_arm=64), dict(_CRASH, arm=-62, arm_x=8, off_arm=-56, off_arm_x=14), "swing")
CLAW = Strike(dict(_REAR, arm=-150, arm_x=9, off_arm=-130), dict(_LUNGE, arm=-66, arm_x=8, off_arm=-54, off_arm_x=12),
              "swing")

_DRAWN = dict(_STANCE, torso=-6, head=3, arm=-96, arm_x=5, arm_y=-3, weapon=4, off_arm=-92, off_arm_x=8, wind=-0.3)
SHOOT = Strike(_DRAWN, dict(_DRAWN, torso=-8, off_arm_x=2),
               recoil=dict(_DRAWN, torso=3, head=-3, arm_x=10, weapon=8, off_arm=48, off_arm_x=0, wind=0.8))

_AIMED = dict(_STANCE, torso=3, head=4, arm=-88, weapon=-5, off_arm=-62, off_arm_x=10)
_KICKED = dict(_AIMED, figure_x=-16, shadow_x=-14, torso=-13, head=-6, far_leg=-36, arm=-104, arm_x=-6, weapon=-14,
               wind=-1)
FIRE = Strike(_AIMED, _AIMED, "blast", recoil=_KICKED)
LOOSE = Strike(_AIMED, _AIMED, "streak", recoil=_KICKED)

_CROUCH = dict(figure_x=-14, shadow_x=-12, figure_wide=0.94, body=-7, neck=-14, head=-10, far_fore=-22, near_fore=-16,
               far_hind=-14, near_hind=-10, wind=0.8)
_POUNCE = dict(figure_x=34, shadow_x=30, figure_y=-6, figure_wide=1.08, body=5, neck=16, head=-4, far_fore=-52,
               near_fore=-40, far_hind=48, near_hind=40, wind=-0.6)

BITE = Strike(_CROUCH, _POUNCE, "streak")
CHARGE = Strike(dict(_CROUCH, body=-22, body_y=-12, torso=10, head=0, far_fore=-60, near_fore=-44, far_hind=18,
                     near_hind=22, arm=-70, weapon=62),
                dict(_POUNCE, torso=10, neck=30, arm=-100, weapon=72), "streak", -90)
SPIT = Strike(dict(neck=-20, head=-8, body_wide=0.94, body_tall=1.06, body=-4, wind=1),
              dict(neck=22, head=-24, body_wide=1.08, body_tall=0.94, figure_x=8, wind=-1), "blast")
BREATHE = Strike(dict(_CROUCH, body=-10, body_y=-5, neck=-12, head=-16, wind=1.6),
                 dict(figure_x=10, body=4, neck=30, head=-18, far_fore=10, near_fore=8, wind=-1.2), "blast")
PULSE = Strike(dict(body_wide=0.8, body_tall=0.84, figure_x=-12, body=-14, wind=-1),
               dict(body_wide=1.2, body_tall=1.14, figure_x=14, body=14, wind=1), "flare")
SLAM = Strike(dict(figure_wide=1.24, figure_tall=0.7, figure_x=-12, figure=-6, wind=-1),
              dict(figure_wide=0.92, figure_tall=1.2, figure_x=30, figure_y=-12, figure=24, shadow_x=36, wind=1),
              "streak")
SWOOP = Strike(dict(figure_x=-16, figure_y=-22, body=-20, shadow_x=-14, shadow_wide=0.8),
               dict(figure_x=38, figure_y=26, body=24, shadow_x=34), "streak")
STING = Strike(dict(_CROUCH, tail=-18, sting=-26, torso=-6, arm=-140, off_arm=-20, neck=0, head=-5),
               dict(figure_x=20, shadow_x=18, body=4, torso=12, head=-6, tail=20, sting=-12, arm=-92, off_arm=-70,
                    off_arm_x=14, far_hind=24, near_hind=20), "blast", 90)
