"""The widget kinds, as a layout's author writes them.

Places are given as in a drawing: `at` is in points from the parent's top left, with y down, and is where the
widget's `anchor` lies. Without `at` a widget lies on its parent's anchor of the same name.
"""

import hashlib

from builder import ContentError, Picture
from lib import kit, palette
from lib.kit import Skin
from lib.lettering import glyph_strip, text_width

ANCHORS = {"center": (0.5, 0.5), "left": (0, 0.5), "right": (1, 0.5), "top": (0.5, 1), "bottom": (0.5, 0),
           "top-left": (0, 1), "top-right": (1, 1), "bottom-left": (0, 0), "bottom-right": (1, 0)}
PICTURE_MEMBERS = ("image", "pressed", "disabled", "bar", "knob", "mark")
DIGIT_GLYPHS = "%&'()*+,-./0123456789:"


def _point(name):
    return ANCHORS[name] if isinstance(name, str) else name


def _as_skin(art):
    """A bare Picture is named after its drawing, so that equal ones are packed once."""
    if isinstance(art, Picture):
        digest = hashlib.sha1(f"{art.body}{art.pixels}{art.origin}{art.scale}".encode()).hexdigest()
        return Skin(f"Art_{digest[:12]}.png", art)
    return art


class Widget:
    """One widget with its children. Keywords other than those named here are members of the layout file.

    A picture member is a Skin, a Picture, or the name of a picture that another recipe makes.
    `dock` names the point of a stretching parent that the widget stays with (its centre by default);
    `stretch` is "x", "y" or "both", and makes the widget grow by as much as its parent does.
    """

    def __init__(self, kind, name="", at=None, size=None, children=(), anchor="center", dock=None, stretch="",
                 **members):
        self.kind, self.name, self.at, self.size = kind, name, at, size
        self.anchor, self.dock, self.stretch = _point(anchor), dock, stretch
        self.children = list(_flatten(children))
        self.members = {key: _as_skin(value) for key, value in members.items() if value is not None}

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def skins(self):
        return [value for key in PICTURE_MEMBERS if isinstance(value := self.members.get(key), Skin)]

    def _area(self, size):
        """What the children are placed in."""
        if "inner" in self.members:
            return self.members["inner"]
        skin = self.members.get("image")
        if size or not isinstance(skin, Skin) or self.kind == "digits":
            return size
        return skin.picture.width, skin.picture.height

    def _geometry(self, parent, parent_stretches):
        if parent is None:
            if self.at or self.stretch:
                raise ContentError(f'the parent of "{self.name}" needs a size')
            return {"dock": _point(self.dock or self.anchor)}, self.size
        width, height = parent
        x, y = (self.at[0], height - self.at[1]) if self.at else (self.anchor[0] * width, self.anchor[1] * height)
        dock = _point(self.dock or (("center" if self.at else self.anchor) if parent_stretches else (0, 0)))
        geometry = {"position": [x - dock[0] * width, y - dock[1] * height], "dock": dock}
        if not self.stretch:
            return geometry, self.size
        size = self.size or parent
        stretch = [int(self.stretch in ("x", "both")), int(self.stretch in ("y", "both"))]
        return {**geometry, "stretch": stretch, "size": [size[0] - stretch[0] * width, size[1] - stretch[1] * height]}, size

    def document(self, parent, parent_stretches=False):
        geometry, size = self._geometry(parent, parent_stretches)
        result = {"kind": self.kind, "name": self.name, "anchor": self.anchor, **({"size": size} if size else {}), **geometry}
        skin = self.members.get("image")
        if isinstance(skin, Skin) and skin.insets and size:
            result["insets"] = skin.insets
        result.update({key: value.name if isinstance(value, Skin) else value for key, value in self.members.items()})
        if isinstance(result.get("scale"), (int, float)):
            result["scale"] = [result["scale"]] * 2
        if self.children:
            result["children"] = [child.document(self._area(size), bool(self.stretch)) for child in self.children]
        return result


def _flatten(children):
    for child in children:
        if isinstance(child, Widget):
            yield child
        elif child is not None:
            yield from _flatten(child)


def panel(name="", at=None, size=None, children=(), **more):
    """A group, which may have a `fill` or an `image`. Without a size it covers its parent, whatever the window."""
    return Widget("panel", name, at, size, children, **({"stretch": "both"} if size is None else {}), **more)


def image(name, art, at=None, size=None, children=(), **more):
    """Without a size it is as large as its picture, also after the code has changed that."""
    return Widget("image", name, at, size, children, image=art, **more)


def text(name, string, at=None, font=18, color=palette.WHITE, outline=2, size=None, **more):
    """White over ink, for use on art. With a size it wraps, and shrinks until it fits."""
    more.setdefault("align", {0: "left", 1: "right"}.get(_point(more.get("anchor", "center"))[0], "center"))
    return Widget("text", name, at, size, text=string, fontSize=font, textColor=color, outline=outline,
                  outlineColor=palette.INK, **more)


def note(name, string, at=None, font=18, color=palette.BROWN, **more):
    """Text on paper."""
    return text(name, string, at, font, color, outline=0, **more)


def digits(name, string="0", at=None, font=18, color=palette.WHITE, outline=2, **more):
    """A number, which may also have the signs % ( ) + , - . / and :. The sign * shows as a cross."""
    advance = round(text_width("0", font) + outline / 2, 1)
    cell = (round(font * 0.9 + 2 * outline), round(font + 2 * outline))
    strip = glyph_strip(DIGIT_GLYPHS.replace("*", "×"), cell, font, color, outline)
    return Widget("digits", name, at, text=str(string), image=strip, cell=cell, first=DIGIT_GLYPHS[0], advance=advance,
                  **more)


def button(name, title="", at=None, size=(140, 56), color="green", font=22, children=(), **more):
    """A glossy button. Its face is centred 4 points above its middle, over the lip."""
    return Widget("button", name, at, size, children, image=kit.BUTTON[color], pressed=kit.BUTTON_PRESSED[color], sink=4,
                  text=title, fontSize=font, textColor=palette.WHITE, outline=2, outlineColor=palette.INK,
                  textOffset=[0, 4], **more)


def art_button(name, art, at=None, size=None, children=(), **more):
    """Any picture as a button."""
    return Widget("button", name, at, size, children, image=art, **more)


def bar(name, at=None, size=(200, 16), color="green", percent=100, **more):
    """The fill alone; see `gauge`."""
    return Widget("bar", name, at, size, image=kit.FILL[color], percent=percent, **more)


def slider(name, at=None, size=(200, 16), color="green", percent=0, knob=None, children=(), **more):
    """Without a knob it only shows a figure, and takes no touches."""
    return Widget("slider", name, at, size, children, **{"image": kit.GROOVE, "touch": knob is not None, **more},
                  bar=kit.FILL[color], knob=knob, percent=percent)


def checkbox(name, at=None, **more):
    return Widget("checkbox", name, at, image=kit.BOX, mark=kit.TICK, **more)


def field(name, placeholder="", at=None, size=(260, 40), font=20, **more):
    """The text alone: put it on an image of `kit.FIELD`."""
    return Widget("field", name, at, size, placeholder=placeholder, fontSize=font, textColor=palette.BROWN, **more)


def scroll(name, at, size, children=(), inner=None, direction="vertical", **more):
    return Widget("scroll", name, at, size, children, inner=inner or size, direction=direction, **more)
