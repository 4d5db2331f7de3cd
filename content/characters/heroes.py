"""The heroes' skeletons."""

from functools import partial

from builder import table

from . import strikes
from .bodies import DWARF, HERO, Hold, biped, cape, wings
from .puppet import DIRECTORY, Limb, Puppet

hero = partial(Puppet, box=(84, 140), scale=0.58, bulk=1, face=(0, -58, 76))

HEROES = {
    1: hero(biped("hero", HERO, Hold("hero-sword", -72, 20), Hold("hero-shield", 22, 6, 0.82, covers_hand=True),
                  behind=[cape("hero-cape")]),
            strikes.SLASH, tip=("weapon", 0, -125)),
    2: hero(biped("sela", HERO, Hold("sela-staff", -66, 10),
                  behind=[Limb("hair", "sela-hair", "head", (-36, -46), sway=14)]),
            strikes.CAST, tip=("weapon", 0, -118), face=(2, -62, 76)),
    # The game raises Brum's hit-point bar, which his low box allows for.
    3: hero(biped("brum", DWARF, Hold("brum-hammer", -66, 24)),
            strikes.SMASH, tip=("weapon", 0, -125), box=(96, 84), magic="#ffc933", face=(2, -48, 80)),
    4: hero(biped("wren", HERO, Hold("wren-bow", -70, 10, cocked="wren-bow-drawn"), side="across",
                  behind=[cape("wren-cape", 12)]),
            strikes.SHOOT, tip=("weapon", 0, 0)),
    5: hero(biped("kindra", HERO, Hold("kindra-staff", -68, 20), behind=[cape("kindra-cape")]),
            strikes.CAST, tip=("weapon", 0, -108), box=(84, 158), magic="#ff8a24", face=(2, -66, 80)),
    6: hero(biped("oshu", HERO, Hold("oshu-staff", -70, 26), behind=[cape("oshu-cape", 20, (-20, -20))]),
            strikes.CAST, tip=("weapon", 0, -102), magic="#ffe866", face=(2, -58, 80)),
    7: hero([*biped("mira", HERO, Hold("mira-sceptre", -68, 16),
                    behind=wings("mira-wing", "torso", (-24, -46), 12, 26)),
             Limb("halo", "mira-halo", "head", (2, -128), -6, sway=8)],
            strikes.CAST, tip=("weapon", 0, -92), box=(84, 146), magic="#ffe866", face=(2, -62, 78)),
    8: hero(biped("fenn", HERO, Hold("fenn-dagger", -66, 34), Hold("fenn-dagger", 14, 236),
                  behind=[Limb("tail", "fenn-tail", "torso", (-22, 2), -8, sway=18),
                          cape("fenn-cape", 22, (-22, -58))]),
            strikes.FLURRY, tip=("weapon", 0, -90), box=(84, 148), magic="#a8f040", face=(0, -68, 82)),
    9: hero(biped("pip", HERO, Hold("pip-cannon", -38, -8), side="across",
                  behind=[Limb("pack", "pip-pack", "torso", (-20, -54), sway=4)]),
            strikes.FIRE, tip=("weapon", 80, -22), box=(84, 128), scale=0.55, magic="#ff8a24", face=(0, -62, 78)),
    10: hero(biped("aurelia", HERO, Hold("aurelia-lance", -68, 16),
                   behind=[Limb("tail", "aurelia-tail", "torso", (-24, 6), sway=14),
                           Limb("near_wing", "aurelia-wing", "torso", (-22, -50), -4, flap=12)]),
             strikes.THRUST, tip=("weapon", 0, -156), box=(84, 150), magic="#ff8a24", face=(0, -66, 82)),
}


def build(out):
    skills = {row["ID"]: row for row in table("SkillInfo")}
    for row in table("HeroInfo"):
        rig = HEROES[int(row["ID"])].rig(f"Anim_Hero_{row['ID']}", "Skill", int(skills[row["Skill1"]]["Emit"]))
        rig.write_skeleton(out, DIRECTORY)
