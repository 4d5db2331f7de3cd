"""What a stage costs and gives, and the result of a sweep."""

from characters.bosses import BOSSES
from characters.monsters import MONSTERS
from characters.portraits import HEROES, SOLDIERS, figure
from lib.ui import *

SLOTS = range(1, 5)


def placed(drawing, x, y, scale):
    return f'<g transform="translate({x} {y})scale({scale})">{drawing}</g>'


# Each chapter's sky (top, horizon), far hills, ground and lane, with props of its own before the hills.
LOOKS = {
    1: ("#3fa9f0", "#f0fbe0", "#90b8ec", "#86cc48", "#f4dca0",
        [("pine", "#3c7c60", 14, 178, 0.6), ("bush", "#3c8c50", 236, 228, 0.6)]),
    2: ("#48b8d8", "#fff0c0", "#e8b498", "#e8b860", "#fae4b0",
        [("land-pyramid", "#f0c07c", 92, 170, 0.45), ("land-cactus", "#78a468", 20, 184, 0.5),
         ("land-palm", "#78b478", 240, 186, 0.45)]),
    3: ("#5878d0", "#e8f4ff", "#a8bcec", "#f0f8ff", "#bcd8ec",
        [("land-glacier", "#a4d4f4", 96, 172, 0.5), ("land-fir", "#3c8098", 16, 186, 0.6),
         ("land-fir", "#6c9cc0", 244, 190, 0.5)]),
    4: ("#40204c", "#ff9850", "#8c4058", "#54404c", "#a88478",
        [("land-volcano", "#803c58", 120, 178, 0.4), ("land-crag", "#84405c", 16, 186, 0.5)]),
}
# The endless march: every chapter's dusk at once.
DUSK = ("#38308c", "#ffc890", "#9870b8", "#6cac58", "#e8c890", [("pine", "#3c7c60", 14, 178, 0.6)])

PREVIEW_SIZE = (256, 226)


def preview(look, foe):
    """The hero and a soldier before what the stage holds."""
    sky, horizon, far, ground, lane, props = look
    width, height = PREVIEW_SIZE
    sky_id = f"preview-sky-{sky[1:]}-{horizon[1:]}"
    clip = f"preview-{sky[1:]}-{len(foe)}"
    return Picture("".join([
        f'<linearGradient id="{sky_id}" x2="0" y2="1"><stop stop-color="{sky}"/><stop offset=".8" stop-color="{horizon}"/>'
        f'</linearGradient><clipPath id="{clip}"><rect width="{width}" height="{height}" rx="10"/></clipPath>'
        f'<g clip-path="url(#{clip})"><rect width="{width}" height="{height}" fill="url(#{sky_id})"/>',
        f'<g opacity=".3">{use("rays", 190, 150, 2.4)}</g>',
        use("peak", 50, 180, 0.5, far), use("peak", 150, 180, 0.36, far),
        f'<path d="M0 174Q120 160 256 168V226H0Z" fill="{ground}"/>',
        "".join(use(part, x, y, scale, color) for part, color, x, y, scale in props),
        f'<path d="M0 200Q110 196 170 174H215Q190 215 120 226H0Z" fill="{lane}"/>',
        foe,
        placed(figure(SOLDIERS[1]), 34, 206, 0.58), placed(figure(HEROES[1]), 102, 214, 0.62),
        f'</g><rect x="1" y="1" width="254" height="224" rx="10" fill="none" stroke="{palette.INK}" stroke-width="2.5"/>',
    ]), width, height)


def previews():
    """Stage_Img_Preview_N for chapter N's stages, Boss_Img_Preview_N for boss N, and the endless march."""
    lair = use("lair", 198, 178, 0.25)
    pictures = {f"Stage_Img_Preview_{chapter}.png": preview(look, lair) for chapter, look in LOOKS.items()}
    pictures.update({f"Boss_Img_Preview_{boss}.png": preview(LOOKS[boss], placed(figure(BOSSES[boss]), 206, 206, 0.62))
                     for boss in BOSSES})
    horde = "".join(placed(figure(MONSTERS[kind]), x, 204, 0.6) for kind, x in ((1, 236), (2, 208), (1, 182)))
    pictures["Forever_Img_Preview.png"] = preview(DUSK, use("lair", 198, 178, 0.25) + horde)
    return pictures


def figure_row(caption, at, width, children):
    """A caption at the left of a strip, with figures at its right."""
    return image("", kit.WELL_PAPER, at, (width, 42), [note("", caption, (14, 20), anchor="left"), children])


def attempts_row(at, width):
    return figure_row("Tries left today", at, width, [
        digits("C_AtlasLabel_Time1", 3, (width - 56, 20), 20, anchor="right"),
        text("", "/", (width - 48, 20), 20),
        digits("C_AtlasLabel_Time2", 3, (width - 40, 20), 20, anchor="left"),
    ])


def cost_row(name, at, width):
    return figure_row("Vitality cost", at, width, [
        image("", kit.HEART, (width - 62, 20), scale=0.8),
        digits(name, 6, (width - 40, 20), 20, anchor="left"),
    ])


def fight_button(name, title, at, size):
    return button(name, "", at, size, "orange", children=[
        image("", kit.SWORDS, (44, size[1] / 2 - 4)),
        text("", title, (size[0] / 2 + 22, size[1] / 2 - 4), 28, outline=3),
    ])


def star(number):
    hint = note("", "Three stars on a tower or\na boss unlock the sweep", (30, 268), 16, palette.SOFT_BROWN)
    return image(f"Image_Star{number}", kit.STAR_EMPTY, (176 + 58 * (number - 2), 96 if number == 2 else 104), (60, 60), [
        image("C_Image_Star", kit.STAR, size=(60, 60)),
        hint if number == 2 else None,
    ])


def sweep():
    return image("C_Image_Sweep", kit.WELL_PAPER, (176, 336), (256, 72), [
        image("", "Image_Item_4.png", (32, 35), (48, 48)),
        digits("C_AtlasLabel_SweepNum", 0, (56, 36), 20, size=(44, 24), anchor="left"),
        button("C_Button_Sweep", "Sweep", (176, 38), (146, 62), "blue", 24),
    ])


def sweep_result():
    slots = [panel(f"C_Image_BG{slot}", (116 + 84 * (slot - 1), 174), SLOT_SIZE, [
        item_slot("C_Image_Type", icon_name="C_Image_Item"),
    ]) for slot in SLOTS]
    return backdrop("C_Panel_SD", 215, visible=False, children=[
        image("Image_Rays", kit.RAYS, (480, 270), scale=3.2, opacity=110),
        image("Image_Loot", kit.FRAME, (480, 270), (484, 270), [
            image("", kit.PAPER, (242, 138), (424, 192)),
            ribbon("Swept!", (242, 14), "Image_LootTitle"),
            image("Image_Gold", kit.PLATE, (242, 94), (180, 42), [
                image("", kit.COIN, (14, 21), scale=1.2),
                digits("C_AtlasLabel_Gold", 0, (100, 21), 24, palette.GOLD_TEXT),
            ]),
            [image("", kit.WELL_PAPER, (116 + 84 * (slot - 1), 175), (74, 80)) for slot in SLOTS],
            slots,
        ]),
        text("Label_Continue", "Tap to continue", (480, 470), 22),
    ])


def appear(target, time):
    return track(target, "scale", (0, 0, "step"), (time, 0, "back"), (time + 0.25, 1))


def build(out):
    out.pictures("res/UI/BattleTitle", previews())
    screen(out, "BattleState", [
        window("C_Panel_Battle", None, (690, 428), [
            image("C_Image_Preview", "Stage_Img_Preview_1.png", (176, 177), PREVIEW_SIZE),
            [star(number) for number in (1, 2, 3)],
            sweep(),
            cost_row("C_AtlasLabel_Food", (482, 85), 324),
            attempts_row((482, 133), 324),
            image("C_Panel_Package1", kit.WELL_PAPER, (482, 225), (324, 130), [
                note("", "Rewards", (14, 22), anchor="left"),
                note("", "hold one to see it", (310, 23), 14, palette.SOFT_BROWN, anchor="right"),
                [item_slot(f"C_Image_Type{slot}", (45 + 78 * (slot - 1), 82), count_name=None) for slot in SLOTS],
            ]),
            fight_button("C_Button_Combat", "Fight", (482, 340), (230, 72)),
            image("Image_Ribbon", kit.RIBBON, (345, 14), (470, 64), [image("C_Image_Title", "Battle_Img_Title_1.png", (235, 26))]),
            digits("C_AtlasLabel_BattleID", 1, (262, 272), 24, palette.GOLD_TEXT, 2.5, anchor="left", children=[
                text("", "Stage", font=22, outline=2.5, anchor=(1.08, 0.5), dock="left"),
            ]),
        ], at=(480, 298)),
        sweep_result(),
    ], actions={
        "Animation0": action(track("C_Button_Combat", "scale", (0, 1, "inOut"), (0.5, 1.06, "inOut"), (1, 1)), loop=True),
        "Animation1": action(pop_in("Image_Loot"), appear("Image_Gold", 0.15),
                             *(appear(f"C_Image_BG{slot}", 0.15 + 0.12 * slot) for slot in SLOTS),
                             track("Image_Rays", "rotation", (0, 0, "out"), (1, 40)),
                             track("Label_Continue", "opacity", (0, 0), (0.8, 0), (1, 255))),
    })
