"""The chapter map's buttons and signs. The lands themselves are in content/maps."""

from characters.portraits import BOSSES, bust
from lib.ui import *
from maps.painter import HEIGHT, WIDTH

CHAPTERS = 4
# Each button's size, and the point of it that lies on the road. A tower stands beside that, to leave the avatar room.
PLAIN = (72, 88), (36, 48)
TOWER = (96, 122), (34, 76)
BOSS = (112, 128), (56, 76)


def drawn(shape, *layers):
    size, origin = shape
    return Picture("".join(layers), *size, origin, 0.5)


def anchor_of(shape):
    (width, height), (x, y) = shape
    return x / width, 1 - y / height


def locked(drawing, x, y):
    return f'<g filter="url(#map-locked)">{drawing}</g>{use("i-lock", x, y, 0.62)}'


def stage_pictures():
    pictures = {
        "Battle_Btn_2_1.png": drawn(PLAIN, use("map-pad", color="#a8a0b0"), use("i-lock", 0, -20, 0.66)),
        "Battle_Btn_2_2.png": drawn(PLAIN, '<circle cy="-14" r="72" fill="url(#glow)"/>', use("map-pad", color="#ff8a20"),
                                    use("i-swords", 0, -34, 0.95)),
        "Battle_Btn_2_3.png": drawn(PLAIN, use("map-pad", color="#5cc430"), use("map-flag")),
    }
    for chapter in range(1, CHAPTERS + 1):
        tower = use("map-pad", 26, 0, 1.4, palette.GOLD) + use(f"map-tower-{chapter}", 40, -2)
        boss = (use("map-pad", 0, 4, 1.4, "#b45cf0") + use("map-boss-frame", 0, 10)
                + f'<g transform="translate(0-60)scale(2)">{bust(BOSSES[chapter], 60, corner=0.5)}</g>')
        for icon_id, shape, drawing, lock in ((chapter, TOWER, tower, (-14, -8)), (CHAPTERS + chapter, BOSS, boss, (54, -6))):
            pictures[f"Battle_Btn_1_{icon_id}_1.png"] = drawn(shape, drawing)
            pictures[f"Battle_Btn_1_{icon_id}_0.png"] = drawn(shape, locked(drawing, *lock))
    return pictures


def number_plate(at):
    return image("Image_31", kit.PLATE, at, (30, 28), [digits("C_AtlasLabel_1", 1, font=17, outline=1.5, dock="center")], scale=0.9)


def stars(x, y):
    return [image(f"C_Image_Star{star}", kit.STAR_EMPTY, (x + 22 * (star - 2), y + (3 if star == 2 else 0)), (27, 27), [
        image("C_Image_Star", kit.STAR, size=(27, 27)),
    ]) for star in (1, 2, 3)]


def stage_button(name, shape, picture, children):
    return art_button(name, picture, (WIDTH / 2, HEIGHT / 2), shape[0], children, anchor=anchor_of(shape))


def arrow(name, x, side):
    return art_button(name, kit.ORB["blue"], (x, 270), (58, 62), [
        image("", kit.ARROW, (29, 29), flipX=side == "left"),
    ], dock=side)


def build(out):
    screen(out, "Battle", [
        panel("Panel_Beyond", fill=palette.BACKDROP),
        image("C_Image_Background", "Battle_Background1.jpg", (480, 270), (WIDTH, HEIGHT), [
            stage_button("C_Button_1", PLAIN, "Battle_Btn_2_1.png", [number_plate((36, 74))]),
            stage_button("C_Button_3", TOWER, "Battle_Btn_1_1_0.png", [number_plate((47, 101)), stars(47, 120)]),
            stage_button("C_Button_Boss", BOSS, "Battle_Btn_1_5_0.png", [
                image("Image_Boss", kit.PLATE, (56, 101), (62, 28), [text("", "Boss", font=16, color=palette.GOLD_TEXT, outline=0)],
                      scale=0.9),
                stars(56, 120),
            ]),
        ]),
        image("Image_Ribbon", kit.RIBBON, (170, 36), (328, 64), [
            image("C_Image_Title", "Battle_Img_Title_1.png", (164, 26)),
        ], dock="top-left"),
        arrow("C_Button_Left", 36, "left"),
        arrow("C_Button_Right", 924, "right"),
        close_button((926, 35), "C_Button_Back", dock="top-right"),
    ], pictures=stage_pictures())
