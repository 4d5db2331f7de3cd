"""The start-up screen, and the screen on the way into and out of a battle.

The game scales both to cover the window, so only their middle 720 by 410 points are sure to be seen.
"""

import random

from lib.ui import *

LOOP = 4  # seconds

NIGHT = ('<radialGradient id="start-sky" cy=".9" r=".95"><stop stop-color="#ffbe88"/><stop offset=".3" stop-color="#c870b0"/>'
         '<stop offset=".62" stop-color="#4a48b0"/><stop offset="1" stop-color="#201850"/></radialGradient>')
MORNING = ('<linearGradient id="loading-sky" x2="0" y2="1"><stop stop-color="#4a68d0"/><stop offset=".5" stop-color="#c8a0d8"/>'
           '<stop offset=".8" stop-color="#ffcc98"/><stop offset="1" stop-color="#fff0b8"/></linearGradient>'
           '<linearGradient id="loading-lawn" x2="0" y2="1"><stop stop-color="#b8d860"/><stop offset=".4" stop-color="#78bc48"/>'
           '<stop offset="1" stop-color="#2c7848"/></linearGradient>'
           '<linearGradient id="loading-road" x2="0" y2="1"><stop stop-color="#f8e0a8"/><stop offset="1" stop-color="#e0b46c"/>'
           '</linearGradient>')
VIGNETTE = '<rect width="960" height="540" fill="url(#vignette)"/>'


def row(part, color, *places):
    """Each place is (x, y, scale)."""
    return "".join(use(part, x, y, scale, color) for x, y, scale in places)


def stars():
    chance = random.Random(7)
    dots = "".join(f'<circle cx="{chance.uniform(0, 960):.0f}" cy="{chance.uniform(0, 340):.0f}" '
                    f'r="{chance.uniform(0.7, 1.8):.1f}" opacity="{chance.uniform(0.3, 0.9):.1f}"/>' for _ in range(90))
    return f'<g fill="#fff3d0">{dots}</g>'


def night_sky():
    return Picture("".join([
        NIGHT,
        '<rect width="960" height="540" fill="url(#start-sky)"/>',
        stars(),
        f'<g opacity=".22">{use("rays", 480, 500, 7)}</g>',
        f'<g opacity=".35">{row("cloud", "#f0b0d8", (130, 330, 1.1), (850, 300, 0.9))}</g>',
        row("peak", "#7a58b0", (300, 496, 0.6), (680, 502, 0.7)),
        row("peak", "#5c4498", (120, 496, 1.05), (850, 502, 1.2)),
        '<path d="M0 468Q200 446 480 484T960 462V540H0Z" fill="#3c2c74"/>',
        row("pine", "#3c2c74", (236, 474, 0.6), (268, 476, 0.42), (716, 494, 0.6), (752, 490, 0.8)),
        '<path d="M0 496Q240 484 480 514T960 492V540H0Z" fill="#241a4c"/>',
        row("pine", "#241a4c", (30, 516, 2.2), (106, 512, 1.5), (164, 510, 0.95), (820, 524, 1.1), (872, 520, 1.6), (940, 516, 2.3)),
        VIGNETTE,
    ]), *SCREEN)


def valley():
    """The hero's feet are 405 to 450 points down, depending on the window."""
    return Picture("".join([
        MORNING,
        '<rect width="960" height="360" fill="url(#loading-sky)"/>',
        f'<g opacity=".4">{use("rays", 690, 286, 5)}</g>',
        '<circle cx="690" cy="286" r="140" fill="url(#glow)"/><circle cx="690" cy="286" r="36" fill="#fffbe0"/>',
        f'<g opacity=".85">{row("cloud", "#ffdcd0", (90, 200, 0.9), (880, 110, 0.8), (560, 250, 0.45))}</g>',
        row("peak", "#c4a0d0", (380, 345, 0.6), (900, 345, 0.8)),
        row("peak", "#a888cc", (170, 345, 0.95)),
        '<path d="M0 322Q140 300 320 326T640 326T960 312V380H0Z" fill="#b0c090"/>',
        use("mill", 790, 322, 0.6),
        row("pine", "#84a488", (60, 326, 0.6), (90, 322, 0.8), (120, 324, 0.5), (586, 342, 0.5), (612, 340, 0.65), (910, 326, 0.7)),
        '<path d="M0 346Q240 338 480 346T960 344V540H0Z" fill="url(#loading-lawn)"/>',
        '<rect x="-5" y="382" width="970" height="86" fill="url(#loading-road)" stroke="#6cb03c" stroke-width="3"/>',
        VIGNETTE,
    ]), *SCREEN)


def wayside():
    return Picture("".join([
        use("tree", 70, 124, 0.72, "#5cb050"),
        row("bush", "#68b858", (130, 126, 0.5), (330, 124, 0.7)),
        use("fence", 190, 126, 0.9),
        use("flowers", 410, 124, 0.9, "#ffffff"),
    ]), 480, 132)


def roadway():
    tufts = "".join(use("tuft", x, y) for x, y in ((40, 22), (210, 21), (390, 22), (120, 108), (300, 107), (440, 108)))
    return Picture("".join([
        '<path d="M30 50q70-8 140 0M250 80q80 6 170-2" fill="none" stroke="#c8964f" stroke-opacity=".3" stroke-width="5" '
        'stroke-linecap="round"/>',
        use("pebbles", 90, 82), use("pebbles", 330, 44),
        f'<g fill="#62ac40">{tufts}</g>',
        use("flowers", 60, 134, 1, "#ffffff"), use("flowers", 350, 140, 1.1, "#ff9cc0"), use("rock", 220, 146),
    ]), 480, 156)


def passing(name, tile, top):
    """A row of tiles, and the track that moves it on by one of them."""
    tiles = [image("", tile, (index * tile.width, 0), anchor="top-left") for index in range(3)]
    return (panel(name, (0, top), (3 * tile.width, tile.height), tiles, anchor="top-left"),
            track(name, "x", (0, 0), (LOOP, -tile.width)))


def blink(name, lag):
    keys = [(second + lag + time, opacity) for second in range(LOOP) for time, opacity in ((0, 70), (0.2, 255), (0.6, 70))]
    return track(name, "opacity", *keys)


def build(out):
    screen(out, "Start", [image("Image_Sky", night_sky(), (480, 270))])

    trees, trees_pass = passing("Panel_Wayside", wayside(), 250)
    road, road_passes = passing("Panel_Road", roadway(), 362)
    dots = [text(f"Label_Dot{index}", ".", (524 + 9 * index, 88), 24, outline=3) for index in range(3)]
    screen(out, "Loading", [
        image("Image_Valley", valley(), (480, 270)),
        trees,
        road,
        image("Image_Hint", kit.PAPER, (480, 154), (640, 96), [
            note("C_Label_Hint", "", (320, 50), 20, size=(580, 58)),
        ]),
        image("Image_Title", kit.RIBBON, (480, 94), (280, 58)),
        text("Label_Title", "Loading", (474, 88), 24, outline=3),
        dots,
    ], actions={"Animation0": action(trees_pass, road_passes,
                                     *(blink(dot.name, 0.15 * index) for index, dot in enumerate(dots)), loop=True)})
