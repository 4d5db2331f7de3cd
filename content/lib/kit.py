"""The pictures that every screen shares, as the frames of "Kit.plist".

Each constant is a Skin, which a widget takes as its picture. The code knows a skin by its frame's name.
"""

from dataclasses import dataclass

from builder import Picture
from lib import palette
from lib.svg import stretched, use

SHEET = "Kit.plist"
FRAMES = {}


@dataclass(frozen=True)
class Skin:
    """A named picture; with `insets` (left, top, right, bottom) it is a nine-slice."""

    name: str
    picture: Picture
    insets: tuple = None


def _add(name, picture, insets=None):
    FRAMES[f"Kit_{name}.png"] = picture
    return Skin(f"Kit_{name}.png", picture, insets)


def _slice(name, part, size, margins, insets, color=None):
    """`margins` leave room for the ink and the shadow, so a widget's size is its outer size."""
    left, top, right, bottom = margins
    body = stretched(part, left, top, size[0] - left - right, size[1] - top - bottom, color)
    return _add(name, Picture(body, *size), insets)


def _fixed(name, body, width, height=None):
    return _add(name, Picture.centred(body, width, height))


def _panel(name, edge, part="panel"):
    return _slice(name, part, (72, 120), (5, 5, 5, 8), (17, 17, 17, 20), edge)


def _well(name, color):
    return _slice(name, "well", (28, 28), (0, 0, 0, 2), (10, 10, 10, 12), color)


def _button(name, color, part="button"):
    return _slice(name, part, (64, 56), (4, 4, 4, 12), (21, 18, 18, 24), color)


# Nest them: frame, panel, well.
FRAME = _slice("Frame", "frame", (420, 300), (16, 16, 16, 22), (42, 42, 42, 48))
PAPER = _panel("Paper", "#d9a860")
PAPER_SELECTED = _panel("Paper_Selected", "#ffd45a", "card")
PAPER_DIM = _panel("Paper_Dim", "#c4b094", "card")
NIGHT = _panel("Night", "#2a3484", "night")
WELL_DARK = _well("Well_Dark", "#3f221b")
WELL_PAPER = _well("Well_Paper", "#ecd09c")
WELL_WHITE = _well("Well_White", "#ffffff")  # for tinting
PLATE = _slice("Plate", "plate", (48, 36), (3, 3, 3, 3), (17, 14, 17, 14))
FIELD = _slice("Field", "field", (32, 32), (2, 2, 2, 2), (12, 12, 12, 12))
HIGHLIGHT = _slice("Highlight", "highlight", (56, 56), (7, 7, 7, 7), (22, 22, 22, 22))

BUTTON = {name: _button(f"Button_{name.title()}", color) for name, color in palette.BUTTONS.items()}
BUTTON_PRESSED = {name: _button(f"Button_{name.title()}_Pressed", color, "button-pressed")
                  for name, color in palette.BUTTONS.items()}

TRACK = _slice("Track", "track", (32, 24), (3, 3, 3, 4), (10, 7, 10, 8))
FILL = {name: _slice(f"Fill_{name.title()}", "fill", (24, 16), (0, 0, 0, 0), (6, 4, 6, 4), color)
        for name, color in palette.BARS.items()}
GROOVE = _slice("Groove", "well", (24, 16), (0, 0, 0, 0), (6, 4, 6, 4), "#4d3038")

RIBBON = _add("Ribbon", Picture(use("ribbon"), 328, 64, (164, 31)), (90, 0, 90, 0))
CLOSE = _add("Close", Picture(use("close", scale=1.3), 58, 62, (29, 29)))
PLUS = _fixed("Plus", use("plus", y=-1), 38)
DOT = _fixed("Dot", use("dot"), 20)
STAR = _fixed("Star", use("star", scale=1.5, color=palette.GOLD), 48)
STAR_EMPTY = _fixed("Star_Empty", use("star", scale=1.5, color="#8c7868"), 48)
TICK = _fixed("Tick", use("tick"), 44)
BOX = _fixed("Box", stretched("field", -14, -14, 28, 28), 34)
ARROW = _fixed("Arrow", use("i-go"), 42)
ORB = {name: _add(f"Orb_{name.title()}", Picture(use("orb", color=color), 44, 47, (22, 22)))
       for name, color in palette.BUTTONS.items()}
MEDAL = _add("Medal", Picture(use("medal", color=palette.BUTTONS["blue"]), 80, 84, (40, 40)))
GLOW = _fixed("Glow", '<circle r="48" fill="url(#glow)"/>', 96)
RAYS = _fixed("Rays", use("rays", scale=1.2), 240)
SPARK = _fixed("Spark", f'<g fill="#fff">{use("spark", scale=1.5)}</g>', 32)
PEDESTAL = _add("Pedestal", Picture(use("pedestal"), 182, 66, (91, 25)))

COIN = _fixed("Coin", use("i-coin", scale=0.6), 42)
HEART = _fixed("Heart", use("i-heart", scale=0.56), 42)
LOCK = _fixed("Lock", use("i-lock", scale=0.5), 42)
SWORDS = _fixed("Swords", use("i-swords", scale=0.45), 48)


def slot(color):
    """The square that an item, a portrait or a skill lies on; its picture takes the inner 56 points."""
    return Picture(use("slot", color=color) + use("slot-rim", color=color), 68, 74, (34, 37))
