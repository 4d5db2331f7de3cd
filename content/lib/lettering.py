"""Pictures that are only words or digits."""

import functools
import math
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import ImageFont

from builder import ContentError, Picture, run_tool
from lib.palette import INK, WHITE

LETTER_SPACING = 0.3  # as in kit.svg
LINE_HEIGHT = 1.15
CAP_HEIGHT = 0.68


def installed_font(family, style):
    files = run_tool("fc-list", "--format=%{file}\n", f"{family}:style={style}:variable=false").split("\n")
    if not files[0]:
        raise ContentError(f"the font {family} {style} is not installed")
    return Path(min(filter(None, files)))


@functools.cache
def main_font():
    return installed_font("League Spartan", "ExtraBold")


@functools.cache
def _metrics():
    return ImageFont.truetype(str(main_font()), 200)


def text_width(text, size):
    return _metrics().getlength(text) * size / 200 + LETTER_SPACING * len(text)


def _wrap(text, size, width):
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in paragraph.split(" "):
            if line and width and text_width(f"{line} {word}", size) > width:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}" if line else word
        lines.append(line)
    return lines


def lettering(text, x, y, size, color=WHITE, outline=2, anchor="middle"):
    """An SVG text whose capitals are centred on `y`. `outline` is the ink's width outside the glyphs."""
    stroke = f' stroke="{INK}" stroke-width="{2 * outline:g}"' if outline else ""
    return (f'<text x="{x:g}" y="{y + size * CAP_HEIGHT / 2:g}" font-size="{size:g}" text-anchor="{anchor}" '
            f'fill="{color}"{stroke}>{escape(text)}</text>')


def words(text, size=20, color=WHITE, outline=2, wrap=None, align="middle"):
    """A picture as large as its text, or `wrap` points wide. `align` is "start" or "middle"."""
    margin = outline + 1
    lines = _wrap(text, size, wrap and wrap - 2 * margin)
    width = wrap or math.ceil(max(text_width(line, size) for line in lines) + 2 * margin)
    pitch = size * LINE_HEIGHT
    x = margin if align == "start" else width / 2
    body = "".join(lettering(line, x, margin + pitch * (row + 0.5), size, color, outline, align)
                   for row, line in enumerate(lines))
    return Picture(body, width, math.ceil(pitch * len(lines) + 2 * margin))


def glyph_strip(glyphs, cell, size, color=WHITE, outline=2):
    """One row of equal cells, for widgets and labels that index a picture by character."""
    width, height = cell
    body = "".join(lettering(glyph, (index + 0.5) * width, height / 2, size, color, outline)
                   for index, glyph in enumerate(glyphs))
    return Picture(body, width * len(glyphs), height)
