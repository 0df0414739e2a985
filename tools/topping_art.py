"""The topping and baking stage's pictures, for tools/make_sprites.py, in the look of
tools/svg_kit.py and the earlier stages: the round baking tray, per dough shape the sauce
spread in that shape, the mask the cheese shows inside, and the baked pizza; the melted-on
cheese layer; the bowls the pieces wait in (the pieces are the cutting stage's own); the sauce
bowl and its stream; the grater and the cheese block with its shreds; the oven with its closed
and open door, its light and its timer dial; the done badge; and the topping buttons, each
with its topping drawn on it.

The shapes are the shaping stage's own (tools/shape_art.py), on its square canvas, so the sauce,
the cheese and the baked pizza lie exactly on the dough the child cut. Sizes come from
tools/topping_layout.py. Each function returns (w, h, body).
"""

import math
import random

from svg_kit import INK, circle, ellipse, fmt, group, line, path, polygon, rect
from shape_art import BASE_INSET, HEART, SHAPE_FILL, shape_d, shine, stroke_only
from topping_layout import (BADGE, BLOCK_H, BLOCK_W, BOWL_H, BOWL_W, BUTTON_ART, DOOR_H,
                            DOOR_W, GLOW_H, GLOW_W, GRATER_H, GRATER_W, ICON_SIZE, LAMP,
                            OPEN_DOOR_H, OPEN_DOOR_W, OVEN_H, OVEN_W, PIECE_ART, PLATE,
                            SAUCE_BOWL_H, SAUCE_BOWL_W, SHAPE_SIZE, STREAM_H, STREAM_W,
                            TIMER_SIZE, DOOR_AT)

W = 8
C = SHAPE_SIZE / 2
SHAPES = ["round", "heart", "star"]

SAUCE = "#e8412c"
SAUCE_DARK = "#c22f22"
CHEESE = "#ffd84a"
CHEESE_LIGHT = "#fff0a0"
CRUST_BAKED = "#e59a3c"
CRUST_DEEP = "#b8692a"


def inner(shape, k=1.0):
    """The pale middle of the cut dough (where sauce and cheese go), shrunk by k."""
    return shape_d(shape, size=SHAPE_FILL * BASE_INSET[shape] * k)


# A rough inside test for the shapes at their middle's size, for scattering: the round's disc,
# the heart's two lobes and its point, the star's body and arms. Units of the shape's half size.
def inside(shape, x, y):
    if shape == "round":
        return x * x + y * y < 0.8
    if shape == "heart":
        lobe = min((x + 0.48) ** 2 + (y + 0.42) ** 2, (x - 0.48) ** 2 + (y + 0.42) ** 2) < 0.2
        point = y > -0.4 and abs(x) < 0.85 * (0.82 - y) and y < 0.72
        return lobe or point
    a = math.atan2(y, x) + math.pi / 2
    r = math.hypot(x, y)
    arm = abs(((a / (2 * math.pi / 5)) % 1) - 0.5) * 2  # 0 at a tip's middle, 1 between
    return r < 0.5 + 0.35 * (1 - arm) ** 1.5


def scatter(shape, count, seed, k=1.0):
    """Points spread over a shape's middle, on its canvas."""
    rnd = random.Random(seed)
    half = SHAPE_FILL * BASE_INSET[shape] * k / 2
    pts = []
    tries = 0
    while len(pts) < count and tries < count * 200:
        tries += 1
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if not inside(shape, x, y):
            continue
        px, py = C + x * half, C + y * half
        if all(math.hypot(px - qx, py - qy) > half * 0.16 for qx, qy in pts):
            pts.append((px, py))
    return pts


def outline_points(shape, size, steps=24):
    """A shape's outline as a polygon round (0, 0), on the shaping stage's formulas
    (tools/shape_art.py), for telling what lies on the dough."""
    if shape == "round":
        return [(size / 2 * math.cos(2 * math.pi * i / 96), size / 2 * math.sin(2 * math.pi * i / 96))
                for i in range(96)]
    pts = []
    if shape == "heart":
        h = [(x * size / 2, (y + 0.015) * size / 2) for x, y in HEART]
        for i in range(0, len(h) - 1, 3):
            p0, p1, p2, p3 = h[i:i + 4]
            for k in range(steps):
                t = k / steps
                u = 1 - t
                pts.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                                 for a, b, c, d in zip(p0, p1, p2, p3)))
        return pts
    outer, waist, soft, n = size / 2, 0.56, 0.3, 5
    dy = outer * (1 - math.cos(math.pi / n)) / 2
    corners = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else outer * waist
        a = math.radians(-90 + i * 180 / n)
        corners.append((r * math.cos(a), dy + r * math.sin(a)))
    for i, (x, y) in enumerate(corners):
        px, py = corners[i - 1]
        nx, ny = corners[(i + 1) % len(corners)]
        a = (x + (px - x) * soft, y + (py - y) * soft)
        b = (x + (nx - x) * soft, y + (ny - y) * soft)
        for k in range(steps):
            t = k / steps
            u = 1 - t
            pts.append((u * u * a[0] + 2 * u * t * x + t * t * b[0],
                        u * u * a[1] + 2 * u * t * y + t * t * b[1]))
    return pts


def in_polygon(poly, x, y):
    hit = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i - 1], poly[i]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


# ---- the tray ---------------------------------------------------------------------------------


def plate():
    s = PLATE
    c = s / 2
    body = circle(c, c + 8, c - 10, "#8a9bb0")
    body += circle(c, c, c - 10, "#d5dde8", W)
    body += circle(c, c, c - 34, "#b9c5d4", extra=' stroke="#a3b1c2" stroke-width="6"')
    body += stroke_only(f"M{c - 190},{c - 110} A220,220 0 0 1 {c - 100},{c - 196}",
                        "#ffffff", 12, ' opacity="0.8"')
    return s, s, body


# ---- sauce, cheese and the mask, per shape ----------------------------------------------------


def sauce(shape):
    body = path(inner(shape, 1.02), SAUCE, extra=f' stroke="{SAUCE_DARK}" stroke-width="6"')
    for (x, y) in scatter(shape, 9, 3, 0.8):
        body += ellipse(x, y, 12, 8, SAUCE_DARK, extra=' opacity="0.6"')
    for (x, y) in scatter(shape, 7, 11, 0.75):
        body += ellipse(x, y, 7, 4, "#ff7a5c", extra=' opacity="0.8"')
    body += group(stroke_only("M-40,0 C-20,-26 20,-26 40,0", "#ff7a5c", 6, ' opacity="0.6"'),
                  f"translate({C - 20} {C - 30})")
    return SHAPE_SIZE, SHAPE_SIZE, body


def mask(shape):
    # The cheese shows inside this: the shape's middle and a little of the crust's inner edge.
    return SHAPE_SIZE, SHAPE_SIZE, path(inner(shape, 1.06), "#ffffff")


def cheese_layer():
    """Grated cheese all over: drawn for the round dough and shown through each shape's mask."""
    s = SHAPE_SIZE
    rnd = random.Random(5)
    body = circle(C, C, 128, CHEESE, extra=' opacity="0.55"')
    for _ in range(150):
        a = rnd.uniform(0, 2 * math.pi)
        r = 130 * math.sqrt(rnd.random())
        x, y = C + r * math.cos(a), C + r * math.sin(a)
        turn = rnd.uniform(0, 180)
        colour = CHEESE if rnd.random() < 0.7 else CHEESE_LIGHT
        body += group(rect(-11, -3, 22, 6, 3, colour, extra=' stroke="#e0b020" stroke-width="1.5"'),
                      f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})")
    return s, s, body


# ---- the baked pizza --------------------------------------------------------------------------


def bubble(x, y, r, rnd):
    """A bubble of melted cheese with a toasted top."""
    out = circle(x, y, r, "#ffe27a", extra=' stroke="#f0b838" stroke-width="3"')
    out += circle(x + r * 0.15, y + r * 0.1, r * 0.55, "#f7b84a", extra=' opacity="0.7"')
    out += circle(x - r * 0.3, y - r * 0.35, r * 0.25, "#fffbe0", extra=' opacity="0.9"')
    return out


def baked(shape):
    """The finished pizza: a golden, puffy crust with toasted spots, the sauce bubbling up at the
    edge of a sheet of melted cheese with golden blisters, herbs on top, and a warm shine."""
    rnd = random.Random(SHAPES.index(shape) + 21)
    body = path(shape_d(shape, C, C + 6), CRUST_DEEP, extra=' opacity="0.35"')  # its shadow
    body += path(shape_d(shape), CRUST_BAKED, W)
    body += stroke_only(shape_d(shape, size=SHAPE_FILL * 0.94), "#f6c070", 10, ' opacity="0.8"')
    # Toasted spots along the crust.
    for i in range(26):
        a = 2 * math.pi * i / 26 + rnd.uniform(-0.1, 0.1)
        r = SHAPE_FILL / 2 * rnd.uniform(0.84, 0.92)
        x, y = C + r * math.cos(a), C + r * math.sin(a)
        if inside(shape, (x - C) / (SHAPE_FILL / 2) * 1.1, (y - C) / (SHAPE_FILL / 2) * 1.1):
            body += ellipse(x, y, 7, 4, CRUST_DEEP,
                            extra=f' opacity="0.55" transform="rotate({fmt(math.degrees(a))} '
                                  f'{fmt(x)} {fmt(y)})"')
    # The sauce at the edge, then the melted cheese over it, running in soft waves.
    body += path(inner(shape, 1.04), "#d8361f", extra=' stroke="#a82718" stroke-width="5"')
    body += path(inner(shape, 0.93), "#ffd23c", extra=' stroke="#f0a82a" stroke-width="6"')
    body += path(inner(shape, 0.8), "#ffe066")
    body += path(inner(shape, 0.62), "#ffe98a", extra=' opacity="0.8"')
    # Sauce peeking through, golden blisters, bubbles.
    for (x, y) in scatter(shape, 6, 41, 0.72):
        body += ellipse(x, y, 9, 6, "#e5502e", extra=' opacity="0.75"')
    for (x, y) in scatter(shape, 12, 43, 0.8):
        body += ellipse(x, y, 10, 7, "#f2a93b", extra=' opacity="0.8"')
        body += ellipse(x - 2, y - 2, 5, 3, "#d9822a", extra=' opacity="0.7"')
    for (x, y) in scatter(shape, 8, 47, 0.7):
        body += bubble(x, y, rnd.uniform(7, 11), rnd)
    # Basil and oregano.
    for (x, y) in scatter(shape, 4, 53, 0.7):
        leaf = path("M-14,0 Q0,-12 14,0 Q0,12 -14,0 Z", "#3fae49",
                    extra=' stroke="#2a7a33" stroke-width="3"')
        leaf += line(-9, 0, 9, 0, "#2a7a33", 2)
        body += group(leaf, f"translate({fmt(x)} {fmt(y)}) rotate({rnd.randint(0, 180)})")
    for (x, y) in scatter(shape, 22, 59, 0.85):
        body += circle(x, y, 2.5, "#3c7d2e")
    # A warm shine on the crust's top left (the star's left arm).
    at = {"round": (0.3, 0.25), "heart": (0.33, 0.22), "star": (0.33, 0.08)}[shape]
    body += shine(C - SHAPE_FILL * at[0], C - SHAPE_FILL * at[1], 8, 20, 60)
    body += shine(C - SHAPE_FILL * 0.12, C - SHAPE_FILL * 0.1, 16, 8, -20)
    return SHAPE_SIZE, SHAPE_SIZE, body


# ---- the piece toppings -----------------------------------------------------------------------


def capsicum(face, dark, light):
    s = 100  # drawn on this canvas, scaled to the piece's size
    c = s / 2
    ring = (f"M{c},8 C{c + 30},4 {s - 6},{c - 22} {s - 10},{c + 6} "
            f"C{s - 14},{c + 34} {c + 20},{s - 8} {c - 4},{s - 10} "
            f"C{c - 32},{s - 12} 6,{c + 18} 10,{c - 8} C14,{c - 32} {c - 22},10 {c},8 Z")
    hole = (f"M{c},26 C{c + 18},24 {s - 26},{c - 12} {s - 28},{c + 4} "
            f"C{s - 30},{c + 20} {c + 12},{s - 28} {c - 2},{s - 28} "
            f"C{c - 20},{s - 30} 26,{c + 10} 28,{c - 6} C30,{c - 20} {c - 12},28 {c},26 Z")
    body = path(ring + " " + hole, face, 6, ' fill-rule="evenodd"')
    body += stroke_only(f"M{c - 14},18 C{c - 30},24 20,{c - 20} 20,{c - 4}", light, 4)
    body += circle(c + 6, c + 2, 4, dark)  # a seed
    body += circle(c - 6, c + 8, 3.5, dark)
    size = PIECE_ART["green"]
    return size, size, group(body, f"scale({fmt(size / s)})")


def green_capsicum():
    return capsicum("#4cc04a", "#e8f5c8", "#9be58a")


def red_capsicum():
    return capsicum("#ff4438", "#ffe9c8", "#ff9a8a")


def chicken_chunk(fill, grill, edge):
    s = 96  # drawn on this canvas, scaled to the piece's size
    d = (f"M18,26 C30,8 62,6 78,20 C94,34 92,62 80,76 C66,92 34,92 20,80 "
         f"C6,68 6,42 18,26 Z")
    body = path(d, fill, 6)
    for i in range(3):
        y = 34 + i * 16
        body += stroke_only(f"M{26 + i * 2},{y} L{70 - i * 2},{y - 8}", grill, 6)
    body += stroke_only("M26,30 C36,20 54,16 66,22", edge, 4, ' opacity="0.8"')
    size = PIECE_ART["chicken"]
    return size, size, group(body, f"scale({fmt(size / s)})")


def chicken():
    return chicken_chunk("#f6d7a8", "#d9a066", "#fff3dc")


def carrot():
    s = 180  # drawn on this canvas, scaled to the piece's size
    c = s / 2
    body = circle(c, c + 6, 74, "#d9631c")
    body += circle(c, c, 74, "#ff8a26", 10)
    body += circle(c, c, 48, "#ffa64a", extra=' stroke="#ffbe72" stroke-width="6"')
    for i in range(8):
        a = 2 * math.pi * i / 8
        body += line(c + 14 * math.cos(a), c + 14 * math.sin(a), c + 38 * math.cos(a),
                     c + 38 * math.sin(a), "#ffc685", 5)
    body += shine(c - 40, c - 40, 8, 18, 40)
    size = PIECE_ART["carrot"]
    return size, size, group(body, f"scale({fmt(size / s)})")


# ---- the bowls --------------------------------------------------------------------------------


def piece_bowl():
    w, h = BOWL_W, BOWL_H
    c = w / 2
    body = ellipse(c, h - 10, 80, 10, INK, extra=' opacity="0.15"')
    body += path(f"M12,40 L{w - 12},40 C{w - 18},{h - 10} 18,{h - 10} 12,40 Z", "#7fc8ff", W)
    body += ellipse(c, 40, c - 12, 16, "#d9f0ff", W)
    for x in (c - 50, c, c + 50):
        body += circle(x, 78, 8, "#ffffff")
    body += shine(34, 66, 6, 14, 20)
    return w, h, body


def sauce_bowl_with(inside):
    """The sauce bowl's shadow and wall, `inside` (its contents) and its dots and shine."""
    w, h = SAUCE_BOWL_W, SAUCE_BOWL_H
    c = w / 2
    body = ellipse(c, h - 8, 80, 9, INK, extra=' opacity="0.15"')
    body += path(f"M10,42 L{w - 10},42 C{w - 16},{h - 6} 16,{h - 6} 10,42 Z", "#ffd23f", W)
    body += inside(c)
    for x in (c - 52, c, c + 52):
        body += circle(x, 84, 9, "#ffffff")
    body += shine(34, 70, 6, 14, 20)
    return w, h, body


def sauce_bowl():
    return sauce_bowl_with(lambda c: ellipse(c, 42, c - 10, 20, SAUCE, W) +
                           ellipse(c - 16, 38, 30, 7, "#ff7a5c", extra=' opacity="0.8"'))


def sauce_bowl_empty():
    """The same bowl once poured: its inside bare but for a little sauce left round the wall."""
    def inside(c):
        body = ellipse(c, 42, c - 10, 20, "#fff3d6", W)
        body += path(f"M{c - 60},46 Q{c},62 {c + 60},46", "none",
                     extra=f' stroke="{SAUCE}" stroke-width="6" stroke-linecap="round"')
        return body
    return sauce_bowl_with(inside)


def sauce_stream():
    w, h = STREAM_W, STREAM_H
    c = w / 2
    d = (f"M{c - 10},0 C{c - 12},{h * 0.4} {c - 16},{h * 0.7} {c - 14},{h - 14} "
         f"C{c - 12},{h} {c + 12},{h} {c + 14},{h - 14} C{c + 16},{h * 0.7} {c + 12},{h * 0.4} "
         f"{c + 10},0 Z")
    body = path(d, SAUCE, 5)
    body += stroke_only(f"M{c - 3},8 L{c - 5},{h - 30}", "#ff8a70", 4)
    return w, h, body


# ---- the grater and the cheese ----------------------------------------------------------------


def grater():
    w, h = GRATER_W, GRATER_H
    body = rect(w / 2 - 30, 6, 60, 36, 18, "#ff6b8a", W)  # the handle
    body += rect(w / 2 - 14, 16, 28, 10, 5, "#ffffff", extra=' opacity="0.5"')
    body += path(f"M26,40 L{w - 26},40 L{w - 8},{h - 8} L8,{h - 8} Z", "#cfd8e3", W)
    for row in range(6):
        y = 64 + row * 26
        span = 30 + row * 3
        for k in range(3):
            x = w / 2 - span + k * span
            body += path(f"M{x - 9},{y + 6} Q{x},{y - 8} {x + 9},{y + 6} Z", "#6d7d92")
    body += stroke_only(f"M30,52 L16,{h - 20}", "#ffffff", 6, ' opacity="0.7"')
    return w, h, body


def cheese_block():
    w, h = BLOCK_W, BLOCK_H
    body = ellipse(w / 2, h - 8, 70, 8, INK, extra=' opacity="0.15"')
    body += polygon([(14, 44), (w - 40, 18), (w - 10, 40), (w - 10, h - 20), (14, h - 20)],
                    "#ffd23f", W)
    body += polygon([(14, 44), (w - 40, 18), (w - 10, 40), (40, 64)], "#ffe680", 5)
    for x, y, r in ((50, 88, 10), (100, 96, 8), (130, 74, 7), (80, 52, 6)):
        body += ellipse(x, y, r, r * 0.8, "#f0b020")
    return w, h, body


def cheese_shred():
    return 40, 16, rect(4, 4, 32, 8, 4, CHEESE, extra=' stroke="#e0a820" stroke-width="2"')


# ---- the oven ---------------------------------------------------------------------------------

OVEN_RED = "#ff6a4d"
OVEN_DARK = "#d44a36"
DOOR_CX = OVEN_W / 2 + DOOR_AT[0] * 100
DOOR_CY = OVEN_H / 2 - DOOR_AT[1] * 100


def oven():
    w, h = OVEN_W, OVEN_H
    body = ellipse(w / 2, h - 10, w / 2 - 30, 12, INK, extra=' opacity="0.2"')
    for x in (40, w - 70):  # the feet
        body += rect(x, h - 40, 30, 30, 10, "#7a4a36", 6)
    body += rect(10, 10, w - 20, h - 40, 46, OVEN_DARK, W)
    body += rect(10, 4, w - 20, h - 50, 46, OVEN_RED, W)
    # The control panel on the right.
    body += rect(w - 112, 30, 82, h - 100, 26, "#ffe6c9", 6)
    body += circle(w - 71, 80, 20, "#4ab3ff", 6)
    body += line(w - 71, 80, w - 71, 66, INK, 5)
    # The cavity, dark and warm, where the dish goes.
    cx, cy = DOOR_CX, DOOR_CY
    body += rect(cx - DOOR_W / 2 + 8, cy - DOOR_H / 2 + 8, DOOR_W - 16, DOOR_H - 16, 24,
                 "#5a2e22", 6)
    body += rect(cx - DOOR_W / 2 + 22, cy - DOOR_H / 2 + 20, DOOR_W - 44, DOOR_H - 60, 18,
                 "#7a3f2c")
    for y in (cy - 30, cy + 40):  # the racks
        body += line(cx - DOOR_W / 2 + 26, y, cx + DOOR_W / 2 - 26, y, "#a7683e", 5)
    body += shine(46, 60, 12, 30, 30)
    return w, h, body


def door_closed():
    w, h = DOOR_W, DOOR_H
    x0, y0, x1, y1 = 34, 34, w - 34, h - 50  # the window: the dish shows through it
    frame = (f"M34,6 L{w - 34},6 Q{w - 6},6 {w - 6},34 L{w - 6},{h - 34} Q{w - 6},{h - 6} "
             f"{w - 34},{h - 6} L34,{h - 6} Q6,{h - 6} 6,{h - 34} L6,34 Q6,6 34,6 Z "
             f"M{x0 + 18},{y0} L{x1 - 18},{y0} Q{x1},{y0} {x1},{y0 + 18} L{x1},{y1 - 18} "
             f"Q{x1},{y1} {x1 - 18},{y1} L{x0 + 18},{y1} Q{x0},{y1} {x0},{y1 - 18} "
             f"L{x0},{y0 + 18} Q{x0},{y0} {x0 + 18},{y0} Z")
    body = path(frame, "#ffd23f", W, ' fill-rule="evenodd"')
    body += rect(x0, y0, x1 - x0, y1 - y0, 18, "#bfe6ff", 6, ' fill-opacity="0.22"')
    body += stroke_only(f"M56,56 L86,{y1 - 20}", "#ffffff", 8, ' opacity="0.7"')
    body += stroke_only("M84,52 L100,90", "#ffffff", 5, ' opacity="0.6"')
    body += rect(w / 2 - 60, h - 40, 120, 22, 11, "#ffffff", 6)  # the handle
    return w, h, body


def door_open():
    w, h = OPEN_DOOR_W, OPEN_DOOR_H
    body = polygon([(w - 6, 6), (8, 36), (8, h - 36), (w - 6, h - 6)], "#ffd23f", W)
    body += polygon([(w - 18, 30), (20, 52), (20, h - 52), (w - 18, h - 30)], "#9fd6ff", 5,
                    ' fill-opacity="0.5"')
    body += rect(14, h / 2 - 30, 14, 60, 7, "#ffffff", 5)
    return w, h, body


def light_glow():
    w, h = GLOW_W, GLOW_H
    grad = ('<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#ffcf5a" stop-opacity="0.75"/>'
            '<stop offset="100%" stop-color="#ff8a2a" stop-opacity="0"/>'
            '</radialGradient></defs>\n')
    return w, h, grad + ellipse(w / 2, h / 2, w / 2, h / 2, "url(#g)")


def lamp():
    return 60, 60, (circle(30, 30, 26, "#ffe14d", 6) + circle(30, 30, 12, "#fff8c0")
                    + circle(22, 22, 5, "#ffffff"))


def timer():
    s = TIMER_SIZE
    c = s / 2
    body = circle(c, c + 4, c - 8, "#c9d6e6")
    body += circle(c, c, c - 8, "#ffffff", W)
    for i in range(12):
        a = 2 * math.pi * i / 12
        body += line(c + 32 * math.cos(a), c + 32 * math.sin(a), c + 40 * math.cos(a),
                     c + 40 * math.sin(a), "#8a9bb0", 4)
    body += polygon([(c - 6, c), (c, c - 34), (c + 6, c)], "#ff5f4c", 3)
    body += circle(c, c, 9, "#4ab3ff", 4)
    return s, s, body


# ---- the done badge ---------------------------------------------------------------------------


def done_badge():
    s = ICON_SIZE
    c = s / 2
    body = polygon([(c - 38, c + 30), (c - 56, s - 6), (c - 30, s - 20), (c - 14, s - 4),
                    (c - 4, c + 36)], "#ff5f5f", 6)
    body += polygon([(c + 38, c + 30), (c + 56, s - 6), (c + 30, s - 20), (c + 14, s - 4),
                     (c + 4, c + 36)], "#ff5f5f", 6)
    pts = []
    for i in range(24):
        r = 62 if i % 2 == 0 else 52
        a = math.radians(-90 + i * 15)
        pts.append((c + r * math.cos(a), c - 16 + r * math.sin(a)))
    body += polygon(pts, "#ffc93c", 7)
    body += circle(c, c - 16, 38, "#fff1a8", 5)
    star = []
    for i in range(10):
        r = 26 if i % 2 == 0 else 11
        a = math.radians(-90 + i * 36)
        star.append((c + r * math.cos(a), c - 16 + r * math.sin(a)))
    body += polygon(star, "#ff9a2e", 5)
    body += shine(c - 30, c - 44, 6, 14, 40)
    return s, s, body


# ---- the buttons ------------------------------------------------------------------------------

FACE_CY = 95
FACE_R = 85


def button_face(face, depth, icon):
    body = circle(100, FACE_CY + 10, FACE_R, depth, 12)
    body += circle(100, FACE_CY, FACE_R, face, 12)
    body += ellipse(0, 0, 36, 18, "#ffffff",
                    extra=' opacity="0.45" transform="translate(66 56) rotate(-35)"')
    return BUTTON_ART, BUTTON_ART, body + icon


def icon(draw, scale, dy=0):
    w, h, body = draw()
    return group(body, f"translate({fmt(100 - w * scale / 2)} {fmt(FACE_CY + dy - h * scale / 2)}) "
                       f"scale({fmt(scale)})")


def btn_green():
    return button_face("#dcf7d0", "#69c25a", icon(green_capsicum, 0.96))


def btn_red():
    return button_face("#ffe0da", "#f06a5a", icon(red_capsicum, 0.96))


def btn_chicken():
    return button_face("#fff0d6", "#e3a95a", icon(chicken, 1.05))


def btn_carrot():
    return button_face("#ffe7cc", "#f08a3a", icon(carrot, 0.53))


def btn_sauce():
    return button_face("#ffe3dc", "#e8553e", icon(sauce_bowl, 0.62, 6))


def btn_cheese():
    return button_face("#fff6c8", "#e8c34a", icon(cheese_block, 0.72, 4))


def badge():
    s = BADGE
    return s, s, circle(s / 2, s / 2, s / 2 - 5, "#ffffff", 5)


DRAWINGS = {
    "plate": plate, "cheese_layer": cheese_layer, "piece_bowl": piece_bowl,
    "sauce_bowl": sauce_bowl, "sauce_bowl_empty": sauce_bowl_empty, "sauce_stream": sauce_stream, "grater": grater, "cheese_block": cheese_block,
    "cheese_shred": cheese_shred, "oven": oven, "door_closed": door_closed,
    "door_open": door_open, "light_glow": light_glow, "lamp": lamp, "timer": timer,
    "done_badge": done_badge, "btn_green": btn_green, "btn_red": btn_red,
    "btn_chicken": btn_chicken, "btn_carrot": btn_carrot, "btn_sauce": btn_sauce,
    "btn_cheese": btn_cheese, "badge": badge,
}
for _s in SHAPES:
    DRAWINGS[f"sauce_{_s}"] = (lambda s=_s: sauce(s))
    DRAWINGS[f"cheese_mask_{_s}"] = (lambda s=_s: mask(s))
    DRAWINGS[f"baked_{_s}"] = (lambda s=_s: baked(s))
