"""The battlefield's three layers for each chapter.

The game hangs the sky from the window's top and stands the others on its bottom, so a window taller than
16:9 shows more of the sky's lower part.
"""

from builder import Picture

from .desert import DESERT
from .frost import FROST
from .landscape import BOTTOM, TILE
from .meadow import MEADOW
from .volcano import VOLCANO

# From which height to which each layer is kept.
SKY = (0, 440)
HORIZON = (106, BOTTOM - 272)
GROUND = (102, BOTTOM)


def layer(elements, top, bottom):
    return Picture("".join(elements), TILE, bottom - top, (0, -top))


def build(out):
    for chapter, landscape in enumerate((MEADOW, DESERT, FROST, VOLCANO), 1):
        out.pictures("res/Images/GameBg", {f"Background_{chapter}_1.jpg": layer(landscape.sky, *SKY),
                                           f"Background_{chapter}_2.png": layer(landscape.horizon, *HORIZON),
                                           f"Background_{chapter}_3.png": layer(landscape.ground, *GROUND)})
