"""Writes a screen: its layout, its UI animations and the sheet of its own pictures."""

from builder import ContentError
from lib import kit

from .widgets import Widget

SCREEN = (960, 540)
LARGEST_FRAME_AREA = 130_000  # square points; larger pictures are files of their own


def track(target, prop, *keys):
    """Each key is (time, value) or (time, value, ease)."""
    return {"target": target, "property": prop, "keys": keys}


def action(*tracks, loop=False):
    return {"loop": loop, "tracks": tracks}


def pop_in(target, start=0):
    """The way dialogs open."""
    return track(target, "scale", (start, 0.85, "out"), (start + 0.14, 1.04, "inOut"), (start + 0.22, 1))


def screen(out, name, children, actions=None, pictures=None, sheets=(), touch=True, root="Root"):
    """`children` are placed on 960 by 540 points, which the window's visible area always contains.

    `pictures` are further frames, by name, that the code sets; `sheets` are further sheets to load. With `touch`
    the screen swallows whatever its widgets do not take.
    """
    widget = Widget("panel", root, children=children, stretch="both", touch=touch)
    own = dict(pictures or {})
    for skin in (skin for each in widget.walk() for skin in each.skins()):
        if skin.name not in kit.FRAMES:
            own[skin.name] = skin.picture

    document = widget.document(SCREEN)
    for member in ("stretch", "dock", "position"):
        del document[member]
    document["size"] = SCREEN
    _check_targets(widget, actions or {})

    # Named after the screen, because two screens may draw the same picture.
    large = {key: own.pop(key) for key, art in list(own.items()) if art.width * art.height > LARGEST_FRAME_AREA}
    renamed = {key: f"{name}_{key}" for key in [*large, *own] if key.startswith("Art_")}
    out.pictures("res/UI", {renamed.get(key, key): art for key, art in large.items()})
    out.sheet(f"res/UI/{name}.plist", {renamed.get(key, key): art for key, art in own.items()} or {f"{name}_Dot.png": kit.DOT.picture})
    out.json(f"res/UI/{name}.json", {"sheets": [kit.SHEET, f"{name}.plist", *sheets],
                                     "root": _rename(document, renamed), "actions": actions or {}})


def _rename(value, names):
    if isinstance(value, dict):
        return {key: _rename(member, names) for key, member in value.items()}
    if isinstance(value, list):
        return [_rename(member, names) for member in value]
    return names.get(value, value) if isinstance(value, str) else value


def _check_targets(root, actions):
    names = {widget.name for widget in root.walk()}
    for name, animation in actions.items():
        for target in (each["target"] for each in animation["tracks"]):
            if not names.issuperset(target.split("/")):
                raise ContentError(f'the action "{name}" moves "{target}", which the screen lacks')
