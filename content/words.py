"""Every picture that is only words. Those that the tables hold are read from there."""

from builder import table
from lib import palette
from lib.lettering import words

# Styles
ON_ART = {"size": 22}
HEADING = {"size": 26, "outline": 3}
NAME = {"size": 21, "color": palette.BROWN, "outline": 0}
CAPTION = {"size": 16, "color": palette.SOFT_BROWN, "outline": 0}
PARAGRAPH = {**CAPTION, "wrap": 240, "align": "start"}

# A number may follow a tip.
TIPS = {
    1: "Just a moment...",
    2: "Not connected to the server",
    5: "Please wait before asking for another code",
    6: "No attempts left",
    7: "That code is wrong",
    8: "That code has expired",
    10: "That telephone number is wrong",
    11: "The code is on its way",
    12: "Account linked",
    13: "The payment failed",
    14: "Today's free summon is used up",
    7001: "Come back tomorrow for the next reward",
    7002: "Raise your player level first",
    7004: "Recruit the previous soldier first",
    7005: "Put a soldier in your squad",
    7006: "This skill needs a higher hero level",
    7007: "Not enough vitality",
    7008: "No more gold can be bought today",
    7009: "Please choose another name",
    7010: "No attempts left today",
    7011: "Not enough experience potions",
    7012: "You have no experience potions",
    7014: "Not enough gold",
    7015: "Not enough diamonds",
    7016: "Gold bought:",
    7018: "Clear the stages before this one first",
    7020: "No more vitality can be bought today",
    7021: "Payment complete. Thank you!",
    7022: "Vitality restored!",
    7023: "This skill needs more stars",
    7025: "You have no sweep cards",
    7026: "Opens once you clear stage",
    7027: "The wheel is closed for now",
    7029: "That gift code is not valid",
    7030: "Gift code accepted!",
    7031: "A spin takes 100 monster kills",
}

SOLDIERS = [
    ("Guard", "Cheap, steady and always first to volunteer."),
    ("Skyrider", "Throws javelins from a griffin chick. Quick to arrive."),
    ("Archer", "Shoots from far behind the line. Keep it that way."),
    ("Bulwark", "Never attacks and hardly ever falls over."),
    ("Lancer", "Gallops to the front and scatters whatever is there."),
    ("Arbalist", "Slow to load, but each bolt goes through a whole row."),
    ("Bombardier", "The bigger the crowd, the happier he is."),
    ("Friar", "Holds the line with a mace and mends his own wounds."),
    ("Shade", "Nobody strikes faster. Slips away when hurt."),
]

# A material's name is three pictures: its grade, its kind and its rank.
MATERIAL_NAMES = {1: {1: "Rough", 2: "Frosted", 3: "Blazing"}, 2: {1: "Ore", 2: "Gem", 3: "Hide", 4: "Silk"},
                  3: {2: "I", 3: "II", 4: "III"}}

OTHERS = {
    "Forever_Img_Title": ("Endless March", HEADING),
    "Com_Txt_Buy": ("Buy", ON_ART),
    "Com_Txt_Get": ("Claim", ON_ART),
    "Com_Txt_Sure": ("OK", ON_ART),
    "Com_Img_Ability1": ("Energy", {**NAME, "size": 19}),
    "Com_Img_Ability2": ("Mana", {**NAME, "size": 19}),
    "Com_Img_Ability3": ("Energy gain", {**NAME, "size": 19}),
    "Com_Img_Ability4": ("Mana gain", {**NAME, "size": 19}),
    "Hero_Img_Skill1": ("Attack %", {**PARAGRAPH, "wrap": 100}),
    "Hero_Img_Skill2": ("Defence %", {**PARAGRAPH, "wrap": 100}),
    "Hero_Img_Skill3": ("Speed %", {**PARAGRAPH, "wrap": 100}),
    "Equip_Img_Desc1": ("Levels in this tier", CAPTION),
    "Equip_Img_Desc2": ("Advance to pass total level", CAPTION),
    "Equip_Img_Desc3": ("No smith can make it finer", CAPTION),
    "Summon_Txt_Free_1": ("Free today!", ON_ART),
    "Summon_Txt_Free_0": ("One free every day", ON_ART),
}


def rows(name):
    return ((int(row["ID"]), row) for row in table(name))


def texts():
    """File name, text and style."""
    yield from ((name, *entry) for name, entry in OTHERS.items())
    yield from ((f"Tips_{tip}", text, ON_ART) for tip, text in TIPS.items())
    for soldier, (name, description) in enumerate(SOLDIERS, 1):
        yield f"Dolls_Txt_Dolls_{soldier}", name, {**NAME, "size": 28}
        yield f"Dolls_BtnTxt_Dolls_{soldier}", name, {**CAPTION, "size": 28}
        yield f"Dolls_Txt_Dolls_Desc_{soldier}", description, {**PARAGRAPH, "size": 15, "wrap": 266}
    for hero, row in rows("HeroInfo"):
        yield f"Hero_Txt_Name_{hero}", row["Name"], NAME
        yield f"Hero_Desc_{hero}", row["Desc"], PARAGRAPH
    for skill, row in rows("SkillInfo"):
        yield f"Hero_Txt_Skill_Name_{skill}", row["Name"], NAME
    for item, row in rows("ItemInfo"):
        if item <= 100:
            yield f"Name_Txt_{item}", row["Name"], NAME
        elif item > 1000:
            yield f"Hero_Txt_Avatar_Chip_{item % 1000}", row["Name"], NAME
    for piece, names in MATERIAL_NAMES.items():
        yield from ((f"Name_Txt_{piece}_{number}", f"{name} ", NAME) for number, name in names.items())
    for task, row in rows("MissionInfo"):
        if task <= 100:
            yield f"Task_Img_Title_{task}", row["Title"], NAME
        yield f"Task_Img_Desc_{task}", row["Desc"], CAPTION
    for chapter, row in rows("SectionInfo"):
        yield f"Battle_Img_Title_{chapter}", row["Name"], HEADING
    for monster, row in rows("MonsterInfo"):
        if monster > 1000:
            yield f"Boss_Img_Title_{monster - 1000}", row["Name"], HEADING


def build(out):
    out.pictures("res/UI/Tips", {f"{name}.png": words(text, **style) for name, text, style in texts()})
