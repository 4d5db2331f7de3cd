"""The smithy: the heroes, the four pieces of the chosen one, and the panels that intensify and advance a piece."""

from builder import table
from lib.ui import *
from lib.ui.army import *

STAGE = (356, COLUMN_HEIGHT)
SHEET = (292, COLUMN_HEIGHT)
MIDDLE = SHEET[0] / 2
ROW = 252
CARD = (148, 132)
DEAREST_ADVANCE = "4004"


def half_stars(at, pitch, slot=STAR_SLOT):
    return star_bar("C_ProgressBar_Star1", at, pitch, slot, halves="C_ProgressBar_Star2")


def piece(name, at, icon_name="C_Image_Icon", level=False, stars=True, **more):
    return image(name, "Equip_Img_Under1.png", at, SLOT_SIZE, [
        image(icon_name, "Equipment_112.png", (34, 37), (56, 56)),
        digits("C_AtlasLabel_Intensify", 1, (63, 57), 16, anchor="right") if level else None,
        half_stars((34, 83), 17) if stars else None,
    ], **more)


def smithy():
    scenery = "".join([
        '<path d="M0 352Q178 334 356 352V402H0Z" fill="#40202c"/>',
        use("forge", 178, 380, 0.34), use("barrel", 96, 380, 0.5), use("i-smithy", 278, 358, 0.52), use("campfire", 42, 378, 0.34),
    ])
    shade = Picture(f'<rect x="1" y="1" width="{CARD[0] - 2}" height="{CARD[1] - 2}" rx="12" fill="#2c1424" fill-opacity=".62" '
                    'stroke="#ffc933" stroke-opacity=".45" stroke-width="2"/>', *CARD)
    cards = [image(f"C_Image_Equip{slot}", shade, (99 + (slot - 1) % 2 * 158, 84 + (slot - 1) // 2 * 140), children=[
        piece("C_Image_Under", (74, 46), level=True, stars=False),
        half_stars((74, 94), 20, "#7c5860"),
        sign(art, (22, 115), 18),
        text("", caption, (82, 116), 16, outline=1.5),
    ]) for slot, (_, caption, art) in enumerate(ABILITIES, 1)]
    return column("C_Panel_Equip", stage("smithy", STAGE, ("#ffc070", "#c85838", "#582440"), scenery), 262, STAGE[0], [
        cards, image("C_Image_Select", kit.HIGHLIGHT, (0, 0), (CARD[0] + 12, CARD[1] + 12))])


def intensify_panel():
    def change(prefix):
        return [figure(f"{prefix}_1", (172, 17), anchor="right"), arrow((188, 17), 0.5),
                figure(f"{prefix}_2", (203, 17), color=palette.GAIN, anchor="left")]

    def row(top, children):
        return image("", kit.WELL_PAPER, (MIDDLE, top), (ROW, 36), children, anchor="top")

    return panel("C_Panel_Intensify", None, SHEET, [
        row(244, [note("", "Level", (12, 18), 19, anchor="left"), change("C_AtlasLabel_Level")]),
        row(284, [image("Image_Ability", "Com_Img_Ability1.png", (11, 17), anchor="left"), change("C_AtlasLabel_Ability")]),
        priced_button("C_Button_Intensify", "Intensify", (MIDDLE, 358), (ROW + 4, 62), "green",
                      lambda at: price_tag("", at, "C_AtlasLabel_Price")),
    ])


def advance_panel():
    def material(index, x):
        return image(f"C_Image_Type{index}", "Equip_Img_Under1.png", (x, 243), SLOT_SIZE, [
            image("C_Image_Item", "Image_Item_101.png", (34, 37), (56, 56)),
            fraction("C_AtlasLabel_1", "C_AtlasLabel_2", (34, 60)),
        ])

    def prices(at):
        return [price_tag("Image_Gold", at, "C_AtlasLabel_Price"), price_tag("C_Image_RMB", at, "C_AtlasLabel_RMB", money=True)]

    # Shorter than the intensify button, so that the notice of the flat price fits beneath it on the sheet.
    place = ((MIDDLE, 346), (ROW + 4, 52))
    return panel("C_Panel_Advanced", None, SHEET, [
        piece("C_Image_Type0", (MIDDLE - 68, 134), "C_Image_Item1", level=True),
        panel("C_Panel_Advanced_Under", None, SHEET, [
            arrow((MIDDLE, 134), 1.1),
            image("", kit.GLOW, (MIDDLE + 68, 134), scale=1.3),
            piece("C_Image_Advanced_Under", (MIDDLE + 68, 134)),
        ]),
        image("", kit.WELL_PAPER, (MIDDLE, 257), (ROW, 118)),
        note("", "Materials", (30, 243), 17, anchor="left"),
        material(1, 156), material(2, 230),
        note("C_Image_NoMaterial", "Too few! Tap one to go and find it, or pay the smith instead.", (MIDDLE, 297), 14,
             palette.LOSS, size=(ROW - 16, 34)),
        note("Label_Ready", "You have all that the smith needs.", (MIDDLE, 297), 14, palette.GAIN),
        priced_button("C_Button_Advanced", "Advance", *place, "gold", prices),
        button("C_Button_Advanced2", "Advance Now", *place, "orange", 24, visible=False),
    ], visible=False)


def build(out):
    price = next(row["Price"] for row in table("Charge2") if row["ID"] == DEAREST_ADVANCE)
    screen(out, "Equip", [
        frame("Image_Window", "Equipment"),
        hero_list(),
        smithy(),
        column("Image_BG2", kit.PAPER, 622, SHEET[0], [
            note("C_Label_Name", "", (MIDDLE, 32), 25, size=(ROW, 32)),
            image("Image_233", kit.WELL_PAPER, (MIDDLE, 70), (ROW, 32), [
                image("C_Image_Desc", "Equip_Img_Desc1.png", (9, 15), anchor="left"),
                figure("C_AtlasLabel_MaxLevel", (ROW - 10, 15), anchor="right"),
            ]),
            panel("Panel_Piece", None, SHEET, [
                image("", kit.RAYS, (MIDDLE, 156), scale=0.75, color=palette.GOLD),
                piece("C_Image_Piece", (MIDDLE, 150), scale=1.4),
            ]),
            panel("Panel_Top", None, SHEET, [
                image("", kit.RIBBON, (MIDDLE, 284), (270, 58), [text("", "Masterwork", (135, 24), 24, outline=3)]),
                note("", "This piece is at its highest level.", (MIDDLE, 340), 16, palette.SOFT_BROWN),
            ], visible=False),
            intensify_panel(),
            advance_panel(),
            note("Label_35", f"Advancing without materials costs {MONEY}{price}", (MIDDLE, 386), 14, palette.SOFT_BROWN),
        ]),
    ])
