"""Sunscar Dunes: mesas, pyramids and the ruins along a caravan road, at noon."""

from .landscape import Landscape, haze, land, lane, near_verge, props, strewn, sun, uneven, wash

DESERT = Landscape(
    sky=[
        wash(0, 290, "#38acd8", "#84d4dc", "#f4ecc4", "#ffe4b0"),
        sun(690, 96, 40, "#fffce8", 0.55),
        props("land-wisp", "#ffffff", (150, 84, 1.1), (470, 120, -0.8), (930, 78, 0.8), (1130, 126, -1.2), opacity=0.6),
        props("land-bird", "#8c6878", (400, 76, 1.1), (436, 92, 0.8), (372, 98, 0.6)),
        props("land-mesa", "#f0c8ac", (380, 290, -1, 0.95), (800, 290, 1.2, 0.85), (1240, 290, 0.8, 1)),
        props("land-mesa", "#e4a890", (130, 310, 1.15, 1.35), (1030, 310, -1.2, 1.25), (560, 310, 0.45, 1.15)),
        haze(160, 310, "#ffe8bc", 1),
        props("land-dune", "#f8d4a4", (100, 340, 1.3, 1), (520, 344, 1.2, 1.1), (930, 340, 1.4, 0.9)),
        haze(300, 346, "#fce0b0", 1),
        props("land-dune", "#f4cc94", (310, 392, 1.3, 0.9), (740, 396, 1.2, 1), (1160, 392, 1.3, 0.8)),
        haze(360, 396, "#f8d8a0", 1),
    ],
    horizon=[
        props("land-pyramid", "#f4cc90", (440, 224, 0.6), (1130, 224, 0.5)),
        props("land-pyramid", "#f0c07c", (330, 228, 1)),
        land([216, 208, 222, 212, 220, 206], "#f4cc8c"),
        props("land-dune", "#f0bc74", (60, 244, 1, 0.85), (640, 240, 1.1, 0.8)),
        props("land-camel", "#b87c60", (690, 214, 0.8), (718, 221, 0.8), (746, 226, 0.8)),
        props("land-arch", "#e8b888", (1200, 232, 0.5)),
        land([236, 240, 228, 238, 240, 226, 230, 238], "#e8ac64", "#e0a060", rim="#fadca0"),
        props("land-pool", None, (930, 238, 1)),
        props("land-palm", "#78b478", (866, 238, -0.42), (884, 234, 0.52), (984, 236, 0.46), (1004, 240, 0.32)),
        props("land-cactus", "#98b478", (190, 242, 0.3), (520, 244, 0.34), (1100, 240, 0.28)),
    ],
    ground=[
        land(uneven(250, 7, 8), "#f4cc78", "#e8b058", depth=40, rim="#fce8b0"),
        strewn("land-rut", "#c88c48", 10, (258, 268), (0.3, 0.5), 0.5),
        props("land-shade", None, (120, 270, 1)),
        props("land-palm", "#48a458", (96, 270, 1.12), (70, 272, -0.74)),
        props("land-arch", "#f8dca8", (600, 266, 0.95)),
        props("land-column", "#f8dca8", (690, 270, 0.8), (508, 268, 0.55), (1180, 268, 0.9)),
        props("land-cactus", "#5cac58", (330, 270, 0.85), (366, 274, -0.45), (1050, 268, -0.7)),
        props("land-ribs", "#fff8e4", (860, 270, 0.85)),
        props("land-urn", "#d07848", (718, 274, 0.8), (150, 274, 0.7), (1208, 272, 0.7)),
        props("land-boulder", "#d89868", (236, 272, 0.6), (980, 272, -0.5), (436, 264, 0.35)),
        lane("#fce8b8", "#f0cc8c", "#d89c50", "#cc9858"),
        strewn("land-tuft", "#c0a048", 9, (282, 286), (0.6, 0.9)),
        near_verge("#e4ac58", "#c88448", "#a86840", rim="#fff0c4"),
        strewn("land-tuft", "#a88838", 9, (438, 450), (0.8, 1.2)),
        strewn("land-grit", "#b07040", 9, (446, 480)),
        strewn("land-boulder", "#b87850", 4, (470, 500)),
        strewn("fern", "#5c8c50", 4, (480, 515), (0.6, 0.8)),
    ])
