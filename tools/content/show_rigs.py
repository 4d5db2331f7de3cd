#!/usr/bin/python3
"""Draws a contact sheet of the rigs in a built archive: a row for each animation, with time running across."""

import argparse
import io
import json
import plistlib
import re
import sys
import zipfile
from pathlib import Path, PurePosixPath

from PIL import Image, ImageChops, ImageDraw

sys.dont_write_bytecode = True

from builder import CONTENT
from builder.picture import PIXELS_PER_POINT

sys.path.insert(0, str(CONTENT))

from lib.posing import multiply, pose, transform

WIDTH = 1900
BACKDROP = "#b4a884"
BOX = "#8c8060"
MARGIN = 4


def read_frames(archive, sheet):
    properties = plistlib.loads(archive.read(str(sheet)))
    texture = Image.open(io.BytesIO(archive.read(str(sheet.with_name(properties["metadata"]["textureFileName"])))))
    frames = {}
    for name, entry in properties["frames"].items():
        x, y, width, height = map(int, re.findall(r"\d+", entry["frame"]))
        kept = texture.crop((x, y, x + width, y + height)).convert("RGBA")
        # The sheet leaves out transparent margins: put them back around what it kept.
        full_width, full_height = map(int, re.findall(r"\d+", entry["sourceSize"]))
        dx, dy = map(float, re.findall(r"-?[\d.]+", entry["offset"]))
        frames[name] = Image.new("RGBA", (full_width, full_height))
        frames[name].paste(kept, (round((full_width - width) / 2 + dx), round((full_height - height) / 2 - dy)))
    return frames


def read_rigs(archive, pattern):
    """Each matching rig's document and frames, in natural order."""
    paths = [PurePosixPath(name) for name in archive.namelist() if name.endswith((".atlas", ".ExportJson"))]
    for path in sorted(paths, key=lambda path: re.sub(r"\d+", lambda number: number[0].zfill(8), path.name)):
        if re.search(pattern, path.stem):
            skeleton = path.suffix == ".atlas"
            document = json.loads(archive.read(str(path.with_suffix(".json") if skeleton else path)))
            yield document, read_frames(archive, path if skeleton else path.with_name(document["sheet"]))


def pixel_matrix(placed, frame, zoom):
    """From the frame's pixels to the sheet's, with the rig's origin at (0, 0)."""
    display = placed.display
    on_bone = transform(*(display.get(name, 0) for name in ("x", "y", "rotation")),
                        *(display.get(name, 1) for name in ("scaleX", "scaleY")))
    step = 1 / PIXELS_PER_POINT
    centred = (step, 0, 0, -step, -frame.width * step / 2, frame.height * step / 2)
    return multiply(multiply((zoom, 0, 0, -zoom, 0, 0), placed.matrix), multiply(on_bone, centred))


def bounds(layers):
    corners = [(a * u + c * v + x, b * u + d * v + y)
               for _, frame, (a, b, c, d, x, y) in layers for u in (0, frame.width) for v in (0, frame.height)]
    xs, ys = zip((0, 0), *corners)
    return int(min(xs)) - MARGIN, int(min(ys)) - MARGIN, int(max(xs)) + MARGIN, int(max(ys)) + MARGIN


def paint(cell, origin, placed, frame, matrix):
    a, b, c, d, x, y = matrix
    x, y, determinant = x + origin[0], y + origin[1], a * d - b * c
    if abs(determinant) < 1e-6:
        return
    colours = ImageChops.multiply(frame.convert("RGB"), Image.new("RGB", frame.size, placed.slot.get("color", "white")))
    tinted = Image.blend(colours, Image.new("RGB", frame.size, "white"), placed.flash)
    tinted.putalpha(frame.getchannel("A").point(lambda alpha: int(alpha * placed.opacity / 255)))
    inverse = [value / determinant for value in (d, -c, c * y - d * x, -b, a, b * x - a * y)]
    layer = tinted.transform(cell.size, Image.AFFINE, inverse, Image.BILINEAR)
    below = ImageChops.add(cell, layer.convert("RGB")) if placed.slot.get("additive") else layer
    cell.paste(below, mask=layer.getchannel("A"))


def draw_row(document, frames, animation, steps, zoom):
    spans = steps if animation.get("loop") else max(1, steps - 1)
    times = [animation["duration"] * step / spans for step in range(steps)]
    poses = [[(placed, frames[placed.display["frame"]], pixel_matrix(placed, frames[placed.display["frame"]], zoom))
              for placed in pose(document, animation["name"], time)] for time in times]
    _, top, _, bottom = bounds(sum(poses, []))
    width, height = (side * zoom for side in document["size"])
    anchor_x, anchor_y = document.get("origin", (0.5, 0))
    for time, layers in zip(times, poses):
        left, _, right, _ = bounds(layers)
        cell = Image.new("RGB", (max(right - left, 40), bottom - top + 12), BACKDROP)
        x, y = -left - width * anchor_x, -top + height * anchor_y
        ImageDraw.Draw(cell).rectangle((x, y - height, x + width, y), outline=BOX)
        for layer in layers:
            paint(cell, (-left, -top), *layer)
        label = f"{time:.2f}" if time else f"{document['name'].removeprefix('Anim_')} {animation['name']}"
        ImageDraw.Draw(cell).text((2, cell.height - 12), label, fill="black")
        yield cell


def arrange(rows):
    """A row starts a new line unless it fits what is left of the current one."""
    places = []
    x = y = bottom = 0
    for row in rows:
        for index, cell in enumerate(row):
            if x and x + (cell.width if index else sum(cell.width for cell in row)) > WIDTH:
                x, y = 0, bottom
            places.append((cell, (x, y)))
            x, bottom = x + cell.width, max(bottom, y + cell.height)
    sheet = Image.new("RGB", (WIDTH, bottom), BACKDROP)
    for cell, place in places:
        sheet.paste(cell, place)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("archive", type=Path)
    parser.add_argument("picture", type=Path, help="the PNG to write")
    parser.add_argument("--match", default="", help="show only the rigs whose name matches this pattern")
    parser.add_argument("--animations", default="", help="show only the animations whose name matches this pattern")
    parser.add_argument("--steps", type=int, default=8, help="poses for each animation")
    parser.add_argument("--zoom", type=float, default=1, help="pixels to the point")
    options = parser.parse_args()

    with zipfile.ZipFile(options.archive) as archive:
        rows = [list(draw_row(document, frames, animation, options.steps, options.zoom))
                for document, frames in read_rigs(archive, options.match)
                for animation in document["animations"] if re.search(options.animations, animation["name"])]
    if not rows:
        sys.exit("no animation matches")
    arrange(rows).save(options.picture)


if __name__ == "__main__":
    main()
