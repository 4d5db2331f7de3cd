"""Recharging with the VIP levels, and the dialog that sells gold and vitality for diamonds."""

from lib.lettering import lettering
from lib.ui import *
from lib.ui.parts import MONEY

AREA = (836, 300)
AREA_AT = (448, 288)
CARD = (278, 150)


def toggle(title):
    return Picture(stretched("button", 4, 4, 172, 40, palette.BUTTONS["blue"]) + lettering(title, 90, 24, 20), 180, 56)


def price_button(at):
    return image("Image_Price", kit.BUTTON["gold"], at, (140, 54), [
        text("", MONEY, (60, 23), 20, anchor="right"),
        digits("C_AtlasLabel_Prize", 0, (62, 23), 24, anchor="left"),
    ])


def offer(number):
    """The first is the best buy, and has no bonus for a first purchase."""
    column, row = (number - 1) % 3, (number - 1) // 3
    best = number == 1
    return art_button(f"C_Panel_{number}", kit.PAPER_SELECTED if best else kit.PAPER,
                      (CARD[0] * (column + 0.5) + 1, CARD[1] * (row + 0.5)), CARD, [
        note("C_Label_Name", "", (139, 29), 20, size=(244, 26)),
        image("", kit.GLOW, (68, 88), (120, 110)),
        item_slot("C_Image_Type", (68, 88), count_name=None, scale=1.15),
        note("", "×", (134, 62), 22, palette.SOFT_BROWN),
        digits("C_AtlasLabel_Num2" if best else "C_AtlasLabel_Num1", 0, (144, 62), 26, palette.BROWN, 0, size=(112, 28), anchor="left"),
        price_button((190, 110)),
        None if best else image("C_Panel_First", kit.PLATE, (68, 124), (116, 30), [
            text("", "First +", (58, 15), 14, outline=0, anchor="right"),
            digits("C_AtlasLabel_Num2", 0, (60, 15), 15, palette.GOLD_TEXT, 0, size=(46, 17), anchor="left"),
        ]),
    ])


def perk(part, caption, number, y, unit=None):
    return image("", kit.WELL_PAPER, (418, y), (520, 46), [
        icon(part, (30, 22), 38),
        note("", caption, (60, 23), 19, anchor="left"),
        digits(f"C_AtlasLabel_{number}", 0, (430, 23), 24, palette.GAIN, 0, anchor="left"),
        unit,
    ])


def page_button(name, x, flipped):
    return button(name, "", (x, 176), (104, 104), "blue", children=[
        image("", kit.ARROW, (52, 34), flipX=flipped),
        text("", "VIP", (56, 70), 18, anchor="right"),
        digits("C_AtlasLabel_VIP", 0, (58, 70), 18, palette.GOLD_TEXT, anchor="left"),
    ])


def privileges():
    return image("C_Panel_TQ", kit.PAPER, AREA_AT, AREA, [
        icon("i-crown", (186, 42), 48),
        text("", "VIP", (220, 44), 30, palette.GOLD_TEXT, 3, anchor="left"),
        digits("C_AtlasLabel_Page", 0, (276, 44), 30, palette.GOLD_TEXT, 3, anchor="left"),
        note("", "Reached by spending", (530, 44), 19, palette.SOFT_BROWN, anchor="right"),
        digits("C_AtlasLabel_1", 0, (536, 44), 24, palette.BROWN, 0, anchor="left"),
        image("Image_24", words("yuan", 19, palette.SOFT_BROWN, 0), (580, 44), anchor="left"),
        perk("i-coin", "More gold from battles", 2, 100, image("Image_30", words("%", 22, palette.GAIN, 0), (460, 23), anchor="left")),
        perk("item-vitality", "Vitality purchases a day", 3, 151),
        perk("i-bounty", "Bounties a day", 4, 202),
        perk("i-chest", "Gold purchases a day", 5, 253),
        page_button("C_Button_Left", 84, True),
        page_button("C_Button_Right", 752, False),
    ], visible=False)


def vip_banner():
    return image("Image_Vip", kit.NIGHT, (448, 98), (836, 80), [
        icon("i-crown", (54, 38), 56),
        text("", "VIP", (92, 40), 32, palette.GOLD_TEXT, 3, anchor="left"),
        digits("C_AtlasLabel_Viplevel", 0, (152, 40), 32, palette.GOLD_TEXT, 3, anchor="left"),
        image("", kit.TRACK, (418, 39), (400, 40), [slider("C_Slider_VipEXP", (200, 19.5), (394, 33), "purple")]),
        art_button("C_Button_TQ", "Recharge_Btn_Privilege.png", (728, 42), (180, 56)),
    ])


def deal(name, title, part, amount_name):
    return panel(name, (300, 190), (600, 380), [
        ribbon(title, (300, 14)),
        image("", kit.NIGHT, (300, 148), (504, 180), [
            icon("i-diamond", (110, 72), 88),
            digits("C_AtlasLabel_Price", 0, (110, 142), 30),
            image("", kit.ARROW, (240, 86), scale=1.4),
            image("", kit.RAYS, (380, 86), (164, 164), opacity=120),
            icon(part, (380, 72), 106),
            digits(amount_name, 0, (380, 142), 30, palette.GOLD_TEXT),
        ]),
        note("", "Purchases left today:", (58, 270), 19, anchor="left"),
        digits("C_AtlasLabel_Num", 0, (252, 270), 24, palette.GAIN, 0, anchor="left"),
        note("", "A higher VIP level allows more.", (58, 298), 15, palette.SOFT_BROWN, anchor="left"),
    ])


def build(out):
    screen(out, "Recharge", [
        window("Image_Window", "Recharge", (896, 474), [
            vip_banner(),
            scroll("ScrollView_1", AREA_AT, AREA, [offer(number) for number in range(1, 7)]),
            privileges(),
        ], at=(480, 292), close=None, paper=False),
        service_line(),
    ], pictures={"Recharge_Btn_Privilege.png": toggle("Privileges"), "Recharge_Btn_Privilege_02.png": toggle("Offers")})

    screen(out, "BuyGoldFood", [
        window("Image_Window", None, (600, 380), [
            deal("C_Panel_Gold", "Buy Gold", "i-chest", "C_AtlasLabel_Gold"),
            deal("C_Panel_Food", "Buy Vitality", "item-vitality", "C_AtlasLabel_Food"),
            button("C_Button_Buy", "Buy", (452, 286), (190, 66), "gold", 26),
        ]),
    ])
