"""The player's profile, and the choice between two saves of one account."""

from characters.portraits import HEROES, SOLDIERS, figure
from lib.lettering import lettering
from lib.ui import *


def switch(on):
    knob, word = (76, 34) if on else (22, 64)
    color = palette.BUTTONS["green"] if on else "#8c7868"
    return Picture(f'<g class="u"><rect x="3" y="5" width="92" height="34" rx="17" fill="{color}"/>'
                   '<path d="M16 11H82" stroke="#3a1d16" stroke-opacity=".2" stroke-width="6"/>'
                   f'<circle cx="{knob}" cy="22" r="18" fill="url(#paper)"/>'
                   f'<path d="M{knob - 4} 16v12m8-12v12" stroke="#c89860"/></g>'
                   + lettering("ON" if on else "OFF", word, 22, 16), 98, 44)


def setting(part, caption, name, y):
    return image("", kit.WELL_PAPER, (220, y), (396, 54), [
        icon(part, (32, 26), 38),
        note("", caption, (62, 27), 21, anchor="left"),
        art_button(name, "Information_Img_On.png", (338, 26), (98, 44)),
    ])


def player_card():
    return image("Image_Card", kit.NIGHT, (176, 235), (292, 392), [
        image("", kit.RAYS, (146, 112), (200, 200), opacity=90),
        image("", kit.GLOW, (146, 112), (200, 200)),
        image("Image_Portrait", Picture.centred(kit.slot(palette.RARITIES[4]).body, 126, 138, scale=1.85), (146, 110),
              children=[image("C_Image_Icon", "Hero_Img_Avatar_1.png", (63, 68), (102, 102))]),
        text("C_Label_Name", "", (146, 202), 28, outline=3, size=(250, 40)),
        text("", "Level", (152, 246), 20, anchor="right"),
        digits("C_AtlasLabel_Level", 1, (158, 246), 24, palette.GOLD_TEXT, anchor="left"),
        image("", kit.TRACK, (146, 280), (240, 30), [
            slider("C_Slider_Exp", (120, 14.5), (234, 23), children=[
                digits("AtlasLabel_49", 0, (112, 12), 16, anchor="right"),
                digits("", "/", (117, 12), 16),
                digits("AtlasLabel_58", 0, (122, 12), 16, anchor="left"),
            ]),
        ]),
        image("", kit.PLATE, (146, 328), (240, 38), [
            text("", "Player ID", (18, 19), 16, outline=0, anchor="left"),
            digits("C_AtlasLabel_PlayerID", 0, (224, 19), 18, palette.GOLD_TEXT, 0, size=(120, 20), anchor="right"),
        ]),
        text("C_Label_UserID", "", (146, 362), 13, outline=1.5, size=(250, 20)),
    ])


def settings_sheet():
    return image("Image_Settings", kit.PAPER, (546, 235), (440, 392), [
        icon("i-quill", (54, 62), 40),
        note("", "Rename", (84, 54), 21, anchor="left"),
        note("", "Up to 7 letters", (84, 75), 14, palette.SOFT_BROWN, anchor="left"),
        art_button("C_Button_Modify", kit.FIELD, (314, 62), (206, 48)),
        setting("i-note", "Music", "C_Button_On", 126),
        setting("i-speaker", "Sound effects", "C_Button_On1", 186),
        note("Label_Saved", "Your progress is saved as you play.", (220, 254), 16, palette.SOFT_BROWN),
        button("C_Button_BindQQ", "", (220, 256), (400, 62), children=[
            icon("i-chat", (42, 27), 36),
            text("", "Link WeChat to keep your save", (222, 27), 20),
        ]),
        image("Image_BindQQWX", kit.WELL_PAPER, (220, 254), (396, 54), [
            icon("i-chat", (32, 26), 36),
            note("", "Linked to WeChat", (62, 27), 21, palette.GAIN, anchor="left"),
            image("", kit.TICK, (362, 25)),
        ]),
        button("C_Button_About", "About", (118, 326), (196, 60), "blue"),
        button("C_Button_Exit", "Leave Game", (322, 326), (196, 60), "red"),
        note("C_Label_ClientNum", "", (220, 366), 13, palette.SOFT_BROWN),
    ])


def company():
    members = [(SOLDIERS[3], -170, 0.8), (SOLDIERS[1], 170, 0.8), (HEROES[2], -90, 0.75), (HEROES[3], 94, 0.75), (HEROES[1], 0, 0.85)]
    return Picture("".join(f'<g transform="translate({x})scale({scale})">{figure(puppet)}</g>' for puppet, x, scale in members),
                   460, 160, (230, 148))


def about():
    return backdrop("C_Panel_About", visible=False, children=[
        window("Image_About", "About Tobrel", (600, 410), [
            image("", kit.NIGHT, (300, 146), (504, 186), [image("", company(), (252, 88))]),
            note("", "Lead ten heroes and their soldiers from Greenvale to Cinder Peak, and drive the monsters out of "
                 "the valley for good.", (300, 274), 18, size=(490, 66)),
            image("C_Image_Bnq", kit.PLATE, (300, 330), (260, 36), [
                text("", "Made by the Tobrel team", (130, 18), 15, palette.GOLD_TEXT, 0),
            ]),
        ]),
    ])


def figure_row(caption, part, name, y, row_name=""):
    return image(row_name, kit.WELL_PAPER, (165, y), (286, 40), [
        icon(part, (24, 19), 32),
        note("", caption, (48, 20), 18, anchor="left"),
        digits(name, 0, (274, 20), 20, palette.BROWN, 0, size=(130, 22), anchor="right"),
    ])


def save_card(number, title, part, x, skin):
    return image(f"Image_Save{number}", skin, (x, 222), (330, 250), [
        icon(part, (62, 50), 62),
        note("", title, (106, 51), 24, anchor="left"),
        figure_row("Player ID", "i-heroes", f"C_AtlasLabel_UserID{number}", 112),
        figure_row("Level", "i-swords", f"C_AtlasLabel_PlayerLevel{number}", 158),
        figure_row("Gold", "i-coin", f"C_AtlasLabel_Gold{number}", 204),
        figure_row("Diamonds", "i-diamond", f"C_AtlasLabel_Diamond{number}", 250, f"Image_Diamond{number}"),
    ])


def build(out):
    screen(out, "Information", [
        window("Image_Window", "Profile", (796, 470), [player_card(), settings_sheet()], at=(480, 292), close=None, paper=False),
        about(),
    ], pictures={"Information_Img_On.png": switch(True), "Information_Img_Off.png": switch(False)},
        actions={"Animation0": action(pop_in("Image_About"))})

    screen(out, "WXDL", [
        window("Image_Window", "Saved Game Found", (820, 470), [
            text("", "This account already has a saved game. Which one do you want to play?", (410, 76), 19),
            save_card(1, "On the server", "i-cloud", 212, kit.PAPER_SELECTED),
            image("", kit.ARROW, (410, 222), scale=1.2),
            save_card(2, "On this device", "i-device", 608, kit.PAPER),
            button("C_Button_Sure", "Use the Server's Save", (212, 388), (310, 64)),
            text("", "That replaces the save on this device for good. To keep playing this one, close the window.",
                 (608, 384), 16, palette.GOLD_TEXT, size=(320, 64)),
        ], at=(480, 292), close=None, paper=False),
    ])
