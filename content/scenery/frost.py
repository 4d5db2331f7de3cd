"""Rimefell: glaciers and fir woods under the northern lights."""

import math

from .landscape import TILE, Landscape, haze, land, lane, near_verge, props, strewn, sun, uneven, wash

STRIP = 4


def aurora(level, waves, phase):
    """A curtain of upright strips along a wave."""
    def strip(x):
        turn = math.tau * x / TILE
        hem = level + 24 * math.sin(waves * turn + phase) + 9 * math.sin(7 * turn)
        height = 84 + 12 * math.sin(23 * turn) + 7 * math.sin(57 * turn)
        return (f'<rect x="{x}" y="{hem - height:.1f}" width="{STRIP}" height="{height:.1f}" '
                f'opacity="{0.55 + 0.4 * math.sin(3 * turn + 2 * phase):.2f}"/>')

    return f'<g fill="url(#land-veil)">{"".join(map(strip, range(0, TILE, STRIP)))}</g>'


FROST = Landscape(
    sky=[
        wash(0, 290, "#34449c", "#5878d0", "#a4c0f0", "#e8f4ff"),
        strewn("land-speck", "#ffffff", 70, (4, 150), (0.3, 0.8), 0.8),
        strewn("land-twinkle", "#ffffff", 9, (20, 130), (0.3, 0.6)),
        aurora(92, 2, 0.6),
        aurora(138, 3, 2.4),
        sun(250, 92, 24, "#f8fcff", 0),
        props("land-horn", "#b4c8f0", (110, 300, 1.1, 0.9), (690, 300, -1.2, 0.95), (1130, 300, 1, 0.85), (350, 300, -0.9, 0.8)),
        props("land-horn", "#90a8e4", (500, 320, 1.4, 1.25), (920, 320, 1.3, 1.15), (1270, 320, -1.1, 1)),
        haze(170, 320, "#e4f0ff", 1),
        land([300, 272, 310, 280, 316, 266, 306, 290, 312, 276], "#c4d4f4", "#e8f4ff", jagged=True, rim="#ffffff"),
        strewn("pine", "#b8d0ec", 40, (344, 356), (0.3, 0.55)),
        land([346, 330, 352, 334, 348, 326], "#f4faff", "#dceafc"),
    ],
    horizon=[
        props("land-glacier", "#a4d4f4", (200, 230, 1, 0.85), (760, 230, -1.1, 0.7), (1110, 230, 0.6, 0.55)),
        land([222, 214, 228, 204, 222, 226, 208, 220], "#e8f4ff", "#c8dcf4", rim="#ffffff"),
        strewn("land-fir", "#94b8d8", 22, (226, 234), (0.24, 0.4)),
        land([238, 228, 240, 236, 224, 238, 242, 230, 236, 240], "#d4e4f8", "#b8d0ec", depth=30, rim="#ffffff"),
        props("land-cottage", "#ffffff", (560, 238, 0.7), (604, 242, -0.5)),
        props("land-fir", "#6c9cc0", (60, 250, 0.5), (92, 252, 0.38), (420, 250, 0.46), (450, 248, 0.58), (482, 252, 0.4),
              (930, 250, 0.54), (962, 252, 0.42), (1220, 250, 0.44)),
    ],
    ground=[
        land(uneven(250, 7, 10), "#ffffff", "#e0ecfc", depth=40),
        props("land-shade", None, (100, 272, 1.2), (770, 268, 1), (1150, 268, 0.8)),
        props("land-fir", "#3c8098", (150, 266, 0.8), (810, 266, 0.7), (1146, 268, 0.9)),
        props("land-fir", "#2c6c88", (90, 272, 1.3), (756, 270, 1.08)),
        props("land-crystals", "#88d8fc", (340, 272, 0.85), (376, 274, -0.45), (990, 270, -0.7)),
        props("land-snowrock", "#98a4c8", (240, 272, 0.65), (650, 270, -0.55), (1230, 272, 0.5)),
        props("land-lantern", None, (520, 274, 1), (1076, 274, 0.9)),
        props("land-snowman", None, (890, 272, 0.85)),
        lane("#c8e0f4", "#a4c4e4", "#ffffff", "#7ca0d0"),
        strewn("land-ice", "#d8f4ff", 5, (310, 410), (0.6, 1), 0.5),
        strewn("land-drift", None, 9, (286, 290), (0.4, 0.7)),
        near_verge("#ffffff", "#d0e0f8", "#a8c0e8", rim="#8cb0dc"),
        strewn("land-drift", None, 7, (438, 444), (0.6, 0.9)),
        strewn("land-crystals", "#78c8f4", 5, (470, 500), (0.6, 0.8)),
        strewn("land-snowrock", "#8894bc", 4, (480, 515)),
        strewn("land-speck", "#ffffff", 50, (130, 430), (0.5, 1.1), 0.75),
    ])
