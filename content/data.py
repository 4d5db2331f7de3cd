"""What goes into the archive as it is: the tables, the forbidden words and the fonts."""

from pathlib import Path

from builder import CONTENT, ContentError, run_tool, table

FONTS = {"Main.otf": ("League Spartan", "ExtraBold"), "Fallback.ttc": ("WenQuanYi Micro Hei", "Regular")}


def installed_font(family, style):
    files = run_tool("fc-list", "--format=%{file}\n", f"{family}:style={style}:variable=false").split("\n")
    if not files[0]:
        raise ContentError(f"the font {family} {style} is not installed")
    return Path(min(filter(None, files)))


def build(out):
    for path in sorted((CONTENT / "tables").glob("*.xml")):
        table(path.stem)  # reports a malformed file now rather than at start-up
        out.data(f"res/XML/{path.name}", path)
    for path in CONTENT.glob("SensitiveWords.txt"):
        out.data(f"res/{path.name}", path)
    for name, font in FONTS.items():
        out.data(f"res/Font/{name}", installed_font(*font))
