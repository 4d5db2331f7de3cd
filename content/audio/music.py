"""The three tunes."""

from builder import CONTENT, ContentError
from lib.audio import tune

SCORES = {"Music_Background_Main": "camp.abc", "Music_Background_Game1": "march.abc", "Music_Background_Game2": "siege.abc"}


def build(out):
    for name, score in SCORES.items():
        source = CONTENT / "audio" / score
        try:
            out.data(f"Music/{name}.ogg", tune(source.read_text()))
        except ContentError as error:
            raise ContentError(f"{source.relative_to(CONTENT.parent)}: {error}") from None
