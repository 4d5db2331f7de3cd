"""The hero screen: the list, the chosen hero on show, its level, skill and unlock panels, and the potion dialog."""

from lib.ui import *
from lib.ui.army import *

STAGE = (356, COLUMN_HEIGHT)
SHEET = (292, COLUMN_HEIGHT)
MIDDLE = SHEET[0] / 2
ROW = 252
POTIONS = [("Sip", 100, 2), ("Flask", 500, 3), ("Cask", 3000, 4)]  # name, experience and frame


def pines(color, *places):
    return "".join(use("pine", x, y, scale, color) for x, y, scale in places)


def showcase():
    scenery = "".join([
        pines("#2a48a0", (28, 314, 1.3), (78, 314, 0.8), (334, 314, 1.3), (284, 314, 0.8)),
        '<path d="M0 308Q178 280 356 308V402H0Z" fill="#222c74"/>',
        pines("#1a2060", (22, 404, 1.1), (60, 410, 0.7), (334, 404, 1.1), (298, 410, 0.7)),
        f'<g fill="#fff">{use("spark", 256, 112)}{use("spark", 100, 190, 0.6)}</g>',
    ])
    slots = [image(f"C_Image_Equip_Under{slot}", "Equip_Img_Under1.png", at, SLOT_SIZE, [
        image("C_Image_Icon", "Equipment_112.png", (34, 37), (56, 56)),
        digits("C_AtlasLabel_EquipLevel", 1, (63, 57), 16, anchor="right"),
    ]) for slot, at in enumerate([(46, 94), (310, 94), (46, 172), (310, 172)], 1)]
    return column("Image_Stage", stage("hero", STAGE, ("#6cd0f8", "#2f6cc8", "#282c78"), scenery), 262, STAGE[0], [
        text("C_Label_Name", "", (178, 32), 28, outline=2.5),
        star_bar("C_ProgressBar_StarRight", (178, 64), 32, STAR_SLOT_AT_NIGHT),
        pedestal((178, 298)),
        panel("C_Image_Hero", (178, 300), (76, 88), [panel("C_Image_Skill", None, (76, 88))], anchor="bottom", scale=2.15),
        slots,
        button("C_Button_Equip", "", (178, 368), (190, 50), "purple", children=[
            icon("i-smithy", (32, 19), 38), text("", "Equipment", (113, 22), 21)]),
    ])


def level_panel():
    def stat(art, caption, name, top):
        return stat_row(art, caption, (MIDDLE, top), ROW, [
            figure(f"C_AtlasLabel_{name}", (184, 14), anchor="right"),
            figure(f"C_AtlasLabel_{name}Gain", (242, 14), color=palette.GAIN, anchor="right")])

    return panel("C_Panel_Upgrade", None, SHEET, [
        note("", "Level", (21, 32), 28, anchor="left"),
        figure("C_AtlasLabel_Lv1", (96, 31), 28, anchor="left"),
        note("", "Experience", (272, 34), 15, palette.SOFT_BROWN, anchor="right"),
        progress("C_Slider_Exp", "C_AtlasLabel_Exp1", "C_AtlasLabel_Exp2", (MIDDLE, 62), (ROW, 26), "green"),
        stat(use("i-heart", scale=1.5), "Health", "Health", 82),
        stat(ENERGY, "Energy", "Energy", 114),
        stat(MANA, "Mana", "Mana", 146),
        button("C_Button_Levelup2", "", (MIDDLE, 212), (ROW + 4, 62), children=[
            image("", "Image_Item_12.png", (54, 26), (42, 42)), text("", "Level Up", (142, 28), 26)]),
        image("", kit.WELL_PAPER, (MIDDLE, 287), (ROW, 82), [
            star_bar("C_ProgressBar_Star1", (10, 19), 20, anchor="left"),
            panel("Image_Upgrade2", (186, 19), (130, 24), [
                arrow((5, 12)), star_bar("C_ProgressBar_Star2", (21, 12), 20, anchor="left")]),
            image("C_Image_Fragment", "Image_Item_1001.png", (30, 55), (42, 42)),
            note("", "Fragments", (58, 43), 14, palette.SOFT_BROWN, anchor="left"),
            progress("C_Slider_Fragment", "C_AtlasLabel_Chip1", "C_AtlasLabel_Chip2", (150, 63), (188, 22), "purple", 15),
        ]),
        button("C_Button_Advanced", "Star Up", (MIDDLE + 65, 362), (126, 54), "gold", 20, [red_dot("Image_Dot", (118, 6))]),
    ])


def skill_box(skill, lock):
    size = (ROW + 8, 102)
    return image(f"Image_Skill{skill}", kit.WELL_PAPER, (MIDDLE, 106 * skill - 40), size, [
        image("C_Image_SkillIcon", "Skill_Img_101.png", (40, 40), (64, 64)),
        note("", "Level", (10, 87), 15, palette.SOFT_BROWN, anchor="left"),
        figure("C_AtlasLabel_Skiilevel", (51, 86), 16, anchor="left"),
        image("C_Image_SkillName", "Hero_Txt_Skill_Name_101.png", (80, 19), anchor="left"),
        image("Image_Attack", words("Damage", 16, palette.SOFT_BROWN, 0, 100, "start"), (80, 42), anchor="left", children=[
            figure("C_AtlasLabel_Attack", (168, 10), color=palette.GAIN, anchor="right")]),
        panel("C_Image_Open", None, size, [
            image("", kit.WELL_DARK, (40, 41), (64, 66), opacity=170),
            image("", kit.LOCK, (40, 40)),
            note("Label_Needs", lock, (81, 42), 16, palette.LOSS, anchor="left"),
        ]) if lock else None,
        priced_button("C_Button_Levelup3", "Train", (166, 79), (178, 48), "green",
                      lambda at: price_tag("", at, "C_AtlasLabel_Price"), 19),
    ])


def unlock_panel():
    def price(variant):
        return price_tag(f"C_Image_RMB_{variant}", (ROW - 54, 27), "C_AtlasLabel_RMB", money=True)

    return image("C_Image_UnLock", kit.PAPER, None, SHEET, [
        note("", "Not recruited yet", (MIDDLE, 34), 24),
        image("", kit.WELL_PAPER, (MIDDLE, 112), (ROW + 4, 112), [image("C_Image_Desc", "Hero_Desc_1.png")]),
        image("", kit.GLOW, (MIDDLE, 212), scale=1.2),
        image("C_Image_Fragment", "Image_Item_1001.png", (MIDDLE, 210), (72, 72)),
        progress("C_Slider_Unlock", "C_AtlasLabel_Have", "C_AtlasLabel_Need", (MIDDLE, 264), (ROW, 26), "purple"),
        note("", "Collect fragments from summons and star stages.", (MIDDLE, 302), 15, palette.SOFT_BROWN, size=(ROW, 40)),
        button("C_Button_Open", "", (MIDDLE, 358), (ROW + 4, 62), "gold", children=[
            text("", "Recruit", (84, 28), 26), price("A"), price("B"),
            image("Image_Ready", kit.TICK, (ROW - 54, 26))]),
    ], touch=True, visible=False)


def potion_dialog():
    def potion(index, name, experience, grade):
        return image(f"C_Image_Item{index}", f"Equip_Img_Under{grade}.png", (40 + 120 * index, 206), SLOT_SIZE, [
            image("", f"Image_Item_{10 + index}.png", (34, 37), (56, 56)),
            digits("C_AtlasLabel_Number", 0, (63, 57), 16, anchor="right"),
            note("", f"{name}  +{experience}", (34, 88), 15, palette.SOFT_BROWN),
        ])

    def stepper(name, label, x):
        return button(name, label, (x, 304), (58, 54), "blue", 30)

    return backdrop("C_Panel_UseItem", visible=False, children=[
        window("Image_12", "Experience Potions", (560, 440), at=(480, 296), close="C_Button_CloseItem", children=[
            image("", kit.WELL_PAPER, (280, 110), (464, 92)),
            image("Image_65", kit.slot(palette.RARITIES[2]), (96, 109), children=[
                image("C_Image_HeroIcon", "Hero_Img_Avatar_1.png", (34, 37), (56, 56))]),
            note("", "Level", (146, 92), 24, anchor="left"),
            figure("C_AtlasLabel_Level1", (226, 90), 24),
            arrow((262, 90), 0.7),
            figure("C_AtlasLabel_Level2", (298, 90), 24, palette.GAIN),
            note("", "Experience +", (440, 92), 16, palette.SOFT_BROWN, anchor="right"),
            figure("C_AtlasLabel_Exp", (442, 91), 18, palette.GAIN, size=(60, 22), anchor="left"),
            gauge("C_Slider_Exp2", (322, 126), (356, 30), "gold", kind=slider, children=[
                slider("C_Slider_Exp", (178, 14.5), (350, 23), image=None, insets=kit.GROOVE.insets)]),
            [potion(index, *each) for index, each in enumerate(POTIONS, 1)],
            image("C_Image_Select", kit.HIGHLIGHT, (160, 206), (82, 86)),
            stepper("C_Button_Minus", "−", 190),
            image("", kit.FIELD, (280, 301), (104, 42), [figure("C_AtlasLabel_Num", (52, 21), 26)]),
            stepper("C_Button_Plus", "+", 370),
            button("C_Button_Sure", "Drink", (280, 364), (220, 60), font=26),
            note("C_Label_Capped", "Your own level\ncaps the gain", (466, 362), 15, palette.LOSS, size=(140, 44),
                 visible=False),
        ]),
    ])


def build(out):
    screen(out, "Hero", [
        frame("Image_Window", "Heroes"),
        hero_list(lock=True),
        panel("C_Panel_Right", None, SCREEN, [
            showcase(),
            column("Image_Sheet", kit.PAPER, 622, SHEET[0], [
                level_panel(),
                panel("C_Panel_Skill", None, SHEET, [
                    skill_box(1, None), skill_box(2, "Opens at level 6"), skill_box(3, "Needs two stars")], visible=False),
                button("C_Button_Strengthen", "Skills", (MIDDLE - 65, 362), (126, 54), "blue", 20),
                button("C_Button_Levelup", "Level and Stars", (MIDDLE, 364), (ROW + 4, 54), "blue", 20, visible=False),
                unlock_panel(),
            ]),
        ]),
        potion_dialog(),
    ])
