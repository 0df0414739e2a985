"""Where the dough-shaping stage stands, in world units, for tools/make_shape_prefabs.py and the
picture sizes of tools/shape_art.py.

The stage is seen with the camera at x = 0 (the view is 19.2 x 10.8 world units, x from -9.6
to 9.6, y from -5.4 to 5.4; the standard banner covers the top 0.75 of it during this stage).
A wooden pastry board lies in the middle with the dough ball on it. The cutters cut at world
(0.12, -0.84), so the rolled sheet, the ball and the cut shapes are centred there; a cutter
then moves aside to (3.44, -0.84) in its parent's coordinates: the cutters hang under a group
placed so that this is on the counter right of the board. The rolling pin waits at the top
right; the three shape buttons stand in a column at the left edge, and the chosen shape's
cutter shows beside them on the counter, clear of the full-size sheet (a cutter shown touching
the sheet would cut without being dragged) and of the utensils on the wall. A child's finger needs 1.7 units (170 px of the 1920 x 1080
reference screen) for each thing it presses or drags, and 0.5 units between them.
"""

PX = 100.0  # sprite pixels per world unit

CUT_SPOT = [0.12, -0.84]  # where every cutter glides to cut
ASIDE = [3.44, -0.84]     # where it goes after the cut, in its parent's coordinates
# Where a used cutter rests (world): on the counter right of the board, clear of its edge once
# it has shrunk to half. The cutters hang under a group placed so that ASIDE lands here.
PUT_DOWN = [5.35, -2.45]
CUTTERS_AT = [round(PUT_DOWN[0] - ASIDE[0], 3), round(PUT_DOWN[1] - ASIDE[1], 3)]

# ---- the board, the dough ball and the rolled sheet ----------------------------------------
BOARD_W, BOARD_H = 680, 560
BOARD = [0.12, -0.9]

BALL_W, BALL_H = 260, 200
BALL_COLLIDER = [2.6, 2.0]

# The sheet is drawn full size and starts at a tenth of it; the rolling grows it 0.1 a call.
SHEET_W, SHEET_H = 560, 460
SHEET_COLLIDER = [5.4, 4.4]
SHEET_START_SCALE = 0.1

# ---- the shapes: every cut shape, its cutter and its leftover share one square canvas --------
SHAPE_SIZE = 360
CUTTER_COLLIDER = [3.4, 3.4]
SHAPES = ["round", "heart", "star"]  # index = shape number, as the buttons and cutters count

# ---- the rolling pin -------------------------------------------------------------------------
PIN_W, PIN_H = 460, 130
PIN = [6.1, 2.3]
PIN_COLLIDER = [4.6, 1.7]

# ---- the shape buttons (reference pixels, from the left edge and the screen's middle) --------
BUTTON_SIZE = 200
BUTTON_LEFT = 40
BUTTON_ROWS = [240, -10, -260]  # each button's centre above (+) or below the middle, px

# The chosen cutter shows beside the buttons: its left edge this far right of their right edge,
# low enough to stand on the counter, under the utensils hanging on the wall.
CUTTER_GAP = 0.5
CUTTER_Y = -1.0


def button_centre_world(i):
    x = -9.6 + (BUTTON_LEFT + BUTTON_SIZE / 2) / PX
    return [round(x, 3), round(BUTTON_ROWS[i] / PX, 3)]


def cutter_rest():
    """Where the chosen cutter shows, in the cutters' group's coordinates."""
    right = -9.6 + (BUTTON_LEFT + BUTTON_SIZE) / PX
    return [round(right + CUTTER_GAP + CUTTER_COLLIDER[0] / 2 - CUTTERS_AT[0], 3),
            round(CUTTER_Y - CUTTERS_AT[1], 3)]


# ---- the rolling: the pin goes up and down over the dough, further each stroke as the sheet
# grows, then back to where it waited. One growth call every ROLL_STEP seconds; the ninth
# brings the sheet to full size, and the tenth (once the pin is home) opens the shape buttons.
ROLL_STEP = 0.35
ROLL_STROKES = [0.9, -1.1, 1.4, -1.7, 1.9]  # the pin's height over the sheet's centre, in turn
HOME_SECONDS = 0.8
SPARE_CALLS = 3  # a sheet that starts a little smaller still reaches full size
