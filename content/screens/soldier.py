"""The barracks: the roster, the chosen soldier on show, and its figures."""

from builder import table
from lib.ui import *
from lib.ui.army import *

CARD = (90, 130)
PITCH = (89, 131)
COLUMNS = 3
BAR = (140, 12)
ROW = 264


def card_art(edge, part):
    return Picture(stretched(part, 6, 6, CARD[0] - 12, CARD[1] - 14, edge) + use("slot", 45, 44, 1, edge), *CARD)


def card(index, soldier):
    at = (PITCH[0] * (index % COLUMNS + 0.5) + 1, PITCH[1] * (index // COLUMNS + 0.5) + 2)
    return art_button(f"C_Button_Solider{soldier['ID']}", "Com_Img_Solider_Normal.png", at, CARD, [
        image("C_Image_Icon", f"Dolls_Img_Dolls_{soldier['ID']}.png", (45, 44), (56, 56)),
        image("", f"Com_Img_SoliderType{soldier['Type']}.png", (20, 20)),
        panel("Panel_Owned", None, CARD, [
            note("", "Level", (14, 90), 14, palette.SOFT_BROWN, anchor="left"),
            figure("C_AtlasLabel_Level", (76, 89), 15, anchor="right"),
            sign(ENERGY, (30, 107), 16),
            figure("C_AtlasLabel_Energy", (40, 107), 15, anchor="left"),
        ]),
        image("C_Image_No", kit.LOCK, (45, 99), (34, 34)),
    ])


def roster():
    soldiers = table("SoliderInfo")
    size = (COLUMNS * PITCH[0] + 2, COLUMN_HEIGHT - 4)
    rows = -(-len(soldiers) // COLUMNS)
    return column("Image_List", kit.WELL_DARK, 48, size[0] + 4, [
        scroll("C_ScrollView_Solider", None, size, [
            [card(index, soldier) for index, soldier in enumerate(soldiers)],
            image("C_Image_Select", kit.HIGHLIGHT, (0, 0), (CARD[0] + 4, CARD[1] + 2)),
            image("C_Image_Hint", kit.DOT, (0, 0)),
        ], inner=(size[0], max(size[1], rows * PITCH[1]))),
    ])


def parade_ground():
    size = (286, 274)
    scenery = "".join([
        '<g color="#2f7c88">', use("pine", 22, 214, 1.2), use("pine", 66, 210, 0.7), use("pine", 266, 214, 1.3), "</g>",
        '<path d="M0 206Q143 182 286 206V274H0Z" fill="#2c7848"/>',
        use("tent", 250, 206, 0.22), use("fence", 4, 216, 0.7), use("barrel", 30, 246, 0.42),
        '<g fill="#62ac40">', use("tuft", 70, 256), use("tuft", 252, 244), "</g>",
    ])
    return column("Image_Spine", stage("parade", size, ("#b8f0f8", "#48a8d8", "#285c98"), scenery), 325, size[0], [
        pedestal((143, 218), scale=0.85),
        panel("C_Image_Anim", (143, 220), (2, 2), anchor="bottom", scale=1.5),
    ], height=size[1])


def skill():
    return column("C_Panel_Skill", kit.PAPER, 325, 286, [
        image("C_Image_Skill", "Dolls_Img_Skill_1.png", (46, 60), (60, 60)),
        note("C_Label_SkillName", "", (86, 25), 19, anchor="left"),
        image("C_Image_SkillDesc", words("Learnt at level", 14, palette.GAIN, 0), (85, 44), (104, 19), fit="contain", anchor="left"),
        figure("AtlasLabel_16", (190, 43), 14, palette.GAIN, anchor="left"),
        note("C_Label_SkilllDesc", "", (86, 54), 14, palette.SOFT_BROWN, size=(188, 58), anchor="top-left", valign="top"),
    ], height=128, top=374)


def figures():
    def rated(art, caption, name, top):
        return stat_row(art, caption, (ROW / 2, top), ROW, [
            figure(f"C_AtlasLabel_{name}", (190, 14), anchor="right"),
            image("", kit.TRACK, (82, 39), (BAR[0] + 6, BAR[1] + 7)),
            slider(f"C_Slider_{name}", (82, 38.5), BAR, children=[
                star_bar("C_ProgressBar_Star", (BAR[0] + 7, 6), 20, anchor="left")]),
        ], height=55)

    def gain(name, y):
        return [note("", "+", (212, y + 1), color=palette.GAIN), figure(name, (219, y), color=palette.GAIN, anchor="left")]

    return panel("C_Image_LevelUpInfo", (150, 88), (ROW, 180), [
        stat_row(use("star", scale=3.2, color=palette.GOLD), "Level", (ROW / 2, 0), ROW,
                 [figure("C_AtlasLabel_Level", (190, 14), anchor="right")]),
        stat_row(ENERGY, "Energy cost", (ROW / 2, 32), ROW, [figure("C_AtlasLabel_Energy", (190, 14), anchor="right")]),
        rated(use("i-heart", scale=1.5), "Health", "HP", 64),
        rated(use("i-blade", scale=1.2), "Attack", "Attack", 122),
        panel("Panel_Next", None, (ROW, 180), [
            arrow((209, 14), 0.5), figure("C_AtlasLabel_Level2", (223, 14), color=palette.GAIN, anchor="left"),
            gain("C_AtlasLabel_Energy2", 46), gain("C_AtlasLabel_HP2", 78), gain("C_AtlasLabel_Attack2", 136),
        ]),
    ], anchor="top")


def action_button(name, title, color, amount, money):
    size = (ROW + 4, 62)
    glow = image("Image_70", kit.HIGHLIGHT, (size[0] / 2, 28), (size[0] + 6, 64), visible=False)
    if not money:
        return priced_button(name, title, (150, 358), size, color, lambda at: price_tag("", at, amount), 26, [glow])
    # Chips or nothing pay for the first soldiers: their button shows no price, only its title in the middle.
    middle = size[1] / 2 - 4
    return button(name, "", (150, 358), size, color, children=[
        text("Label_Priced", title, ((size[0] - 94) / 2, middle + 1), 26),
        price_tag("Image_Price", (size[0] - 58, middle), amount, money),
        text("Label_Plain", title, (size[0] / 2, middle + 1), 26, visible=False), glow,
    ])


def details():
    size = (300, COLUMN_HEIGHT)
    advice = "Train a soldier up to your own level. Every full bar earns a star."
    return column("Image_Right", kit.PAPER, 614, size[0], [
        panel("Image_BaseInfo", None, size, [
            image("C_Image_Name", "Dolls_Txt_Dolls_1.png", (17, 30), anchor="left"),
            image("C_Image_Desc", "Dolls_Txt_Dolls_Desc_1.png", (17, 46), anchor="top-left"),
        ]),
        figures(),
        note("Label_Advice", advice, (150, 298), 15, palette.SOFT_BROWN, size=(ROW, 40)),
        note("Label_Top", "Fully trained!", (150, 354), 24, palette.GAIN, visible=False),
        action_button("C_Button_Upgrade", "Level Up", "green", "C_AtlasLabel_Price", False),
        panel("C_Panel_Unlock", None, size, [
            image("", kit.WELL_PAPER, (150, 296), (ROW, 54)),
            image("", "Image_Item_3.png", (44, 295), (44, 44)),
            note("", "Soldier chips", (74, 283), 15, anchor="left"),
            note("C_Image_Enough", "Enough!", (272, 283), 15, palette.GAIN, anchor="right", visible=False),
            image("", kit.TRACK, (173, 305), (202, 24)),
            slider("C_Slider_Chip", (173, 304.5), (196, 17), "blue",
                   children=fraction("C_AtlasLabel_Chip1", "C_AtlasLabel_Chip2", (98, 9))),
            action_button("C_Button_UnlockB", "Enlist", "orange", "C_AtlasLabel_RMB", True),
            action_button("C_Button_UnlockA", "Recruit", "gold", "C_AtlasLabel_RMB", True),
        ], visible=False),
    ])


def build(out):
    screen(out, "Soldier", [frame("Image_Window", "Soldiers"), roster(), parade_ground(), skill(), details()], pictures={
        "Com_Img_Solider_Normal.png": card_art("#3fa4f5", "panel"),
        "Com_Img_Solider_Gray.png": card_art("#b0a090", "card"),
        "Com_Img_Slider_Yellow.png": Picture(stretched("fill", 0, 0, *BAR, palette.BARS["gold"]), *BAR),
    })
