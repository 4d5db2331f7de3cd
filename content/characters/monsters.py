"""The monsters' skeletons."""

from functools import partial

from . import motion, strikes
from .bodies import BRUTE, IMP, SOLDIER, Hold, biped, crawler, quadruped
from .puppet import Limb, Puppet, write_units

monster = partial(Puppet, box=(56, 66), facing=-1, magic="#e070ff", face=(0, -38, 58))
heavy = partial(monster, box=(96, 128), scale=0.48, bulk=1.5, gait=motion.STOMP, face=(4, -44, 84))
beast = partial(monster, strike=strikes.BITE, box=(76, 58), gait=motion.GALLOP, fall=motion.collapse, belly=20,
                face=(18, -16, 52))

_FISTS = Hold(arm=-24), Hold(arm=14)


def _head(name, parent, at):
    return Limb("head", f"{name}-head", parent, at, expressive=True)


def _tail(name, parent, at, sway=24):
    return Limb("tail", f"{name}-tail", parent, at, sway=sway)


MONSTERS = {
    1: monster(biped("imp", IMP, Hold("cleaver", -76, 26), Hold(arm=24), behind=[_tail("imp", "torso", (-14, -4))]),
               strikes.SLASH, tip=("weapon", 0, -70), face=(-8, -38, 60)),
    2: monster([Limb("sprout", "slime-sprout", "body", (4, -82), sway=22),
                Limb("body", "slime-body", "figure", expressive=True)],
               strikes.SLAM, tip=("body", 74, -44), box=(66, 56), gait=motion.HOP, fall=motion.melt,
               face=(-2, -58, 70)),
    3: monster(biped("toadstool", IMP, Hold("spore-sling", 56, -150), Hold(arm=-50), side="near"),
               strikes.LOB, tip=("weapon", 0, 0), box=(56, 72), face=(0, -48, 66)),
    4: heavy(biped("ogre", BRUTE, Hold("ogre-club", -52, 14, 0.9), Hold(arm=14)),
             strikes.CLUB, tip=("weapon", 0, -145)),
    5: beast([*crawler("scarab", 36, 12, 24), _head("scarab", "body", (32, -2))],
             tip=("head", 62, -6), box=(70, 50), gait=motion.SCUTTLE, fall=motion.keel_over, belly=-8),
    6: monster(biped("mummy", SOLDIER, Hold(arm=-92), Hold(arm=-76),
                     behind=[Limb("wrap", "mummy-wrap", "head", (-32, -44), sway=26)]),
               strikes.CLAW, tip=("arm", 0, 76), box=(56, 74), gait=motion.STOMP),
    7: monster([_tail("cobra", "body", (-40, -12)), Limb("body", "cobra-body", "figure"),
                Limb("neck", "cobra-neck", "body", (6, -32)), _head("cobra", "neck", (4, -68))],
               strikes.SPIT, tip=("head", 40, 8), box=(56, 74), scale=0.58, gait=motion.SLITHER, fall=motion.droop,
               magic="#a8f040", face=(4, 2, 54)),
    8: heavy(biped("golem", BRUTE, *_FISTS), strikes.POUND, tip=("arm", 0, 160), magic="#ffc933"),
    9: beast([*quadruped("wolf", 44, (20, 14), (-32, 14), behind=[_tail("wolf", "body", (-40, -8))]),
              _head("wolf", "body", (34, -14))], tip=("head", 76, 4), magic="#8fe8ff"),
    10: monster(biped("skeleton", SOLDIER, Hold("raider-axe", -72, 24), Hold("raider-shield", 4, covers_hand=True)),
                strikes.SLASH, tip=("weapon", 0, -70), box=(56, 76), magic="#8fe8ff", face=(0, -42, 58)),
    11: monster([Limb("far_wing", "wisp-shard", "body", (0, 0), 190, flap=-16), _tail("wisp", "body", (-4, 24)),
                 Limb("body", "wisp-body", "figure", (0, -76), expressive=True),
                 Limb("near_wing", "wisp-shard", "body", (0, 0), 6, flap=16)],
                strikes.PULSE, tip=("body", 46, 6), box=(54, 76), gait=motion.DRIFT, fall=motion.melt, belly=44,
                magic="#8fe8ff", face=(0, -16, 58)),
    12: heavy(biped("yeti", BRUTE, *_FISTS), strikes.POUND, tip=("arm", 0, 160), magic="#8fe8ff"),
    13: beast([*quadruped("hound", 42, (22, 14), (-30, 14), behind=[_tail("hound", "body", (-38, -6))]),
               _head("hound", "body", (34, -10))], tip=("head", 72, 6), scale=0.58, magic="#ff8a24"),
    14: monster([Limb("far_wing", "bat-fore-wing", "body", (24, -2), scale=0.85, flap=-32),
                 Limb("near_wing", "bat-wing", "body", (-24, -2), flap=32),
                 Limb("body", "bat-body", "figure", (0, -92), expressive=True)],
                strikes.SWOOP, tip=("body", 62, 8), box=(60, 78), gait=motion.FLY, fall=motion.keel_over, belly=56,
                magic="#ff8a24", face=(0, -14, 58)),
    15: monster(biped("cultist", SOLDIER, Hold("cultist-brazier", -74, 16)),
                strikes.CAST, tip=("weapon", 0, -72), box=(54, 82), magic="#ff8a24", face=(0, -46, 62)),
    16: heavy(biped("brute", BRUTE, *_FISTS), strikes.POUND, tip=("arm", 0, 160), scale=0.5, magic="#ff8a24",
              face=(2, -50, 88)),
}


def build(out):
    write_units(out, MONSTERS, "Anim_Monster", "MonsterInfo")
