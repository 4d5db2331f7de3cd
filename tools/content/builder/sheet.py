"""Packs pictures into one texture with a property list."""

import plistlib

from PIL import Image

from .cache import cached
from .errors import ContentError

MAX_SIDE = 4096
GUTTER = 2


def _place_on_shelves(sizes, width):
    """Tallest first, each on the first shelf with room. Gives the places and the size used."""
    shelves = []
    places = {}
    bottom = 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        w, h = (side + 2 * GUTTER for side in sizes[name])
        shelf = next((shelf for shelf in shelves if shelf[0] + w <= width), None)
        if shelf is None:
            shelf = [0, bottom]
            shelves.append(shelf)
            bottom += h
        places[name] = (shelf[0] + GUTTER, shelf[1] + GUTTER)
        shelf[0] += w
    return places, (max(shelf[0] for shelf in shelves), bottom)


def _arrange(sizes):
    layouts = [_place_on_shelves(sizes, width) for width in (256, 384, 512, 768, 1024, 1536, 2048, 3072, MAX_SIDE)]
    fitting = [layout for layout in layouts if max(layout[1]) <= MAX_SIDE]
    if not fitting:
        raise ContentError(f"the pictures do not fit a sheet of {MAX_SIDE} pixels")
    return min(fitting, key=lambda layout: layout[1][0] * layout[1][1])


def _paste_with_border(sheet, image, x, y):
    """Repeats the outermost pixels once, so that filtering at a frame's edge does not fade it."""
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        sheet.paste(image, (x + dx, y + dy))


def pack(pictures, texture_name):
    """Gives the texture's file and the property list's bytes."""
    places, size = _arrange({name: picture.pixels for name, picture in pictures.items()})

    def compose(path):
        sheet = Image.new("RGBA", size)
        for name, picture in pictures.items():
            _paste_with_border(sheet, Image.open(picture.file()).convert("RGBA"), *places[name])
        sheet.save(path, compress_level=3)

    texture = cached(f"sheet {size} {[(p.file().name, places[n]) for n, p in pictures.items()]}", ".png", compose)
    frames = {name: {"frame": "{{%d,%d},{%d,%d}}" % (*places[name], *picture.pixels),
                     "offset": "{0,0}",
                     "rotated": False,
                     "sourceSize": "{%d,%d}" % picture.pixels}
              for name, picture in pictures.items()}
    metadata = {"format": 2, "size": "{%d,%d}" % size, "textureFileName": texture_name}
    return texture, plistlib.dumps({"frames": frames, "metadata": metadata})
