"""The result of a battle: stars and spoils, or ways to grow stronger."""

from lib.ui import *

STARS = [(392, 92, 1.55, -16), (480, 68, 2, 0), (568, 92, 1.55, 16)]


def reward_row(name, art, caption, x):
    """The code puts the figure to the right of the picture."""
    return image("", kit.WELL_DARK, (x, 168), (162, 44), children=[
        image(name, art, (26, 21)), note("", caption, (4, -12), 16, palette.SOFT_BROWN, anchor="left")])


def victory():
    experience = Picture.centred(use("i-book", scale=0.44), 42)
    return panel("C_Panel_Win", children=[
        image("Image_Rays", kit.RAYS, (480, 120), scale=2.4),
        window("Image_Window", "Victory!", (600, 350), at=(480, 300), close=None, children=[
            image("Image_27", kit.NIGHT, (124, 124), (140, 126), children=[
                image("", kit.GLOW, (70, 60), scale=1.2),
                image("C_Image_Tobrel", "Hero_Img_Avatar_1.png", (70, 58), (96, 96)),
                image("", kit.PLATE, (70, 112), (84, 30), children=[
                    text("", "Lv", (18, 15), 16, palette.GOLD_TEXT, outline=0, anchor="left"),
                    digits("C_AtlasLabel_Lv", 1, (53, 15), 19, outline=0),
                ]),
            ]),
            note("", "Hero level", (214, 68), 16, palette.SOFT_BROWN, anchor="left"),
            gauge("C_Slider_Exp", (378, 99), (340, 40), kind=slider),
            reward_row("Image_Exp", experience, "Experience won", 291),
            reward_row("Image_Coins", kit.COIN, "Gold won", 465),
            image("", kit.WELL_PAPER, (300, 250), (496, 94), children=[
                icon("i-bag", (58, 38), 60), note("", "Spoils", (58, 76), 16),
                [[image("", kit.WELL_WHITE, (76 + 88 * slot, 46), (66, 68), color="#dcbc84"),
                  item_slot(f"Image_bg{slot}", (76 + 88 * slot, 47), "C_Image_Item", touch=True, children=[
                      image("C_Image_Type", "Equip_Img_Under1.png", (34, 37), z=-1)])]
                 for slot in range(1, 5)],
            ]),
        ]),
        [[image("", kit.STAR_EMPTY, (x, y), scale=scale, rotation=turn),
          panel("", (x, y), (48, 48), scale=scale, rotation=turn, children=[image(f"C_Image_Star{number}", kit.STAR, (24, 24))])]
         for number, (x, y, scale, turn) in enumerate(STARS, 1)],
        button("C_Button_Close", "Continue", (480, 482), (220, 64), font=26, children=[
            image("Image_15", kit.HIGHLIGHT, (110, 29), (230, 68), opacity=0)]),
    ])


def advice(name, part, title, line, x):
    return art_button(name, kit.PAPER_SELECTED, (x, 204), (156, 190), children=[
        image("", kit.GLOW, (78, 60), scale=1.2),
        icon(part, (78, 60), 104),
        note("", title, (78, 120), 22),
        note("", line, (78, 153), 14, palette.SOFT_BROWN, size=(128, 36)),
    ])


def defeat():
    return panel("C_Panel_Lose", visible=False, children=[
        window("Image_Window", None, (600, 350), at=(480, 300), close=None, children=[
            note("", "Your vitality is refunded. Grow stronger and try again!", (300, 80), 18),
            advice("C_Button_Hero", "i-heroes", "Hero", "Raise levels and skills", 134),
            advice("C_Button_Equip", "i-smithy", "Equipment", "Get more energy and mana", 300),
            advice("C_Button_Solider", "i-soldiers", "Soldiers", "Train and recruit your squad", 466),
            # The code names a retreat as one.
            image("Image_Title", kit.RIBBON, (300, 14), (328, 64), [
                text("C_Label_Title", "Defeat", (164, 26), 32, outline=3.5, size=(240, 40))]),
        ]),
        image("Image_Swords", Picture.centred(use("i-swords", scale=1.15), 130), (480, 72), color="#b8b0c8", z=-1),
        button("C_Button_Close2", "Leave", (480, 482), (220, 64), "blue", 26),
    ])


def star_lands(number):
    start = 0.1 + 0.25 * number
    target = f"C_Image_Star{number}"
    return [track(target, "scale", (0, 3, "step"), (start, 3, "in"), (start + 0.18, 0.9, "out"), (start + 0.3, 1)),
            track(target, "opacity", (0, 0, "step"), (start, 0), (start + 0.12, 255))]


def build(out):
    screen(out, "Settlement", [victory(), defeat()], actions={
        "AnimationWin": action(*(each for number in (1, 2, 3) for each in star_lands(number)),
                               track("Image_Rays", "rotation", (0, -40, "out"), (1.2, 0)),
                               track("C_Button_Close", "opacity", (0, 0, "step"), (1, 0), (1.2, 255))),
        "AnimationLose": action(track("Image_Swords", "y", (0, -70, "step"), (0.2, -70, "back"), (0.6, 0))),
    })
