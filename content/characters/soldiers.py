"""The soldiers' skeletons."""

from functools import partial

from . import motion, strikes
from .bodies import SOLDIER, Hold, cape, quadruped, rider, soldier
from .puppet import Limb, Puppet, write_units

recruit = partial(Puppet, box=(54, 78), face=(2, -42, 56))

_GRIFFIN = [
    Limb("far_wing", "griffin-wing", "body", (-14, -20), 30, 0.9, flap=22),
    Limb("tail", "griffin-tail", "body", (-42, 4), sway=24),
    Limb("far_fore", "griffin-leg", "body", (24, 20)),
    Limb("near_hind", "griffin-leg", "body", (-26, 20), 14),
    Limb("near_fore", "griffin-leg", "body", (8, 24)),
    Limb("body", "griffin-body", "figure", (0, -88)),
    Limb("near_wing", "griffin-wing", "body", (-24, 2), -14, flap=26),
    Limb("neck", "griffin-head", "body", (34, -4), expressive=True),
]

_PONY = [
    *quadruped("pony", 48, (22, 14), (-34, 14), behind=[Limb("tail", "pony-tail", "body", (-46, -10), sway=24)]),
    Limb("neck", "pony-head", "body", (30, -10), 8, expressive=True),
]

SOLDIERS = {
    1: recruit(soldier("guard", Hold("sword", -66, 18), Hold("buckler", -8, covers_hand=True)),
               strikes.SLASH, tip=("weapon", 0, -74)),
    2: recruit([*_GRIFFIN,
                *soldier("skyrider", Hold("javelin", -10, 98), Hold(arm=-56), rider((-14, -24)), side="near",
                         seat="body")],
               strikes.THROW, tip=("weapon", 0, 0), box=(70, 96), gait=motion.FLY, fall=motion.collapse, belly=60,
               cloth="#e5443a"),
    3: recruit(soldier("archer", Hold("archer-bow", -84, 8, cocked="archer-bow-drawn"), side="across",
                       behind=[Limb("pack", "quiver", "torso", (-22, -20), sway=5)]),
               strikes.SHOOT, tip=("weapon", 0, 0), box=(54, 72), cloth="#17b0a6"),
    4: recruit(soldier("bulwark", Hold("tower-shield", -72, 0, covers_hand=True),
                       build=SOLDIER._replace(far_shoulder=(32, -26), near_shoulder=(-25, -25)), side="across",
                       body="bulwark-body", arm="steel-arm", leg="steel-leg"),
               strikes.BRACE, tip=("weapon", 24, -8), box=(66, 82), scale=0.58),
    5: recruit([*_PONY,
                *soldier("lancer", Hold("lance", -84, 26, 1.1), Hold("buckler", 6, 0, 0.8, covers_hand=True),
                         rider((-10, -22)), seat="body")],
               strikes.CHARGE, tip=("weapon", 0, -124), box=(78, 100), gait=motion.GALLOP, fall=motion.collapse,
               belly=24, cloth="#e5443a"),
    6: recruit(soldier("arbalist", Hold("crossbow", -40, 4, cocked="crossbow-drawn"), side="across"),
               strikes.LOOSE, tip=("weapon", 84, -8), box=(58, 70), cloth="#e5443a"),
    7: recruit(soldier("bombardier", Hold("hand-bomb", 50, -64), Hold(arm=-34), side="near",
                       behind=[Limb("pack", "powder-keg", "torso", (-20, -28), sway=5)]),
               strikes.LOB, tip=("weapon", 0, 0), box=(54, 74), cloth="#f5a31e"),
    8: recruit(soldier("friar", Hold("mace", -68, 20), Hold("psalter", -14, -8, covers_hand=True), body="friar-body"),
               strikes.SLASH, tip=("weapon", 0, -68), cloth="#a8683c", magic="#ffe866"),
    9: recruit(soldier("shade", Hold("shade-blade", -62, 40), Hold("throwing-star", 36),
                       behind=[cape("shade-scarf", 24, (-14, -28)),
                               Limb("ribbon", "shade-ribbon", "head", (-37, -48), sway=26)]),
               strikes.FLURRY, tip=("weapon", 0, -76), cloth="#4a549c", magic="#c090ff"),
}


def build(out):
    write_units(out, SOLDIERS, "Anim_Solider", "SoliderInfo")
