"""The dialog for gift codes."""

from builder import table
from lib.ui import *

SLOT_PITCH = 76


def prizes(centre, y):
    """What every code gives: the table's items, and fragments of a hero."""
    grades = {row["ID"]: row["GroundType"] for row in table("ItemInfo")}
    items = [(row["ItemID"], row["ItemCount"]) for row in table("Skin")] + [("1001", None)]
    for index, (item, count) in enumerate(items):
        yield image("", f"Equip_Img_Under{grades[item]}.png", (centre + SLOT_PITCH * (index - (len(items) - 1) / 2), y), SLOT_SIZE, [
            image("", f"Image_Item_{item}.png", (34, 37), (56, 56), fit="contain"),
            digits("", count, (64, 58), 16, anchor="right") if count else text("", "?", (54, 56), 24, palette.GOLD_TEXT),
        ])


def build(out):
    screen(out, "Skin", [
        backdrop(),
        window("Image_Window", "Gift Code", (620, 410), [
            image("Image_Prizes", kit.NIGHT, (310, 134), (524, 152), [
                image("", kit.RAYS, (90, 74), (136, 136), opacity=110),
                icon("i-code", (90, 74), 104),
                text("", "Every code is a present", (336, 34), 20, palette.GOLD_TEXT),
                prizes(336, 92),
            ]),
            note("", "Type its ten digits here:", (56, 236), 18, anchor="left"),
            image("", kit.FIELD, (216, 282), (324, 54), [field("C_TextField_Skin", "Gift code", (162, 28), (310, 50), 28)]),
            button("C_Button_Sure", "Redeem", (478, 286), (180, 66), font=24),
            digits("AtlasLabel_10", 10, (500, 234), 24, palette.LOSS, 0, size=(30, 28), children=[
                note("", "Next code in", (-4, 14), 15, palette.LOSS, anchor="right"),
                note("", "s", (32, 14), 15, palette.LOSS, anchor="left"),
            ]),
            note("", "A code works once for each account.", (310, 338), 15, palette.SOFT_BROWN),
        ]),
    ])
