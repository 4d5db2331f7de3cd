"""The content builder: turns the text sources in content/ into the game's archive.

A recipe is a module under content/ with a function `build(out)`; see docs/content.md.
"""

from .cache import cached, run_tool
from .errors import ContentError
from .output import Output
from .picture import Picture, render_all
from .sources import CONTENT, table

__all__ = ["CONTENT", "ContentError", "Output", "Picture", "cached", "render_all", "run_tool", "table"]
