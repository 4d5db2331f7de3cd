"""The backpack: four tabs, the grid of items, and the dialog that describes and sells one."""

from lib.ui import *

CELL = (82, 89)
PITCH = (CELL[0] + 27.5, CELL[1] + 5)  # as the code lays the cells out
FIRST_CELL = (48, 50)
VIEW = (644, 376)
TAB = (168, 68)
TABS = [("All", "All", "i-bag", None), ("Puzzle", "Fragments", "item-piece", "#b45cf0"),
        ("Material", "Materials", "item-gem", "#6cd0ff"), ("Other", "Supplies", "item-flask", None)]
OPEN_TAB, CLOSED_TAB = "Backpack_Btn_Backpack_Normal.png", "Backpack_Btn_Backpack_Gray.png"


def tab_picture(color, pointer=""):
    return Picture(stretched("card", 5, 5, TAB[0] - 20, TAB[1] - 13, color) + pointer, *TAB)


def tab(index, name, title, part, color):
    emblem = f'<g class="o" fill="{color or "none"}">{use(part, color=color)}</g>'
    return art_button(f"C_Button_{name}", CLOSED_TAB, (120, 92 + 72 * index), TAB, [
        image("Image_Emblem", Picture.centred(emblem, 44, scale=0.38), (32, 32)),
        note("Label_Title", title, (56, 32), 18, anchor="left"),
    ])


def grid():
    sockets = [image("Image_Socket", kit.WELL_PAPER, (FIRST_CELL[0] + column * PITCH[0], FIRST_CELL[1] + row * PITCH[1]),
                     (78, 80), dock="top-left") for row in range(4) for column in range(6)]
    cell = panel("C_Image_Item", FIRST_CELL, CELL, [item_slot("C_Image_Type", scale=1.2)])
    return image("Image_BG2", kit.PAPER, (544, 248), (672, 396), [
        scroll("C_ScrollView_View", (336, 196), VIEW, [sockets, cell]),
        image("C_Image_None", kit.PAPER_DIM, (336, 196), (400, 130), visible=False, children=[
            icon("i-bag", (64, 62), 80),
            note("Label_Empty", "Nothing here yet", (122, 42), 24, anchor="left"),
            note("Label_Where", "Battles, summons and the shop\nwill soon fill it.", (122, 82), 16, anchor="left"),
        ]),
    ])


def stepper(name, sign, at, color):
    bar = '<path d="M-9 0H9{}" stroke-linecap="round" stroke="{}" stroke-width="{}"/>'
    upright = "M0-9V9" if sign == "+" else ""
    glyph = bar.format(upright, palette.INK, 9) + bar.format(upright, palette.WHITE, 5)
    return button(name, "", at, (54, 54), color, children=[image("Image_Sign", Picture.centred(glyph, 30), (27, 23))])


def sell_box():
    return image("C_Image_Sell", kit.WELL_PAPER, (270, 298), (448, 132), [
        note("Label_HowMany", "How many?", (20, 34), 18, anchor="left"),
        stepper("C_Button_Cut", "-", (222, 37), "blue"),
        image("Image_Count", kit.FIELD, (312, 34), (116, 42), [digits("C_AtlasLabel_Num", 1, (58, 21), 24, palette.BROWN, 0)]),
        stepper("C_Button_Add", "+", (402, 37), "blue"),
        image("Image_Gold", kit.PLATE, (102, 94), (168, 44), [
            image("Image_Coin", kit.COIN, (22, 22)),
            digits("C_AtlasLabel_AllGold", 0, (100, 22), 22, palette.GOLD_TEXT, size=(112, 26)),
        ]),
        button("C_Button_State", "Sell", (312, 98), (234, 58), font=24),
    ])


def item_dialog():
    return backdrop("C_Panel_ItemInfo", visible=False, children=[
        window("Image_InfoBG1", "Item", (540, 420), [
            item_slot("C_Image_Type", (102, 140), "C_Image_Props", None, scale=1.5),
            item_name((170, 86)),
            note("Label_Owned", "You have", (171, 116), 17, palette.SOFT_BROWN, anchor="left"),
            digits("C_AtlasLabel_Number", 0, (246, 116), 19, palette.GAIN, 0, anchor="left"),
            image("Image_Individual", words(" in your bag", 17, palette.SOFT_BROWN, 0), (270, 116), anchor="left"),
            note("C_Label_Des", "", (330, 176), 17, size=(318, 72), align="left", valign="top"),
            note("Label_Priceless", "Nobody will buy this.", (270, 298), 18, palette.SOFT_BROWN),
            sell_box(),
        ], (480, 304), close="C_Button_CloseInfo"),
    ])


def build(out):
    pointer = '<path d="M153 22 165 32 153 42" fill="#ffd45a" class="u"/><path d="M148 24h6v16h-6Z" fill="#ffd45a"/>'
    screen(out, "Backpack", [
        window("Image_Window", "Backpack", (912, 484), [
            image("Image_Tabs", kit.WELL_DARK, (116, 248), (172, 392)),
            [tab(index, *entry) for index, entry in enumerate(TABS)],
            icon("item-gold", (115, 372), 46),
            text("Label_Help", "Tap an item to read\nabout it or sell it", (115, 416), 14, outline=0),
            grid(),
        ], (480, 294), close=None, paper=False),
        item_dialog(),
    ], pictures={OPEN_TAB: tab_picture("#ffd45a", pointer), CLOSED_TAB: tab_picture("#e4cca4")})
