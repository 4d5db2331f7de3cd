"""The three tunes."""

from builder import CONTENT
from lib.audio import tune

SCORES = {"Music_Background_Main": "camp.abc", "Music_Background_Game1": "march.abc", "Music_Background_Game2": "siege.abc"}


def build(out):
    for name, score in SCORES.items():
        out.data(f"Music/{name}.ogg", tune((CONTENT / "audio" / score).read_text()))
