"""The title screen of a player without an account.

The game scales it to cover the window, so only its middle 720 by 410 points are sure to be seen.
"""

from characters.portraits import BOSSES, HEROES, MONSTERS, SOLDIERS, figure
from effects import logo
from lib.lettering import text_width
from lib.ui import *
from screens.loading import roadway, valley, wayside

LOOP = 2.4  # seconds
LEAVE = 0.5

# Puppet, the place of its feet, and its scale; from the back to the front.
ALLIES = [(HEROES[2], 166, 392, 1.05), (HEROES[3], 66, 434, 1.1), (HEROES[1], 250, 436, 1.2), (SOLDIERS[1], 152, 470, 1.1)]
FOES = [(BOSSES[1], 812, 408, 1), (MONSTERS[3], 892, 462, 1.1), (MONSTERS[1], 696, 436, 1.25), (MONSTERS[2], 774, 468, 1.1)]


def title():
    widths = [text_width(letter, logo.SIZE) + logo.TRACKING for letter in logo.TITLE]
    places = [sum(widths[:index]) + (width - sum(widths)) / 2 for index, width in enumerate(widths)]
    letters = "".join(f'<g transform="translate({x:.1f} 62)">{draw(letter).body}</g>'
                      for draw in (logo.letter_edge, logo.letter_face) for letter, x in zip(logo.TITLE, places))
    swords = "".join(use("hero-sword", side * 26, -58, 1.15, rotate=side * 66) for side in (-1, 1))
    crest = f'<g class="o">{swords}{use("hero-shield", 0, -84, 1.5)}</g>'
    return Picture.centred(f'<g transform="rotate(-3)translate(0 30)">{crest}{letters}</g>', 400, 190, scale=0.68)


def standing(name, puppet, x, y, scale):
    art = Picture.centred(figure(puppet), 640, scale=scale).trimmed()
    return image(name, art, (x, y), anchor=(art.origin[0] / art.width, 1 - art.origin[1] / art.height))


def breathe(name, lag):
    return track(name, "scaleY", (0, 1), (lag, 1, "inOut"), (lag + 0.8, 1.03, "inOut"), (lag + 1.6, 1), (LOOP, 1))


def build(out):
    allies = [standing(f"Image_Ally{index}", *entry) for index, entry in enumerate(ALLIES)]
    foes = [standing(f"Image_Foe{index}", *entry) for index, entry in enumerate(FOES)]
    screen(out, "Login", [
        panel("Panel_Scene", (480, 270), SCREEN, [
            image("Image_Valley", valley(), (480, 270)),
            [image("", tile, (x, top), anchor="top-left") for tile, top in ((wayside(), 250), (roadway(), 362)) for x in (0, 480)],
            foes,
            allies,
            image("Image_Logo", title(), (480, 164)),
            text("Label_Motto", "Raise an army. Take back the valley.", (480, 268), 19, outline=2.5),
            button("C_Button_Start", "Play as Guest", (480, 350), (272, 74), "orange", 28),
            button("C_Button_WX", "", (480, 420), (272, 60), "green", children=[
                icon("i-chat", (40, 26), 34),
                text("Label_Title", "Log in with WeChat", (154, 26), 20),
            ]),
            text("Label_Help", "Logging in brings back your saved game", (480, 460), 14, outline=2),
            button("C_Button_Super", "Tester", (780, 100), (110, 48), "purple", 18),
        ]),
    ], actions={
        "Animation0": action(
            track("Image_Logo", "y", (0, 0, "inOut"), (LOOP / 2, 5, "inOut"), (LOOP, 0)),
            track("C_Button_Start", "scale", (0, 1, "inOut"), (LOOP / 2, 1.04, "inOut"), (LOOP, 1)),
            *(breathe(each.name, 0.05 + 0.1 * index) for index, each in enumerate(allies + foes)), loop=True),
        "Animation1": action(
            *(track(each.name, "x", (0, 0, "in"), (LEAVE, 150)) for each in allies + foes),
            track("Image_Logo", "y", (0, 0, "in"), (LEAVE, 120)),
            track("Panel_Scene", "opacity", (0, 255), (LEAVE / 2, 255), (LEAVE, 0))),
    })
