"""What soldiers and monsters shoot. All are drawn flying right, and the monsters' are mirrored."""

from lib.rigs import part

from .clips import Clip, centred_rig, sway
from .stock import (CRIMSON, DOT, DROP, FIRE, FLAKE, ICE, PUFF, SUN, TAIL, VENOM, VIOLET, comet, glow, piece)

LOOP = 0.4
BACKWARDS = -90


def trail(clip, body, color, length, thickness):
    clip.show(TAIL, color=color, parent=body, wide=length / 100, tall=thickness / 20, opacity=sway(0.7, 0.15, 2))


def shed(clip, body, picture, count, reach, size, **look):
    clip.stream(picture, count, BACKWARDS, 26, parent=body, reach=reach, scale=(size, size * 0.3), **look)


def javelin(clip, body):
    trail(clip, body, "#ffffff", 64, 6)
    clip.show(part("javelin", reach=44), parent=body, x=-10, rotation=sway(90, 2))


def arrow(clip, body):
    trail(clip, body, "#ffffff", 60, 5)
    clip.show(part("arrow", 0.58, 30), parent=body, rotation=sway(0, 2, 2))


def great_bolt(clip, body):
    trail(clip, body, ICE, 130, 18)
    trail(clip, body, "#ffffff", 100, 8)
    clip.show(piece("shot-bolt", 36), parent=body)


def bomb(clip, body):
    shed(clip, body, PUFF, 3, 60, 0.35)
    clip.show(part("hand-bomb", 0.62, 50), parent=clip.group(parent=body, rotation=(0, 360)), y=-9)


def spore(clip, body):
    shed(clip, body, DOT, 3, 56, 0.9, colors=("#f8b0d8", "#fff4d6"))
    clip.show(piece("shot-spore", scale=0.55), parent=body, rotation=(0, 360))


def venom(clip, body):
    shed(clip, body, DROP, 3, 60, 0.6, fall=10)
    clip.show(piece("fx-drop", scale=0.95), parent=body, wide=sway(1, 0.14, 2), tall=sway(1, -0.14, 2))


def ice_shard(clip, body):
    trail(clip, body, ICE, 70, 12)
    shed(clip, body, FLAKE, 2, 70, 0.7, spin=120)
    clip.show(piece("fx-shard", scale=0.85), parent=body, tall=sway(0.9, 0.1, 2))


def fire_orb(clip, body):
    glow(clip, FIRE, 30, parent=body, opacity=0.7)
    shed(clip, body, DOT, 2, 70, 0.6, colors=(SUN,))
    clip.show(comet(FIRE, 0.4), parent=body)


def sting(clip, body):
    trail(clip, body, VENOM, 120, 22)
    shed(clip, body, DROP, 3, 100, 0.7, fall=16)
    clip.show(piece("shot-sting", 46, scale=0.62), parent=body, rotation=sway(0, 3))


def frost_skull(clip, body):
    glow(clip, ICE, 50, parent=body, opacity=0.7)
    shed(clip, body, FLAKE, 4, 120, 1, spin=160)
    clip.show(piece("shot-frost-trail", 90, scale=0.6), parent=body, wide=sway(1, 0.12, 3), tall=sway(1, 0.06, 2))
    clip.show(piece("shot-skull", scale=0.6), parent=body, rotation=sway(0, 7))


def dragon_fire(clip, body):
    glow(clip, CRIMSON, 66, parent=body, opacity=0.8)
    shed(clip, body, PUFF, 4, 150, 0.8, colors=("#5c4058", VIOLET))
    clip.show(comet(CRIMSON, 0.85), parent=body)


# The size of a bullet's box is how far it reaches.
SOLDIERS = {1: (javelin, 48, 12), 2: (arrow, 40, 10), 3: (great_bolt, 56, 16), 4: (bomb, 28, 28)}
MONSTERS = {5: (spore, 26, 26), 6: (venom, 32, 22), 7: (ice_shard, 40, 18), 8: (fire_orb, 30, 24),
            9: (sting, 64, 28), 10: (frost_skull, 46, 46), 11: (dragon_fire, 56, 48)}


def build(out):
    for bullets, facing in ((SOLDIERS, 1), (MONSTERS, -1)):
        for number, (draw, width, height) in bullets.items():
            rig = centred_rig(f"Anim_Bullet{number}", width, height)
            clip = Clip(rig, LOOP, loop=True)
            draw(clip, clip.group(wide=facing))
            rig.write_armature(out, "res/Animation/Anim_Bullet")
