"""Where the topping and baking stage stands, for tools/make_topping_prefabs.py, and the picture
sizes of tools/topping_art.py.

The stage is seen with the camera at x = 0 (the view is 19.2 x 10.8 world units, x from -9.6
to 9.6, y from -5.4 to 5.4; the standard banner may cover the top 0.75 of it). The stage sits
at the origin, unscaled, so its positions are world positions.

The dish rests where the bake brings it back out, at (-0.073, -1.398) and scale 0.8, the shaped
dough on it. Inside the oven it sits at (2.95, 1.96) and scale 0.3: the oven stands at the top
right with its door round that spot, and its box starts above the resting dish (a dish that
touched the oven's box would go in the moment the door opened). Left: one row per piece topping,
its button (UI) and the bowl of pieces waiting beside it. Bottom right: the sauce and cheese
buttons, the resting sauce bowl above the sauce button. The grater comes out over the dish's top,
left of the oven, with the cheese block resting left of it.

UI is in reference pixels of the 1920 x 1080 canvas from the screen's lower left corner: a
hundred of them are one world unit here, so x_world = x_px / 100 - 9.6 and y_world =
y_px / 100 - 5.4. A child's finger needs 170 reference pixels (1.7 world units) for each thing
it presses or drags and 50 (0.5 units) between them.
"""

PX = 100.0  # sprite pixels per world unit

# ---- the dish ---------------------------------------------------------------------------------
DISH_REST = [-0.073, -1.398]
DISH_SCALE = 0.8
DISH_INSIDE = [2.95, 1.96]
PLATE = 560                 # the round baking tray the dough lies on (its own picture)
SHAPE_SCALE = 1.45         # the shaping stage's cut dough (360 px) on the tray
SHAPE_SIZE = 360            # that dough's canvas, shared by its sauce, cheese and baked pictures

# The pieces are the cutting stage's landed pieces (sprites/cutting/piece_<item>.svg, 110 px
# square). Each pops up to the Topping's own scale; its picture, a child, is scaled so that it
# shows about this big on the dish (the dish's units: 0.8 of them make a world unit at rest).
CUT_PIECE = 110
PIECE_SCALE = {"green": 0.7, "red": 0.7, "chicken": 0.8, "carrot": 0.4}
PIECE_COUNT = {"green": 5, "red": 5, "chicken": 6, "carrot": 8}
PIECE_ON_DISH = {"green": 1.25, "red": 1.25, "chicken": 1.3, "carrot": 1.05}
PICTURE_SCALE = {k: round(PIECE_ON_DISH[k] / (CUT_PIECE / PX * PIECE_SCALE[k]), 3)
                 for k in PIECE_SCALE}
# The buttons' own drawings of the pieces (tools/topping_art.py).
PIECE_ART = {"green": 112, "red": 112, "chicken": 104, "carrot": 200}

# ---- the oven ---------------------------------------------------------------------------------
OVEN = [3.6, 2.42]
OVEN_W, OVEN_H = 440, 400
# The door round the spot the dish goes to, in the oven's own units.
DOOR_AT = [round(DISH_INSIDE[0] - OVEN[0], 3), round(DISH_INSIDE[1] - OVEN[1], 3)]
DOOR_W, DOOR_H = 290, 240
OPEN_DOOR_W, OPEN_DOOR_H = 80, 250
OPEN_DOOR_AT = [round(DOOR_AT[0] - DOOR_W / PX / 2 - 0.28, 3), DOOR_AT[1]]
# The oven's box: the door, from a little above the resting dish's top.
OVEN_BOX = [3.2, 2.3]
OVEN_BOX_AT = [DOOR_AT[0], round(1.36 + OVEN_BOX[1] / 2 - OVEN[1], 3)]
GLOW_W, GLOW_H = 260, 210
LAMP = [1.55, 1.2]          # the lamp on the control panel, in the oven's units
TIMER = [1.55, 0.05]        # the timer dial (the bake button), in the oven's units
TIMER_SIZE = 110
BAKE_SECONDS = 3.0

# ---- the rows of piece toppings: button and bowl ----------------------------------------------
BUTTON = 170                # each topping button is this square (reference pixels)
BUTTON_ART = 200
ROW_X = 40                  # the buttons' left edge
ROW_TOPS = [1000, 780, 560, 340]  # each row's top (reference pixels); 50 between two buttons
BOWL_W, BOWL_H = 200, 120
BOWL_X = -6.15              # the bowls' centre, right of the buttons
WAITING = 0.55              # a piece waiting in its bowl is this big (world units)


def row_centre_y(row):
    """A row's middle, in world units."""
    return round((ROW_TOPS[row] - BUTTON / 2) / PX - 5.4, 3)


# Which row each piece topping takes, by dish kind (kind 1 has only the chicken).
ROWS = {0: {"green": 0, "red": 1, "chicken": 2},
        1: {"chicken": 1},
        2: {"green": 0, "red": 1, "chicken": 2, "carrot": 3}}

# ---- sauce and cheese: buttons at the bottom right --------------------------------------------
# Their left edges, reference pixels right of the screen's middle: they keep to the world under
# them on every screen shape (the resting sauce bowl above the sauce button, the dish left of
# both), where the screen's corner would bring them under the dish on a wide screen.
SAUCE_BUTTON_X = 270
CHEESE_BUTTON_X = 490
LOW_BUTTON_Y = 60           # their bottom edge
BADGE = 70                  # the count's round badge on a button

OLD_BOWL = [3.7, -1.75]
SAUCE_BOWL_W, SAUCE_BOWL_H = 200, 130
POUR_AT = [0.9, 1.0]      # where the pouring bowl tips over the dish
POUR_TILT = 48
STREAM_W, STREAM_H = 50, 150

GRATER = [0.0, 2.45]
GRATER_W, GRATER_H = 150, 230
GRATER_BOX = [1.7, 2.3]
BLOCK = [-2.6, 2.45]        # the cheese block's rest spot, clear of the grater
BLOCK_W, BLOCK_H = 170, 130
BLOCK_BOX = [1.7, 1.7]
RUB_SPAN = 0.6              # the autoplay rubs this far each side of the grater's middle

ICON = [-3.35, 0.2]
# The pizza to admire comes to the view's middle (0, 0.3 above the camera; the code's), the
# sparkles burst there, and a soft cream veil past every edge of the widest screen dims the
# kitchen behind it.
SHOWCASE = [0, 0.3]
VEIL_SIZE = [44, 26]
VEIL_COLOR = [1, 0.96, 0.86, 0.75]
ICON_SIZE = 170
