"""What a screen's recipe is written with: `from lib.ui import *`."""

from builder import Picture
from lib import kit, palette
from lib.kit import Skin
from lib.lettering import words
from lib.svg import stretched, use

from .parts import (SLOT_SIZE, backdrop, close_button, gauge, icon, item_name, item_slot, price_tag, red_dot,
                    ribbon, service_line, window)
from .screen import SCREEN, action, pop_in, screen, track
from .widgets import (Widget, art_button, bar, button, checkbox, digits, field, image, note, panel, scroll,
                      slider, text)
