"""The dough-shaping stage's pictures, for tools/make_sprites.py, in the look of
tools/svg_kit.py and the dough stage: the wooden pastry board, the dough ball, the rolled
sheet (and the mask that hides it once a shape is cut), the rolling pin, and for each of the
three shapes (round, heart, star) the cut dough, its plastic cutter, the leftover sheet with
the shape's hole in it, and its round button.

The cut dough shapes are the pizza bases the sauce, topping and oven stages draw on: a plain
pale middle for the sauce inside a puffy crust, on a square canvas with the shape centred.

Sizes come from tools/shape_layout.py, which places them. Each function returns (w, h, body).
"""

import math

from svg_kit import INK, circle, ellipse, fmt, group, path, rect
from shape_layout import (BALL_H, BALL_W, BOARD_H, BOARD_W, BUTTON_SIZE, PIN_H, PIN_W,
                          SHAPE_SIZE, SHEET_H, SHEET_W)

W = 8  # outline of the big pieces
SHINE = ' opacity="0.5"'

CRUST = "#f3bd63"
BASE = "#ffe2a6"
DOUGH = "#ffd98e"   # the bowl's finished dough (tools/dough_art.py, mix_3)
SHEET = "#ffe3a8"
FLOUR = "#fff6e2"

# Each shape's colour: its cutter and its button.
COLOURS = {"round": ("#4ab3ff", "#2a7fd0"), "heart": ("#ff6b8a", "#d6446a"),
           "star": ("#ffc93c", "#e09a1e")}


def stroke_only(d, colour, width, extra=""):
    return path(d, "none", extra=f' stroke="{colour}" stroke-width="{fmt(width)}" '
                                 f'stroke-linecap="round" stroke-linejoin="round"{extra}')


def shine(cx, cy, rx, ry, turn=-30):
    return ellipse(0, 0, rx, ry, "#ffffff",
                   extra=f'{SHINE} transform="translate({fmt(cx)} {fmt(cy)}) rotate({turn})"')


def specks(points, colour=FLOUR, r=5):
    return "".join(circle(x, y, r, colour) for x, y in points)


# ---- the three shapes, as closed paths round a centre ---------------------------------------


def round_path(cx, cy, size):
    r = size / 2
    return (f"M{fmt(cx - r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx + r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx - r)},{fmt(cy)} Z")


HEART = [(0, 0.92), (-0.35, 0.68), (-1, 0.25), (-1, -0.3), (-1, -0.72), (-0.7, -0.95),
         (-0.45, -0.95), (-0.2, -0.95), (-0.05, -0.8), (0, -0.6), (0.05, -0.8), (0.2, -0.95),
         (0.45, -0.95), (0.7, -0.95), (1, -0.72), (1, -0.3), (1, 0.25), (0.35, 0.68), (0, 0.92)]


def heart_path(cx, cy, size):
    s = size / 2
    pts = [(cx + x * s, cy + (y + 0.015) * s) for x, y in HEART]
    d = f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"
    for i in range(1, len(pts), 3):
        (ax, ay), (bx, by), (ex, ey) = pts[i:i + 3]
        d += f" C{fmt(ax)},{fmt(ay)} {fmt(bx)},{fmt(by)} {fmt(ex)},{fmt(ey)}"
    return d + " Z"


def star_path(cx, cy, size, points=5, waist=0.56, soft=0.3):
    """A chubby star with rounded tips and corners, which a small child reads as a star and
    which keeps enough room inside for sauce and toppings."""
    outer = size / 2
    cy += outer * (1 - math.cos(math.pi / points)) / 2  # centred top to bottom
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else outer * waist
        a = math.radians(-90 + i * 180 / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    n = len(corners)
    d = ""
    for i, (x, y) in enumerate(corners):
        px, py = corners[i - 1]
        nx, ny = corners[(i + 1) % n]
        ax, ay = x + (px - x) * soft, y + (py - y) * soft
        bx, by = x + (nx - x) * soft, y + (ny - y) * soft
        d += ("M" if i == 0 else " L") + f"{fmt(ax)},{fmt(ay)} Q{fmt(x)},{fmt(y)} {fmt(bx)},{fmt(by)}"
    return d + " Z"


SHAPE_PATHS = {"round": round_path, "heart": heart_path, "star": star_path}
# The cut shape's full size on its canvas (the cutter's outline runs along its edge).
SHAPE_FILL = SHAPE_SIZE - 40


def shape_d(shape, cx=SHAPE_SIZE / 2, cy=SHAPE_SIZE / 2, size=SHAPE_FILL):
    return SHAPE_PATHS[shape](cx, cy, size)


# ---- the cut dough: a puffy crust round a pale middle ---------------------------------------

BASE_INSET = {"round": 0.8, "heart": 0.76, "star": 0.7}


def cut_dough(shape):
    s = SHAPE_SIZE
    c = s / 2
    body = path(shape_d(shape), CRUST, W)
    body += path(shape_d(shape, size=SHAPE_FILL * BASE_INSET[shape]), BASE)
    body += stroke_only(shape_d(shape, size=SHAPE_FILL * BASE_INSET[shape]), "#e6a94e", 5)
    body += shine(c - SHAPE_FILL * 0.3, c - SHAPE_FILL * 0.24, 12, 26, 40)
    body += specks([(c - 40, c + 30), (c + 36, c - 20), (c + 10, c + 56), (c - 14, c - 44)],
                   "#fff3da", 6)
    return s, s, body


def dough_round():
    return cut_dough("round")


def dough_heart():
    return cut_dough("heart")


def dough_star():
    return cut_dough("star")


# ---- the cutters: a thick plastic band along the shape's edge, open in the middle -----------


def cutter(shape):
    s = SHAPE_SIZE
    face, depth = COLOURS[shape]
    d = shape_d(shape)
    body = stroke_only(d, INK, 34)
    body += stroke_only(d, depth, 22)
    body += stroke_only(d, face, 14)
    body += stroke_only(d, "#ffffff", 4, ' opacity="0.6"')
    return s, s, body


def cutter_round():
    return cutter("round")


def cutter_heart():
    return cutter("heart")


def cutter_star():
    return cutter("star")


# ---- the board, the ball, the sheet ---------------------------------------------------------


def board():
    w, h = BOARD_W, BOARD_H
    body = rect(12, 22, w - 24, h - 30, 70, "#c98a4b", W)
    body += rect(12, 10, w - 24, h - 30, 70, "#f2c27a", W)
    for y, bend in ((90, 14), (170, -10), (250, 12), (330, -12), (410, 10), (470, -6)):
        body += stroke_only(f"M70,{y} Q{w / 2},{y + bend} {w - 70},{y}", "#e0a865", 7)
    body += ellipse(150, 200, 26, 12, "#e0a865")  # a knot in the wood
    body += ellipse(150, 200, 12, 5, "#c98a4b")
    body += shine(70, 110, 12, 40, 20)
    return w, h, body


def dough_ball():
    w, h = BALL_W, BALL_H
    cx = w / 2
    body = ellipse(cx, h - 22, 110, 16, INK, extra=' opacity="0.15"')
    body += path(f"M16,{h - 34} C6,{h - 120} 70,10 {cx},10 C{w - 70},10 {w - 6},{h - 120} "
                 f"{w - 16},{h - 34} C{w - 40},{h - 10} 40,{h - 10} 16,{h - 34} Z", DOUGH, W)
    body += stroke_only(f"M40,{h - 44} C80,{h - 28} {w - 80},{h - 28} {w - 40},{h - 44}",
                        "#efbf6a", 7)
    body += shine(cx - 58, 64, 14, 30, 50)
    body += specks([(cx + 30, 50), (cx + 60, 96), (cx - 20, 110), (cx + 10, 140)])
    return w, h, body


def sheet_outline(w, h):
    """A rolled-out sheet: an oval with a few soft bulges where the pin pushed it out."""
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 10, h / 2 - 10
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        bulge = 1 + 0.035 * math.sin(3 * a + 0.6) + 0.02 * math.cos(5 * a)
        pts.append((cx + rx * bulge * math.cos(a), cy + ry * bulge * math.sin(a)))
    d = ""
    n = len(pts)
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == 0:
            d = f"M{fmt(mx)},{fmt(my)}"
        (x2, y2) = pts[(i + 2) % n]
        d += f" Q{fmt(x1)},{fmt(y1)} {fmt((x1 + x2) / 2)},{fmt((y1 + y2) / 2)}"
    return d + " Z"


SHEET_SPECKS = [(100, 230), (200, 60), (470, 170), (480, 280), (250, 410), (80, 320)]


def sheet_body(hole=""):
    w, h = SHEET_W, SHEET_H
    fill_rule = ' fill-rule="evenodd"' if hole else ""
    body = path(sheet_outline(w, h) + " " + hole, SHEET, W, fill_rule)
    if not hole:  # the pin's marks, where the leftover has its hole
        for x, y, l in ((120, 120, 90), (300, 90, 110), (360, 330, 100), (150, 330, 80)):
            body += stroke_only(f"M{x},{y} q{l / 2},-10 {l},0", "#f3cf8a", 6)
    body += specks(SHEET_SPECKS)
    return w, h, body


def sheet():
    return sheet_body()


def sheet_mask():
    # The whole sheet's canvas: shown after the cut, it hides the rolled sheet, which is drawn
    # only outside a mask.
    return SHEET_W, SHEET_H, rect(0, 0, SHEET_W, SHEET_H, 0, "#ffffff")


def scraps(shape):
    """What is left of the sheet round the cut: the sheet with the shape's hole, centred."""
    hole = shape_d(shape, SHEET_W / 2, SHEET_H / 2)
    w, h, body = sheet_body(hole)
    body += stroke_only(hole, "#e6a94e", 5)
    return w, h, body


def scraps_round():
    return scraps("round")


def scraps_heart():
    return scraps("heart")


def scraps_star():
    return scraps("star")


# ---- the rolling pin ------------------------------------------------------------------------


def pin():
    w, h = PIN_W, PIN_H
    cy = h / 2
    body = ""
    for x in (14, w - 84):  # the handles
        body += rect(x, cy - 24, 70, 48, 24, "#ff7b5c", W)
        body += rect(x + 14, cy - 14, 30, 8, 4, "#ffffff", extra=' opacity="0.5"')
    body += rect(70, cy - 12, w - 140, 24, 12, "#c98a4b", 6)  # the axle between them
    body += rect(84, 12, w - 168, h - 24, 40, "#f2c27a", W)
    for x in (150, 230, 310):
        body += stroke_only(f"M{x},24 Q{x + 10},{cy} {x},{h - 24}", "#e0a865", 6)
    body += rect(110, 28, w - 220, 12, 6, "#ffffff", extra=' opacity="0.55"')
    return w, h, body


# ---- the shape buttons ----------------------------------------------------------------------


def shape_button(shape):
    s = BUTTON_SIZE
    face, depth = COLOURS[shape]
    body = circle(100, 105, 85, depth, 12)
    body += circle(100, 95, 85, face, 12)
    body += ellipse(0, 0, 36, 18, "#ffffff",
                    extra=' opacity="0.45" transform="translate(66 56) rotate(-35)"')
    icon = path(shape_d(shape, 0, 0, 104), CRUST, 9)
    icon += path(shape_d(shape, 0, 0, 104 * BASE_INSET[shape]), BASE)
    body += group(icon, "translate(100 98)")
    return s, s, body


def btn_round():
    return shape_button("round")


def btn_heart():
    return shape_button("heart")


def btn_star():
    return shape_button("star")


DRAWINGS = {
    "board": board, "dough_ball": dough_ball, "sheet": sheet, "sheet_mask": sheet_mask,
    "pin": pin,
    "dough_round": dough_round, "dough_heart": dough_heart, "dough_star": dough_star,
    "cutter_round": cutter_round, "cutter_heart": cutter_heart, "cutter_star": cutter_star,
    "scraps_round": scraps_round, "scraps_heart": scraps_heart, "scraps_star": scraps_star,
    "btn_round": btn_round, "btn_heart": btn_heart, "btn_star": btn_star,
}
