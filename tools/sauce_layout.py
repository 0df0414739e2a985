"""Where the sauce stage stands, for tools/make_sauce_prefabs.py, and the picture sizes of
tools/sauce_art.py.

The stage is seen with the camera at x = 0 (the view is 19.2 x 10.8 world units, x from -9.6
to 9.6, y from -5.4 to 5.4), in front of the kitchen, whose counter top is at world y = -2.62.

The ingredient row is UI, in reference pixels of the 1920 x 1080 canvas, measured from the
screen's lower left corner. It stands along the bottom of the left side and rises 115 pixels
for each of the four layers that come in by steps (oil, salt, black pepper, mint): 460 in all.
UI takes presses before the world, so nothing the child presses or drags in the world stands
where the row goes: the pan, its target and the whisk stand on the right, the crank appears
above the row's highest place. A child's finger needs 170 reference pixels (1.7 world units)
for each thing it presses or drags and 50 (0.5 units) between them.
"""

PX = 100.0  # sprite pixels per world unit

# ---- the ingredient row (reference pixels) --------------------------------------------------
BUTTON = 170          # each button is this square
BUTTON_GAP = 50       # between two buttons
ROW_AT = [40, 36]     # the row's lower left corner at the start
ROW_H = 180
ROW_W = 6 * BUTTON + 5 * BUTTON_GAP
RAISE = 115           # one layer's raise
RAISES = 4            # oil, salt, black pepper, mint
ROW_TOP_RAISED = ROW_AT[1] + ROW_H + RAISE * RAISES  # the highest the row's top goes
BUTTON_ART = 200      # the buttons' pictures, drawn at BUTTON


def row_covers():
    """Every world point the row may cover, from its start to its highest place: x and y
    ranges in world units."""
    return ((ROW_AT[0] / PX - 9.6, (ROW_AT[0] + ROW_W) / PX - 9.6),
            (ROW_AT[1] / PX - 5.4, ROW_TOP_RAISED / PX - 5.4))


# ---- the pan: its pictures share one canvas, so they all sit at the pan's position ----------
PAN_W, PAN_H = 560, 330
RIM_CY = 110           # the rim's ellipse, pixels from the top of the canvas
RIM_RX, RIM_RY = 230, 74
PAN_FOOT = 300         # the bottom of the pan's body
PAN = [5.3, -1.5]      # its foot stands on the counter
# The contents fill the pan's opening: one canvas for the oil, salt, pepper, mint and sauce.
LAYER_W, LAYER_H = 2 * (RIM_RX - 26), 2 * (RIM_RY - 14)
LAYER_AT = [0, round((PAN_H / 2 - RIM_CY - 6) / PX, 3)]  # in the pan's own units
# The target the whisk is dropped on: the pan's opening, nothing of the air above it.
TARGET = [2.0, 0.8]
TARGET_AT = [PAN[0], round(PAN[1] + LAYER_AT[1], 3)]

# ---- what goes in ---------------------------------------------------------------------------
BOTTLE_W, BOTTLE_H = 120, 290
SHAKER_W, SHAKER_H = 120, 210
STREAM_W, STREAM_H = 60, 200
PIECE = 64             # a tomato cube or a garlic clove
LEAF_W, LEAF_H = 96, 72
# Pieces in the pan, in the pan's opening around its middle (world units from the pan).
TOMATO_PIECES = [[-1.2, 0.55], [-0.55, 0.78], [0.15, 0.5], [0.85, 0.75], [1.45, 0.52]]
GARLIC_PIECES = [[-0.9, 0.95], [-0.2, 0.25], [0.5, 0.95], [1.15, 0.3]]
# Mint leaves pop in above the pan and drop into it.
MINT_LEAVES = [[-1.0, 1.9], [0.0, 2.15], [1.0, 1.9]]
MINT_DROP = 1.25

# Where the pourers pour from, over the pan (world units), and how far they tip.
OIL_POUR = [3.6, 1.35]
OIL_TILT = -120
SALT_POUR = [4.6, 1.2]
PEPPER_POUR = [6.0, 1.2]
SHAKE_TILT = 165
OFF_TOP = 6.9          # above the screen: where the pourers come from and go back to

# ---- the whisk and the crank ----------------------------------------------------------------
WHISK_W, WHISK_H = 130, 340
WHISK = [8.45, 1.1]    # where it waits, right of the pan
WHISK_TILT = 12
WHISK_COLLIDER = [1.6, 3.2]
# In the pan: its head in the opening, leaning.
WHISK_IN = [PAN[0] + 0.9, round(TARGET_AT[1] + WHISK_H / PX / 2 - 0.45, 3)]
WHISK_IN_TILT = 18
STIR_RX, STIR_RY = 0.9, 0.22

CRANK_SIZE = 280       # the dough stage's crank picture, at its own size
CRANK = [1.3, 3.3]
CRANK_COLLIDER = [2.8, 2.8]
