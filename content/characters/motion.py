"""How puppets stand, travel, flinch and fall."""

import math
from functools import partial
from typing import Callable, NamedTuple

from .stage import LAG

BREATH = 1.2
WING_BEAT = 0.4


class Gait(NamedTuple):
    wait: Callable
    move: Callable
    airborne: bool = False


def _breathe(stage):
    """Two breaths to a blink."""
    stage.begin("Wait", 2 * BREATH, loop=True)
    trunk = "body" if stage.puppet.limb("body") else "torso"
    stage.wave(f"{trunk}_y", 2.6, centre=1, cycles=2)
    stage.wave("head_y", 1.4, lag=LAG * 2, cycles=2)
    stage.wave("head", 1.8, lag=LAG * 2, cycles=2)
    stage.wave("neck", 3, lag=LAG, cycles=2)
    stage.wave("arm", 3.5, lag=LAG, cycles=2)
    stage.wave("off_arm", -4, lag=LAG, cycles=2)
    stage.sway(0.25, cycles=2)
    stage.moods((0, "calm"), (1.7, "blink"), (1.82, "calm"))


def _stand(stage):
    _breathe(stage)
    stage.flap(BREATH, 0.6)


def _wobble(stage):
    _breathe(stage)
    stage.wave("figure_wide", 0.05, cycles=2)
    stage.wave("figure_tall", -0.05, cycles=2)


def _hover(stage, beat=WING_BEAT):
    _breathe(stage)
    stage.wave("figure_y", 7, lag=0.1, cycles=2)
    stage.wave("shadow_wide", 0.07, lag=0.1, cycles=2)
    stage.flap(beat)


def _step(stage, leg, swing, phase, lift):
    """The foot is lifted while it swings forward."""
    stage.follow(leg, lambda t: swing * math.sin(2 * math.pi * (t + phase)))
    stage.follow(f"{leg}_y", lambda t: lift * min(0, math.cos(2 * math.pi * (t + phase))))


def _stride(stage, period, swing, bounce, lean, roll):
    stage.begin("Move", period, loop=True)
    _step(stage, "far_leg", swing, 0, 7)
    _step(stage, "near_leg", swing, 0.5, 7)
    # The feet pass each other below the body, as they would if it were seen from the side.
    stage.wave("far_leg_x", -5, centre=-6)
    stage.wave("near_leg_x", 5, centre=6)
    stage.follow("figure_y", lambda t: -bounce * abs(math.sin(2 * math.pi * t)), 16)
    stage.wave("torso", roll, centre=lean)
    stage.wave("torso_y", -2, lag=-period / 8, cycles=2)
    stage.wave("head", 2.5, centre=-lean / 2, lag=LAG, cycles=2)
    stage.wave("arm", -9, lag=LAG / 2)
    stage.wave("off_arm", 14 if stage.puppet.limb("off_weapon") else swing * 0.8, lag=LAG / 2)
    stage.wave("shadow_wide", 0.04, lag=-period / 8, cycles=2)
    stage.sway(0.35, lift=0.6, cycles=2 if period > 0.6 else 1)
    stage.flap(period, 0.8)


def _walk(stage):
    _stride(stage, period=0.5, swing=35, bounce=7, lean=6, roll=1.5)


def _stomp(stage):
    _stride(stage, period=0.9, swing=24, bounce=4, lean=3, roll=3.5)


def _gallop(stage):
    stage.begin("Move", 0.46, loop=True)
    for leg, phase in (("far_fore", 0), ("near_fore", 0.12), ("far_hind", 0.5), ("near_hind", 0.62)):
        _step(stage, leg, 40, phase, 5)
    stage.wave("body_y", 6, centre=-5)
    stage.wave("body", 5, lag=0.12)
    stage.wave("neck", -5, lag=0.12 + LAG)
    stage.wave("torso", -4, centre=4, lag=0.12 + LAG / 2)
    stage.wave("head", -4, lag=0.12 + LAG)
    stage.wave("shadow_wide", 0.05)
    stage.sway(0.6, lift=0.3)


def _crawl(stage, period):
    stage.begin("Move", period, loop=True)
    for leg, phase in (("far_fore", 0), ("near_fore", 0.5), ("far_mid", 0.5), ("near_mid", 0),
                       ("far_hind", 0.6), ("near_hind", 0.1)):
        _step(stage, leg, 20, phase, 5)
    stage.wave("body_y", 2, cycles=2)
    stage.wave("body", 1.5)
    stage.wave("neck", 3, lag=LAG)
    stage.wave("head", -3, lag=2 * LAG)
    stage.wave("arm", 6, lag=LAG)
    stage.wave("off_arm", -6, lag=LAG)
    stage.sway(0.3)
    stage.flap(period, 0.8)


def _fly(stage, beat=WING_BEAT):
    stage.begin("Move", 2 * beat, loop=True)
    stage.wave("figure_y", 7, lag=0.1)
    stage.wave("figure", 2, centre=6)
    stage.wave("head", 3, centre=-3, lag=LAG)
    stage.wave("arm", 5, lag=LAG)
    stage.wave("off_arm", 6, centre=12, lag=LAG)
    for leg in ("far_fore", "near_fore", "near_hind"):
        stage.wave(leg, 10, centre=24, lag=2 * LAG)
    stage.wave("shadow_wide", 0.07, lag=0.1)
    stage.sway(0.4, lift=0.5, cycles=2)
    stage.flap(beat, 1.15)


def _hop(stage):
    stage.begin("Move", 0.6, loop=True)
    squat = stage.changes(dict(figure_wide=1.2, figure_tall=0.78, wind=-1))
    spring = stage.changes(dict(figure_wide=0.86, figure_tall=1.18, figure_y=-22, figure=6, wind=0.5))
    top = stage.changes(dict(figure_y=-40, shadow_wide=0.75, shadow_tall=0.75, wind=1))
    land = stage.changes(dict(figure_wide=0.92, figure_tall=1.1, figure=-3))
    stage.play((0, squat, "in"), (0.16, spring, "out"), (0.3, top, "in"), (0.47, land, "out"), (0.6, squat))


def _slither(stage):
    stage.begin("Move", 0.7, loop=True)
    stage.wave("body_wide", 0.1)
    stage.wave("body_tall", -0.05)
    stage.wave("neck", 9, centre=3, lag=LAG)
    stage.wave("head", -9, lag=2 * LAG)
    stage.sway(0.9)


WALK = Gait(_stand, _walk)
STOMP = Gait(_stand, _stomp)
GALLOP = Gait(_stand, _gallop)
SCUTTLE = Gait(_stand, partial(_crawl, period=0.32))
PROWL = Gait(_stand, partial(_crawl, period=0.9))
FLY = Gait(_hover, _fly, airborne=True)
DRIFT = Gait(partial(_hover, beat=BREATH), partial(_fly, beat=BREATH / 2))
HOP = Gait(_wobble, _hop)
SLITHER = Gait(_stand, _slither)

_REEL = dict(torso=-10, head=-10, neck=-12, body=-4, far_leg=-22, off_arm=55, far_fore=-20, near_fore=-14, wind=-0.8)


def _flash(stage):
    for limb in stage.puppet.limbs:
        stage.animation.key(limb.bone, flash=[(0, 0.85, "in"), (0.1, 0)])


def flinch(stage):
    stage.begin("GetHit", 0.32)
    # The bigger the puppet, the less a blow moves it.
    give = min(1, 1 / stage.puppet.bulk ** 2)
    recoil = -6 / (stage.puppet.scale * stage.puppet.bulk)
    squashed = stage.changes(dict(_REEL, figure_wide=1.15, figure_tall=0.85, figure_x=recoil), give)
    stretched = stage.changes(dict(_REEL, figure_wide=0.94, figure_tall=1.07, figure_x=recoil), 0.7 * give)
    stage.play((0, {}, "out"), (0.06, squashed, "inOut"), (0.17, stretched, "inOut"), (0.32, {}))
    stage.moods((0, "hurt"), (0.28, "calm"))
    stage.flap(WING_BEAT, 0.5)
    _flash(stage)


def _fall(stage, thrown, down):
    """Thrown back, down, and one small bounce."""
    stage.begin("Death", 0.8)
    thrown, down = stage.changes(thrown), stage.changes(down)
    bounce = {**down, "figure_y": down.get("figure_y", 0) - 9, "head": down.get("head", 0) + 7}
    stage.play((0, {}, "out"), (0.2, thrown, "in"), (0.44, down, "out"), (0.56, bounce, "in"), (0.68, down),
               (0.8, down))
    for limb in stage.puppet.limbs:
        if limb.flap and limb.bone not in down:
            stage.keys(limb.bone, [(0, 0, "out"), (0.25, limb.flap, "inOut"), (0.7, -1.6 * limb.flap)])
    stage.moods((0, "hurt"))
    _flash(stage)


def _belly_drop(stage):
    return stage.puppet.belly / stage.puppet.bulk


def topple(stage):
    back = 26 * max(1, stage.puppet.bulk)
    _fall(stage,
          dict(_REEL, figure=-32, figure_y=-34, figure_x=4, arm=-130, far_leg=-50, near_leg=-20, shadow_wide=0.8),
          dict(figure=-80, figure_y=-back, figure_x=56, head=4, arm=-24, off_arm=6, far_leg=-34,
               near_leg=-6, shadow_wide=1.4, shadow_x=-30, tail=-96, near_wing=-104, far_wing=-120, wind=-3.6))
    if stage.puppet.limb("weapon"):
        stage.keys("weapon", [(0, 0), (0.4, 200)])
        stage.keys("weapon_y", [(0, 0, "out"), (0.4, 90)])
        stage.animation.key("weapon", opacity=[(0.15, 255), (0.36, 0)])


def collapse(stage):
    _fall(stage,
          dict(_REEL, body=-18, figure_y=-22, figure_x=-8, far_fore=-50, near_fore=-36, shadow_wide=0.85),
          dict(body=3, body_y=_belly_drop(stage), figure_x=-12, neck=34, head=14, torso=-38, arm=-30, off_arm=10,
               far_fore=-84, near_fore=-74, far_mid=-50, near_mid=50, far_hind=80, near_hind=72, shadow_wide=1.15,
               wind=-1.4))


def droop(stage):
    _fall(stage, dict(neck=-30, head=-16, figure_y=-12, wind=1),
          dict(neck=84, neck_y=16, head=-62, body_tall=0.85, wind=-3))


def keel_over(stage):
    """Ends on its back with its legs in the air."""
    _fall(stage,
          dict(body=-80, figure_y=-50, figure_x=-10, shadow_wide=0.7),
          dict(body=-176, body_y=_belly_drop(stage), figure_x=-22, head=16, far_fore=20, near_fore=-16, near_mid=14,
               far_hind=-20, near_hind=18))


def melt(stage):
    _fall(stage,
          dict(figure_wide=0.8, figure_tall=1.28, figure_x=-8, wind=1),
          dict(figure_wide=1.45, figure_tall=0.36, figure_x=-12, body_y=_belly_drop(stage), shadow_wide=1.4, wind=-2))
