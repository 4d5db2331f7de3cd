"""What a recipe writes to."""

import json
from pathlib import PurePosixPath

from .errors import ContentError
from .picture import render_all
from .sheet import pack


def texture_of(sheet):
    """The game finds files by name alone, so a skeleton's texture is named apart from that of an armature of its name."""
    return sheet.removesuffix(".plist") + ".png"


class Output:
    """Collects one recipe's files by their paths in the archive."""

    def __init__(self):
        self.files = {}
        self.frames = {}

    def data(self, path, contents):
        """`contents` is bytes, or the Path of a file that holds them."""
        if path in self.files:
            raise ContentError(f"{path} is written twice")
        self.files[path] = contents

    def json(self, path, document):
        self.data(path, json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode())

    def picture(self, path, picture):
        directory, _, name = path.rpartition("/")
        self.pictures(directory, {name: picture})

    def pictures(self, directory, pictures, trim=False):
        """One file for each entry of a dictionary of pictures by file name."""
        for name, picture in render_all(pictures, trim).items():
            self.data(f"{directory}/{name}", picture.jpeg() if name.endswith(".jpg") else picture.file())

    def sheet(self, path, pictures, trim=False):
        """The property list `path` and, beside it, its texture. Gives the pictures as they were packed."""
        texture_path = PurePosixPath(texture_of(path))
        pictures = render_all(pictures, trim)
        texture, properties = pack(pictures, texture_path.name)
        self.data(str(texture_path), texture)
        self.data(path, properties)
        self.frames.update({name: picture.file() for name, picture in pictures.items()})
        return pictures
