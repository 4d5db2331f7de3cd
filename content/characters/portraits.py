"""Still pictures of the puppets: portraits, the speakers of the stories and the traveller on the map."""

from dataclasses import replace

from builder import Picture, table
from lib.svg import use

from .bosses import BOSSES
from .heroes import HEROES
from .monsters import MONSTERS
from .puppet import DIRECTORY
from .soldiers import SOLDIERS

SPEAKERS = {**HEROES, 11: MONSTERS[1], 12: BOSSES[1]}

_PORTRAIT_SIDE = 84
_SPEAKER_SIZE = (320, 290)
_TRAVELLER_SCALE = 0.32


def figure(puppet, animation=None, time=0, shadow=True):
    """The whole puppet as SVG elements, as large as in battle and with its feet at the origin."""
    return puppet.rig("figure").drawing(animation, time, without=() if shadow else ("shadow",))


def bust(puppet, side, corner=0.22):
    """Head and shoulders on a square about the origin. A `corner` of 0.5 makes it round."""
    rig = puppet.rig("bust")
    x, y = rig.place("head" if puppet.limb("head") else "body")
    across, down, half = (length * puppet.scale for length in puppet.face)
    clip = f"bust-{side:g}-{corner:g}"
    mount = ("neck",) if puppet.limb("stirrup") else ()
    drawing = rig.drawing(without=("shadow", "weapon", "off_weapon", *mount))
    return (f'<clipPath id="{clip}"><rect x="{-side / 2}" y="{-side / 2}" width="{side}" height="{side}" '
            f'rx="{side * corner:g}"/></clipPath><g clip-path="url(#{clip})">'
            f'<g transform="scale({side / 2 / half:.3f})translate({-x - across * puppet.facing:.2f} {y - down:.2f})">'
            f"{drawing}</g></g>")


def _portrait(puppet):
    return Picture.centred(bust(puppet, _PORTRAIT_SIDE), _PORTRAIT_SIDE)


def _framed(puppet):
    color = "#b45cf0" if puppet.bulk > 1 else "#a8a8b4"
    return Picture.centred(use("slot", color=color) + bust(puppet, 54, 0.14) + use("slot-rim", color=color), 68, 74)


def _speaker(puppet):
    """Facing right, and as large as the canvas allows."""
    drawing = f'<g transform="scale({puppet.facing} 1)">{figure(puppet, shadow=False)}</g>'
    ink = Picture.centred(drawing, 600).trimmed()
    width, height = _SPEAKER_SIZE
    scale = min(width / ink.width, height / ink.height, 1.75 if puppet.bulk >= 1 else 2.4)
    origin = (width / 2 - ink.centre[0] * scale, height - (ink.height - ink.origin[1]) * scale)
    return Picture(drawing, width, height, origin, scale)


def _write_traveller(out):
    rig = replace(HEROES[1], scale=_TRAVELLER_SCALE, box=(46, 80)).rig("Anim_Guidance")
    rig.bones["root"]["scaleX"] = -1  # the map takes it to face left
    rig.write_skeleton(out, DIRECTORY)


def build(out):
    roles = {int(row.get(f"RoleID{line}", 0)) for row in table("Story") for line in (1, 2, 3)} - {0}
    out.pictures("res/UI/Guide", {f"Guide_Img_Npc_{role}.png": _speaker(SPEAKERS[role]) for role in sorted(roles)})
    out.pictures("res/UI/Tobrel", {f"Hero_Img_Avatar_{n}.png": _portrait(hero) for n, hero in HEROES.items()})
    out.pictures("res/UI/Dolls", {f"Dolls_Img_Dolls_{n}.png": _portrait(soldier) for n, soldier in SOLDIERS.items()})
    out.pictures("res/UI_Test", {f"Image_Monster_Avatar_{n}.png": _framed(monster) for n, monster in MONSTERS.items()})
    # Every skeleton has its own shadow; this one, which the game adds, only darkens the ground at the feet.
    out.picture("res/UI/Common/Com_Img_YY.png", Picture.centred(use("contact-shadow"), 64, 18))
    _write_traveller(out)
