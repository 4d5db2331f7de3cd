"""Reads the sources that recipes share: the tables and the library of SVG parts."""

import functools
import re
from pathlib import Path
from xml.etree import ElementTree

from .errors import ContentError

CONTENT = Path(__file__).resolve().parents[3] / "content"

_REFERENCE = re.compile(r"""(?:href=["']#|url\(#)([\w.+-]+)""")
_DEFINITION = re.compile(r"""\sid=["']([\w.+-]+)""")


def _parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise ContentError(f"{path.relative_to(CONTENT.parent)}: {error}") from None


@functools.cache
def table(name):
    """The rows of content/tables/NAME.xml in file order, each a dictionary of texts by column."""
    return [{**row.attrib, **{cell.tag: cell.text or "" for cell in row}}
            for row in _parse(CONTENT / "tables" / f"{name}.xml")]


class PartLibrary:
    """Everything that the files in content/art define, by id."""

    def __init__(self):
        self._style = ""
        self._parts = {}
        self._files = {}
        for path in sorted((CONTENT / "art").rglob("*.svg")):
            self._add_file(path)

    def _add_file(self, path):
        root = _parse(path)
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
        self._style += "".join(style.text for style in root.findall("style"))
        source = path.relative_to(CONTENT.parent)
        for part in root.findall("defs/*"):
            part.tail = None
            text = ElementTree.tostring(part, encoding="unicode")
            for name in _DEFINITION.findall(text):
                if name in self._parts:
                    raise ContentError(f'{source}: "{name}" is already defined in {self._files[name]}')
                self._parts[name] = text
                self._files[name] = source

    def definitions_for(self, body):
        """The style and just those parts that `body` needs, so that editing one redraws only its users."""
        known = set(_DEFINITION.findall(body))
        needed = []
        pending = [(self._style, None), (body, None)]
        while pending:
            text, user = pending.pop()
            for name in _REFERENCE.findall(text):
                if name in known:
                    continue
                if name not in self._parts:
                    if user:
                        raise ContentError(f'{self._files[user]}: "{user}" uses "{name}", '
                                           "which no file in content/art defines")
                    raise ContentError(f'no file in content/art defines "{name}"')
                part = self._parts[name]
                known.update(_DEFINITION.findall(part))
                needed.append(part)
                pending.append((part, name))
        return f"<style>{self._style}</style><defs>{''.join(needed)}</defs>"


@functools.cache
def parts():
    return PartLibrary()
