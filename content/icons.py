"""The pictures of items, equipment and skills."""

from builder import Picture, table
from characters.heroes import HEROES
from lib import palette
from lib.svg import use

SIZE = 56
FIRST_FRAGMENT = 1001

ITEMS = {1: use("item-gold"), 3: use("item-chip"), 4: use("item-card"), 6: use("item-vitality"),
         11: use("item-vial"), 12: use("item-flask"), 13: use("item-cask"),
         15: use("item-seal", color="#e08850"), 16: use("item-seal", color="#d4e0f0"), 17: use("item-seal", color=palette.GOLD)}

# By kind, the colours of the rough, the frosted and the blazing grade.
MATERIALS = [("item-ore", "#e0a060", "#9ce8ff", "#ff6a20"), ("item-gem", "#8cd8a0", "#6cd0ff", "#ff4858"),
             ("item-hide", "#c98448", "#eaf4ff", "#d8382e"), ("item-silk", "#f4e4c0", "#8cd4ff", "#ff7a48")]

GEAR = ["horn", "ring", "helm", "book"]

# By hero, the colour behind both skills.
ELEMENTS = ["#28a8d0", "#4858d8", "#a86830", "#3c9c48", "#c83828", "#4850a8", "#e8a020", "#5c3898", "#20988c", "#8c2040"]
HALO_ICON = 201

SMALL_SKILLS = [("emblem-charge", "#e07820"), ("emblem-fury", "#c02c38"), ("emblem-shield", "#c89018"),
                ("emblem-bow", "#3c9c48"), ("emblem-blast", "#a83c28"), ("i-heal", "#20988c"), ("emblem-shadow", "#9860d8")]
SOLDIER_TYPES = ["i-blade", "emblem-bow", "emblem-shield"]


def icon(body, size=SIZE):
    return Picture.centred(body, size, scale=size / 108)


def tile(emblem, color):
    """An emblem on a lit square."""
    ground = (f'<rect x="-54" y="-54" width="108" height="108" rx="15" fill="{color}"/>'
              '<circle r="52" fill="url(#shine)" opacity=".7"/>'
              '<rect x="-54" y="-54" width="108" height="108" rx="15" fill="url(#vignette)"/>')
    return icon(ground + use(emblem, scale=0.98), 64)


def material(part, color, grade):
    return {1: "{}", 2: "{}" + use("item-frost"), 3: use("item-blaze") + "{}"}[grade].format(use(part, color=color))


def fragment(hero, color):
    x, y, half = hero.face
    scale = 42 / half
    head = use(hero.limb("head").part, -4 - x * scale, 4 - y * scale, scale)
    return (f'<use href="#item-piece" fill="{color}"/><g clip-path="url(#item-piece-clip)" class="o">{head}</g>'
            '<use href="#item-piece" fill="none" class="o" style="stroke-width:10"/>'
            '<use href="#item-piece" fill="none" stroke="#ffd45a" stroke-width="3.5" stroke-linejoin="round"/>')


def build(out):
    items = dict(ITEMS)
    for kind, (part, *colors) in enumerate(MATERIALS, 1):
        items.update({kind * 100 + grade: material(part, color, grade) for grade, color in enumerate(colors, 1)})
    for index, hero in enumerate(HEROES.values()):
        items[FIRST_FRAGMENT + index] = fragment(hero, ELEMENTS[index])
    out.pictures("res/UI/Item", {f"Image_Item_{item}.png": icon(body) for item, body in items.items()})

    for kind, name in enumerate(GEAR, 1):
        tiers = [row for row in table("EquipInfo") if int(row["Type"]) == kind]
        out.pictures("res/UI/Equipment", {f"Equipment_{row['Icon']}.png": icon(use(f"gear-{name}{tier}"), 64)
                                          for tier, row in enumerate(tiers, 1)})

    skills = {base + hero: color for hero, color in enumerate(ELEMENTS, 1) for base in (100, 300)}
    skills[HALO_ICON] = "#d88c18"
    out.pictures("res/UI/Skill", {f"Skill_Img_{skill}.png": tile(f"emblem-{skill}", color) for skill, color in skills.items()})
    out.pictures("res/UI/Skill", {f"Dolls_Img_Skill_{skill}.png": tile(*look) for skill, look in enumerate(SMALL_SKILLS, 1)})
    out.pictures("res/UI/Common", {f"Com_Img_SoliderType{kind}.png": icon(use(part), 26) for kind, part in enumerate(SOLDIER_TYPES, 1)})
