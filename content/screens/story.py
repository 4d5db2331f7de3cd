"""The story dialog, and the notice of a new player level."""

from lib.ui import *

BUBBLE = (440, 132)


def speaker(name, x, **more):
    """High on the screen, because the last line stays up while the guide points at a button below it."""
    return image(name, "Guide_Img_Npc_1.png", (x, 270), (218, 198), [
        image("Image_Halo", kit.GLOW, (109, 104), scale=2.8, opacity=150, z=-1),
        image("Image_Stand", kit.PEDESTAL, (109, 200), scale=0.9, z=-1),
    ], anchor="bottom", **more)


def bubble(name, side, **more):
    """`side` is -1 for a tail on the left and 1 for one on the right."""
    width, height = BUBBLE
    tail = Picture.centred(f'<g transform="scale({side} 1)"><path d="M-8-16Q8-2 30 10Q8 18-8 14" fill="#fff0cc"/>'
                           '<path d="M-1-10Q10-1 30 10Q12 16-1 15" fill="none" class="u" style="stroke-width:3"/></g>', 68, 44)
    return image(name, kit.PAPER, (480, 146), BUBBLE, [image("Image_Tail", tail, (width / 2 + side * (width / 2 - 3), height / 2))], **more)


def story(out):
    screen(out, "Newplayer", [
        backdrop("C_Panel_1", 150, children=[
            text("Label_Continue", "Tap to continue", (472, 234), 18, palette.GOLD_TEXT),
            image("Image_Next", kit.ARROW, (556, 234), scale=0.6),
        ]),
        speaker("C_Image_Role2", 146),
        speaker("C_Image_Role1", 790, flipX=True, visible=False),
        bubble("C_Image_Talk1", -1),
        bubble("C_Image_Talk2", 1, visible=False),
        note("C_Label_1", "", (480, 145), 22, size=(390, 98)),
    ], actions={"Line": action(
        *(pop_in(f"C_Image_Talk{n}") for n in (1, 2)),
        *(track(f"C_Image_Role{n}", "scaleY", (0, 0.94, "back"), (0.25, 1)) for n in (1, 2)),
        track("C_Label_1", "opacity", (0, 0), (0.2, 255)),
    )}, touch=False)


def limit(y, part, caption, who):
    return image(f"Image_{who}", kit.WELL_PAPER, (240, y), (380, 52), [
        icon(part, (32, 24), 48),
        note("Label_Caption", caption, (66, 26), 19, anchor="left"),
        digits(f"C_AtlasLabel_{who}1", 1, (272, 26), 22, palette.SOFT_BROWN, 0),
        image("Image_Arrow", kit.ARROW, (308, 26), scale=0.6),
        digits(f"C_AtlasLabel_{who}2", 2, (346, 26), 24, palette.GAIN, 0),
    ])


def level_up(out):
    screen(out, "PlayerLevelUp", [
        backdrop(),
        image("Image_Rays", kit.RAYS, (480, 250), scale=3.6),
        window("Image_Window", "Level Up!", (480, 400), [
            image("Image_Old", kit.ORB["grey"], (160, 114), scale=1.4),
            digits("C_AtlasLabel_1", 1, (160, 112), 28, outline=3),
            image("Image_Arrow", kit.ARROW, (228, 112)),
            panel("Panel_New", (312, 112), (80, 84), [
                image("Image_Glow", kit.GLOW, (40, 40), scale=1.5),
                image("Image_Medal", kit.MEDAL, (40, 42), scale=1.12),
                digits("C_AtlasLabel_2", 2, (40, 40), 40, palette.GOLD_TEXT, 3),
            ]),
            limit(196, "i-heroes", "Hero level limit", "Hero"),
            limit(254, "i-soldiers", "Soldier level limit", "Solider"),
            button("C_Button_Close", "Onward!", (240, 322), (190, 60), font=24),
        ], close=None),
    ], actions={
        "Animation0": action(pop_in("Image_Window"),
                             track("Image_Rays", "rotation", (0, 0, "out"), (3, 60)),
                             track("Panel_New", "scale", (0, 0), (0.25, 0, "back"), (0.6, 1)),
                             track("Image_Hero", "opacity", (0, 0), (0.4, 0), (0.6, 255)),
                             track("Image_Solider", "opacity", (0, 0), (0.55, 0), (0.75, 255))),
        "Animation2": action(track("Image_Window", "scale", (0, 1, "in"), (0.18, 0)),
                             *(track(name, "opacity", (0, 255), (0.18, 0)) for name in ("Image_Rays", "Panel_Backdrop"))),
    })


def build(out):
    story(out)
    level_up(out)
