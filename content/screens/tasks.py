"""The list of daily tasks and achievements."""

from lib.lettering import lettering
from lib.ui import *

ROW = (720, 92)
LIST = (732, 392)


def stamp():
    return Picture.centred(
        f'<g transform="rotate(-10)"><rect x="-56" y="-21" width="112" height="42" rx="8" fill="none" stroke="{palette.GAIN}" '
        f'stroke-width="4"/>{lettering("DONE", 0, 0, 28, palette.GAIN, 0)}</g>', 128, 68)


def task_row():
    # Each word hangs on the right edge of the one before, whose width varies. The descriptions end in a
    # colon, so the count after them needs no word of its own.
    times = image("C_Image_Ci", Picture("", 2, 20), anchor="left", dock="right")
    target = digits("C_AtlasLabel_Number", 5, font=18, color=palette.BROWN, outline=0, children=[times], anchor="left", dock="right")
    daily = image("C_Image_Daily", kit.FILL["blue"], size=(56, 21), children=[text("", "Daily", font=14, outline=1.5)],
                  anchor=(-0.15, 0.5), dock="right")
    return panel("C_Panel_Mission", (6, ROW[1]), ROW, [
        item_slot("C_Image_Type", (52, 45), "C_Image_Item", "C_AtlasLabel_Prize"),
        image("C_Image_Title", "Task_Img_Title_1.png", (98, 31), children=[daily], anchor="left"),
        image("C_Image_Desc", "Task_Img_Desc_1.png", (98, 59), children=[target], anchor="left"),
        gauge("C_Slider_Completeness", (462, 45), (180, 28), kind=slider, children=[
            digits("C_AtlasLabel_1", 0, (84, 13), 17, anchor="right"),
            text("", "/", (90, 13), 17),
            digits("C_AtlasLabel_2", 5, (96, 13), 17, anchor="left"),
        ]),
        button("C_Button_Get", "Claim", (638, 48), (132, 60)),
        button("C_Button_Go", "Go", (638, 48), (132, 60), "blue"),
        image("C_Image_Finish", stamp(), (638, 44)),
    ], image=kit.PAPER, anchor="bottom-left")


def build(out):
    screen(out, "Task", [
        window("Image_Window", "Tasks", (808, 478), [
            image("Image_Well", kit.WELL_DARK, (404, 246), (LIST[0], LIST[1] + 4)),
            scroll("C_ScrollView_MissionList", (404, 245), LIST, [task_row()]),
        ], at=(480, 300), paper=False),
    ])
