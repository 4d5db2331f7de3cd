"""Results of slow steps, stored under a digest of their input. This is what makes builds incremental."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from .errors import ContentError

_directory = Path(tempfile.gettempdir()) / "tobrel-content-cache"


def use_directory(path):
    global _directory
    _directory = Path(path)


def cached(key, suffix, make):
    """The file that `make(path)` writes. It runs only when no file exists yet for the text `key`."""
    digest = hashlib.sha1(key.encode()).hexdigest()
    path = _directory / digest[:2] / (digest + suffix)
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=path.parent) as scratch:
            draft = Path(scratch) / ("result" + suffix)
            make(draft)
            os.replace(draft, path)
    return path


def run_tool(*command, text=None):
    """Runs an external tool with `text` as its input and gives its output."""
    arguments = [str(argument) for argument in command]
    result = subprocess.run(arguments, input=text, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise ContentError(f"{arguments[0]}: {(result.stderr or result.stdout).strip()}")
    return result.stdout
