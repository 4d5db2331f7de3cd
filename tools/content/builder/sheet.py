"""Packs pictures into one texture with a property list."""

import plistlib

from PIL import Image

from .cache import cached
from .errors import ContentError

MAX_SIDE = 4096
GUTTER = 2
# Transparent pixels kept around what a picture draws.
TRIM_MARGIN = 1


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


def _kept(picture):
    """The part of a picture that the sheet keeps: what has ink, and a transparent pixel around it, so that
    filtering at the cut reads the same as in the whole picture."""
    width, height = picture.pixels
    box = picture.ink_box() or (0, 0, 1, 1)
    return (max(box[0] - TRIM_MARGIN, 0), max(box[1] - TRIM_MARGIN, 0),
            min(box[2] + TRIM_MARGIN, width), min(box[3] + TRIM_MARGIN, height))


def _offset(picture, kept):
    """From the centre of the whole picture to the centre of what is kept, in pixels with y up."""
    width, height = picture.pixels
    return (kept[0] + kept[2] - width) / 2, (height - kept[1] - kept[3]) / 2


def pack(pictures, texture_name):
    """Gives the texture's file and the property list's bytes. Transparent margins are left out."""
    kept = {name: _kept(picture) for name, picture in pictures.items()}
    places, size = _arrange({name: (box[2] - box[0], box[3] - box[1]) for name, box in kept.items()})

    def compose(path):
        sheet = Image.new("RGBA", size)
        for name, picture in pictures.items():
            _paste_with_border(sheet, Image.open(picture.file()).convert("RGBA").crop(kept[name]), *places[name])
        sheet.save(path, compress_level=3)

    key = [(p.file().name, kept[n], places[n]) for n, p in pictures.items()]
    texture = cached(f"sheet {size} {key}", ".png", compose)
    frames = {name: {"frame": "{{%d,%d},{%d,%d}}" % (*places[name], kept[name][2] - kept[name][0],
                                                    kept[name][3] - kept[name][1]),
                     "offset": "{%g,%g}" % _offset(picture, kept[name]),
                     "rotated": False,
                     "sourceSize": "{%d,%d}" % picture.pixels}
              for name, picture in pictures.items()}
    metadata = {"format": 2, "size": "{%d,%d}" % size, "textureFileName": texture_name}
    return texture, plistlib.dumps({"frames": frames, "metadata": metadata})
