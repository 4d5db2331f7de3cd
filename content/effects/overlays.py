"""The still pictures on and about a unit: life bars, damage numbers, halos and the stone."""

import math

from builder import Picture
from lib.lettering import lettering
from lib.palette import BARS, INK
from lib.svg import use

DIGIT_CELL = (20, 21)
HALO_RADIUS = 190
HALO_SLANT = 0.27

LIFE_BARS = {
    ("Hero_Hp_1.png", "Hero_Hp_2.png"): (72, 7, BARS["green"]),
    ("Soldier_Hp_1.png", "Soldier_Hp_2.png"): (34, 4, BARS["green"]),
    ("Monster_Hp_1.png", "Monster_Hp_2.png"): (36, 4, "#ff5040"),
}
# The game puts a tower's bar on the very top edge of a 16:9 window, so it is drawn this far below its centre.
BUILDING_BAR_DROP = 50

HALOS = {
    "Hero_Halo.png": ("#ffb020", "#ffe866", '<use href="#spark" transform="scale(1.6)"/>'),
    "Anim_Halo_Attack.png": ("#f0482c", "#ffb040", '<path d="M0-19 6-10V5H12V10H4V18H-4V10H-12V5H-6V-10Z"/>'),
    "Anim_Halo_Defense.png": ("#2f7de0", "#78d0ff", '<path d="M0-16Q7-11 14-12Q15 9 0 17Q-15 9-14-12Q-7-11 0-16Z"/>'),
    "Anim_Halo_Speed.png": ("#2ca838", "#a0f060", '<path d="M-16-13H-7L3 0-7 13H-16L-6 0ZM-2-13H7L17 0 7 13H-2L8 0Z"/>'),
}


def life_track(width, height):
    """Large bars have a gold rim."""
    def pill(margin, fill):
        return (f'<rect x="{-width / 2 - margin}" y="{-height / 2 - margin}" width="{width + 2 * margin}" '
                f'height="{height + 2 * margin}" rx="{height / 2 + margin}" fill="{fill}"/>')

    rim = pill(5, INK) + pill(3.4, "url(#gold)") if height > 4 else ""
    return Picture.centred(rim + pill(1.8, INK) + pill(0, "#5c3840"), width + 12, height + 12)


def life_fill(width, height, color):
    return Picture("".join(f'<rect width="{width}" height="{height}" rx="{height / 2}" fill="{fill}"/>'
                           for fill in (color, "url(#gloss)")), width, height)


def lowered(picture, drop):
    return Picture(picture.body, picture.width, picture.height + 2 * drop, (picture.origin[0], picture.origin[1] + 2 * drop))


def digits(color, sign):
    """The sign takes the cell of ":", which follows "9". The digits are widened to fill their cells."""
    width, height = DIGIT_CELL
    cells = "".join(f'<g transform="translate({(index + 0.5) * width} {height / 2})scale(1.14 1)">'
                    f'{lettering(digit, 0, 0, 22, color, 1.9)}</g>' for index, digit in enumerate("0123456789"))
    mark = f'<path d="{sign}" transform="translate({10.6 * width} {height / 2})" stroke-linecap="round"'
    return Picture(f'{cells}{mark} stroke="{INK}" stroke-width="8"/>{mark} stroke="{color}" stroke-width="4"/>',
                   11 * width, height)


def critical_badge():
    """The word that stands over a critical hit's gold number, tilted like the number's swing."""
    return Picture.centred(f'<g transform="rotate(-6)">{lettering("CRITICAL", 0, 0, 15, "#fff4d6", 2.2)}</g>', 92, 30)


def halo(deep, light, emblem):
    radius = HALO_RADIUS
    emblems = "".join(f'<g transform="translate({0.82 * radius * math.cos(turn):.1f} {0.82 * radius * math.sin(turn):.1f})'
                      f'scale(.8 1.4)">{emblem}</g>' for turn in (math.tau * (index + 0.5) / 12 for index in range(12)))
    return Picture.centred(
        f'<radialGradient id="halo-pool"><stop offset=".4" stop-color="{light}" stop-opacity=".08"/>'
        f'<stop offset="1" stop-color="{light}" stop-opacity=".55"/></radialGradient>'
        f'<g transform="scale(1 {HALO_SLANT})"><circle r="{radius}" fill="url(#halo-pool)"/><g fill="#fff" opacity=".85">{emblems}</g></g>'
        f'<g fill="none"><ellipse rx="{radius}" ry="{radius * HALO_SLANT}" stroke="{deep}" stroke-opacity=".55" stroke-width="7"/>'
        f'<ellipse rx="{radius}" ry="{radius * HALO_SLANT}" stroke="#fffbe8" stroke-width="2.5"/>'
        f'<ellipse rx="{radius * 0.64}" ry="{radius * 0.64 * HALO_SLANT}" stroke="#fff" stroke-opacity=".8" stroke-width="2" '
        'stroke-dasharray="14 6 3 6"/></g>', 400, 112)


def life_bars():
    """They are frames of the battle display's sheet."""
    bars = {"Game_Haemal_Boss_00.png": lowered(life_track(140, 10), BUILDING_BAR_DROP),
            "Game_Haemal_Boss_01.png": lowered(life_fill(140, 10, "#ff5040"), BUILDING_BAR_DROP)}
    for (track, fill), (width, height, color) in LIFE_BARS.items():
        bars[track] = life_track(width, height)
        bars[fill] = life_fill(width, height, color)
    return bars


def build(out):
    minus, plus = "M-3 0H3", "M-3.5 0H3.5M0-3.5V3.5"
    out.pictures("res/Images/TextAtlasPng", {"Com_Num_8.png": digits("#ffffff", minus),
                                             "Com_Num_9.png": digits("#ff7060", minus),
                                             "Com_Num_10.png": digits("#8cf050", plus)})
    out.pictures("res/Images", {"Com_Skill2_baoji.png": critical_badge(),
                                "Game_Img_Stone.png": Picture(use("fx-statue"), 132, 152, (66, 148), 0.54),
                                **{name: halo(*look) for name, look in HALOS.items()}})
