"""The shop: Fenn's stall, its six offers, and the dialogs that confirm a purchase and a restock."""

from builder import table
from characters.portraits import HEROES, figure
from lib.lettering import lettering
from lib.ui import *

SHOPKEEPER = 8
BUY_OUT_CHARGE = "3002"
STALL = (222, 338)
CARD = (200, 164)
DIALOG = (500, 350)


def awning(width, stripes):
    step = width / stripes
    cloth = "".join(f'<path d="M{index * step:g} 0h{step:g}v34a{step / 2:g} 15 0 0 1 {-step:g} 0Z" '
                    f'fill="{"#fff4d6" if index % 2 else "#e5443a"}"/>' for index in range(stripes))
    return (f'<path d="M0 0H{width}V58H0Z" class="s"/><g class="u">{cloth}</g>'
            f'<path d="M0 0H{width}V12H0Z" class="s"/><path d="M0 28H{width}V33H0Z" class="w"/>')


def shelf(y, *wares):
    plank = f'<path d="M-4 {y}H230v8H-4Z" fill="#b87038" class="u"/>'
    return "".join(use(part, x, y - 16, 0.36, color) for part, x, color in wares) + plank


def stall():
    width, height = STALL
    scene = "".join([
        f'<rect width="{width}" height="{height}" fill="url(#stall-wall)"/><rect width="{width}" height="{height}" fill="url(#grain)"/>',
        shelf(112, ("item-flask", 24, None), ("item-vial", 56, None), ("gear-book2", 198, None)),
        shelf(180, ("item-gem", 22, "#6cd0ff"), ("item-cask", 200, None)),
        use("market-lantern", 164, 36, 0.5),
        '<circle cx="111" cy="190" r="110" fill="url(#glow)" opacity=".45"/>',
        f'<g transform="translate(108 290)scale(1.3)">{figure(HEROES[SHOPKEEPER], shadow=False)}</g>',
        '<g class="u"><path d="M-4 268H230V344H-4Z" fill="url(#wood)"/><path d="M-4 268H230V344H-4Z" fill="url(#grain)"/>'
        '<path d="M-4 256H230v14H-4Z" fill="#e0a060"/></g>',
        use("item-gold", 30, 242, 0.46), use("item-silk", 194, 243, 0.42, "#ff7a48"),
        awning(width, 7),
    ])
    edge = f'x="2" y="2" width="{width - 4}" height="{height - 4}" rx="11"'
    return Picture(f'<clipPath id="stall"><rect {edge}/></clipPath><g clip-path="url(#stall)">{scene}</g>'
                   f'<rect {edge} fill="none" class="u" style="stroke-width:4"/>', *STALL)


def sold_out():
    width, height = CARD
    stamp = (f'<rect x="-76" y="-21" width="152" height="42" rx="8" fill="{palette.LOSS}" class="u"/>'
             '<rect x="-71" y="-16" width="142" height="32" rx="5" fill="none" stroke="#fff4d6" stroke-width="1.5"/>'
             + lettering("SOLD OUT", 0, 0, 24))
    return Picture(f'<rect x="2" y="2" width="{width - 4}" height="{height - 7}" rx="12" fill="{palette.INK}" opacity=".55"/>'
                   f'<g transform="translate({width / 2} {height / 2})rotate(-10)">{stamp}</g>', *CARD)


def offer(slot):
    row, column = divmod(slot - 1, 3)
    return image(f"C_Image_Bg{slot}", kit.PAPER, (356 + column * 206, 135 + row * 170), CARD, [
        image("Image_Well", kit.WELL_PAPER, (100, 25), (180, 30)),
        item_name((18, 25), scale=0.85),
        item_slot("C_Image_Type", (100, 80), "C_Image_Item"),
        image("Image_Price", kit.PLATE, (100, 133), (136, 34), [
            image("Image_Coin", kit.COIN, (16, 17), scale=0.85),
            digits("C_AtlasLabel_Price", 0, (78, 17), 20, palette.GOLD_TEXT),
        ]),
        image("C_Image_SoudOut", sold_out(), visible=False),
    ])


def countdown(at):
    units = ("Hour", "Minute", "Seconds")
    return image("Image_Countdown", kit.PLATE, at, (222, 46), [
        text("Label_Restock", "New stock", (14, 23), 16, anchor="left"),
        [digits(f"C_AtlasLabel_{unit}", "00", (122 + 35 * index, 23), 20, palette.GOLD_TEXT) for index, unit in enumerate(units)],
        [text("Label_Colon", ":", (x, 21), 18, palette.GOLD_TEXT) for x in (139.5, 174.5)],
    ])


def buy_out(name, title, **more):
    price = next(row["Price"] for row in table("Charge2") if row["ID"] == BUY_OUT_CHARGE)
    return button(name, "", (756, 421), (220, 56), "gold", children=[
        text("Label_Title", title, (76, 24), 22),
        price_tag("Image_Price", (170, 24), "C_AtlasLabel_RMB", money=True, width=60, value=price, scale=1.1),
    ], **more)


def dialog(name, title, children):
    return window(name, title, DIALOG, children, visible=False)


def build(out):
    screen(out, "Store", [
        window("Image_Window", "Shop", (912, 484), [
            image("Image_Stall", stall(), (138, 220), children=[
                image("Image_Sign", kit.PAPER, (111, 304), (196, 54), [
                    note("Label_Sign", "Fine wares! Hardly\nany of them stolen.", (98, 25), 15),
                ]),
            ]),
            [offer(slot) for slot in range(1, 7)],
            countdown((138, 418)),
            text("Label_Help", "Take everything that is left,\nand Fenn restocks at once:", (632, 418), 16, anchor="right"),
            buy_out("C_Button_Reload_A", "Buy All"),
            buy_out("C_Button_Reload_B", "Take All", visible=False),
        ], (480, 294), close=None, paper=False),
        service_line(),
        backdrop("C_Panel_Black", visible=False, children=[
            dialog("C_Panel_BuyItem", "Buy this?", [
                item_slot("C_Image_Type", (106, 138), scale=1.4),
                item_name((172, 92)),
                image("Image_Well", kit.WELL_PAPER, (310, 152), (280, 82)),
                note("C_Label_Desc", "", (310, 151), 17, palette.SOFT_BROWN, size=(260, 72), align="left"),
                image("Image_Price", kit.PLATE, (144, 254), (164, 46), [
                    image("Image_Coin", kit.COIN, (22, 23)),
                    digits("C_AtlasLabel_Price", 0, (96, 23), 24, palette.GOLD_TEXT),
                ]),
                button("C_Button_Buy", "Buy", (350, 257), (190, 62), font=26),
            ]),
            dialog("C_Panel_Reload", "Restock", [
                icon("i-shop", (110, 138), 100),
                note("Label_Question", "Take everything that is left and see six new offers?", (310, 138), 20, size=(270, 90), align="left"),
                button("C_Button_Buy", "Restock", (250, 257), (190, 62), "gold", 26),
            ]),
        ]),
    ], actions={"Animation0": action(pop_in("C_Panel_BuyItem"), pop_in("C_Panel_Reload"))})
