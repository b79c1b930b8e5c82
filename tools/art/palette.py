"""The one palette and stroke style every picture of the program is drawn with.

Flat shapes, soft warm colours, one outline colour at one width: change a value here and run the
generators again to restyle the whole set.
"""

OUTLINE = "#5b4636"        # warm dark brown for every contour
OUTLINE_WIDTH = 1.2        # in the picture's own pixels; thinner (0.8) on pictures under 24 px
SHADOW = "#00000022"       # soft ground shadows

SKIN = ["#f8dcc4", "#f1c7a5", "#e0ac86", "#c98e66", "#a06a48"]
HAIR = ["#2e2320", "#5a3825", "#8a5a34", "#c58a4b", "#e3c07a", "#b5452e", "#6b6b6b", "#3b2b4f"]
EYES = ["#4a3224", "#3f6e9e", "#4e8a5c", "#7a6a4a", "#5b5f8f"]
LIPS = "#d9707a"
BLUSH = "#f4a6a6"

WOOD_LIGHT = "#d9a66c"
WOOD = "#ba8a5f"
WOOD_DARK = "#8c6241"
FABRIC = ["#e86f6f", "#f2a65a", "#f6d06f", "#8cc084", "#6fb3d9", "#8f86d9", "#e58fc4", "#f4f1ea",
          "#4f6d8c", "#c9553d"]
METAL = "#b8c0c8"
SCREEN_DARK = "#223041"
SCREEN_BLUE = "#3a7bd5"
PAPER = "#fbf7ee"
WATER = "#9fd3e8"
FOAM = "#ffffff"
GREEN = "#7cb46b"
