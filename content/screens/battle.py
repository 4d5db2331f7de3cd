"""The battle's display, with its offer of a revive, and the pause dialog."""

from effects.overlays import life_bars
from lib.ui import *

MANA_TEXT = "#8fdcff"
CARD_COLORS = ["#58b0f0", "#8cd860", "#c890f8", "#ffb050"]
SHADE = "#24103a"


def drawing(body, width, height=None):
    return Picture.centred(body, width, height)


def ledge():
    """The wooden board along the bottom, under its gold rail."""
    return Picture('<path d="M0 10H960V94H0Z" fill="url(#wood)"/><path d="M0 10H960V94H0Z" fill="url(#grain)"/>'
                   f'<path d="M0 16H960" stroke="{palette.INK}" stroke-opacity=".35" stroke-width="8"/>'
                   '<rect x="-5" y="2" width="970" height="11" fill="url(#gold)" class="u"/>', 960, 94)


def key_button(name, sign, at, size, color, **more):
    """Its sign is a part of its picture, since the code clears the button's children."""
    width, height = size
    face = stretched("button", 4 - width / 2, 4 - height / 2, width - 8, height - 16, palette.BUTTONS[color])
    return art_button(name, drawing(f'{face}<g transform="translate(0 -4)">{sign}</g>', width, height), at, **more)


def cool_down(radius):
    return drawing(f'<circle r="{radius}" fill="{SHADE}" opacity=".72"/>'
                   f'<circle r="{radius - 1.5}" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="2.5"/>', 2 * radius + 2)


def stage_plate():
    return panel("Panel_Stage", (0, 0), (230, 76), anchor="top-left", dock="top-left", children=[
        image("", kit.PLATE, (56, 35), (166, 42), anchor="left"),
        text("C_Label_Stage", "", (84, 27), 13, palette.GOLD_TEXT, outline=0, anchor="left"),
        text("C_Label_Place", "", (84, 42), 15, outline=0, anchor="left"),
        portrait_medal("C_Image_Hero", "Hero_Img_Avatar_1.png", (42, 38), 1, palette.BUTTONS["blue"]),
    ])


def portrait_medal(name, picture, at, scale, color):
    """A square picture behind a round rim that hides its corners."""
    rim = (f'<circle r="29.5" fill="none" stroke="{palette.INK}" stroke-width="12"/>'
           '<circle r="29.5" fill="none" stroke="url(#gold)" stroke-width="7.5"/>'
           '<path d="M-26-13A29 29 0 0 1-8-28" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="2" stroke-linecap="round"/>')
    return [image("", drawing(f'<circle cy="3" r="35" fill="{palette.INK}" opacity=".4"/><circle r="30" fill="{color}"/>', 78), at, scale=scale),
            image(name, picture, at, (51 * scale, 51 * scale)),
            image("", drawing(rim, 74), at, scale=scale)]


def clock():
    return image("Image_TimeBG", kit.PLATE, (480, 31), (124, 44), dock="top", children=[
        [image("", drawing(use("rivet"), 12), (x, 22)) for x in (3, 121)],
        digits("C_AtlasLabel_M", "00", (58, 22), 28, outline=0, anchor="right"),
        image("Image_37", drawing('<circle cy="-5" r="2.7" fill="#fff"/><circle cy="5" r="2.7" fill="#fff"/>', 8, 18), (62, 22)),
        digits("C_AtlasLabel_S", "00", (66, 22), 28, outline=0, anchor="left"),
    ])


def building_counter():
    slash = drawing('<path d="M3-8-3 8" stroke="#fff" stroke-width="3.2" stroke-linecap="round"/>', 12, 22)
    return image("Image_Buildings", kit.PLATE, (836, 32), (98, 36), dock="top-right", children=[
        icon("i-tower", (6, 16), 58),
        digits("C_AtlasLabel_B1", 1, (42, 18), 21, outline=0),
        image("Image_37_0", slash, (55, 18)),
        digits("C_AtlasLabel_B2", 1, (69, 18), 21, outline=0),
    ])


def gold_counter():
    return image("Image_GoldBG", kit.PLATE, (318, 33), (122, 36), dock="top-left", children=[
        image("", kit.COIN, (8, 18)),
        digits("C_AtlasLabel_Gold", 0, (70, 18), 20, palette.GOLD_TEXT, outline=0),
    ])


def squad_card(slot):
    tag = drawing(f'<rect x="-20" y="-8" width="40" height="16" rx="7" fill="#2f6fd0" stroke="{palette.INK}" stroke-width="2"/>', 44, 20)
    card = drawing(stretched("card", -31, -35, 62, 70, "#e8b868")
                   + f'<rect x="-27" y="-31" width="54" height="52" rx="7" fill="{CARD_COLORS[slot - 1]}" stroke="{palette.INK}" stroke-width="1.5"/>'
                   + f'<rect x="-28" y="15" width="56" height="18" rx="6" fill="#40241f" stroke="{palette.INK}" stroke-width="1.5"/>', 70, 82)
    return art_button(f"C_Button_Solider{slot}", card, (143 + 74 * slot, 494), dock="bottom", children=[
        image("C_Image_Solider", "Dolls_Img_Dolls_1.png", (35, 33), (50, 46), fit="cover"),
        image("C_Image_Lock", drawing(f'<rect x="-27" y="-26" width="54" height="47" rx="7" fill="{SHADE}" opacity=".7"/>' + use("i-lock", y=-2, scale=0.46), 58),
              (35, 36), visible=slot > 1),
        panel("C_Image_Info", (35, 41), (70, 82), z=4, children=[
            icon("i-bolt", (18, 65), 22),
            digits("C_AtlasLabel_Energy", 0, (42, 65), 16, outline=0),
            image("", tag, (50, 8), children=[
                text("", "Lv", (6, 10), 11, outline=0, anchor="left"),
                digits("C_AtlasLabel_Level", 1, (29, 10), 13, outline=0),
            ]),
        ]),
        image("C_Image_Type", "Com_Img_SoliderType1.png", (9, 10), (22, 22), z=4),
    ])


def resource_bar(name, y, color, part):
    alarm = drawing('<rect x="-86" y="-12" width="172" height="24" rx="10" fill="#ff4030" fill-opacity=".55" stroke="#fff" stroke-width="2.5"/>', 180, 30)
    return [
        image("", kit.TRACK, (586, y), (170, 26), dock="bottom"),
        slider(name, (586, y - 0.5), (164, 19), color, dock="bottom", children=[
            image("C_Image_Hint", alarm, (82, 10), visible=False),
            digits("C_AtlasLabel_Energy1", 0, (82, 10), 15, anchor="right"),
            digits("", "/", (86, 10), 15),
            digits("C_AtlasLabel_Energy2", 0, (90, 10), 15, anchor="left"),
            icon(part, (-4, 9), 42),
        ]),
    ]


def skill_button(skill, x):
    return art_button(f"C_Button_Skill{skill}", drawing("<g/>", 72), (x, 494), dock="bottom-right", children=[
        portrait_medal("C_Image_Skill", "Skill_Img_101.png", (36, 36), 0.98, SHADE),
        image("C_Image_Lock", kit.LOCK, (36, 36), visible=False),
        image("Image_Cost", kit.PLATE, (36, 69), (48, 28), scale=0.8, z=4, children=[
            digits("C_AtlasLabel_Energy", 0, (24, 14), 18, MANA_TEXT, outline=0)]),
        image("Image_Level", kit.ORB["blue"], (62, 11), scale=0.56, z=4, children=[
            digits("C_AtlasLabel_Level", 1, (22, 22), 22)]),
    ])


def super_button():
    sun = ('<path d="M0-63 9-50 24-58 28-42 45-45 42-28 58-24 50-9 63 0 50 9 58 24 40 30H-40L-58 24-50 9-63 0-50-9-58-24'
           '-42-28-45-45-28-42-24-58-9-50Z" fill="#ff9a2a" class="u"/>'
           + use("medal", scale=1.42, color="#7a3ce0") + use("rays", scale=0.42) + use("i-blade", y=-3, scale=0.85)
           + f'<g fill="#fff">{use("spark", -22, -20)}{use("spark", 24, 12, 0.7)}</g>')
    return art_button("C_Button_Max", Picture.centred(sun, 120, scale=0.9), (896, 478), dock="bottom-right", children=[
        image("", kit.BUTTON["red"], (60, 105), (150, 52), scale=0.72, z=4, children=[
            text("", "SUPER", (14, 22), 21, anchor="left"),
            image("C_Image_Diamond", kit.SPARK, (102, 22), visible=False),
            image("C_Image_RMB", words("¥", 21, palette.GOLD_TEXT), (102, 22)),
            digits("C_AtlasLabel_RMB", 2, (108, 22), 21, palette.GOLD_TEXT, anchor="left"),
        ]),
    ])


def revive_offer():
    gains = [("i-heart", "Full health"), ("i-soldiers", "8 free soldiers"), ("i-swords", "Monsters swept away")]
    return backdrop("C_Panel_FH", visible=False, z=10, children=[
        window("Image_Revive", "Fight On?", (540, 350), at=(480, 262), children=[
            image("", kit.NIGHT, (142, 150), (180, 170), children=[
                image("", kit.RAYS, (90, 82), scale=0.66),
                icon("i-heart", (90, 84), 170),
                digits("C_AtlasLabel_Time", 5, (90, 80), 46, outline=4),
            ]),
            [image("", kit.WELL_PAPER, (368, 98 + 48 * row), (246, 42), children=[
                icon(part, (24, 20), 38), note("", caption, (50, 20), 18, anchor="left")])
             for row, (part, caption) in enumerate(gains)],
            note("", "...and more time on the clock", (368, 230), 14, palette.SOFT_BROWN),
            button("C_Button_Sure", "", (270, 276), (230, 62), "gold", children=[
                text("", "Revive", (86, 27), 26),
                image("", words("¥", 26, palette.WHITE), (156, 27)),
                digits("C_AtlasLabel_Prize", 2, (165, 27), 26, anchor="left"),
            ]),
        ]),
    ])


def display(out):
    screen(out, "Game", [
        stage_plate(), gold_counter(), clock(), building_counter(),
        key_button("C_Button_Pause", '<path d="M-10-10h7v20h-7ZM3-10h7v20h-7Z" fill="#fff" class="u"/>', (924, 36), (52, 56), "gold",
                   dock="top-right"),
        image("Image_Ledge", ledge(), (480, 540), (960, 94), anchor="bottom", dock="bottom", stretch="x"),
        key_button("C_Button_MoveBack", f'<g transform="scale(-1 1)">{use("i-go", scale=1.1)}</g>', (48, 502), (78, 70), "blue",
                   dock="bottom-left"),
        key_button("C_Button_MoveForward", use("i-go", scale=1.1), (130, 502), (78, 70), "blue", dock="bottom-left"),
        [squad_card(slot) for slot in range(1, 5)],
        resource_bar("C_Slider_Energy", 483, "gold", "i-bolt"),
        resource_bar("C_Slider_Mana", 517, "blue", "i-drop"),
        skill_button(1, 716), skill_button(3, 792), super_button(),
        revive_offer(),
    ], touch=False, pictures={"Combat_Btn_Portrait_Normal_0.png": cool_down(29), "Combat_Btn_Portrait_Normal_1.png": cool_down(25),
                              **life_bars()})


def pause_dialog(out):
    def orb(color, sign):
        return drawing(use("orb", y=-2, scale=2.3, color=palette.BUTTONS[color]) + f'<g transform="translate(0 -2)">{sign}</g>', 104, 112)

    def white(path):
        return f'<path d="{path}" fill="#fff" class="u"/>'

    def stroke(path):
        return "".join(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>'
                       for color, width in ((palette.INK, 9), ("#fff", 4.5)))

    speaker = white("M-25-9H-15L-1-21V21L-15 9H-25Z")
    sound_on = Skin("Pause_Btn_Music_1.png", orb("blue", speaker + stroke("M8-8Q13 0 8 8M17-16Q28 0 17 16")))
    sound_off = orb("grey", speaker + stroke("M9-8 24 8M24-8 9 8"))
    choices = [("C_Button_exit", orb("red", stroke("M-15-22V24") + white("M-13-21Q-3-26 5-20T24-20V2Q14 7 5 2T-13 1Z")), "Retreat"),
               ("C_Button_soundopen", sound_on, "Sound"),
               ("C_Button_continue", orb("green", white("M-13-22 24 0-13 22Z")), "Continue")]
    screen(out, "Pause", [
        backdrop(opacity=150),
        window("Image_Window", "Paused", (520, 300), at=(480, 256), close=None, children=[
            [[art_button(name, art, (120 + 140 * column, 128)), note("", caption, (120 + 140 * column, 196), 21)]
             for column, (name, art, caption) in enumerate(choices)],
            image("", kit.WELL_PAPER, (260, 234), (420, 32), children=[
                note("", "If you retreat, you get your vitality back.", (210, 15), 15, palette.SOFT_BROWN)]),
        ]),
    ], pictures={"Pause_Btn_Music_0.png": sound_off})


def build(out):
    display(out)
    pause_dialog(out)
