"""The choice of hero and soldiers before a battle."""

from lib.ui import *
from screens.loading import row
from screens.stage_detail import fight_button

SLOT = (108, 132)
LIST_HEIGHT = 186


def muster_ground():
    return Picture("".join([
        '<clipPath id="muster"><rect width="852" height="184" rx="10"/></clipPath><g clip-path="url(#muster)">'
        '<rect width="852" height="130" fill="url(#day)"/>',
        f'<g opacity=".4">{use("rays", 740, 80, 3)}</g>',
        row("cloud", "#ffffff", (150, 40, 0.5), (640, 44, 0.45)),
        row("peak", "#90b8ec", (90, 116, 0.6), (400, 116, 0.7), (690, 116, 0.5)),
        '<path d="M0 106Q220 92 440 106T852 100V184H0Z" fill="url(#grass)"/>',
        '<path d="M0 128Q400 116 852 130V164Q400 154 0 166Z" fill="url(#dirt)"/>',
        use("tent", 770, 112, 0.25), row("pine", "#3c9c60", (690, 112, 0.6), (842, 114, 0.8), (6, 116, 0.8)),
        f'</g><rect x="1" y="1" width="850" height="182" rx="10" fill="none" stroke="{palette.INK}" stroke-width="2.5"/>',
    ]), 852, 184)


def portrait(name, picture, at, color, scale=1):
    return image("", kit.slot(color), at, SLOT_SIZE, [image(name, picture, (34, 37), (56, 56))], scale=scale)


def level(x, y):
    return [note("", "Lv", (x, y + 1), 15, palette.SOFT_BROWN, anchor="right"),
            digits("C_AtlasLabel_Level", 1, (x + 2, y), 17, palette.BROWN, 0, anchor="left")]


def energy(x, y):
    return [icon("i-bolt", (x - 9, y), 28), digits("C_AtlasLabel_Energy", 20, (x + 2, y), 17, palette.BROWN, 0, anchor="left")]


def soldier_portrait(at, scale):
    return portrait("C_Image_Solider", "Dolls_Img_Dolls_1.png", at, palette.RARITIES[2], scale)


def hero_portrait(at, scale):
    return portrait("C_Image_Hero", "Hero_Img_Avatar_1.png", at, palette.RARITIES[4], scale)


def squad_slot(number):
    at = (212 + 114 * (number - 1), 80)
    return [
        image(f"C_Image_Gray{number}", kit.PAPER_DIM, at, SLOT, [
            icon("i-soldiers", (54, 52), 64, color="#6a5444", opacity=110),
            note("", "Empty", (54, 104), 16, palette.SOFT_BROWN),
        ], opacity=225),
        art_button(f"C_Button_Solider{number}", kit.PAPER, at, SLOT, [soldier_portrait((54, 52), 1.12), level(30, 106), energy(73, 106)]),
    ]


def shelf(caption, hint, left, width, list_name, cell):
    return [
        text("", caption, (left + 6, 252), 19, anchor="left"),
        text("", hint, (left + width - 6, 253), 14, palette.GOLD_TEXT, 1.5, anchor="right"),
        image("", kit.WELL_DARK, (left, 266), (width, LIST_HEIGHT + 2), anchor="top-left"),
        scroll(list_name, (left, 266), (width, LIST_HEIGHT), [cell], anchor="top-left"),
    ]


def build(out):
    soldier_cell = art_button("C_Button_Solider", kit.PAPER, (80, 50), (130, 78), [
        soldier_portrait((38, 38), 0.8), level(90, 26), energy(90, 50)])
    hero_cell = art_button("C_Button_Hero", kit.PAPER, (80, 50), (120, 78), [hero_portrait((38, 38), 0.8), level(86, 37)])
    screen(out, "BattleInfo", [
        window("Image_Window", "Your Squad", (932, 488), [
            image("Image_Stage", muster_ground(), (466, 142), children=[
                image("C_Button_Hero", kit.PAPER_SELECTED, (80, 88), (128, 150), [hero_portrait((64, 60), 1.3), level(62, 123)]),
                [squad_slot(number) for number in range(1, 5)],
                # It blinks, so it lies on a plate of its own to read at any brightness.
                image("Image_1", kit.PLATE, (383, 163), (372, 30), [
                    text("", "Tap a soldier to send them to the reserve", (186, 15), 16)]),
                fight_button("C_Button_Challenge", "Battle!", (734, 138), (216, 76)),
            ]),
            shelf("Reserve", "Tap a soldier to join the squad", 40, 570, "C_ScrollView_SoliderList", soldier_cell),
            shelf("Heroes", "Tap one to lead", 622, 270, "C_ScrollView_HeroList", hero_cell),
        ], at=(480, 296), close=None, paper=False),
    ])
