"""Cinder Peak: ash fields and rivers of lava under a burning sky."""

from .landscape import Landscape, haze, land, lane, near_verge, props, strewn, uneven, wash

VOLCANO = Landscape(
    sky=[
        wash(0, 280, "#341a48", "#70305c", "#d05c54", "#ff9850"),
        props("land-wisp", "#ffa070", (130, 150, 1.3), (880, 134, -1.1), (1150, 168, 1), opacity=0.35),
        props("land-wisp", "#84406c", (100, 70, 1.5), (1000, 66, -1.6), (350, 36, -1.2), opacity=0.5),
        props("land-volcano", "#a85060", (1060, 300, 0.75, 0.8), (140, 300, -0.6, 0.66)),
        props("land-plume", "#60345c", (600, 106, 1)),
        props("land-volcano", "#803c58", (600, 320, 1.25, 1.15)),
        props("land-bird", "#341a48", (380, 112, 1.2), (412, 96, 0.8), (820, 100, 0.9)),
        haze(190, 322, "#f88858", 1),
        land([300, 268, 306, 290, 312, 262, 304, 284, 316, 274, 298, 280], "#c86460", "#f08058", jagged=True),
        land([350, 326, 356, 338, 346, 320, 352, 340, 358, 330], "#a85060", "#e07058", jagged=True),
        strewn("land-speck", "#ffc060", 50, (20, 260), (0.3, 0.9), 0.8),
    ],
    horizon=[
        props("land-crag", "#84405c", (90, 226, 0.8, 0.7), (700, 226, -0.7, 0.5), (1130, 226, 0.9, 0.8), (480, 226, 0.5, 0.4)),
        land([214, 204, 218, 210, 200, 216, 208, 220, 202, 212, 218, 206, 216, 210], "#743c54", "#a84c50", depth=30, jagged=True),
        props("land-fall", "#643848", (290, 230, 0.9), (900, 230, -0.7)),
        land(uneven(227, 3, 16), "#ffd850", "#ff8a24", "#f0502c", depth=30, rim="#f0602c"),
        strewn("land-patch", "#fff0a0", 12, (231, 242), (0.15, 0.35), 0.8),
        strewn("land-boulder", "#583448", 8, (236, 246), (0.25, 0.5)),
    ],
    ground=[
        land(uneven(250, 6, 30), "#64485c", "#4c3848", depth=36, rim="#c86048", jagged=True),
        props("land-snag", "#38243c", (100, 270, 1.05), (800, 268, -0.75)),
        props("land-basalt", "#5c4860", (330, 270, 1), (1120, 270, -1.15), (1180, 274, 0.55)),
        props("land-lava-pool", None, (500, 265, 0.8), (990, 266, 0.6)),
        props("land-skull", "#e0c8b4", (660, 272, 0.85)),
        props("land-crystals", "#ff7848", (200, 274, 0.55), (870, 272, -0.65), (390, 274, 0.4)),
        strewn("land-fissure", "#ff8a24", 7, (262, 272), (0.5, 0.8)),
        lane("#b49084", "#94706c", "#38283c", "#6c4c58", jagged=True),
        strewn("land-fissure", "#e89060", 5, (305, 415), (0.7, 1.1), 0.55),
        near_verge("#54404c", "#38283c", rim="#c89c88", jagged=True),
        strewn("land-fissure", "#ff8a24", 9, (444, 460)),
        props("land-lava-pool", None, (200, 484, 1.2), (690, 500, 1.3), (1060, 478, 1)),
        props("land-basalt", "#483850", (40, 500, 0.8), (440, 494, -0.85), (880, 510, 0.7)),
        strewn("land-speck", "#ffb040", 24, (130, 280), (0.4, 0.9), 0.9),
    ])
