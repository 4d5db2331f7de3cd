"""Short ways to write SVG that uses the parts in content/art."""


def use(part, x=0, y=0, scale=1, color=None, rotate=0):
    tint = f' color="{color}"' if color else ""
    return f'<use href="#{part}" transform="translate({x:g} {y:g})rotate({rotate:g})scale({scale:g})"{tint}/>'


def stretched(part, x, y, width, height, color=None):
    """A nine-slice part of kit.svg on that rectangle; its ink reaches a little beyond."""
    tint = f' color="{color}"' if color else ""
    return (f'<svg x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}"{tint}>'
            f'<use href="#{part}"/></svg>')
