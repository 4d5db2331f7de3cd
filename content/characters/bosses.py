"""The bosses' skeletons."""

from functools import partial

from . import motion, strikes
from .bodies import BRUTE, Build, Hold, biped, cape, crawler, quadruped, wings
from .puppet import Limb, Puppet, write_units

FIRST_ROW = 1000

boss = partial(Puppet, scale=0.66, bulk=1.5, facing=-1)

_SEKHRA = Build(waist=(42, -44), far_hip=(), near_hip=(), neck=(0, -72), far_shoulder=(30, -60),
                near_shoulder=(-30, -60), arm_length=0)
_LICH = Build(waist=(0, -126), far_hip=(), near_hip=(), neck=(2, -92), far_shoulder=(42, -76),
              near_shoulder=(-42, -76), arm_length=72)

BOSSES = {
    1: boss(biped("gnarl", BRUTE, Hold("gnarl-mace", -52, 16, 0.9), Hold(arm=14),
                  behind=[cape("gnarl-cape", 8, (-56, -150))]),
            strikes.CLUB, tip=("weapon", 0, -150), box=(136, 206), gait=motion.STOMP, magic="#ffc933",
            face=(2, -50, 100)),
    2: boss(biped("sekhra", _SEKHRA, Hold(arm=-104), Hold(arm=-62), seat="body", leg="",
                  behind=[Limb("tail", "sekhra-tail", "body", (-84, -10), sway=6),
                          Limb("sting", "sekhra-sting", "tail", (-34, -130), -14, sway=10),
                          *crawler("sekhra", 76, 18, 50, body="sekhra-shell")]),
            strikes.STING, tip=("arm", 0, 112), box=(150, 210), scale=0.7, gait=motion.PROWL, fall=motion.collapse,
            belly=38, magic="#a8f040", face=(2, -60, 82)),
    3: boss(biped("lich", _LICH, Hold("lich-staff", -62, 8), Hold(arm=22), leg="",
                  behind=[cape("lich-cape", 10, (-24, -84))]),
            strikes.CAST, tip=("weapon", 0, -134), box=(110, 222), scale=0.64, gait=motion.DRIFT, face=(0, -62, 92)),
    4: boss([Limb("tail", "vorgath-tail", "body", (-78, 6), sway=10),
             *quadruped("vorgath", 92, (36, 34), (-56, 34), stagger=26,
                        behind=wings("vorgath-wing", "body", (-4, -44), 10, 24)),
             Limb("neck", "vorgath-neck", "body", (50, -30), 6),
             Limb("head", "vorgath-head", "neck", (8, -88), -4, expressive=True)],
            strikes.BREATHE, tip=("head", 88, 16), box=(160, 196), scale=0.7, gait=motion.PROWL, fall=motion.collapse,
            belly=34, magic="#ff8a24", face=(12, -34, 92)),
}


def build(out):
    write_units(out, BOSSES, "Anim_Boss", "MonsterInfo", FIRST_ROW)
