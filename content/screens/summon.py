"""The summon screen: a card for one draw, a card for ten, and the panel that reveals the result."""

from characters.portraits import HEROES, figure
from lib.ui import *

CARD = (420, 390)
SCENE = (404, 232)
RESULT = (620, 282)
SLOTS = 10
SLOT_SCALE = 1.1
CREST = (480, 106)


def scene(name, sky, body):
    """A picture of the summoning ground, with its origin at the middle of the floor."""
    width, height = SCENE
    edge = f'x="{1 - width / 2}" y="{33 - height}" width="{width - 2}" height="{height - 2}" rx="9"'
    sparks = "".join(use("spark", x, y, scale) for x, y, scale in
                     ((-170, -160, 0.7), (-130, -112, 0.4), (-98, -176, 0.5), (112, -170, 0.8), (172, -128, 0.5), (146, -84, 0.35)))
    pines = "".join(use("pine", x, 10, scale, "#20205c") for x, scale in ((-186, 1.3), (-146, 0.8), (150, 0.9), (190, 1.4)))
    return Picture(f'<clipPath id="{name}"><rect {edge}/></clipPath><rect {edge} fill="url(#{sky})"/><g clip-path="url(#{name})">'
                   f'<g opacity=".45">{use("rays", 0, -84, 2.6)}</g><g fill="#fff3c0">{sparks}</g>{pines}'
                   f'<ellipse cy="36" rx="290" ry="48" fill="#282468"/>{body}</g><rect {edge} fill="none" class="u"/>',
                   width, height, (width / 2, height - 32))


def hero(number, x, y, scale, facing=1):
    return f'<g transform="translate({x} {y})scale({scale * facing} {scale})">{figure(HEROES[number])}</g>'


def one_scene():
    return scene("one", "night-sky", use("pedestal", 0, -6) + '<circle cy="-96" r="110" fill="url(#glow)"/>' + use("summon-ball", 0, -10, 0.58))


def ten_scene():
    return scene("ten", "arcane-sky", use("summon-gate", 0, -6, 0.53) + hero(5, -132, 12, 0.8) + hero(4, 134, 12, 0.8, -1)
                 + hero(2, -66, 18, 0.84) + hero(7, 70, 18, 0.84, -1) + hero(10, 0, 26, 0.94))


def card(name, x, picture, title, promise, button_name, color, draws, extra=None, free=False):
    def caption(variant, verb, **more):
        return image(f"C_Image_{variant}", words(f"{verb} ×{draws}", 24), (104, 28), **more)

    # While the day's free draw is left, the button says so in place of its caption and price.
    free_caption = image("C_Image_FreeDraw", words(f"Free ×{draws}", 26), (150, 28), visible=False) if free else None

    return image(name, kit.PAPER, (x, 247), CARD, [
        image("Image_Scene", picture, (210, 124)),
        note("Label_Name", title, (210, 264), 26),
        note("Label_Promise", promise, (210, 292), 16, palette.SOFT_BROWN),
        button(button_name, "", (210, 344), (300, 64), color, children=[
            caption("A", "Buy"),
            caption("B", "Summon", visible=False),
            price_tag("Image_Price", (242, 28), "C_AtlasLabel_RMB", money=True, width=64, scale=1.25),
            free_caption,
        ]),
        extra,
    ])


def slot_place(number):
    row, column = divmod(number - 1, 5)
    return 110 + column * 100, 101 + row * 84


def disc(fill, body=""):
    return Picture.centred(f'<circle r="80" fill="url(#gold)" class="u"/><circle r="72" fill="url(#{fill})" class="u"/>'
                           f'<g opacity=".6">{use("rays", scale=0.72)}</g>{body}', 166)


def result_panel():
    slots = [panel(f"C_Image_Item{number}", slot_place(number), SLOT_SIZE, [item_slot("C_Image_Type")], scale=0)
             for number in range(1, SLOTS + 1)]
    return backdrop("C_Panel_Get", 220, visible=False, children=[
        image("Image_Rays", kit.RAYS, CREST, scale=2.4, color=palette.GOLD),
        image("Image_Crest", disc("night-sky", use("summon-ball", 0, 52, 0.42)), CREST),
        window("Image_84", "Summoned!", RESULT, [
            image("Image_Burst", kit.GLOW, (310, 143), scale=2.2),
            slots,
            text("C_Label_Hint", "Hold an item to read about it", (310, 252), 14),
        ], (480, 339), close=None, scale=0),
        image("C_Image_GetHero", disc("arcane-sky"), CREST, scale=0, children=[
            panel("C_Image_Hero", (83, 136), (1, 1)),
            image("Image_Name", kit.PAPER, (83, 128), (140, 36), [image("C_Image_HeroName", "Hero_Txt_Name_1.png", scale=0.9)]),
            text("Label_New", "New hero!", (8, 30), 20, palette.GOLD_TEXT, 2.5, rotation=-24),
        ]),
        button("C_Button_Get", "", (480, 506), (190, 60), opacity=0, children=[image("Image_88", words("Collect", 24), (95, 26), opacity=0)]),
    ])


def reveal(places, scale):
    """Opens the window and pops a slot up at each of `places`."""
    tracks = [track("Image_84", "scale", (0, 0.6, "back"), (0.25, 1)),
              track("Image_Burst", "opacity", (0, 0), (0.4, 255 if len(places) == 1 else 0))]
    for number, (x, y) in enumerate(places, 1):
        slot, start = f"C_Image_Item{number}", 0.15 + 0.1 * number
        home = slot_place(number)
        tracks += [track(slot, "x", (0, x - home[0])), track(slot, "y", (0, home[1] - y)),
                   track(slot, "scale", (0, 0, "step"), (start, 0, "back"), (start + 0.25, scale))]
    end = 0.35 + 0.1 * len(places)
    return action(*tracks, *(track(name, "opacity", (0, 0), (end, 0), (end + 0.15, 255)) for name in ("C_Button_Get", "Image_88")))


def reveal_hero():
    """The hero fills the screen, then rises to crown the window."""
    drop = CREST[1] - 270
    return action(track("C_Image_GetHero", "scale", (0, 0, "back"), (0.4, 2.1), (1.3, 2.1, "inOut"), (1.65, 1)),
                  track("Image_Rays", "scale", (0, 0, "out"), (0.4, 4), (1.3, 4, "inOut"), (1.65, 2.4)),
                  *(track(name, "y", (0, drop), (1.3, drop, "inOut"), (1.65, 0)) for name in ("C_Image_GetHero", "Image_Rays", "Image_Crest")))


def build(out):
    free = image("Image_Time", kit.PLATE, (210, 30), (222, 38), [image("C_Image_Free", "Summon_Txt_Free_0.png", scale=0.88)])
    screen(out, "Summon", [
        window("Image_Window", "Summon", (912, 484), [
            card("Image_One", 242, one_scene(), "Crystal Call", "An item, or with luck a new hero", "C_Button_Once", "green", 1, free, free=True),
            card("Image_Ten", 670, ten_scene(), "Gate of Heroes", "Ten prizes, with a hero while any is left to find", "C_Button_Tentimes", "gold", 10),
        ], (480, 294), close=None, paper=False),
        service_line((480, 529)),
        result_panel(),
    ], actions={
        "Idle": action(track("Image_Rays", "rotation", (0, 0), (24, 360)), loop=True),
        "AnimationHero": reveal_hero(),
        "Animation1": reveal([(310, 143)], 1.8),
        "Animation10": reveal([slot_place(number) for number in range(1, SLOTS + 1)], SLOT_SCALE),
    })
