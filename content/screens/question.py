"""The desktop's own questions: leaving the game, a pretend payment, a stand-in sign-in."""

from lib.ui import *

SIZE = (560, 300)


def build(out):
    width, height = SIZE
    screen(out, "Question", [
        backdrop(),
        window("Image_Window", None, SIZE, [
            note("C_Label_Text", "", (width / 2, 128), 19, size=(456, 104)),
            button("C_Button_No", "", (150, 226), (200, 62), "blue", 24),
            button("C_Button_Yes", "", (width - 150, 226), (200, 62), "green", 24),
            image("Image_Title", kit.RIBBON, (width / 2, 14), (420, 64), [
                text("C_Label_Title", "", (210, 26), 30, outline=3.5, size=(320, 40)),
            ]),
        ], close=None),
    ])
