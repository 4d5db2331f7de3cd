"""The bounty board: three wanted posters, and what the chosen one costs and gives."""

from builder import table
from characters.portraits import BOSSES, MONSTERS, bust
from lib.ui import *
from screens.stage_detail import attempts_row, cost_row, fight_button

POSTER = (236, 264)
# Name, culprit, colour and the player level that opens it.
BOUNTIES = [("Bronze Bounty", MONSTERS[4], "#d8884c", None), ("Silver Bounty", MONSTERS[12], "#88a8d8", 30),
            ("Golden Bounty", BOSSES[1], "#ffc933", 50)]
SEALS = (15, 16, 17)


def likeness(culprit, color):
    return Picture.centred("".join([
        f'<clipPath id="likeness"><rect x="-92" y="-72" width="184" height="144" rx="10"/></clipPath>'
        f'<g clip-path="url(#likeness)"><rect x="-92" y="-72" width="184" height="144" fill="{color}"/>',
        f'<g opacity=".6">{use("rays", scale=1.3)}</g><g transform="translate(0 12)">{bust(culprit, 184, 0)}</g></g>',
        f'<rect x="-92" y="-72" width="184" height="144" rx="10" fill="none" stroke="{palette.INK}" stroke-width="3"/>',
    ]), 190, 150)


def poster(number, name, culprit, color, level):
    return art_button(f"C_Button_Level{number}", kit.PAPER, (186 + 280 * (number - 1), 186), POSTER, [
        note("", "WANTED", (118, 36), 30),
        image("", likeness(culprit, color), (118, 132)),
        image("", f"Image_Item_{SEALS[number - 1]}.png", (196, 184), (60, 60), rotation=10),
        note("", name, (118, 230), 22),
        [image("", kit.ORB["grey"], (x, 18), scale=0.36) for x in (22, 214)],
        panel("C_Image_Lock", (118, 132), POSTER, [
            image("", kit.WELL_WHITE, (118, 131), (228, 254), color=palette.BACKDROP, opacity=165),
            icon("i-lock", (118, 112), 96),
            text("", f"Opens at level {level}", (118, 176), 21, outline=2.5),
        ]) if level else None,
    ])


def seal(number, item):
    return image(f"C_Image_Item{number}", f"Equip_Img_Under{item['GroundType']}.png", (152 + 76 * (number - 1), 48), SLOT_SIZE, [
        image("", f"Image_Item_{item['Icon']}.png", (34, 37), (56, 56)),
    ])


def build(out):
    items = {int(row["ID"]): row for row in table("ItemInfo")}
    screen(out, "Reward", [
        window("Panel_23", "Bounties", (932, 488), [
            image("", kit.WELL_DARK, (466, 186), (852, 280)),
            [poster(number, *bounty) for number, bounty in enumerate(BOUNTIES, 1)],
            image("C_Image_Sele", kit.HIGHLIGHT, (186, 186), (POSTER[0] + 10, POSTER[1] + 8)),
            image("", kit.PAPER, (466, 393), (860, 124)),
            image("", kit.WELL_PAPER, (226, 392), (348, 96), [
                note("", "Rewards", (14, 26), anchor="left"),
                note("", "Seals sell\nfor gold", (14, 60), 14, palette.SOFT_BROWN, anchor="left"),
                [seal(number, items[item]) for number, item in enumerate(SEALS, 1)],
            ]),
            cost_row("C_AtlasLabel_Energy", (538, 366), 256),
            attempts_row((538, 418), 256),
            fight_button("C_Button_Combat", "Hunt", (778, 395), (200, 76)),
        ], at=(480, 296), close=None, paper=False),
    ])
