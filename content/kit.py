"""The shared UI sheet, the item frames, the digit sheets and the button effects."""

from builder import Picture
from lib import kit, palette
from lib.lettering import glyph_strip, words
from lib.svg import stretched, use

DIGIT_SIGNS = {"Point": ",", "TenThousand": "0K", "Gang": "/", "X": "×", "+": "+"}


def digit_set(number, size, color):
    """Every digit is as wide as the others, so that a rolling number stands still."""
    cell = (round(size * 0.72), round(size * 1.1))
    frames = {str(digit): glyph_strip(str(digit), cell, size, color) for digit in range(10)}
    for name, sign in DIGIT_SIGNS.items():
        frames[name] = glyph_strip([sign], (words(sign, size).width - 2, cell[1]), size, color)
    return {f"Img_UI_Common_Num{number}_{name}.png": picture for name, picture in frames.items()}


def build(out):
    out.sheet(f"res/UI/Common/{kit.SHEET}", kit.FRAMES)
    out.sheet("res/UI/Common/Img_UI_Common_Num1.plist", digit_set(1, 20, palette.WHITE))
    out.sheet("res/UI/Common/Img_UI_Common_Num2.plist", digit_set(2, 26, palette.GOLD_TEXT))
    out.picture("res/Images/TextAtlasPng/TextAtlas_Num.png", glyph_strip("0123456789", (25, 33), 30))
    out.pictures("res/UI/Common", {
        **{f"Equip_Img_Under{grade}.png": kit.slot(color) for grade, color in enumerate(palette.RARITIES, 1)},
        "BtnEff_Round.png": Picture(stretched("highlight", 7, 7, 31, 31), 45, 45),
        "BtnEffStar.png": kit.SPARK.picture,
        "BtnEffLight.png": Picture.centred('<ellipse rx="12" ry="40" fill="url(#shine)" transform="rotate(20)"/>', 44, 80),
        "Image_UI_Common_Tra.png": Picture("", 8, 8),
    })
