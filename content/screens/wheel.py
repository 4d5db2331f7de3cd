"""The lucky wheel, with a wedge for each row of its table, and the dialog that hands over the prize."""

import math

from builder import table
from characters.portraits import HEROES, MONSTERS, figure
from lib.ui import *

SIDE = 410
RIM = 184
PRIZE_RADIUS = 126
BULBS = 24
RARE = "2"
WEDGES = {False: ("#fff4d6", "#7cc4f4"), True: ("#ffb420", "#b878f4")}
HOST = 9
POSTER = (400, 150)


def around(turns, radius, centre=0):
    """Clockwise from the top."""
    return centre + radius * math.sin(turns * math.tau), centre - radius * math.cos(turns * math.tau)


def point(turns, radius):
    return "{:.1f} {:.1f}".format(*around(turns, radius))


def face(prizes):
    count = len(prizes)
    wedges = "".join(f'<path d="M0 0L{point((index - 0.5) / count, RIM - 8)}A{RIM - 8} {RIM - 8} 0 0 1 {point((index + 0.5) / count, RIM - 8)}Z" '
                     f'fill="{WEDGES[prize["Type"] == RARE][index % 2]}"/>' for index, prize in enumerate(prizes))
    sockets = "".join(f'<circle transform="translate({point(index / BULBS, RIM + 3)})" r="5.5" fill="#ffb420" stroke-width="1.5"/>' for index in range(BULBS))
    return Picture.centred(f'<circle cy="4" r="{RIM + 16}" opacity=".3"/><g class="u"><circle r="{RIM + 15}" fill="url(#gold)"/>'
                           f'<circle r="{RIM + 3}" fill="none" stroke="#d8382e" stroke-width="17"/>{wedges}{sockets}</g>'
                           f'<circle r="{RIM - 13}" fill="none" stroke="#4a1238" stroke-opacity=".2" stroke-width="9"/>'
                           '<circle r="76" fill="#4a1238" opacity=".2"/><circle r="68" fill="url(#gold)" class="u"/>', SIDE)


def bulbs(first):
    lit = Picture.centred('<circle r="14" fill="url(#glow)"/><circle r="4.5" fill="#fffdf0"/>', 28)
    return panel(f"Panel_Bulbs{first}", size=(SIDE, SIDE),
                 children=[image("Image_Bulb", lit, around(index / BULBS, RIM + 3, SIDE / 2)) for index in range(first, BULBS, 2)])


def wheel(prizes):
    places = [around(index / len(prizes), PRIZE_RADIUS, SIDE / 2) for index in range(len(prizes))]
    marker = Picture.centred('<circle r="62" fill="url(#glow)"/><circle r="43" fill="#fffbe0" fill-opacity=".7" stroke="#3a1d16" stroke-width="10"/>'
                             '<circle r="43" fill="none" stroke="#6cd838" stroke-width="5.5"/>', 124)
    hub = Picture.centred('<circle cy="3" r="56" fill="#b8401a" class="u"/><circle cy="-2" r="54" fill="#ff6a20" class="u"/>'
                          '<circle cy="-2" r="52" fill="url(#gloss)"/><path d="M-42-18Q-34-42-10-47" class="h"/>', 124)
    return image("Image_Bg1", face(prizes), (240, 247), scale=0.92, children=[
        bulbs(0), bulbs(1),
        image("C_Image_Selected", marker, places[0]),
        [image(f"Image_Item{number}", f"Image_Item_{prize['ItemID']}.png", place, (62, 62), [
            digits("AtlasLabel_Count", f"*{prize['Count']}", (31, 60), 18),
        ]) for number, (prize, place) in enumerate(zip(prizes, places), 1)],
        art_button("C_Button_CJ", hub, children=[text("Label_Spin", "SPIN", (62, 54), 32, outline=3),
                                                 text("Label_Cost", "100 kills", (62, 82), 15, palette.GOLD_TEXT)]),
    ])


def poster():
    width, height = POSTER
    edge = f'x="1" y="1" width="{width - 2}" height="{height - 2}" rx="9"'
    cast = ((HEROES[HOST], 76, 142, 0.88), (MONSTERS[2], 228, 140, 0.9), (MONSTERS[1], 292, 144, 0.95), (MONSTERS[3], 356, 140, 0.9))
    flags = "".join(f'<path d="M{x} {y}l24 1-11 20Z" fill="{color}" class="u" style="stroke-width:1.5"/>' for x, y, color in
                    ((150 + 36 * index, 4 + 8 * math.sin(index / 6 * math.pi), ("#e5443a", "#ffc933", "#5cc430")[index % 3]) for index in range(7)))
    return Picture(f'<clipPath id="poster"><rect {edge}/></clipPath><rect {edge} fill="url(#night-sky)"/><g clip-path="url(#poster)">'
                   f'<g opacity=".5">{use("rays", 80, 90, 2.4)}</g><ellipse cx="200" cy="166" rx="300" ry="44" fill="#282468"/>{flags}'
                   + "".join(f'<g transform="translate({x} {y})scale({scale})">{figure(puppet)}</g>' for puppet, x, y, scale in cast)
                   + f'</g><rect {edge} fill="none" class="u"/>', *POSTER)


def notice():
    return image("Image_Bg2", kit.PAPER, (668, 228), (416, 352), [
        image("Image_Poster", poster(), (208, 83)),
        note("Label_Heading", "Every spin wins!", (208, 184), 26),
        note("Label_Rules", "Each 100 monsters you defeat pay for one spin.", (208, 213), 16, palette.SOFT_BROWN),
        image("Image_Num", kit.PLATE, (208, 262), (330, 54), [
            image("Image_Swords", kit.SWORDS, (34, 27)),
            text("Label_Kills", "Your kills", (68, 27), 20, anchor="left"),
            digits("C_AtlasLabel_82", 0, (310, 27), 28, palette.GOLD_TEXT, anchor="right", size=(130, 32)),
        ]),
        note("C_Label_Time", "", (208, 316), 16, palette.GAIN, size=(370, 36)),
    ])


def marquee():
    """The code runs a line from x 700 to -250. That way is shrunk, so that it begins and ends just out of sight."""
    line = text("C_Label_70", "", (0, 24), 22, palette.GOLD_TEXT, 0, anchor="left")
    way = panel("Image_69", (394, 16), (700, 48), [line], anchor="right", scale=0.68)
    return image("Image_Marquee", kit.PLATE, (668, 425), (414, 32), [panel("Panel_Clip", size=(394, 32), clip=True, children=[way])])


def prize_dialog():
    return backdrop("C_Panel_82", visible=False, children=[
        window("Image_Prize", "You won!", (420, 380), [
            image("Image_Stage", kit.NIGHT, (210, 140), (330, 150)),
            panel("Panel_Rays", (210, 138), (318, 136), [image("Image_Rays", kit.RAYS, scale=1.5)], clip=True),
            image("C_Image_Item", "Image_Item_1.png", (210, 136), (104, 104)),
            digits("C_AtlasLabel_86", 0, (250, 180), 32, palette.GOLD_TEXT, 3, anchor="left"),
            image("Image_Well", kit.WELL_PAPER, (210, 238), (326, 36)),
            item_name((62, 238)),
            button("C_Button_Sure", "Collect", (210, 298), (190, 60), font=24),
        ], close=None),
    ])


def build(out):
    blink = [(0, 255, "step"), (0.5, 0, "step"), (1, 255, "step")]
    screen(out, "Act", [
        window("Image_Window", "Lucky Wheel", (912, 484), [
            image("Image_Stage", kit.NIGHT, (240, 247), (420, 390)),
            notice(),
            marquee(),
            wheel(table("DrawInfo")),
        ], (480, 294), close=None, paper=False),
        prize_dialog(),
    ], actions={
        "Idle": action(track("Panel_Bulbs0", "opacity", *blink),
                       track("Panel_Bulbs1", "opacity", *((time, 255 - value, ease) for time, value, ease in blink)),
                       track("Image_Rays", "rotation", (0, 0), (1, 360 / 14)), loop=True),
        "Stop": action(track("C_Image_Selected", "scale", *((0.15 * beat, 1.2 if beat % 2 else 1, "inOut") for beat in range(7)))),
        "Prize": action(pop_in("Image_Prize"), track("C_Image_Item", "scale", (0, 0), (0.1, 0, "back"), (0.4, 1))),
    })
