"""Groups of widgets that many screens have."""

from builder import Picture
from lib import kit, palette
from lib.lettering import text_width
from lib.svg import use

from .widgets import art_button, bar, digits, image, panel, text

SLOT_SIZE = (68, 74)
MONEY = "¥"


def backdrop(name="Panel_Backdrop", opacity=184, **more):
    """Dims the whole window and swallows its touches."""
    return panel(name, fill=palette.BACKDROP, fillOpacity=opacity, touch=True, **more)


def ribbon(title, at, name="Image_Title", children=(), width=None):
    width = width or max(328, round(text_width(title, 32)) + 150)
    return image(name, kit.RIBBON, at, (width, 64), [text("Label_Title", title, (width / 2, 26), 32, outline=3.5), children])


def close_button(at, name="C_Button_Close", **more):
    return art_button(name, kit.CLOSE, at, **more)


def window(name, title, size, children=(), at=(480, 282), close="C_Button_Close", paper=True, **more):
    """A wooden frame with a ribbon and a close button. Its contents keep 44 points from the sides and the
    bottom and 62 from the top; with `paper` they lie on one sheet."""
    width, height = size
    sheet = image("Image_Paper", kit.PAPER, (width / 2, height / 2 + 3), (width - 60, height - 78))
    return image(name, kit.FRAME, at, size, [
        sheet if paper else None,
        children,
        ribbon(title, (width / 2, 14)) if title is not None else None,
        close_button((width - 24, 24), close) if close else None,
    ], touch=True, **more)


def icon(part, at=None, size=40, name="", **more):
    """One of the icons in content/art, which are about 100 units square."""
    return image(name, Picture.centred(use(part), size * 1.1, scale=size / 100), at, **more)


def item_slot(name, at=None, icon_name="C_Image_Icon", count_name="C_AtlasLabel_Num", children=(), **more):
    """An item on its frame, with its count at the bottom right unless `count_name` is None."""
    return image(name, "Equip_Img_Under1.png", at, SLOT_SIZE, [
        image(icon_name, "Image_Item_1.png", (34, 37), (56, 56), fit="contain"),
        digits(count_name, 1, (64, 58), 16, anchor="right") if count_name else None,
        children,
    ], **more)


def item_name(at, **more):
    """The three pictures of an item's name, which the code puts in a row from `at` rightwards."""
    return [image(f"C_Image_Name{piece}", "Name_Txt_1.png", at, anchor="left", **more) for piece in (1, 2, 3)]


def price_tag(name, at, amount, money=False, width=88, value=0, **more):
    """A price in gold or in money, for a button's face. `amount` names its digits."""
    shade = Picture(f'<rect width="{width}" height="28" rx="8" fill="{palette.INK}" opacity=".55"/>', width, 28)
    currency = text("", MONEY, (18, 15), 18, palette.GOLD_TEXT, 1) if money else image("", kit.COIN, (16, 14), (24, 24))
    price = digits(amount, value, (width / 2 + 12, 14), 18, palette.GOLD_TEXT, 1, size=(width - 34, 22))
    return image(name, shade, at, children=[currency, price], **more)


def gauge(name, at, size=(200, 24), color="green", children=(), kind=bar, track_name="Image_Track", **more):
    """A bar, or with `kind=slider` a slider, in its track. `children` lie over it."""
    width, height = size
    fill = kind(name, (width / 2, height / 2 - 0.5), (width - 6, height - 7), color, percent=50)
    return image(track_name, kit.TRACK, at, size, [fill, children], **more)


def red_dot(name, at, visible=False, **more):
    return image(name, kit.DOT, at, visible=visible, **more)


def service_line(at=(480, 528), name="C_Label_ClientNum", **more):
    """Where a purchase panel shows the service telephone."""
    return text(name, "", at, 13, outline=1.5, **more)
