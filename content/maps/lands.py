"""The four chapter maps. The road follows the stages' `BattlePos`, so a stage can be moved in the table alone."""

from builder import table
from lib.svg import use

from .painter import HORIZON, Land, Prop, paint

STAGES_PER_CHAPTER = 15


def far(part, color, *places, rise=0):
    """Each place is (x, scale), on the horizon."""
    return "".join(use(part, x, HORIZON + 8 - rise, scale, color) for x, scale in places)


def sun(x, y, color):
    return (f'<g opacity=".35">{use("rays", x, y, 4)}</g><circle cx="{x}" cy="{y}" r="90" fill="url(#shine)"/>'
            f'<circle cx="{x}" cy="{y}" r="24" fill="{color}"/>')


def aurora(y, color):
    return "".join(f'<path d="M-660 {y}q160-60 320-10t330-6 330 4 340-30" fill="none" stroke="{color}" '
                   f'stroke-width="{width}" opacity=".14"/>' for width in (46, 28, 12))


LEAVES = ("#58b848", "#4cae48", "#78c448", "#3c9c50")
NEEDLES = ("#2f8c58", "#3c9c60", "#287c58")

GREENVALE = Land(
    sky=("#3fa9f0", "#8cd8fa", "#f0fbe0"),
    skyline=(sun(-70, -240, "#fffbd8") + far("cloud", "#ffffff", (-520, 0.8), (-200, 0.5), (120, 0.6), (560, 0.9), rise=62)
             + far("peak", "#a4c8f0", (-590, 0.6), (-300, 0.45), (60, 0.36), (470, 0.62))
             + far("peak", "#88aee4", (-440, 0.62), (-170, 0.34), (200, 0.42), (330, 0.56), (610, 0.7))
             + far("bush", "#84c890", *((x, 0.5 + x % 7 / 20) for x in range(-640, 660, 37)))),
    ground=("#b8e278", "#8cd04c", "#54ac40"), patches=("#d0f078", "#48a040"),
    road=("#b8884c", "#f4dca0", "#d8b070"), water=("#d8d890", "#2c88d0", "#58c0f4", "#e0f8ff"), bridge="#d8a468",
    river=((-40, -178), (-62, -150), (-58, -108), (-10, -42), (26, 38), (62, 108), (150, 128), (152, 190), (130, 270), (190, 380)),
    ponds=((-36, -174, 44), (-440, 70, 54)),
    landmarks=(("mill", -292, 112, 0.95, None), ("map-field", -165, 122, 0.8, None), ("map-cottage", -430, 140, 1, "#e0603c"),
               ("map-cottage", -372, 104, 0.85, "#3a86e0"), ("map-cottage", -300, 256, 1.1, "#e0603c"),
               ("tent", -425, 238, 0.17, None), ("lair", 405, -132, 0.24, None), ("map-sheep", 130, -28, 1, None),
               ("map-sheep", 162, -38, 0.9, None), ("map-sheep", 100, -40, 0.8, None), ("fence", 250, 262, 0.6, None),
               ("map-field", 350, 236, 1, None), ("map-cottage", -170, -30, 0.8, "#e0a030")),
    litter=(Prop("flowers", 90, ("#ffffff", "#ff8fb0", "#ffe060"), 0.6, 20),),
    props=(Prop("map-tree", 44, LEAVES), Prop("map-pine", 24, NEEDLES), Prop("bush", 44, LEAVES, 0.32, 24),
           Prop("rock", 14, scale=0.6, room=22), Prop("map-toadstool", 16, room=20)),
    woods=(Prop("map-tree", 150, LEAVES, 1.15), Prop("map-pine", 110, NEEDLES, 1.2)),
)

SUNSCAR_DUNES = Land(
    sky=("#30a8d8", "#88d8e0", "#fff0c0"),
    skyline=(sun(-40, -238, "#fffbe0") + far("map-mesa", "#e8b498", (-560, 1.2), (-250, 0.8), (470, 1.1), (610, 0.8))
             + far("map-mesa", "#d8906c", (-430, 1), (560, 0.7)) + far("map-pyramid", None, (100, 0.6), (250, 0.7), (-150, 0.45))
             + far("map-dune", None, *((x, 0.7 + x % 7 / 16) for x in range(-640, 660, 115)))),
    ground=("#f4cc84", "#e8b460", "#d08c44"), patches=("#ffe8a8", "#c88040"),
    road=("#b87838", "#fdefc8", "#e0bc80"), water=("#88c050", "#18a0b8", "#58dcdc", "#f0fffc"), bridge="#c89058",
    river=(), ponds=((160, 92, 54), (-70, 232, 62), (-540, 90, 60)),
    landmarks=(("map-palm", 116, 70, 0.95, None), ("map-palm", 150, 58, 0.8, None), ("map-palm", 218, 100, 0.85, None),
               ("map-palm", -142, 246, 1.15, None), ("map-palm", -4, 232, 1, None), ("map-palm", -60, 198, 0.9, None),
               ("map-palm", -490, 66, 1, None), ("map-palm", -570, 60, 1.1, None), ("map-pyramid", 420, -140, 1.1, None),
               ("map-pyramid", -248, -96, 0.75, None), ("map-bones", -245, 70, 1.1, None), ("map-ruin", -48, -20, 1, None),
               ("tent", -420, 226, 0.17, None), ("map-ruin", 390, -10, 1.1, None), ("map-bones", 330, 240, 1.3, None)),
    litter=(Prop("map-dune", 70, scale=0.7, room=34), Prop("pebbles", 70, scale=0.8, room=20)),
    props=(Prop("map-cactus", 54, room=26), Prop("bush", 26, ("#a8b050", "#c0a850"), 0.24, 22),
           Prop("map-mesa", 22, ("#d8885c",), 0.26, 24), Prop("map-ruin", 5)),
    woods=(Prop("map-mesa", 34, ("#d8885c", "#c8744c", "#e09c68"), 0.85, 56), Prop("map-palm", 26, scale=1.1)),
)

FIRS = ("#2c7880", "#38889c", "#286878")
ICE = ("#8cdcfc", "#a8c8ff")

RIMEFELL = Land(
    sky=("#283888", "#5878d0", "#d8e8ff"),
    skyline=(aurora(-262, "#70ffc8") + aurora(-296, "#e0a0ff")
             + far("peak", "#a8bcec", (-520, 0.8), (-250, 0.52), (10, 0.42), (250, 0.6), (520, 0.85))
             + far("peak", "#7c94d4", (-620, 0.6), (-390, 0.62), (-110, 0.44), (130, 0.36), (390, 0.58), (630, 0.55))
             + far("pine", "#6890b8", *((x, 0.26 + x % 7 / 36) for x in range(-640, 660, 17)))),
    ground=("#f0f8ff", "#dcecfc", "#a8c8ec"), patches=("#ffffff", "#a0bce8"),
    road=("#7898cc", "#b4cfec", "#f0f8ff"), water=("#ffffff", "#3890d8", "#88dcf8", "#ffffff"), bridge="#b08868",
    river=((-140, -178), (-152, -150), (-148, -118), (-138, -55), (-128, 10), (-124, 84), (-72, 122), (-62, 180), (-40, 260), (-90, 380)),
    ponds=((-136, -176, 36), (100, 88, 62), (500, 40, 60)),
    landmarks=(("map-igloo", -425, -40, 1, None), ("map-igloo", -290, -44, 0.85, None), ("map-snowman", -230, 84, 1, None),
               ("map-cottage", -400, 160, 1.1, "#f4faff"), ("campfire", -372, 200, 0.2, None), ("map-igloo", 70, 256, 1.2, None),
               ("map-shards", 410, 128, 1.7, ICE[0]), ("map-shards", 262, 104, 1.1, ICE[1]), ("map-shards", 410, 228, 1.4, ICE[1])),
    litter=(Prop("map-drift", 80, scale=0.6, room=30),),
    props=(Prop("map-fir", 66, FIRS), Prop("map-shards", 30, ICE, 0.65, 24), Prop("rock", 18, scale=0.6, room=22)),
    woods=(Prop("map-fir", 230, FIRS, 1.2),),
)

BASALT = ("#6c4c60", "#5c4058", "#7c5460")

CINDER_PEAK = Land(
    sky=("#40204c", "#a84058", "#ff9850"),
    skyline=(far("cloud", "#6c3454", (-500, 1), (-260, 0.6), (230, 0.7), (540, 1), rise=70)
             + far("map-crag", "#a04c58", *((x, 0.9 + x % 7 / 9) for x in range(-640, 660, 61)))
             + far("map-volcano", "#743c54", (-430, 0.6), (480, 0.8))),
    ground=("#8c5458", "#644850", "#443040"), patches=("#946460", "#302038"),
    road=("#382434", "#b8947c", "#8c6860"), water=("#38202c", "#f04818", "#ffa828", "#fff0a0"), bridge="#8c7888",
    river=((-56, -172), (-44, -120), (-62, -44), (-34, 44), (-30, 116), (-52, 188), (-74, 270), (-30, 380)),
    ponds=((330, -6, 36), (-262, 96, 34), (500, 220, 66), (-540, -40, 56), (130, 258, 50)),
    landmarks=(("map-volcano", -56, -176, 0.92, "#643850"), ("map-bones", -255, 2, 1, None), ("map-crag", 415, -122, 1.7, BASALT[1]),
               ("map-crag", 246, -140, 1.1, BASALT[0]), ("map-bones", -240, 236, 1.3, None), ("map-vent", 218, 118, 1, None)),
    litter=(Prop("map-crack", 90, scale=0.9, room=30),),
    props=(Prop("map-crag", 40, BASALT, 0.7, 26), Prop("map-snag", 40, room=24), Prop("map-vent", 20, scale=0.85, room=26),
           Prop("map-shards", 16, ("#f05868", "#d060e0"), 0.55, 22)),
    woods=(Prop("map-crag", 130, BASALT, 1.2, 36),),
)


def build(out):
    places = {int(row["ID"]): tuple(map(int, row["BattlePos"].split(","))) for row in table("BattleInfo")}
    maps = {}
    for chapter, land in enumerate((GREENVALE, SUNSCAR_DUNES, RIMEFELL, CINDER_PEAK)):
        stages = [chapter * STAGES_PER_CHAPTER + place + 1 for place in range(STAGES_PER_CHAPTER)] + [1001 + chapter]
        maps[f"Battle_Background{chapter + 1}.jpg"] = paint(land, [(places[n][0], -places[n][1]) for n in stages])
    out.pictures("res/UI", maps)
