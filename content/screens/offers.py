"""The sign-in calendar and the gift packs. What a pack holds is read from the charge table."""

from builder import table
from characters.portraits import HEROES, figure
from lib.ui import *

NEWBIE_PACK = 2007
SIGN_IN = 5005
CELL = (112, 58)

# By pack, the colour of its chest and a word in its favour.
PACKS = {
    2001: ("#b8683a", "Enough gold to keep the smithy and the training yard busy."),
    2003: ("#3a86e0", "Chips to recruit new soldiers, and gold to train them."),
    2004: ("#9a50e8", "Bottled experience, for heroes who have fallen behind."),
    2005: ("#e5443a", "Vitality for many more battles, without the wait."),
    2006: ("#17b0a6", "Collect the loot of a star stage without fighting it again."),
    2007: ("#3a86e0", "All that a young knight needs for the road. Once only!"),
    2008: ("#5cb040", "A little gold for very little, once a day."),
}


def row_of(name, key):
    return next(row for row in table(name) if int(row["ID"]) == key)


def contents(charge):
    row = row_of("Charge2", charge)
    return [(int(item), int(count)) for item, count in zip(row["ItemID"].split(","), row["Content"].split(","))]


def goods(charge, centre, pitch, named=False):
    """The items of a charge point, in a row."""
    items = contents(charge)
    slots = []
    for index, (item, count) in enumerate(items):
        row = row_of("ItemInfo", item)
        at = (centre[0] + (index - (len(items) - 1) / 2) * pitch, centre[1])
        slots.append(image(f"Image_{index + 1}", f"Equip_Img_Under{row['GroundType']}.png", at, SLOT_SIZE, [
            image("Image_41", f"Image_Item_{row['Icon']}.png", (34, 37), (56, 56)),
            digits("C_AtlasLabel_Num", count, (64, 58), 16, anchor="right"),
            note("Label_Name", row["Name"], (34, 76), 14, size=(pitch - 4, 34), anchor="top", valign="top") if named else None,
        ]))
    return slots


def day_cell():
    width, height = CELL
    return art_button("C_Button_Item", kit.WELL_PAPER, (width / 2 + 6, height / 2 + 6), CELL, [
        image("C_Image_Now", Picture(stretched("well", 0, 0, width, height - 2, "#ffd45a") + stretched("highlight", 0, 0, width, height - 1),
                                     width + 14, height + 14, (7, 7)), (width / 2, height / 2), visible=False),
        image("C_Image_Type", "Equip_Img_Under1.png", (28, 29), (48, 52)),
        image("C_Image_Icon", "Image_Item_1.png", (28, 29), (40, 40)),
        note("Label_Day", "Day", (56, 16), 14, palette.SOFT_BROWN, anchor="left"),
        digits("C_AtlasLabel_Day", 1, (85, 16), 14, palette.SOFT_BROWN, 0, anchor="left"),
        digits("C_AtlasLabel_Num", 1, (56, 39), 20, palette.BROWN, 0, size=(52, 22), anchor="left"),
        image("C_Image_Gray", kit.WELL_DARK, (width / 2, height / 2), CELL, opacity=120, visible=False),
        image("Image_Check", kit.TICK, (30, 30), visible=False),
    ], visible=False)


def sign_panel(name, free):
    """Covers the farewell beneath it while today can be signed."""
    return image(name, kit.PAPER, (788, 367), (256, 262), [
        free,
        note("Label_Deluxe", "Or take all this instead:", (128, 96), 16, palette.SOFT_BROWN),
        goods(SIGN_IN, (128, 147), 72),
        button("C_Button_Checkins", "", (128, 218), (200, 54), "gold", children=[
            image("C_Image_Buy", "Com_Txt_Get.png", (72, 23)),
            image("C_Image_RMB", words("¥", 22), (130, 23), opacity=0),
            digits("C_AtlasLabel_RMB", 0, (138, 23), 22, anchor="left", opacity=0),
        ]),
    ], visible=False)


def calendar(out):
    keeper = Picture.centred(figure(HEROES[7]), 400, scale=0.78).trimmed()
    screen(out, "Checkins", [
        window("Image_Window", "Daily Sign-in", (932, 484), at=(480, 292), close=None, paper=False),
        image("Image_Calendar", kit.PAPER, (350, 297), (612, 404)),
        scroll("C_ScrollView_View", (350, 296), (592, 385), [day_cell()], bounce=False),
        image("Image_Keeper", kit.NIGHT, (788, 167), (256, 144), [
            image("Image_Glow", kit.GLOW, (66, 72), scale=1.3, opacity=170),
            image("Image_Mira", keeper, (68, 71), (112, 120), fit="contain"),
            text("Label_Help", "A gift for every day that you visit. VIPs get many of them doubled!", (183, 70), 15, size=(122, 112)),
        ]),
        image("Image_Farewell", kit.PAPER, (788, 367), (256, 262), [
            icon("i-signin", (128, 86), 104),
            image("Image_Done", kit.TICK, (168, 120), scale=1.3),
            note("Label_Done", "That is all for today", (128, 172), 21),
            note("Label_Tomorrow", "Come back tomorrow for the next gift.", (128, 208), 16, palette.SOFT_BROWN, size=(200, 42)),
        ]),
        sign_panel("C_Panel_A", button("C_Button_Once", "Sign in: free!", (128, 50), (200, 62))),
        sign_panel("C_Panel_B", note("Label_Free", "Tap the glowing day to take its gift for free.", (128, 48), 18, size=(210, 56))),
    ])


def chest(charge):
    """The pack's first item is the largest in it."""
    parts = {1: "item-gold", 3: "item-chip", 4: "item-card", 6: "item-vitality", 12: "item-flask", 13: "item-cask"}
    held = [parts.get(item, "i-code") for item, _ in contents(charge)]
    heap = (use(held[1 % len(held)], -48, -42, 0.66, rotate=-18) + use(held[2 % len(held)], 48, -42, 0.66, rotate=18)
            + use(held[0], 0, -56, 0.92))
    color = PACKS[charge][0]
    return Picture.centred('<ellipse cy="58" rx="96" ry="15" fill="#10103c" opacity=".45"/>'
                           + use("chest-back", color=color) + heap + use("chest-front", color=color), 210, 220, scale=0.95)


def pack(charge):
    return panel(f"C_Panel_{charge}", (340, 200), (680, 400), [
        ribbon(row_of("Charge2", charge)["Name"], (340, 14)),
        image("Image_Chest", chest(charge), (158, 228)),
        note("Label_Pitch", PACKS[charge][1], (466, 88), 17, size=(330, 48)),
        goods(charge, (466, 160), 80 if charge == NEWBIE_PACK else 120, named=True),
    ], visible=False)


def daily_price(at, caption):
    """The daily pack costs a fraction of its listed price, in hundredths: shown in place of the listed price."""
    return digits("C_AtlasLabel_Prize2", 0, at, 26, size=(44, 30), anchor="left", visible=False, children=[
        text("Label_Today", caption, (9, 15), 26, anchor="right"),
    ])


def gifts(out):
    size = (340, 96)
    sparks = [image("Image_Spark", kit.SPARK, (x, y), scale=scale) for x, y, scale in ((44, 56, 0.7), (204, 40, 0.5), (216, 110, 0.8), (28, 150, 0.4))]
    screen(out, "LB", [
        backdrop(),
        window("Image_Window", None, (680, 400), [
            image("Image_Stage", kit.NIGHT, (158, 203), (252, 318), [
                panel("Panel_Rays", (126, 158), (232, 296), [image("Image_Rays", kit.RAYS, (116, 140), scale=1.6, opacity=150)], clip=True),
                sparks,
            ]),
            image("Image_Sheet", kit.PAPER, (466, 203), (364, 318), [image("Image_Well", kit.WELL_PAPER, (182, 140), (332, 132))]),
            [pack(charge) for charge in PACKS],
            panel("C_Image_A", (466, 300), size, [
                button("C_Button_Buy", "", (170, 55), (230, 62), "gold", children=[
                    text("C_Label_Buy", "Buy for ¥", (156, 27), 26, anchor="right"),
                    digits("C_AtlasLabel_Prize", 0, (153, 27), 26, anchor="left"),
                ]),
                daily_price((214, 51), "Buy for ¥0."),
            ]),
            panel("C_Image_B", (466, 300), size, [
                button("C_Button_Buy", "", (136, 55), (200, 62)),
                # The code pulses this at half as large again.
                image("C_Button_Buy1", words("Buy now", 28), (136, 51), (80, 26), fit="contain", scale=1.5),
                note("C_Label_Num", "", (280, 53), 26),
                daily_price((292, 53), "¥0."),
            ], visible=False),
        ], at=(480, 278), paper=False),
        service_line((480, 494)),
    ])


def build(out):
    calendar(out)
    gifts(out)
