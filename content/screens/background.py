"""What lies behind the full-screen menus: the camp's valley by night, and the close button."""

from lib.ui import *
from screens.loading import VIGNETTE, row, stars

SKY = ('<linearGradient id="night-valley" x2="0" y2="1"><stop stop-color="#1e2060"/><stop offset=".45" stop-color="#463c88"/>'
       '<stop offset=".7" stop-color="#96608c"/></linearGradient>')


def valley():
    return Picture("".join([
        SKY,
        '<rect width="960" height="540" fill="url(#night-valley)"/>',
        stars(),
        f'<g opacity=".1">{use("rays", 480, 380, 7)}</g>',
        f'<g opacity=".22">{row("cloud", "#c8a0e0", (110, 110, 1), (860, 150, 0.9), (330, 44, 0.5))}</g>',
        row("peak", "#484080", (90, 380, 1.2), (460, 380, 0.7), (870, 380, 1.3)),
        '<path d="M0 356Q200 334 480 372T960 350V540H0Z" fill="#2c4460"/>',
        row("pine", "#24405a", (130, 372, 1.1), (186, 366, 0.7), (780, 392, 0.8), (836, 388, 1.2)),
        '<path d="M0 440Q240 424 480 452T960 432V540H0Z" fill="#1e3c48"/>',
        row("pine", "#183040", (16, 470, 2.8), (84, 462, 1.7), (880, 468, 1.8), (948, 470, 2.9)),
        VIGNETTE,
    ]), *SCREEN)


def build(out):
    screen(out, "BackGround", [
        image("Image_360", valley(), (480, 270)),
        close_button((926, 35), "Button_9", dock="top-right"),
    ])
