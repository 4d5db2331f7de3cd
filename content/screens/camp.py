"""The scene of the main menu, and the loop that keeps it alive."""

from characters.portraits import HEROES, SOLDIERS, figure
from lib.ui import *
from screens.loading import VIGNETTE

LOOP = 24  # seconds
WIDTH = 1320  # enough for the widest windows
FIRE = (560, 402)

PENNANTS = [(296, 190, 12), (332, 197, 10), (368, 203, 9), (404, 208, 7), (440, 212, 6), (476, 215, 4), (512, 218, 3),
            (548, 219, 2), (584, 220, 0), (620, 219, -2), (656, 217, -4)]
PENNANT_COLORS = ["#e5443a", palette.GOLD, "#3a86e0"]
STARS = [(150, 100, 0.5), (624, 74, 0.6), (316, 40, 0.5), (540, 62, 1), (240, -40, 0.6), (700, -50, 0.5), (-20, 100, 0.6)]
# Who stands where, how large, and facing which way.
COMPANY = [(HEROES[2], (640, 358), 0.76, -1), (HEROES[3], (722, 428), 0.8, -1), (SOLDIERS[3], (204, 402), 1.1, 1),
           (SOLDIERS[1], (286, 424), 1.2, 1), (HEROES[1], (424, 426), 1.3, 1)]


def placed(name, drawing, at, scale=1, reach=300, **more):
    """The drawing with its origin at `at`, about which it also turns and grows."""
    picture = Picture.centred(drawing, 2 * reach, scale=scale).trimmed()
    anchor = (picture.origin[0] / picture.width, 1 - picture.origin[1] / picture.height)
    return image(name, picture, at, anchor=anchor, **more)


def swing(name, prop, period, amplitude, centre=0, lag=0):
    cycles = round(LOOP / period)
    half = LOOP / cycles / 2
    keys = [(step * half, centre + amplitude * (-1) ** (step + lag), "inOut") for step in range(2 * cycles + 1)]
    return track(name, prop, *keys)


def repeated(name, prop, period, start, *keys):
    """The keys, which count from 0 to 1 of the period, over and over from `start`."""
    timed = [(start + (turn + moment * 0.999) * period, value) for turn in range(-1, round(LOOP / period)) for moment, value in keys]
    (before, old), (after, new) = next(pair for pair in zip(timed, timed[1:]) if pair[1][0] > 0)
    seam = old + (new - old) * -before / (after - before)
    return track(name, prop, (0, seam), *(key for key in timed if 0 < key[0] < LOOP), (LOOP, seam))


def sky():
    dusk = Picture('<rect width="8" height="95" fill="url(#camp-dusk)"/>', 8, 95)
    sun = '<circle r="150" fill="url(#glow)"/><circle r="40" fill="#fffbe0"/>'
    cloud = f'<g transform="scale(1 .64)">{use("cloud", color="#ffd4c4")}</g>'
    clouds = [placed(f"Image_Cloud{n}", cloud, at, size, opacity=215)
              for n, (at, size) in enumerate([((200, 140), 1.1), ((730, 150), 0.9), ((-70, 170), 0.8), ((1040, 120), 1), ((420, -30), 0.8)])]
    stars = [image(f"Image_Star{n}", kit.SPARK, (x, y), scale=size * 0.7, color="#fff3a0") for n, (x, y, size) in enumerate(STARS)]
    return [
        panel("Panel_Night", fill="#343ca0"),
        image("Image_Sky", dusk, (480, 100), (1000, 380), stretch="x"),
        image("Image_Rays", Picture.centred(use("rays"), 500, scale=2.5), (560, 222), scale=2, opacity=115),
        placed("Image_Sun", sun, (560, 222)),
        clouds, stars,
    ], [
        # Two of its fourteen rays pass in a loop.
        track("Image_Rays", "rotation", (0, 0), (LOOP, 720 / 14)),
        *(swing(each.name, "x", LOOP, 22, lag=n) for n, each in enumerate(clouds)),
        *(swing(each.name, "opacity", 2 + n % 3, 100, 155, n) for n, each in enumerate(stars)),
    ]


def land():
    top, height = 120, 520
    pennants = [placed(f"Image_Pennant{n}", use("camp-pennant", color=PENNANT_COLORS[n % 3], rotate=tilt), (x, y), reach=30)
                for n, (x, y, tilt) in enumerate(PENNANTS)]
    puffs = [placed(f"Image_Smoke{n}", '<circle r="10" fill="#8c7cac"/>', (789, 172), reach=12, opacity=0) for n in range(4)]
    tracks = [swing(each.name, "rotation", 2 + n % 2 * 0.4, 6, lag=n // 3) for n, each in enumerate(pennants)]
    for n, puff in enumerate(puffs):
        for prop, keys in {"x": [(0, 0), (0.4, 6), (1, 34)], "y": [(0, 0), (1, 48)], "scale": [(0, 0.5), (1, 1.6)],
                           "opacity": [(0, 0), (0.15, 170), (1, 0)]}.items():
            tracks.append(repeated(puff.name, prop, 4, n, *keys))
    return [
        panel("Panel_Lawn", (480, 272), (960, 1200), anchor="top", stretch="x", fill="#2c7848"),
        image("Image_Land", Picture(use("camp-land"), WIDTH, height, (WIDTH / 2 - 480, -top)), (480, top), anchor="top"),
        pennants, puffs,
    ], tracks


def company():
    people = [placed(f"Image_Camper{n}", f'<g transform="scale({side} 1)">{figure(who)}</g>', at, size)
              for n, (who, at, size, side) in enumerate(COMPANY)]
    return people, [swing(each.name, "scaleY", 1.6 + 0.2 * n, 0.012, 1, n) for n, each in enumerate(people)]


def fire():
    x, y = FIRE
    embers = [image(f"Image_Ember{n}", kit.SPARK, (x - 15 + 10 * n, y - 44), scale=0.32, color="#ffe27a", opacity=0) for n in range(4)]
    tracks = [swing("Image_Firelight", "opacity", 0.8, 35, 180), swing("Image_Flame", "scaleY", 0.5, 0.07, 1),
              swing("Image_Flame", "scaleX", 0.7, 0.05, 1), swing("Image_Flame", "rotation", 1.2, 3)]
    for n, ember in enumerate(embers):
        for prop, keys in {"x": [(0, 0), (0.5, 8 * (-1) ** n), (1, 0)], "y": [(0, 0), (1, 70)],
                           "opacity": [(0, 0), (0.2, 255), (1, 0)]}.items():
            tracks.append(repeated(ember.name, prop, 2, n * 3 % 4 / 2, *keys))
    return [
        image("Image_Firelight", kit.GLOW, (x, y - 30), scale=1.8, opacity=180),
        placed("Image_Logs", use("camp-hearth"), (x, y + 4), 0.56),
        placed("Image_Flame", use("flame"), FIRE, 0.81),
        placed("Image_Stones", use("camp-stones"), (x, y + 4), 0.56),
        embers,
    ], tracks


def foreground():
    shade = Picture(VIGNETTE, 240, 135, scale=0.25)
    fern = use("fern", color="#1c5840")
    return [
        image("Image_Vignette", shade, (480, 270), SCREEN, stretch="both"),
        placed("Image_FernLeft", fern, (10, 500), dock="bottom-left"),
        placed("Image_FernRight", fern, (956, 470), dock="bottom-right"),
        placed("Image_Title", use("camp-title"), (462, 162)),
    ], [swing("Image_Title", "y", 4, 2.5)]


def camp():
    """The widgets, from the back, and the animation."""
    layers = [sky(), land(), company(), fire(), foreground()]
    return [widgets for widgets, _ in layers], action(*(each for _, tracks in layers for each in tracks), loop=True)
