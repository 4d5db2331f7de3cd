"""What goes into the archive as it is: the tables, the forbidden words and the fonts."""

from builder import CONTENT, table
from lib.lettering import installed_font, main_font


def build(out):
    for path in sorted((CONTENT / "tables").glob("*.xml")):
        table(path.stem)  # reports a malformed file now rather than at start-up
        out.data(f"res/XML/{path.name}", path)
    for path in CONTENT.glob("SensitiveWords.txt"):
        out.data(f"res/{path.name}", path)
    out.data("res/Font/Main.otf", main_font())
    out.data("res/Font/Fallback.ttc", installed_font("WenQuanYi Micro Hei", "Regular"))
