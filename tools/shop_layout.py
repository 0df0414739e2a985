"""Where everything of the shop stands, in world units, for tools/make_shop_prefabs.py.

The shop is as wide as the kitchen behind it (x from -9.6 to 28.8) and the camera pans from
x = 0 to x = 19.2, so the view (19.2 wide) shows about half of it at a time. Six shelving
units stand on the left; units 4 and 5 are seen only after panning. The till is at the right
end, where the camera stops when the basket is full. The basket rides along with the camera
at the bottom of the view, below every shelf, so that goods at rest never touch it.
"""

from shop_art_fixtures import (BAG_BODY, BAG_H, BASKET_H, BASKET_RIM, REGISTER_H, REGISTER_W,
                               SHELF_BOARDS, SHELF_H)
from shop_art_goods import GOODS

PX = 100.0  # sprite pixels per world unit

# ---- shelves ------------------------------------------------------------------------------
SHELF_XS = (-6.8, -2.2, 2.4, 7.0, 11.6, 16.2)
SHELF_Y = 0.8
SPOT_DX = (-1.1, 1.1)  # two goods per board, so a small finger fits each
# Every good's hit box, in world units (100 reference pixels each under the level's camera):
# as big as the pictures and standing on the board, so that boxes are 170 reference pixels
# square and 50 or more apart, across and up and down (the boards are 2.2 apart).
GOOD_HIT = (1.7, 1.7)


def board_top(board):
    """World y of the top of board 0 (highest), 1 or 2."""
    return SHELF_Y + SHELF_H / PX / 2 - SHELF_BOARDS[board] / PX


def good_size(kind):
    w, h, _ = GOODS[kind]()
    return w / PX, h / PX


def hit_box(kind):
    """Size and offset of a good's collider: its bottom on the board, centred across."""
    _, h = good_size(kind)
    return list(GOOD_HIT), [0, round(GOOD_HIT[1] / 2 - h / 2 - 0.02, 3)]


def spot_position(unit, board, slot, kind):
    """A good of that kind standing on a board."""
    _, h = good_size(kind)
    return [round(SHELF_XS[unit] + SPOT_DX[slot], 3), round(board_top(board) + h / 2 + 0.02, 3)]


# ---- the basket (a child of the camera, which sits at z = -10) --------------------------
BASKET_LOCAL = [-1.5, -3.9, 10]
BASKET_COLLIDER = [5.0, 2.6]
RIM_Y = BASKET_H / PX / 2 - BASKET_RIM / PX  # the front rim, in the basket's units


def slot_positions():
    """Twelve slots: a back row standing higher, a front row in front of it."""
    # Depth puts the front row over the back row: at one sorting order, nearer draws later.
    back = [[round(-1.9 + 0.76 * i, 3), round(RIM_Y + 0.5, 3), 0.1] for i in range(6)]
    front = [[round(-1.71 + 0.684 * i, 3), round(RIM_Y + 0.2, 3), -0.1] for i in range(6)]
    return back + front


# ---- the till -----------------------------------------------------------------------------
COUNTER = [24.6, -1.6]
COUNTER_TOP = -0.6
REGISTER = [26.6, COUNTER_TOP + REGISTER_H / PX / 2]
TILL_SPOT = [22.6, 0.25]  # goods stand on the counter here, and drop into the bag
BAG = [TILL_SPOT[0], round(COUNTER_TOP + (BAG_H / 2) / PX, 3)]
BAG_BODY_TOP = BAG[1] + BAG_H / PX / 2 - BAG_BODY / PX
LIGHT = [TILL_SPOT[0], 0.2]


def register_point(px, py):
    """A point of the register picture (pixels from its top left) in world units."""
    return [round(REGISTER[0] + (px - REGISTER_W / 2) / PX, 3),
            round(REGISTER[1] + (REGISTER_H / 2 - py) / PX, 3)]


RECEIPT = register_point(72, 82)       # the printer's slot
DISPLAY = register_point(230, 48)      # the middle of the till's little screen

# ---- the buttons (reference pixels of the 1920 x 1080 canvas) -----------------------------
BUY_BUTTON = {"anchoredPosition": [-330, 60], "sizeDelta": [220, 220]}
PRICE_BOX = [110, 56]

# ---- what each dish buys, and where it stands: kind -> spots (unit, board, slot) -----------
# The first kind of each list is the good that the buy button is bound to.
DISHES = [
    [("flour", [(0, 2, 0)]), ("tomato", [(1, 1, 0), (1, 1, 1), (1, 2, 1)]),
     ("cheese", [(2, 0, 1)]), ("chicken", [(4, 1, 0), (4, 1, 1)]),
     ("capsicum_red", [(3, 1, 1)]), ("capsicum_green", [(5, 0, 0)]), ("oil", [(2, 2, 1)]),
     ("salt", [(5, 2, 1)]), ("garlic", [(0, 0, 1)])],
    [("flour", [(0, 2, 0)]), ("tomato", [(1, 1, 0), (1, 1, 1), (1, 2, 1)]),
     ("cheese", [(2, 0, 1)]), ("chicken", [(4, 1, 0), (4, 1, 1)]), ("pepper", [(5, 0, 0)]),
     ("oil", [(2, 2, 1)]), ("salt", [(3, 2, 0)]), ("garlic", [(0, 0, 1)]),
     ("mint", [(5, 1, 1)])],
    [("flour", [(0, 2, 0)]), ("tomato", [(1, 1, 0), (1, 1, 1)]), ("cheese", [(2, 0, 1)]),
     ("capsicum_red", [(3, 1, 1)]), ("capsicum_green", [(3, 1, 0)]),
     ("carrot", [(4, 0, 0), (4, 0, 1), (4, 1, 1)]), ("onion", [(5, 1, 0)]),
     ("chicken", [(5, 2, 1)]), ("oil", [(2, 2, 1)])],
]

# Goods on the shelves that are never on a list; the other dishes' goods join them.
SHELF_ONLY = ["milk", "bread", "banana", "apple", "eggs", "juice", "grapes", "watermelon",
              "cookie"]


def is_gap(unit, board, slot):
    """A few empty places keep the shelves from looking crammed."""
    return (unit * 7 + board * 5 + slot * 3) % 6 == 0


def picker(items, seed):
    """An endless run of the items in mixed-up rounds, each item once a round, the same on
    every run and every machine (a small LCG rather than the random module)."""
    state = seed
    while True:
        deck = list(items)
        for i in range(len(deck) - 1, 0, -1):
            state = (state * 1103515245 + 12345) % (1 << 31)
            j = (state >> 8) % (i + 1)
            deck[i], deck[j] = deck[j], deck[i]
        yield from deck
