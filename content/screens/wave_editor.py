"""The designer's editor for monster waves."""

from lib.lettering import lettering
from lib.ui import *
from screens.loading import row

PREVIEW = (548, 222)
WAVE_VIEW = (312, 262)
MONSTER_VIEW = (400, 220)


def number_field(name, caption, x, width=104, digits_held=5):
    return [
        note("", caption, (x, 21), 14, palette.SOFT_BROWN),
        image("", kit.FIELD, (x, 48), (width, 34), [
            field(f"C_TextField_{name}", "0", (width / 2, 18), (width - 8, 32), maxLength=digits_held),
        ]),
    ]


def record_bar():
    return image("Image_Record", kit.PAPER, (466, 84), (876, 84), [
        number_field("WaveID", "Record ID", 76),
        button("C_Button_Load", "Load", (196, 44), (112, 56), "blue", 20),
        button("C_Button_Save", "Save", (310, 44), (112, 56), "green", 20),
        note("", "Frames between waves", (462, 42), 17, size=(130, 44)),
        number_field("StartInterval", "At first", 584),
        number_field("IntervalAttenuation", "Fewer each time", 696),
        number_field("MinInterval", "At least", 808),
    ])


def wave_list():
    pattern = art_button("C_Button_List", kit.PAPER, (156, 33), (300, 46), [
        digits("C_AtlasLabel_Number", 1, (28, 22), 17, palette.GOLD_TEXT),
        note("C_Label_EnemyDispatch", "", (50, 22), 17, size=(234, 30), anchor="left"),
    ])
    return [
        image("", kit.WELL_DARK, (190, 260), (316, 268)),
        text("Label_Empty", "The record's waves appear here. Tap one to select it.", (190, 260), 15, "#b88c6c", 0, size=(220, 60)),
        scroll("C_ScrollView_WaveList", (190, 259), WAVE_VIEW, [pattern]),
        button("C_Button_Up", "Up", (82, 420), (104, 50), "blue", 18),
        button("C_Button_Down", "Down", (188, 420), (104, 50), "blue", 18),
        button("C_Button_DeleWave", "Delete", (296, 420), (108, 50), "red", 18),
    ]


def group_bar():
    unchosen = Picture.centred(kit.slot(palette.RARITIES[0]).body + lettering("?", 0, 0, 36), *SLOT_SIZE)
    return image("Image_Group", kit.PAPER, (628, 168), (552, 88), [
        art_button("C_Button_ChouseMonster", unchosen, (48, 43), scale=0.9),
        number_field("MonsterCount", "Normal", 128, 72, 3),
        number_field("BigMonsterCount", "Big", 208, 72, 3),
        button("C_Button_InsertWave", "New Wave", (322, 46), (132, 56), "green", 19),
        button("C_Button_AddWave", "Add to Wave", (464, 46), (148, 56), "gold", 19),
    ])


def meadow():
    width, height = PREVIEW
    return Picture("".join([
        f'<rect width="{width}" height="{height}" fill="#a8dcf8"/>',
        row("peak", "#90b8ec", (210, 50, 0.3), (400, 50, 0.26)),
        row("pine", "#6cac78", (300, 50, 0.45), (326, 50, 0.35), (500, 50, 0.5)),
        f'<path d="M0 46Q140 38 280 46T{width} 44V{height}H0Z" fill="#86cc48"/>',
        f'<rect x="-4" y="62" width="{width + 8}" height="{height}" fill="#f4dca0" stroke="#6cb03c" stroke-width="3"/>',
        use("pebbles", 120, 120), use("pebbles", 420, 180), use("pebbles", 300, 96),
    ]), width, height)


def preview():
    return [
        image("", kit.WELL_DARK, (628, 328), (PREVIEW[0] + 6, PREVIEW[1] + 8)),
        panel("Panel_Preview", (628, 327), PREVIEW, [
            image("Image_Show", meadow(), size=PREVIEW),
            button("C_Button_OneWave", "Play Wave", (66, 27), (124, 48), "purple", 17),
            button("C_Button_AllWave", "Play All", (182, 27), (104, 48), "purple", 17),
        ], clip=True),
        scroll("C_ScrollView_Monster", (554, 327), MONSTER_VIEW, [
            art_button("C_Button_Monster", "Image_Monster_Avatar_1.png", (44, 47), SLOT_SIZE),
        ], fill="#3f221b", visible=False),
    ]


def build(out):
    screen(out, "Map", [
        backdrop(opacity=240),
        window("Image_Window", "Wave Editor", (932, 478), [record_bar(), wave_list(), group_bar(), preview()],
               at=(480, 296), close=None, paper=False),
        close_button((926, 35), "C_Button_Back", dock="top-right"),
        image("C_Image_Tips", kit.PLATE, (480, 440), (380, 58), [text("C_Label_Tips", "", (190, 29), 22, outline=0)], visible=False),
    ])
