"""The monsters' buildings: an armature for each chapter, with an animation for each kind.

Places are in the units of the drawings in content/art/buildings.svg, with y down.
"""

from builder import Picture
from effects.clips import Clip, sway, times
from effects.stock import DOT, FIRE, FLAKE, ICE, PUFF, SOOT, SUN, flame, glow, piece, twinkles
from lib.rigs import Rig, part

SCALE = 0.5
LOOP = 2.4
BOX = (210, 200)
SHADOW = '<ellipse cy="6" rx="236" ry="34" fill="#3a1850" opacity=".3"/>'

MAGENTA = "#f070ff"
JADE = "#58f0b0"
LAVA = "#ff8a24"


def place(x, y):
    return {"x": x * SCALE, "y": -y * SCALE}


def portal(color, x, size=1):
    def add(clip):
        spot = clip.group(**place(x, -44 * size), scale=size)
        glow(clip, color, 48, parent=spot, opacity=sway(0.5, 0.2, 2))
        clip.show(piece("gate-swirl"), parent=spot, rotation=(0, -720), opacity=0.5, scale=0.9)
        clip.stream(DOT, 4, -50, 70, parent=spot, at=(0, -10), area=(16, 6), reach=56, life=1.6, colors=(color, "#ffffff"),
                    scale=(0.55, 0.15))

    return add


def flag(color, x, y):
    cloth = part(f'<use href="#wall-flag" class="o" color="{color}"/>', SCALE, 50)
    return lambda clip: clip.show(cloth, **place(x, y), wide=sway(0.94, 0.08, 3), rotation=sway(0, 5, 3, 0.25))


def fire(x, y, size=1, color=FIRE):
    def add(clip):
        foot = clip.group(**place(x, y), scale=size, wide=sway(1, 0.08, 5), tall=sway(1, -0.12, 5), rotation=sway(0, 5, 3))
        glow(clip, color, 40, parent=foot, y=16, opacity=sway(0.55, 0.15, 4))
        clip.show(flame(color, 0.5 * size), parent=foot, y=14, scale=1 / size)

    return add


def fumes(x, y, color, size=1):
    return lambda clip: clip.stream(PUFF, 5, 20, 20, at=tuple(place(x, y).values()), reach=70, spin=60, colors=(color,),
                                    scale=times((0.25, 0.7), size), opacity=(0, 0.9, 0.6, 0))


def hovering(name, color, x, y):
    def add(clip):
        spot = clip.group(parent=clip.group(**place(x, y)), y=sway(0, 4))
        glow(clip, color, 54, parent=spot, opacity=sway(0.65, 0.2, 2))
        clip.show(piece(name), parent=spot)

    return add


def snowfall(clip):
    clip.stream(FLAKE, 5, 190, 20, at=(0, 170), area=(100, 50), reach=90, spin=120, scale=0.7)


def treasure(clip):
    clip.show(piece("vault-wheel"), **place(-30, -62), rotation={0.3: 0, 0.45: 100, 0.5: 90, 0.8: 90, 0.95: 190, 1: 180})
    twinkles(clip, ("#ffffff", SUN), 9, (90, 60), over=LOOP, at=(0, 76), life=0.7, reach=10)


# Each chapter's den, tower, fortress and vault: the drawing, and what moves on it.
CHAPTERS = {
    1: (("meadow-den", portal(MAGENTA, -46, 0.84), fumes(115, -312, "#e0c8f4")),
        ("meadow-tower", portal(MAGENTA, -22, 1.1)),
        ("meadow-fort", portal(MAGENTA, -44), flag("#e5446a", 32, -502)),
        ("meadow-vault", treasure)),
    2: (("desert-den", portal(JADE, -50, 0.82), fumes(152, -190, "#f4dcb0")),
        ("desert-tower", portal(JADE, -26, 0.9), fire(-152, -52)),
        ("desert-fort", portal(JADE, -41), fire(-166, -234), fire(84, -230), hovering("desert-eye", SUN, 26, -470)),
        ("desert-vault", treasure)),
    3: (("frost-den", portal(ICE, -70, 0.86), flag("#7c58d0", -8, -288), snowfall),
        ("frost-tower", portal(ICE, -24, 0.88), hovering("frost-heart", ICE, 0, -446), snowfall),
        ("frost-fort", portal(ICE, -34), snowfall),
        ("frost-vault", treasure)),
    4: (("volcano-den", portal(LAVA, -38, 0.9), fumes(8, -256, SOOT, 1.4), fire(8, -240)),
        ("volcano-tower", portal(LAVA, -28, 0.88), fire(0, -372, 1.9), fire(-152, -52)),
        ("volcano-fort", portal(LAVA, -26, 1.1), fire(171, -230, 1.1), fire(-175, -230, 1.1)),
        ("volcano-vault", treasure, fumes(-70, -270, "#ffd8a0"))),
}


def build(out):
    for chapter, kinds in CHAPTERS.items():
        rig = Rig(f"Anim_Building{chapter}", BOX)
        for kind, (drawing, *movers) in enumerate(kinds, 1):
            clip = Clip(rig, LOOP, loop=True, name=f"Anim_Building_{kind}_N")
            clip.show(Picture(f'{SHADOW}<use href="#{drawing}"/>', 260, 300, (130, 274), SCALE), tall=sway(1, 0.006, 2))
            for add in movers:
                add(clip)
        rig.write_armature(out, "res/Animation/Anim_Building")
