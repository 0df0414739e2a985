"""The shop itself, for tools/make_sprites.py: the wide background, the shelving unit,
the counter and till, the basket and the bags (each in a back and a front half, so the goods
sit inside them), the light flash, the receipt and the buy button.

The sizes here are the layout's: tools/make_shop_prefabs.py places the goods on the board
heights and the till spots that these drawings have. Each function returns (w, h, body).
"""

import math

from common_art import button, icon_at
from svg_kit import (INK, circle, fmt, group, line, path,
                     polygon, rect, star_points)

# The wide shop: 38.4 x 10.8 world units, like the kitchen behind it.
BG_W, BG_H = 3840, 1080
BG_INK = 10
AWNING = 96        # the striped awning along the top
FLOOR_TOP = 750    # the wall meets the floor (world y -2.1)
# How far the wall, the floor and the awning reach past the picture on each side in
# shop_bleed.svg, drawn behind it: a phone (up to 7:3) sees past the picture's ends, a tablet
# (4:3) above and below it. Patterns start a whole, even number of repeats left of 0, so the
# bleed goes on with the picture's own.
BLEED_X, BLEED_Y = 320, 200

# The shelving unit: board tops measured from the top of the picture.
SHELF_W, SHELF_H = 440, 710
SHELF_BOARDS = (220, 440, 660)
SHELF_POST = 22

# The shopping basket: both halves share one canvas; the front rim is at RIM from the top.
BASKET_W, BASKET_H = 500, 260
BASKET_RIM = 100

# A paper bag: handles above, the body from BAG_BODY down, as wide and as high as the goods
# standing in it, so that a packed good is hidden in its bag.
BAG_W, BAG_H = 200, 260
BAG_BODY = 70

RECEIPT_W, RECEIPT_H = 90, 280
REGISTER_W, REGISTER_H = 300, 260
COUNTER_W, COUNTER_H = 760, 200


def soft(d, colour, width):
    return path(d, "none", extra=f' stroke="{colour}" stroke-width="{fmt(width)}" '
                                 'stroke-linecap="round" stroke-linejoin="round"')


# ---- background ---------------------------------------------------------------------------


def awning(x0=0, x1=BG_W, top=0):
    high = min(top, 0) - 20
    body = rect(x0 - 20, high, x1 - x0 + 40, AWNING - 10 - high - 20, 0, "#ffffff")
    stripe = 120
    for i, x in enumerate(range(-4 * stripe if x0 < 0 else 0, x1, stripe)):
        colour = "#ff5f5f" if i % 2 == 0 else "#ffffff"
        body += rect(x, high, stripe, AWNING - high - 20, 0, colour)
        body += path(f"M{x},{AWNING - 20} A{stripe / 2},{stripe / 3} 0 0 0 {x + stripe},"
                     f"{AWNING - 20} Z", colour, BG_INK)
    body += line(x0, AWNING - 20, x1, AWNING - 20, INK, BG_INK)
    return body


def wall(x0=0, x1=BG_W, top=0):
    body = rect(x0, top, x1 - x0, FLOOR_TOP - top, 0, "#d7f2e4")
    for x in range(-480 if x0 < 0 else 0, x1, 160):
        body += rect(x + 40, top, 80, FLOOR_TOP - top, 0, "#c9ecda")
    body += rect(x0, FLOOR_TOP - 60, x1 - x0, 60, 0, "#9fd9bd")
    body += line(x0, FLOOR_TOP - 60, x1, FLOOR_TOP - 60, INK, 8)
    return body


def floor(x0=0, x1=BG_W, bottom=BG_H):
    body = rect(x0, FLOOR_TOP, x1 - x0, bottom - FLOOR_TOP, 0, "#fff3dc")
    size = 110
    for row, y in enumerate(range(FLOOR_TOP, bottom, size)):
        for col, x in enumerate(range(-4 * size if x0 < 0 else 0, x1, size)):
            if (row + col) % 2 == 0:
                body += rect(x, y, size, size, 0, "#ffd9a8")
    body += line(x0, FLOOR_TOP, x1, FLOOR_TOP, INK, BG_INK)
    return body






def sale_sign(cx, cy):
    body = polygon(star_points(cx, cy, 120, 86, count=14), "#ffd23f", BG_INK)
    body += circle(cx, cy, 66, "#ff7b5c", 8)
    body += circle(cx - 22, cy - 14, 9, INK) + circle(cx + 22, cy - 14, 9, INK)
    body += soft(f"M{cx - 30},{cy + 16} Q{cx},{cy + 44} {cx + 30},{cy + 16}", INK, 9)
    return body


def plant(cx):
    body = ""
    for turn in (-50, -20, 10, 40):
        leaf = path("M0,0 Q-30,-70 0,-140 Q30,-70 0,0 Z", "#5cc25a", 8)
        body += group(leaf, f"translate({cx} {FLOOR_TOP - 120}) rotate({turn})")
    body += path(f"M{cx - 70},{FLOOR_TOP - 130} L{cx + 70},{FLOOR_TOP - 130} "
                 f"L{cx + 54},{FLOOR_TOP + 20} L{cx - 54},{FLOOR_TOP + 20} Z", "#ff8a4c", BG_INK)
    return body


def background():
    body = wall() + floor()
    body += sale_sign(2960, 300) + plant(2920)
    body += awning()
    return BG_W, BG_H, body


def background_bleed():
    """The wall, the floor and the awning only, reaching BLEED_X and BLEED_Y past the
    background on each side; drawn behind it, only its margins show."""
    x0, x1, top, bottom = -BLEED_X, BG_W + BLEED_X, -BLEED_Y, BG_H + BLEED_Y
    body = wall(x0, x1, top) + floor(x0, x1, bottom) + awning(x0, x1, top)
    return x1 - x0, bottom - top, group(body, f"translate({BLEED_X} {BLEED_Y})")


# ---- shelving ------------------------------------------------------------------------------


def shelf():
    w, h, p = SHELF_W, SHELF_H, SHELF_POST
    body = rect(p, 20, w - 2 * p, h - 40, 6, "#ffe3c0", 6)
    body += rect(0, 0, p + 6, h, 8, "#c9753f", 8)
    body += rect(w - p - 6, 0, p + 6, h, 8, "#c9753f", 8)
    body += rect(-2 + p / 2, 0, w - p + 4, 30, 12, "#e08d52", 8)
    for top in SHELF_BOARDS:
        body += rect(6, top, w - 12, 24, 8, "#e08d52", 8)
        body += rect(14, top + 4, w - 28, 6, 3, "#ffc48f")
    return w, h, body


# ---- the till ------------------------------------------------------------------------------


def counter():
    w, h = COUNTER_W, COUNTER_H
    body = rect(8, 28, w - 16, h - 34, 16, "#4ab3ff", BG_INK)
    for x in range(40, w - 100, 180):
        body += rect(x, 64, 150, h - 84, 14, "#6cc4ff", 7)
        body += circle(x + 75, 120, 14, "#ffd23f", 6)
    body += rect(0, 0, w, 38, 14, "#ffffff", BG_INK)
    body += rect(20, 8, w - 40, 8, 4, "#e6eef6")
    return w, h, body


def register():
    w, h = REGISTER_W, REGISTER_H
    body = rect(176, 80, 20, 40, 6, "#b8c3cf", 6)
    body += rect(168, 8, 124, 80, 16, "#5c6b7a", 8)
    body += rect(180, 20, 100, 56, 10, "#1f3b2f", 6)
    body += rect(20, 82, 104, 34, 10, "#5c6b7a", 8)
    body += rect(34, 84, 76, 8, 4, "#1a1a1a")
    body += path("M30,116 L270,116 L290,218 L10,218 Z", "#ff7b5c", 10)
    for row in range(3):
        for col in range(4):
            x, y = 62 + col * 46 + row * 6, 130 + row * 26
            body += rect(x, y, 34, 18, 6, ("#fff6dc", "#ffe08a", "#c8f0d0")[row], 5)
    body += rect(4, 218, 292, 38, 10, "#e05a44", 10)
    body += rect(126, 230, 48, 12, 6, "#ffd23f", 5)
    return w, h, body


def light():
    w = h = 320
    glow = ('<defs><radialGradient id="flash" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="40%" stop-color="#fff3a0" stop-opacity="0.85"/>'
            '<stop offset="100%" stop-color="#fff3a0" stop-opacity="0"/>'
            '</radialGradient></defs>\n')
    body = glow
    for k in range(12):
        a = math.radians(k * 30)
        long = 158 if k % 2 == 0 else 120
        tip = (160 + long * math.cos(a), 160 + long * math.sin(a))
        left = (160 + 40 * math.cos(a - 0.22), 160 + 40 * math.sin(a - 0.22))
        right = (160 + 40 * math.cos(a + 0.22), 160 + 40 * math.sin(a + 0.22))
        body += polygon([left, tip, right], "#ffe45c", extra=' opacity="0.75"')
    body += circle(160, 160, 110, "url(#flash)")
    return w, h, body


def receipt():
    w, h = RECEIPT_W, RECEIPT_H
    teeth = " ".join(f"L{fmt(6 + i * 13 + 6.5)},{fmt(20 if i % 2 == 0 else 10)}"
                     for i in range(6))
    d = f"M6,16 {teeth} L84,16 L84,{h - 2} L6,{h - 2} Z"
    body = path(d, "#ffffff", 6)
    body += polygon(star_points(45, 44, 16, 7), "#ffd23f", 4)
    body += rect(16, 70, 58, 8, 4, "#4a2e22")
    for i, y in enumerate(range(96, h - 20, 20)):
        body += rect(16, y, 30 + (i * 7) % 14, 6, 3, "#c6cfd8")
        body += rect(58, y, 16, 6, 3, "#c6cfd8")
    return w, h, body


# ---- basket and bags -----------------------------------------------------------------------


def basket_back():
    w, h = BASKET_W, BASKET_H
    body = ""
    for cx in (110, w - 110):
        body += soft(f"M{cx - 60},{BASKET_RIM + 10} C{cx - 60},{14} {cx + 60},{14} "
                     f"{cx + 60},{BASKET_RIM + 10}", INK, 30)
        body += soft(f"M{cx - 60},{BASKET_RIM + 10} C{cx - 60},{14} {cx + 60},{14} "
                     f"{cx + 60},{BASKET_RIM + 10}", "#3aa0e8", 16)
    body += rect(22, BASKET_RIM - 40, w - 44, h - BASKET_RIM + 30, 30, "#2a7fd0", 10)
    return w, h, body


def basket_front():
    w, h = BASKET_W, BASKET_H
    body = path(f"M14,{BASKET_RIM} L{w - 14},{BASKET_RIM} L{w - 40},{h - 28} "
                f"C{w - 44},{h - 10} {w - 60},{h - 6} {w - 80},{h - 6} L80,{h - 6} "
                f"C60,{h - 6} 44,{h - 10} 40,{h - 28} Z", "#4ab3ff", 10)
    for row, y in enumerate((BASKET_RIM + 34, BASKET_RIM + 82)):
        inset = 40 + row * 12
        count = 7 - row
        step = (w - 2 * inset - 40) / (count - 1)
        for i in range(count):
            body += rect(inset + i * step, y, 40, 30, 10, "#2a7fd0", 5)
    body += rect(6, BASKET_RIM - 14, w - 12, 30, 15, "#8fd0ff", 10)
    body += rect(30, BASKET_RIM - 8, 120, 8, 4, "#ffffff", extra=' opacity="0.7"')
    return w, h, body


def bag_back():
    w, h = BAG_W, BAG_H
    a, b = w / 2 - 34, w / 2 + 34
    handle = f"M{a},{BAG_BODY + 6} C{a},6 {b},6 {b},{BAG_BODY + 6}"
    body = soft(handle, INK, 18)
    body += soft(handle, "#e3b27a", 8)
    body += rect(14, BAG_BODY - 10, w - 28, h - BAG_BODY + 6, 10, "#c48a52", 7)
    return w, h, body


def bag_front():
    w, h = BAG_W, BAG_H
    body = path(f"M10,{BAG_BODY} L{w - 10},{BAG_BODY} L{w - 16},{h - 10} "
                f"C{w - 16},{h - 6} {w - 20},{h - 4} {w - 24},{h - 4} L24,{h - 4} "
                f"C20,{h - 4} 16,{h - 6} 16,{h - 10} Z", "#e8b47a", 7)
    body += path(f"M10,{BAG_BODY} L{w - 10},{BAG_BODY} L{w - 14},{BAG_BODY + 14} "
                 f"L14,{BAG_BODY + 14} Z", "#f5cf9a", 6)
    cx, cy = w / 2, BAG_BODY + 36
    heart = (f"M{cx},{cy + 14} C{cx - 22},{cy} {cx - 16},{cy - 18} {cx},{cy - 7} "
             f"C{cx + 16},{cy - 18} {cx + 22},{cy} {cx},{cy + 14} Z")
    body += path(heart, "#ff6f8a", 5)
    return w, h, body


# ---- the buy button ------------------------------------------------------------------------


def cart():
    body = soft("M-56,-40 L-40,-40 L-26,24 L40,24", "#ffffff", 22)
    body += soft("M-56,-40 L-40,-40 L-26,24 L40,24", INK, 10)
    body += path("M-36,-28 L52,-28 L42,10 L-28,10 Z", "#ffffff", 10)
    body += line(-2, -24, 0, 6, "#ffb02e", 7) + line(24, -24, 22, 6, "#ffb02e", 7)
    body += circle(-18, 42, 12, "#ffffff", 9) + circle(34, 42, 12, "#ffffff", 9)
    return body


def buy_button():
    return 200, 200, None, button("#ffb02e", "#d9822b", icon_at(cart()))


FIXTURES = {
    "shop_bg": background, "shop_bleed": background_bleed, "shelf": shelf, "counter": counter, "register": register,
    "light": light, "receipt": receipt, "basket_back": basket_back,
    "basket_front": basket_front, "bag_back": bag_back, "bag_front": bag_front,
}
