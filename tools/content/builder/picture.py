"""Pictures: SVG text with a size, rasterised on demand."""

import json
import math
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from .cache import cached, run_tool
from .errors import ContentError
from .sources import parts

PIXELS_PER_POINT = 2


class Picture:
    """SVG elements on a canvas of `width` by `height` points. They may use any part in content/art.

    `origin` is where the drawing's (0, 0) lies, in points from the top left; `scale` is points per SVG
    unit, 0.5 for art drawn at twice its size.
    """

    def __init__(self, body, width, height, origin=(0, 0), scale=1):
        self.body = body
        self.width = width
        self.height = height
        self.origin = origin
        self.scale = scale
        self._file = None

    @classmethod
    def centred(cls, body, width, height=None, scale=1):
        height = height or width
        return cls(body, width, height, (width / 2, height / 2), scale)

    @property
    def pixels(self):
        return round(self.width * PIXELS_PER_POINT), round(self.height * PIXELS_PER_POINT)

    @property
    def centre(self):
        """Where the canvas's centre lies from the origin, in points with y up, as a rig's display wants it."""
        return self.width / 2 - self.origin[0], self.origin[1] - self.height / 2

    def file(self):
        """The PNG, drawn unless the cache has it."""
        if self._file is None:
            document = self._document()
            self._file = cached(document, ".png", lambda path: run_tool("rsvg-convert", "-o", path, text=document))
        return self._file

    def jpeg(self):
        """The same as a JPEG, for a large picture without transparency."""
        source = self.file()
        return cached(f"jpeg {source.name}", ".jpg",
                      lambda path: Image.open(source).convert("RGB").save(path, "JPEG", quality=90, subsampling=0))

    def ink_box(self):
        """The pixels that are not wholly transparent, as (left, top, right, bottom), or None."""
        source = self.file()
        box = json.loads(cached(f"ink {source.name}", ".json", lambda path: _write_ink_box(source, path)).read_text())
        return tuple(box) if box else None

    def trimmed(self, margin=1):
        """The same drawing on the smallest canvas of whole points that holds it."""
        source = self.file()
        box = self.ink_box()
        if box is None:
            raise ContentError(f"an empty picture: {self.body[:80]}")
        left, top = (math.floor(edge / PIXELS_PER_POINT) - margin for edge in box[:2])
        right, bottom = (math.ceil(edge / PIXELS_PER_POINT) + margin for edge in box[2:])
        origin = (self.origin[0] - left, self.origin[1] - top)
        result = Picture(self.body, right - left, bottom - top, origin, self.scale)
        crop = tuple(edge * PIXELS_PER_POINT for edge in (left, top, right, bottom))
        result._file = cached(f"crop {source.name} {crop}", ".png", lambda path: Image.open(source).crop(crop).save(path))
        return result

    def _document(self):
        width, height = self.pixels
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {self.width:g} {self.height:g}" preserveAspectRatio="none">'
                f"{parts().definitions_for(self.body)}"
                f'<g transform="translate({self.origin[0]:g} {self.origin[1]:g})scale({self.scale:g})">'
                f"{self.body}</g></svg>")


def _write_ink_box(source, path):
    path.write_text(json.dumps(Image.open(source).convert("RGBA").getchannel("A").getbbox()))


def render_all(pictures, trim=False):
    """Draws a dictionary of pictures side by side and gives it back, trimmed if asked."""

    def render(name):
        try:
            picture = pictures[name].trimmed() if trim else pictures[name]
            picture.file()
            return picture
        except ContentError as error:
            raise ContentError(f"{name}: {error}") from None

    with ThreadPoolExecutor(4) as pool:
        return dict(zip(pictures, pool.map(render, pictures)))
