"""The main menu and the resource bar."""

from lib.lettering import lettering
from lib.ui import *
from screens.camp import camp

BLUE, VIOLET, TEAL, CRIMSON, AMBER = "#2f9be8", "#7a3ce0", "#17b0a6", "#c8382e", "#e8862a"

TILES = [("Hero", "Heroes", "i-heroes"), ("Solider", "Soldiers", "i-soldiers"), ("Equip", "Smithy", "i-smithy"),
         ("Draw", "Summon", "i-summon"), ("Shop", "Shop", "i-shop"), ("Bag", "Bag", "i-bag")]
HINTED = {"Hero", "Solider", "Checkins", "Mission"}
# What the notice of a new feature shows.
FEATURES = {"Summon": ("Summon", "i-summon", VIOLET), "Smithy": ("Smithy", "i-smithy", AMBER), "Shop": ("Shop", "i-shop", TEAL),
            "Reward": ("Bounty", "i-bounty", CRIMSON), "Forever": ("Endless", "i-endless", VIOLET)}


def hint(name, at):
    return red_dot("C_Image_Hint", at) if name in HINTED else None


def medal(name, caption, part, color, at, dock, children=(), size=1, **more):
    """A round button at the side."""
    drawing = use("medal", scale=0.86, color=color) + use(part, 0, -3, 0.5)
    side = 76 * size
    return art_button(f"C_Button_{name}", Picture.centred(drawing, side, scale=size), at, children=[
        children,
        text("Label_Caption", caption, (side / 2, side - 6), 16 if size == 1 else 14, outline=2.5),
        hint(name, (62, 15)),
    ], dock=dock, **more)


def tile(index, name, caption, part):
    """The row spreads out over a wider window."""
    drawing = use("camp-tile") + use(part, 0, -14, 0.64)
    return art_button(f"C_Button_{name}", Picture(drawing, 96, 96, (48, 50)), (62 + 108 * index, 488), children=[
        text("Label_Caption", caption, (48, 76), 17),
        hint(name, (84, 26)),
    ], dock=(0.06 + 0.11 * index, 0))


def header():
    frame = Picture.centred(use("medal", color="#3a9be8"), 84)
    badge = Picture(stretched("button", 4, 4, 52, 14, palette.BUTTONS["gold"]), 60, 30)
    return [
        image("C_Image_Name", kit.PLATE, (164, 42), (196, 58), [
            text("C_Label_Name", "", (32, 18), 19, size=(152, 24), anchor="left"),
            text("Label_Profile", "Profile ›", (182, 40), 14, "#e8c890", 0, anchor="right"),
        ], dock="top-left"),
        art_button("C_Button_PlayerInfo", frame, (48, 46), children=[
            image("C_Image_Hero", "Hero_Img_Avatar_1.png", (42, 40), (54, 54)),
            image("Image_Rim", Picture.centred('<circle r="33.5" fill="none" stroke="url(#gold)" stroke-width="7"/>'
                                               '<g fill="none" class="u"><circle r="30"/><circle r="37"/></g>', 84), (42, 42)),
            image("Image_Level", kit.ORB["blue"], (68, 69), scale=0.74),
            digits("C_AtlasLabel_Level", 1, (68, 68), 16),
            image("Image_VipBadge", badge, (122, 52), children=[
                text("Label_Vip", "VIP", (21, 12), 13, outline=1.5),
                digits("C_AtlasLabel_VIP", 0, (44, 12), 13, outline=1.5),
            ]),
        ], dock="top-left"),
        image("C_Image_Vip", badge, (300, 30), dock="top-left", visible=False),
    ]


def side_buttons():
    wheel = [image("Image_191", Picture.centred(use("camp-wheel"), 48, scale=0.5), (38, 37)),
             image("Image_Pointer", Picture.centred(use("camp-wheel-pointer"), 56, scale=0.5), (38, 37))]
    light = image("C_Image_Light1", kit.RAYS, (38, 38), scale=0.56, z=-1)
    return [
        medal("Checkins", "Sign-in", "i-signin", BLUE, (46, 136), "top-left"),
        medal("Activity", "Wheel", "camp-wheel", VIOLET, (46, 220), "top-left", wheel),
        medal("Skin", "Code", "i-code", TEAL, (46, 304), "top-left"),
        medal("MoreGame", "More", "camp-games", AMBER, (46, 388), "top-left", visible=False),
        medal("Mission", "Tasks", "i-tasks", BLUE, (920, 100), "top-right"),
        medal("Reward", "Bounty", "i-bounty", CRIMSON, (920, 184), "top-right"),
        medal("Forever", "Endless", "i-endless", VIOLET, (920, 268), "top-right"),
        medal("NewPlayer", "Starter", "camp-gift", CRIMSON, (920, 352), "top-right", light, visible=False),
        medal("Vit", "Feast", "item-vitality", TEAL, (838, 86), "top-right", size=0.76),
        medal("Gold", "Gold", "item-gold", VIOLET, (770, 86), "top-right", size=0.76),
        medal("Recharge", "Top up", "i-coin", AMBER, (702, 86), "top-right", size=0.76, visible=False),
    ]


def shelf():
    plank = Picture('<path d="M0 10H960V56H0Z" fill="url(#wood)"/><path d="M0 10H960V56H0Z" fill="url(#grain)"/>'
                    '<rect x="-5" y="2" width="970" height="10" fill="url(#gold)" class="u"/>', 960, 56)
    battle = "".join([stretched("frame", -116, -39, 232, 78), stretched("button", -110, -34, 220, 63, palette.BUTTONS["orange"]),
                      use("i-swords", -68, -3, 0.56), lettering("Battle", 34, -1, 44, outline=3.5),
                      lettering("Battle", 34, -4, 44, outline=3.5)])
    return [
        image("Image_Shelf", plank, (480, 540), (964, 56), anchor="bottom", dock="bottom", stretch="x"),
        [tile(index, *entry) for index, entry in enumerate(TILES)],
        image("Image_BattleGlow", kit.GLOW, (818, 478), (340, 168), dock="bottom-right", opacity=200),
        art_button("C_Button_Battle", Picture.centred(battle, 268, 116), (818, 481), dock="bottom-right"),
    ]


def feature_picture(caption, part, color):
    return Picture.centred(use("medal", 0, -4, 2, color) + use(part, 0, -10, 1.15) + lettering(caption, 0, 78, 34, outline=4), 200, 210)


def notice():
    return backdrop("C_Panel_New", visible=False, children=[
        panel("Panel_Prize", (480, 280), (200, 210), [
            image("C_Image_Light2", kit.RAYS, (100, 100), scale=2.2),
            image("Image_Halo", kit.GLOW, (100, 100), scale=3.2),
            image("C_Image_Icon", "Main_Btn_Shop.png", (100, 105)),
        ]),
        ribbon("Something new!", (480, 124), "Image_Banner"),
        text("Label_Continue", "Tap to continue", (480, 430), 22, palette.GOLD_TEXT),
    ])


def counter(name, emblem, x, figures):
    """The whole plate is the button that offers more."""
    return art_button(name, kit.PLATE, (x, 25), (146, 34), [
        image("Image_Emblem", emblem, (6, 17)),
        figures,
        image("Image_Plus", kit.PLUS, (138, 17), scale=0.9),
    ], dock="top-right")


def build(out):
    scene, life = camp()
    screen(out, "Main", [scene, header(), side_buttons(), shelf(), notice()], actions={
        "Camp": life,
        "Animation1": action(track("Panel_Prize", "scale", (0, 0), (0.15, 0, "back"), (0.6, 1)),
                             track("Image_Banner", "scale", (0, 0, "back"), (0.3, 1)),
                             track("Label_Continue", "opacity", (0, 0), (0.7, 0), (0.9, 255))),
    }, pictures={f"Main_Btn_{name}.png": feature_picture(*look) for name, look in FEATURES.items()})

    screen(out, "ResourceMod", [
        counter("C_Button_BuyGold", kit.COIN, 626, digits("C_AtlasLabel_Gold", 0, (73, 17), 19, palette.GOLD_TEXT, size=(90, 24))),
        counter("C_Button_BuyVit", kit.HEART, 804, [
            digits("C_AtlasLabel_Food1", 0, (72, 17), 19, size=(46, 24), anchor="right"),
            digits("AtlasLabel_Slash", "/", (77, 17), 17, "#e8c890"),
            digits("C_AtlasLabel_Food2", 0, (82, 18), 16, "#e8c890", size=(38, 22), anchor="left"),
        ]),
        digits("C_AtlasLabel_Diamond", 0, (480, 25), 19, dock="top-right", visible=False),
    ], touch=False)
