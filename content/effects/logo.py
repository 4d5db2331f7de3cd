"""The title that opens the game: swords clash, the shield drops on them, and the letters fall into place."""

from lib.lettering import text_width
from lib.palette import INK
from lib.rigs import part

from .clips import Clip, centred_rig, glide, rush, sway
from .stock import RAYS, SPARK, SUN, flash, glow, ripple, sparks, twinkles

TITLE = "TOBREL"
SIZE = 128
TRACKING = 3
BASELINE = -62
CREST_HEIGHT = 84

CLASH = 0.35
SHIELD_LANDS = 0.6
LETTERS_FALL = 0.62
LETTER_GAP = 0.06
GLEAM = 1.45
END = 2.4


def _glyph(letter, attributes, y=0):
    return f'<text y="{y}" font-size="{SIZE}" class="m" {attributes}>{letter}</text>'


def letter_edge(letter):
    return part("".join(_glyph(letter, f'fill="{INK}" stroke="{INK}" stroke-width="24"', y) for y in (12, 0)), 1)


def letter_face(letter):
    return part(_glyph(letter, 'fill="#b8501a" stroke="#b8501a" stroke-width="3"', 9)
                + _glyph(letter, 'fill="url(#gold)" stroke="#fff3a0" stroke-width="3"'), 1)


def add_crest(clip, parent):
    sword = part("hero-sword", 1.15, 170)
    for side in (-1, 1):
        flight = clip.group((0, CLASH), parent, x=rush(side * 330, side * 26), y=rush(190, CREST_HEIGHT - 26),
                            rotation=(side * 400, side * 66))
        clip.show(sword, parent=flight, opacity={0: 0, 0.06: 1}, rotation={0.15: 0, 0.18: -side * 7, 0.26: side * 4, 0.32: 0})
    flash(clip, SUN, 80, CLASH, y=CREST_HEIGHT - 20)
    sparks(clip, (SUN, "#ffffff"), 12, 190, CLASH, 1.3, at=(0, CREST_HEIGHT - 20))
    ripple(clip, "#fff3a0", 260, SHIELD_LANDS, 0.6, y=CREST_HEIGHT)
    drop = clip.group((CLASH + 0.05, SHIELD_LANDS + 0.2), parent, y=CREST_HEIGHT, scale={0: 3, 0.55: 0.88, 0.8: 1.06, 1: 1})
    clip.show(part("hero-shield", 1.5, 80), parent=drop, opacity={(CLASH + 0.05) / END: 0, (CLASH + 0.18) / END: 1})


def add_letters(clip, parent):
    widths = [text_width(letter, SIZE) + TRACKING for letter in TITLE]
    bones = []
    for index, width in enumerate(widths):
        start = LETTERS_FALL + index * LETTER_GAP
        bone = clip.group((start, start + 0.42), parent, x=sum(widths[:index]) + (width - sum(widths)) / 2,
                          y={0: BASELINE + 130, 0.4: BASELINE, 0.52: BASELINE, 0.75: BASELINE + 12, 1: BASELINE},
                          wide={0.35: 0.9, 0.5: 1.15, 0.7: 1}, tall={0.35: 1.15, 0.5: 0.78, 0.7: 1.04, 1: 1})
        bones.append((bone, {start / END: 0, (start + 0.08) / END: 1}))
    for letter, (bone, appear) in zip(TITLE, bones):
        clip.show(letter_edge(letter), parent=bone, opacity=appear)
    for index, (letter, (bone, appear)) in enumerate(zip(TITLE, bones)):
        gleam = (GLEAM + index * LETTER_GAP) / END
        clip.show(letter_face(letter), parent=bone, opacity=appear, flash={gleam - 0.04: 0, gleam: 0.8, gleam + 0.06: 0})


def build(out):
    rig = centred_rig("Anim_Logo", 560, 300)
    clip = Clip(rig, END)
    dawn = {CLASH / END: 0, 0.4: 0.7}
    clip.show(RAYS, color=SUN, additive=True, y=30, opacity=dawn, rotation=(0, 30), scale=glide(1, 3.4))
    glow(clip, "#ff9a40", 170, opacity=dawn, y=20, wide=2, scale=sway(1, 0.05, 2))
    title = clip.group(rotation=-3, y=6)
    add_crest(clip, title)
    add_letters(clip, title)
    twinkles(clip, ("#ffffff", SUN), 14, (280, 120), 1, 0.95, 1.1, at=(0, 20))
    clip.show(SPARK, (GLEAM + 0.35, END - 0.1), x=160, y=134, scale=(0, 2, 0), rotation=(0, 120))
    rig.write_armature(out, "res/Animation/Anim_Com")
