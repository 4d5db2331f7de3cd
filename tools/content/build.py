#!/usr/bin/python3
"""Builds the game's archive from content/, or a contact sheet of some recipes' pictures."""

import argparse
import importlib
import multiprocessing
import os
import re
import sys
import traceback
import zipfile
from pathlib import Path

sys.dont_write_bytecode = True

from builder import CONTENT, ContentError, Output, cache
from builder.contact import write_contact_sheet
from builder.output import texture_of

sys.path.insert(0, str(CONTENT))


def find_recipes(filters):
    sources = (path.relative_to(CONTENT) for path in sorted(CONTENT.rglob("*.py")))
    return [source for source in sources
            if re.search(r"^def build\(", (CONTENT / source).read_text(), re.MULTILINE)
            and (not filters or any(text in str(source) for text in filters))]


def run_recipe(recipe):
    """Gives the recipe's output and None, or None and what went wrong."""
    try:
        out = Output()
        importlib.import_module(".".join(recipe.with_suffix("").parts)).build(out)
        return out, None
    except ContentError as error:
        return None, f"content/{recipe}: error: {error}"
    except Exception:
        return None, f"content/{recipe}: error: {traceback.format_exc()}"


def run_recipes(recipes):
    with multiprocessing.Pool() as pool:
        results = pool.map(run_recipe, recipes, chunksize=1)
    errors = [error for _, error in results if error]
    files, frames, authors = {}, {}, {}
    for recipe, (out, _) in zip(recipes, results):
        for path in out.files if out else ():
            if authors.setdefault(path, recipe) != recipe:
                errors.append(f"content/{recipe}: error: {path} is also written by content/{authors[path]}")
        if out:
            files.update(out.files)
            frames.update(out.frames)
    if errors:
        sys.exit("\n".join(errors))
    return files, frames


def write_archive(files, path):
    """Sorted and undated, so that the same sources give the same bytes. Pictures and sounds are packed already."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_suffix(".draft")
    with zipfile.ZipFile(draft, "w") as archive:
        for name, contents in sorted(files.items()):
            archive.writestr(zipfile.ZipInfo(name), contents if isinstance(contents, bytes) else contents.read_bytes())
    os.replace(draft, path)


def loose_pictures(files):
    textures = {texture_of(name) for name in files if name.endswith((".plist", ".atlas"))}
    return {name: file for name, file in files.items() if name.endswith(".png") and name not in textures}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", nargs="*", help="run only the recipes whose path contains one of these")
    parser.add_argument("--archive", type=Path, help="the archive to write")
    parser.add_argument("--contact", type=Path, help="a PNG that shows the pictures with their names")
    parser.add_argument("--match", default="", help="show only the pictures whose name matches this pattern")
    parser.add_argument("--cache", type=Path, default=CONTENT.parent / "build" / "content-cache")
    options = parser.parse_args()

    cache.use_directory(os.environ.get("TOBREL_CONTENT_CACHE", options.cache))
    files, frames = run_recipes(find_recipes(options.recipes))
    if options.archive:
        write_archive(files, options.archive)
    if options.contact:
        pictures = {**loose_pictures(files), **frames}
        write_contact_sheet({n: f for n, f in pictures.items() if re.search(options.match, n)}, options.contact)


if __name__ == "__main__":
    main()
