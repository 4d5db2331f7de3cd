"""The floating notice, and the card that describes an item."""

from lib.ui import *

NOTICE_Y = 280


def build(out):
    screen(out, "Tips", [
        panel("C_Panel_Touch", touch=True, visible=False),
        image("Image_1", kit.PLATE, (480, NOTICE_Y), (320, 58)),
        image("C_Image_Tips", "Tips_1.png", (480, NOTICE_Y)),
        digits("C_AtlasLabel_Num", 0, (600, NOTICE_Y), 26, palette.GOLD_TEXT, visible=False),
    ], touch=False)

    screen(out, "ItemTip", [
        image("Image_Card", kit.PAPER, (480, 270), (290, 128), [
            item_name((18, 30)),
            image("Image_Well", kit.WELL_PAPER, (145, 80), (258, 62)),
            note("C_Label_Desc", "", (145, 79), 16, palette.SOFT_BROWN, size=(240, 54), align="left"),
        ]),
    ], touch=False)
