"""What the hero, equipment and soldier screens have in common. Each is three columns in one frame."""

from builder import Picture
from lib import kit, palette
from lib.svg import stretched, use

from .parts import gauge, icon, service_line, window
from .widgets import Widget, bar, button, digits, image, note, panel, scroll, slider, text

COLUMN_TOP, COLUMN_HEIGHT = 100, 402
ENTRY = (204, 132)
STAR_SLOT = "#a08868"
STAR_SLOT_AT_NIGHT = "#4a4c88"
MONEY = "¥"

ENERGY, MANA = use("i-bolt", scale=1.4), use("i-drop", scale=1.4)
GAIN_MARK = '<path d="M30-8 54 24H40V48H20V24H6Z" fill="#6cd838" class="o" style="stroke-width:7"/>'
PUZZLE_PIECE = '<use href="#item-piece" fill="#b45cf0" class="o" style="stroke-width:9"/>'
# By equipment slot.
ABILITIES = [("Physical_Restore", "Energy gain", use("i-bolt", -8, scale=1.4) + GAIN_MARK),
             ("Magic_Restore", "Mana gain", use("i-drop", -8, scale=1.4) + GAIN_MARK),
             ("Physical", "Energy", ENERGY), ("Magic", "Mana", MANA)]


def frame(name, title):
    return [window(name, title, (932, 488), at=(480, 294), close=None, paper=False), service_line((480, 518))]


def column(name, art, left, width, children=(), height=COLUMN_HEIGHT, top=COLUMN_TOP, **more):
    return image(name, art, (left, top), (width, height), children, anchor="top-left", **more)


def sign(body, at, size, name="", **more):
    """A small drawing of about 100 units."""
    return image(name, Picture.centred(body, size * 1.15, scale=size / 100), at, **more)


def stage(name, size, sky, scenery):
    """A gilt-edged picture: `scenery` before a glow in the three colours of `sky`, from the middle outwards."""
    width, height = size
    inside = f'x="5" y="5" width="{width - 10}" height="{height - 13}" rx="9"'
    stops = "".join(f'<stop offset="{offset}" stop-color="{color}"/>' for offset, color in zip((0, 0.55, 1), sky))
    return Picture(f'<radialGradient id="{name}-sky" r=".7">{stops}</radialGradient>'
                   f'<clipPath id="{name}-clip"><rect {inside}/></clipPath>'
                   f'{stretched("night", 5, 5, width - 10, height - 13)}'
                   f'<g clip-path="url(#{name}-clip)"><rect {inside} fill="url(#{name}-sky)"/>'
                   f'<g opacity=".6">{use("rays", width / 2, height * 0.46, 2.6)}</g>{scenery}</g>'
                   f'<rect {inside} fill="none" stroke="{palette.GOLD}" stroke-width="2.5"/>', width, height)


def pedestal(at, **more):
    return image("Image_Pedestal", Picture(use("pedestal") + '<use href="#halo" transform="translate(0 -1)scale(.92 .72)"/>',
                                           182, 96, (91, 55)), at, anchor=(0.5, 41 / 96), **more)


def star_row(pitch, color, half=False):
    stars = (use("star", pitch * (index + 0.5), pitch / 2, pitch / 32, color) for index in range(5))
    if not half:
        return Picture("".join(stars), 5 * pitch, pitch)
    halves = "".join(f'<rect x="{pitch * index}" width="{pitch / 2}" height="{pitch}"/>' for index in range(5))
    return Picture(f'<clipPath id="half-stars">{halves}</clipPath><g clip-path="url(#half-stars)">{"".join(stars)}</g>',
                   5 * pitch, pitch)


def star_bar(name, at, pitch, slot=STAR_SLOT, halves=None, holder="", **more):
    """Five stars, of which the bar `name` lights one for every 20 percent. The bar `halves` lights left halves."""
    return image(holder, star_row(pitch, slot), at, children=[
        Widget("bar", halves, image=star_row(pitch, palette.GOLD, half=True), percent=0) if halves else None,
        Widget("bar", name, image=star_row(pitch, palette.GOLD), percent=20),
    ], **more)


def figure(name, at, font=18, color=palette.BROWN, value=0, **more):
    """A number on paper."""
    return digits(name, value, at, font, color, outline=0, **more)


def fraction(owned, needed, at, font=16):
    x, y = at
    return [digits(owned, 0, (x - 4, y), font, anchor="right"), digits("", "/", at, font),
            digits(needed, 0, (x + 4, y), font, anchor="left")]


def progress(name, owned, needed, at, size, color, font=16):
    """A slider in its track that says how many there are of those needed."""
    return gauge(name, at, size, color, fraction(owned, needed, (size[0] / 2, size[1] / 2), font), kind=slider)


def arrow(at, scale=0.6):
    return image("", Picture.centred(use("i-go", scale=scale), 44 * scale), at, color="#8ce060")


def stat_row(art, caption, at, width, children=(), height=29):
    return image("", kit.WELL_PAPER, at, (width, height), [
        sign(art, (18, 14), 22), note("", caption, (36, 15), anchor="left") if caption else None, children,
    ], anchor="top")


def price_tag(name, at, amount, money=False, **more):
    """A price in gold or in money, for a button's face."""
    shade = Picture(f'<rect width="88" height="28" rx="8" fill="{palette.INK}" opacity=".55"/>', 88, 28)
    if money:
        price = [text("", MONEY, (34, 15), 18, palette.GOLD_TEXT, 1), digits(amount, 0, (41, 14), 18, palette.GOLD_TEXT, 1, anchor="left")]
    else:
        price = [image("", kit.COIN, (16, 14), (24, 24)), digits(amount, 0, (56, 14), 18, palette.GOLD_TEXT, 1, size=(54, 22))]
    return image(name, shade, at, children=price, **more)


def priced_button(name, title, at, size, color, tags, font=24, children=(), **more):
    """`tags` are made by calling it with their place."""
    width, height = size
    middle = height / 2 - 4
    return button(name, "", at, size, color, children=[
        text("", title, ((width - 94) / 2, middle + 1), font), tags((width - 58, middle)), children,
    ], **more)


def ability_rows():
    """A hero card's four figures: a row for energy and one for mana, each with its most and its gain, and a word
    for every figure. 15 points: the least that reads at the smallest window."""
    kinds = [("Physical", "Energy", ENERGY), ("Magic", "Mana", MANA)]
    return [[sign(art, (11, middle), 14), note("", word, (20, middle + 1), 14, palette.SOFT_BROWN, anchor="left"),
             figure(f"C_AtlasLabel_{name}", (96, middle), 15, size=(30, 18), anchor="right"),
             note("", "gain", (106, middle + 1), 14, palette.SOFT_BROWN, anchor="left"),
             figure(f"C_AtlasLabel_{name}_Restore", (178, middle), 15, size=(36, 18), anchor="right")]
            for (name, word, art), middle in zip(kinds, (12, 34))]


def hero_list(lock=False):
    """The list with its hidden model entry. With `lock`, an entry can also show a hero who is not owned."""
    width, height = ENTRY
    card = ((width / 2 - 3, height / 2), (width - 14, height - 4))
    locked = panel("C_Image_Open", None, ENTRY, [
        image("", kit.LOCK, (46, 44), (34, 34)),
        progress("C_Slider_Puzzle", "C_AtlasLabel_Count", "C_AtlasLabel_Total", (108, height - 24), (144, 20), "purple", 13),
        sign(PUZZLE_PIECE, (24, height - 25), 20),
    ], visible=False)
    entry = panel("C_Image_Role", (0, height / 2), ENTRY, [
        image("Image_Card", kit.PAPER, *card),
        image("Image_Frame", kit.slot(palette.RARITIES[2]), (46, 44), scale=0.92, children=[
            image("C_Image_Icon", "Hero_Img_Avatar_1.png", (34, 37), (56, 56))]),
        image("C_Image_Name", "Hero_Txt_Name_1.png", (82, 25), anchor="left"),
        note("", "Level", (83, 45), 15, palette.SOFT_BROWN, anchor="left"),
        figure("C_AtlasLabel_Level", (124, 44), 15, palette.SOFT_BROWN, anchor="left"),
        star_bar("C_ProgressBar_Star", (82, 64), 20, anchor="left"),
        image("C_Image_Ability", kit.WELL_PAPER, (width / 2 - 3, 101), (184, 46), ability_rows()),
        locked if lock else None,
    ], anchor="left", visible=False)

    tab = (f'd="M9 18q0-11 11-11H178q11 0 11 11V{height / 2 - 13:g}l10 12-10 12V{height - 21}q0 11-11 11H20q-11 0-11-11Z" '
           'stroke-linejoin="round" fill="#ffd45a"')
    chosen = Picture(f'<path {tab} stroke="{palette.INK}" stroke-width="9"/><path {tab} stroke="#fffbe0" stroke-width="3.5"/>',
                     *ENTRY)
    return column("Image_List", kit.WELL_DARK, 48, width + 4, [
        scroll("C_ScrollView_HeroList", None, (width, COLUMN_HEIGHT - 6), [
            text("Label_More", "Every hero you recruit has equipment of their own.", (width / 2, 320), 15, "#c89868", 0,
                 size=(160, 60), visible=False),
            image("C_Image_Select", chosen, (0, height / 2), anchor="left"),
            entry,
            icon("i-swords", (155, 26), 28, "C_Image_Fight", anchor="left", z=1),
        ]),
    ])
