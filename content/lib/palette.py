"""The game's colours."""

INK = "#3a1d16"
WHITE = "#ffffff"
BACKDROP = "#1c1030"
GOLD = "#ffc933"
GOLD_TEXT = "#ffe27a"

# Text on paper
BROWN = "#5a2c1c"
SOFT_BROWN = "#8c5630"
GAIN = "#2a7c1c"
LOSS = "#d8382e"

BUTTONS = {"green": "#5cc430", "blue": "#2f9be8", "gold": "#f5a31e", "red": "#ee4438", "orange": "#ff6a20",
           "purple": "#9a50e8", "grey": "#a89c98"}
BARS = {"green": "#6cd838", "blue": "#2fa4f5", "gold": "#ffb420", "red": "#ee4a5c", "purple": "#b45cf0"}
RARITIES = ["#a8a8b4", "#5cc430", "#3fa4f5", "#b45cf0", "#ffa820"]
