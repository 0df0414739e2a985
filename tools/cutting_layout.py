"""Where the cutting stage stands, for tools/make_cutting_prefabs.py, and the picture sizes of
tools/cutting_art.py.

The stage is seen with the camera at x = 0 (the view is 19.2 x 10.8 world units, x from -9.6
to 9.6, y from -5.4 to 5.4). The board lies in the middle; the item being cut lies on it at
the height the cut pieces' slide keeps it at (the rest of an item is moved to fixed world
heights: 0.09 for the capsicums and the onion, 0 for the carrot, -0.01 for the two-piece
items, which go to x 1.01 each time). Pieces are cut from the item's right end, where the
knife comes from, and the rest slides right after each landing. The cut pieces hop onto a
tray on the right, one row per item; the knife waits over the board's upper right corner, and the level's next button
shows under the tray.

The grid is UI, a column of buttons on the left in reference pixels of the 1920 x 1080
canvas, measured from the screen's lower left corner. UI takes presses before the world, so
nothing the child drags or drags onto stands where the column is. A child's finger needs 170
reference pixels (1.7 world units) for each thing it presses or drags and 50 (0.5 units)
between them; the pieces' boxes are bigger than their pictures, and only the ready piece's
is on at any time.
"""

PX = 100.0  # sprite pixels per world unit

# ---- the grid (reference pixels) ------------------------------------------------------------
BUTTON = 190          # each button is this square
BUTTON_GAP = 50       # between two buttons
COLUMN_X = 60         # the column's left edge
BADGE = 84            # the count's badge, on the button's upper right corner
BUTTON_ART = 200      # the buttons' pictures, drawn at BUTTON


def button_y(i, count):
    """The lower edge of button i of a column of `count`, the column centred on the screen."""
    height = count * BUTTON + (count - 1) * BUTTON_GAP
    top = 540 + height / 2
    return top - BUTTON - i * (BUTTON + BUTTON_GAP)


# ---- the board and the tray -----------------------------------------------------------------
BOARD_W, BOARD_H = 1160, 560
BOARD = [-0.9, 0.1]
TRAY_W, TRAY_H = 420, 560
TRAY = [7.35, 0.45]
# The rows of landed pieces (world heights) and the first and last piece of a row: a landed
# piece (about 0.9 across) keeps inside the tray's floor, clear of its rim.
TRAY_ROWS = [2.3, 1.05, -0.2, -1.3]
TRAY_X = (6.1, 8.55)

# ---- the knife ------------------------------------------------------------------------------
KNIFE_W, KNIFE_H = 200, 320
KNIFE = [4.2, 3.7]        # where it waits, over the board's upper right corner
KNIFE_BOX = [1.8, 2.6]    # what the child takes, and what touches the pieces
CHOP_DROP = 0.35          # how far the blade goes down in the cut

# ---- the items: pictures in sprite pixels, lying on their side, end piece on the left ------
ITEM_H = 220              # the canvas height of every piece
PIECE_BOX_H = 2.2         # the pieces' boxes, at least 1.5 units wide
PIECE_BOX_MIN_W = 1.7

# Per kind: the cut edges, from the left end to the right end (pixels), the end piece first;
# where the rest of the item starts (world), and its picture's half-height profile.
KINDS = {
    # name: (edges, rest start)
    "chicken": ([0, 110, 220, 330], [1.01, -0.01]),
    "strawberry": ([0, 120, 230, 340], [1.01, -0.01]),
    "capsicum": ([0, 110, 185, 260, 335, 410], [-0.45, 0.09]),
    "carrot": ([0, 170] + [170 + 52 * (i + 1) for i in range(8)], [-1.6, 0]),
    "onion": ([0, 100] + [100 + 38 * (i + 1) for i in range(6)], [-0.6, 0.09]),
}

LANDED = 110              # the landed pieces' pictures (the markers' looks)
