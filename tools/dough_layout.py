"""Where the dough-making stage stands, in world units, for tools/make_dough_prefabs.py and the
picture sizes of tools/dough_art.py.

The stage is seen with the camera at x = 0 (the view is 19.2 x 10.8 world units, x from -9.6
to 9.6), in front of the kitchen, whose counter top is at world y = -2.62. The bowl stands in the middle of the
counter; the flour sack and the spoon wait on its left, the jug on its right, clear of the
level's next button in the lower right corner. The crank appears above the jug once the spoon
is in the bowl. A child's finger needs 1.7 units (170 px of the 1920 x 1080 reference screen)
for each thing it presses or drags, and 0.5 units between them (world units: the stage's
scale makes more of them): the colliders below keep to that, and none of them touches the bowl's own box while at rest (the bowl would take it).
"""

import math

PX = 100.0  # sprite pixels per world unit

# Everything below is in the stage's own units: the stage is drawn a quarter bigger than its
# pictures, so that a small child sees big things, and lifted so that the bowl's foot (at
# y = -2.85 of its own units) still stands on the counter.
STAGE_SCALE = 1.25
STAGE_Y = round(-2.85 * (1 - STAGE_SCALE), 4)

# ---- the bowl: every bowl picture shares one canvas, so they all sit at the bowl's position --
BOWL_W, BOWL_H = 520, 380
RIM_CY = 150          # the rim's ellipse, pixels from the top of the canvas
RIM_RX, RIM_RY = 245, 55
BOWL_FOOT = 352       # the bottom of the bowl's foot
BOWL = [0.0, -1.23]   # its foot stands on the counter
RIM_Y = round(BOWL[1] + (BOWL_H / 2 - RIM_CY) / PX, 3)  # world y of the rim's centre line
# The bowl takes what touches its body (not the air above it).
BOWL_COLLIDER = [4.9, 2.3]
BOWL_COLLIDER_OFFSET = [0, round((BOWL_H / 2 - (RIM_CY + BOWL_FOOT) / 2) / PX, 3)]

# ---- what fills the bowl: one canvas for the flour, the water and the four mix layers --------
# The flour fill is drawn at an explicit size that the game sets: 2.06 wide, growing from 0 to
# 1.08 high. Its object is stretched sideways so that the full fill is as wide as this canvas.
FILL_W, FILL_H = 453, 108
FILL_WIDTH = 2.06
FILL_SCALE_X = round(FILL_W / PX / FILL_WIDTH, 4)
# The contents grow up from a little below the rim, so that even a thin layer shows in the
# bowl's opening; the front wall hides their bottom edge.
CONTENT_BASE = round(RIM_Y - 0.42 - BOWL[1], 3)  # in the bowl's own units
MIX_H = 130  # the mix layers swell a little above the flour

# ---- the ingredients at rest ----------------------------------------------------------------
SACK_W, SACK_H = 190, 230
SACK = [-6.3, -1.65]
SACK_COLLIDER = [1.9, 2.3]

SPOON_W, SPOON_H = 80, 320
SPOON = [-3.9, -1.2]
SPOON_TILT = -6
SPOON_COLLIDER = [1.6, 3.2]

JUG_W, JUG_H = 200, 230
JUG = [4.35, -1.65]
JUG_COLLIDER = [2.0, 2.3]
# The spout, in the jug's picture: its tip, pixels from the top left.
JUG_SPOUT = (26, 40)

CRANK_SIZE = 280
CRANK = [3.9, 1.6]
CRANK_COLLIDER = [2.8, 2.8]
CRANK_KNOB = 92  # pixels from the crank's centre to its knob

STREAM_W, STREAM_H = 70, 200

# ---- the pours and the stir (positions in the stage's own units) -----------------------------
SACK_POUR = [-2.35, 1.45]
SACK_POUR_TILT = -110
JUG_POUR = [2.45, 1.55]
JUG_POUR_TILT = 105
STIR_CENTRE = [0.0, 0.25]
STIR_RX, STIR_RY = 0.8, 0.14
STIR_LEAN = 12


def rotate(point, degrees):
    a = math.radians(degrees)
    x, y = point
    return [x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)]


def sack_mouth():
    """Where the flour leaves the sack, in the sack's own units: a little inside its open top,
    so that the sack hides the top end of the stream."""
    return [0.0, round(SACK_H / PX / 2 - 0.45, 3)]


def jug_spout():
    """Where the water leaves the jug, in the jug's own units: just inside the spout's tip."""
    return [round((JUG_SPOUT[0] - JUG_W / 2) / PX + 0.12, 3),
            round((JUG_H / 2 - JUG_SPOUT[1]) / PX - 0.12, 3)]


def stream_length(pour, tilt, mouth):
    """From the mouth of a tilted pourer down into the bowl's contents, in world units."""
    top = pour[1] + rotate(mouth, tilt)[1]
    return round(top - (RIM_Y - 0.2), 3)
