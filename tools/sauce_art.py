"""The sauce stage's pictures, for tools/make_sprites.py, in the look of
tools/svg_kit.py and tools/dough_art.py: the red saucepan (its inside, its front wall),
what comes into it (the oil's sheen, salt, black pepper, mint, the finished sauce), the oil
bottle and the two shakers with what pours from them, the tomato and garlic pieces, a mint
leaf, the whisk, and the six buttons of the ingredient row.

Sizes come from tools/sauce_layout.py, which places them. Each function returns (w, h, body).
"""

import math
import random

from dough_art import shine, stroke_only
from svg_kit import INK, circle, ellipse, group, path, polygon, rect
from sauce_layout import (BOTTLE_H, BOTTLE_W, BUTTON_ART, LAYER_H, LAYER_W, LEAF_H, LEAF_W,
                          PAN_FOOT, PAN_H, PAN_W, PIECE, RIM_CY, RIM_RX, RIM_RY, SHAKER_H,
                          SHAKER_W, STREAM_H, STREAM_W, WHISK_H, WHISK_W)

W = 8  # outline of the big pieces

# ---- the pan --------------------------------------------------------------------------------

CX = PAN_W / 2
LEFT, RIGHT = CX - RIM_RX, CX + RIM_RX


def pan_body_path():
    """The front wall: from the rim's front edge straight down to a rounded bottom."""
    return (f"M{LEFT},{RIM_CY} A{RIM_RX},{RIM_RY} 0 0 0 {RIGHT},{RIM_CY} "
            f"L{RIGHT - 6},{PAN_FOOT - 40} Q{RIGHT - 10},{PAN_FOOT} {RIGHT - 60},{PAN_FOOT} "
            f"L{LEFT + 60},{PAN_FOOT} Q{LEFT + 10},{PAN_FOOT} {LEFT + 6},{PAN_FOOT - 40} Z")


def pan_lip(sweep):
    d = f"M{LEFT},{RIM_CY} A{RIM_RX},{RIM_RY} 0 0 {sweep} {RIGHT},{RIM_CY}"
    return stroke_only(d, INK, 26) + stroke_only(d, "#ffd0c4", 12)


def ear(side):
    """A round yellow handle on one side of the pan."""
    x = LEFT - 4 if side < 0 else RIGHT + 4
    d = (f"M{x},{RIM_CY + 40} C{x + side * 60},{RIM_CY + 30} {x + side * 60},{RIM_CY + 100} "
         f"{x},{RIM_CY + 92}")
    return stroke_only(d, INK, 34) + stroke_only(d, "#ffd23f", 18)


def pan_front():
    body = ellipse(CX, PAN_FOOT + 8, 210, 16, INK, extra=' opacity="0.18"')
    body += ear(-1) + ear(1)
    body += path(pan_body_path(), "#ff5f4c", W + 2)
    # White dots round the pan, as on a child's teapot.
    for i in range(7):
        t = (i - 3) / 3.4
        body += circle(CX + t * 180, RIM_CY + 118 - 8 * t * t, 14 - 2 * abs(t), "#ffffff", 5)
    body += stroke_only(f"M{LEFT + 34},{PAN_FOOT - 30} L{RIGHT - 34},{PAN_FOOT - 30}",
                        "#d9433a", 10)
    body += shine(LEFT + 40, RIM_CY + 90, 12, 40, 10)
    body += pan_lip(0)
    return PAN_W, PAN_H, body


def pan_inside():
    body = ellipse(CX, RIM_CY, RIM_RX, RIM_RY, "#c9c4d6", W)
    body += ellipse(CX, RIM_CY + 8, RIM_RX - 30, RIM_RY - 18, "#aaa4bb")
    body += pan_lip(1)
    return PAN_W, PAN_H, body


# ---- what goes into the pan: one canvas, the shape of the pan's opening -----------------------

LCX, LCY = LAYER_W / 2, LAYER_H / 2
LRX, LRY = LAYER_W / 2 - 4, LAYER_H / 2 - 4


def in_opening(seed, count, margin=14):
    """Points spread over the opening, the same on every run."""
    rnd = random.Random(seed)
    out = []
    while len(out) < count:
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if x * x + y * y < 1:
            out.append((LCX + x * (LRX - margin), LCY + y * (LRY - margin), rnd.uniform(0, 180)))
    return out


def oil_layer():
    body = ellipse(LCX, LCY, LRX, LRY, "#ffd44a", extra=' opacity="0.85"')
    body += ellipse(LCX, LCY + 4, LRX - 40, LRY - 16, "#ffe27a", extra=' opacity="0.8"')
    for cx, cy, rx in ((LCX - 90, LCY - 16, 46), (LCX + 70, LCY + 10, 30), (LCX - 10, LCY + 22, 20)):
        body += ellipse(cx, cy, rx, rx * 0.28, "#ffffff", extra=' opacity="0.7"')
    return LAYER_W, LAYER_H, body


def specks(colour, seed, count, size):
    body = ""
    for x, y, turn in in_opening(seed, count):
        body += group(rect(-size, -size * 0.7, 2 * size, 1.4 * size, size * 0.5, colour),
                      f"translate({x:.1f} {y:.1f}) rotate({turn:.0f})")
    return body


def salt_layer():
    return LAYER_W, LAYER_H, specks("#ffffff", 11, 46, 5)


def pepper_layer():
    return LAYER_W, LAYER_H, specks("#3a2a24", 23, 40, 4.5)


def leaf_shape(length, width, fill, stroke):
    d = (f"M{-length / 2},0 C{-length / 4},{-width} {length / 4},{-width} {length / 2},0 "
         f"C{length / 4},{width} {-length / 4},{width} {-length / 2},0 Z")
    return path(d, fill, stroke) + stroke_only(f"M{-length / 2 + 6},0 L{length / 2 - 8},0",
                                               "#2f8f3a", 3)


def mint_layer():
    body = ""
    for x, y, turn in in_opening(37, 14, 24):
        body += group(leaf_shape(34, 12, "#4cc45a", 3), f"translate({x:.1f} {y:.1f}) "
                                                         f"rotate({turn:.0f})")
    return LAYER_W, LAYER_H, body


def sauce_layer():
    body = ellipse(LCX, LCY, LRX, LRY, "#e8392c")
    body += ellipse(LCX, LCY + 6, LRX - 30, LRY - 16, "#f24a36")
    body += stroke_only(f"M{LCX - 120},{LCY} C{LCX - 60},{LCY - 40} {LCX + 60},{LCY - 36} "
                        f"{LCX + 90},{LCY - 2} C{LCX + 110},{LCY + 22} {LCX + 20},{LCY + 34} "
                        f"{LCX - 20},{LCY + 14}", "#ff7a5c", 8)
    for x, y, turn in in_opening(5, 9, 28):
        body += group(rect(-9, -7, 18, 14, 4, "#c92a22", 3), f"translate({x:.1f} {y:.1f}) "
                                                               f"rotate({turn:.0f})")
    for x, y, turn in in_opening(8, 10, 26):
        body += group(leaf_shape(16, 6, "#4cc45a", 2), f"translate({x:.1f} {y:.1f}) "
                                                        f"rotate({turn:.0f})")
    body += ellipse(LCX - 100, LCY - 22, 30, 7, "#ffffff", extra=' opacity="0.5"')
    return LAYER_W, LAYER_H, body


# ---- the pourers ----------------------------------------------------------------------------


def oil_bottle():
    w, h = BOTTLE_W, BOTTLE_H
    cx = w / 2
    body = path(f"M{cx - 16},52 L{cx - 16},96 C{cx - 56},120 {cx - 54},150 {cx - 54},170 "
                f"L{cx - 54},{h - 24} Q{cx - 54},{h - 8} {cx - 38},{h - 8} L{cx + 38},{h - 8} "
                f"Q{cx + 54},{h - 8} {cx + 54},{h - 24} L{cx + 54},170 C{cx + 54},150 "
                f"{cx + 56},120 {cx + 16},96 L{cx + 16},52 Z", "#ffd44a", W)
    body += path(f"M{cx - 50},200 L{cx + 50},200 L{cx + 50},{h - 26} Q{cx + 50},{h - 14} "
                 f"{cx + 38},{h - 14} L{cx - 38},{h - 14} Q{cx - 50},{h - 14} {cx - 50},{h - 26} Z",
                 "#ffb52e")
    body += rect(cx - 40, 168, 80, 70, 14, "#ffffff", 6)
    # An olive on the label.
    body += ellipse(cx, 204, 18, 13, "#7dbb3c", 5) + circle(cx + 6, 200, 4, "#b8e07a")
    body += rect(cx - 20, 20, 40, 36, 10, "#4cc45a", 7)
    body += rect(cx - 12, 8, 24, 16, 6, "#3aa04a", 6)
    body += rect(cx - 44, 110, 10, 80, 5, "#ffffff", extra=' opacity="0.5"')
    return w, h, body


def shaker(face, band, top):
    w, h = SHAKER_W, SHAKER_H
    cx = w / 2
    body = path(f"M{cx - 44},70 C{cx - 52},110 {cx - 52},160 {cx - 46},{h - 18} "
                f"Q{cx - 44},{h - 8} {cx - 32},{h - 8} L{cx + 32},{h - 8} Q{cx + 44},{h - 8} "
                f"{cx + 46},{h - 18} C{cx + 52},160 {cx + 52},110 {cx + 44},70 Z", face, W)
    body += rect(cx - 46, 120, 92, 34, 10, band, 6)
    body += path(f"M{cx - 44},72 C{cx - 44},22 {cx + 44},22 {cx + 44},72 Z", top, W)
    for x, y in ((cx - 18, 48), (cx, 40), (cx + 18, 48), (cx - 9, 58), (cx + 9, 58)):
        body += circle(x, y, 4.5, INK)
    body += rect(cx - 34, 84, 10, 90, 5, "#ffffff", extra=' opacity="0.5"')
    return w, h, body


def salt_shaker():
    w, h, body = shaker("#f4fbff", "#4ab3ff", "#c9d3e0")
    # Three white grains on the blue band.
    for x in (w / 2 - 22, w / 2, w / 2 + 22):
        body += circle(x, 137, 6, "#ffffff", 3)
    return w, h, body


def pepper_shaker():
    w, h, body = shaker("#5a4038", "#ff9a2e", "#c9d3e0")
    for x in (w / 2 - 22, w / 2, w / 2 + 22):
        body += circle(x, 137, 6, "#3a2a24", 3)
    return w, h, body


def oil_stream():
    w, h = STREAM_W, STREAM_H
    d = (f"M{w / 2 - 10},0 C{w / 2 - 4},60 {w / 2 - 16},120 {w / 2 - 8},{h} "
         f"L{w / 2 + 8},{h} C{w / 2 + 16},120 {w / 2 + 4},60 {w / 2 + 10},0 Z")
    body = path(d, "#ffd44a", 4)
    body += stroke_only(f"M{w / 2 - 2},10 C{w / 2 + 2},70 {w / 2 - 4},130 {w / 2},{h - 20}",
                        "#fff3b0", 4)
    return w, h, body


def grains(colour, seed):
    w, h = STREAM_W, STREAM_H
    rnd = random.Random(seed)
    body = ""
    for i in range(16):
        y = 10 + i * (h - 20) / 15
        x = w / 2 + rnd.uniform(-1, 1) * (6 + i * 1.3)
        body += circle(x, y, 5, colour, 2.5)
    return w, h, body


def salt_grains():
    return grains("#ffffff", 3)


def pepper_grains():
    return grains("#3a2a24", 4)


# ---- the pieces -----------------------------------------------------------------------------


def tomato_piece():
    s = PIECE
    body = rect(6, 8, s - 12, s - 14, 14, "#ff4b3e", 6)
    body += path(f"M16,{s / 2} Q{s / 2},16 {s - 16},{s / 2} Q{s / 2},{s - 18} 16,{s / 2} Z",
                 "#ff8a70")
    for x, y in ((s / 2 - 10, s / 2), (s / 2 + 2, s / 2 - 4), (s / 2 + 12, s / 2 + 2)):
        body += ellipse(x, y, 4, 6, "#ffe08a")
    body += shine(18, 18, 4, 8, 40)
    return s, s, body


def garlic_piece():
    s = PIECE
    body = path(f"M{s / 2},6 C{s - 6},22 {s - 8},{s - 8} {s / 2},{s - 6} "
                f"C8,{s - 8} 6,22 {s / 2},6 Z", "#fff6e0", 6)
    body += stroke_only(f"M{s / 2},14 C{s / 2 + 8},28 {s / 2 + 8},40 {s / 2 + 2},{s - 12}",
                        "#e8d6b0", 4)
    body += shine(s / 2 - 10, s / 2 - 4, 3, 8, 10)
    return s, s, body


def mint_leaf():
    w, h = LEAF_W, LEAF_H
    body = group(leaf_shape(80, 30, "#4cc45a", 6), f"translate({w / 2} {h / 2}) rotate(-20)")
    body += group(stroke_only("M-12,-8 L-2,0 M6,-10 L10,0 M-4,10 L2,2", "#2f8f3a", 3),
                  f"translate({w / 2} {h / 2}) rotate(-20)")
    return w, h, body


# ---- the whisk ------------------------------------------------------------------------------


def whisk():
    w, h = WHISK_W, WHISK_H
    cx = w / 2
    neck = 150
    body = rect(cx - 15, 8, 30, neck - 4, 14, "#4ab3ff", 7)
    body += circle(cx, 24, 6, INK)
    body += rect(cx - 8, 40, 6, 90, 3, "#ffffff", extra=' opacity="0.5"')
    # The wire loops, from the handle's end down to the balloon's bottom.
    for spread in (52, 34, 14):
        d = (f"M{cx - 8},{neck} C{cx - spread - 10},{neck + 70} {cx - spread},{h - 14} {cx},{h - 10} "
             f"C{cx + spread},{h - 14} {cx + spread + 10},{neck + 70} {cx + 8},{neck}")
        body += stroke_only(d, INK, 12) + stroke_only(d, "#e6eef6", 6)
    body += rect(cx - 20, neck - 12, 40, 24, 10, "#2a7fd0", 6)
    return w, h, body


# ---- the row's buttons ----------------------------------------------------------------------

FACE_CY = 95
FACE_R = 85


def button_face(face, depth, icon):
    body = circle(100, FACE_CY + 10, FACE_R, depth, 12)
    body += circle(100, FACE_CY, FACE_R, face, 12)
    body += ellipse(0, 0, 36, 18, "#ffffff",
                    extra=' opacity="0.45" transform="translate(66 56) rotate(-35)"')
    return BUTTON_ART, BUTTON_ART, body + icon


def icon(draw, w, h, scale):
    _, _, body = draw()
    return group(body, f"translate({100 - w * scale / 2:.1f} {FACE_CY - h * scale / 2:.1f}) "
                       f"scale({scale})")


def btn_oil():
    return button_face("#fff1b8", "#e8c34a", icon(oil_bottle, BOTTLE_W, BOTTLE_H, 0.5))


def btn_salt():
    return button_face("#cfe9ff", "#6aaee0", icon(salt_shaker, SHAKER_W, SHAKER_H, 0.62))


def btn_pepper():
    return button_face("#ffd8b0", "#e09a5e", icon(pepper_shaker, SHAKER_W, SHAKER_H, 0.62))


def btn_mint():
    leaves = group(leaf_shape(70, 26, "#4cc45a", 6), "translate(86 84) rotate(-35)")
    leaves += group(leaf_shape(70, 26, "#6ad66e", 6), "translate(116 104) rotate(25)")
    leaves += stroke_only("M100,130 C100,118 98,108 92,98", "#2f8f3a", 6)
    return button_face("#d8f6d0", "#7fc46e", leaves)


def btn_tomato():
    t = path("M100,52 C140,50 158,78 154,104 C150,132 126,142 100,142 C74,142 50,132 46,104 "
             "C42,78 60,50 100,52 Z", "#ff4b3e", 8)
    t += stroke_only("M66,80 C70,70 80,64 90,64", "#ffb3a6", 8)
    t += polygon([(100 + 28 * math.cos(math.radians(a)) * (1 if i % 2 == 0 else 0.45),
                   58 + 12 * math.sin(math.radians(a)) * (1 if i % 2 == 0 else 0.45))
                  for i, a in enumerate(range(-90, 270, 36))], "#4cb648", 6)
    t += rect(95, 38, 10, 18, 5, "#3f8f3a", 5)
    return button_face("#ffd6cf", "#e0786a", t)


def btn_garlic():
    bulb = path("M100,46 C112,64 150,78 148,112 C146,138 124,148 100,148 C76,148 54,138 52,112 "
                "C50,78 88,64 100,46 Z", "#fff6e0", 8)
    for d in ("M100,60 C92,90 88,120 96,146", "M100,60 C108,90 112,120 104,146",
              "M84,80 C70,100 70,130 80,144", "M116,80 C130,100 130,130 120,144"):
        bulb += stroke_only(d, "#e2cfa4", 5)
    bulb += rect(94, 34, 12, 18, 5, "#e2cfa4", 5)
    return button_face("#f3e6ff", "#b49ad8", bulb)


DRAWINGS = {
    "pan_front": pan_front, "pan_inside": pan_inside,
    "pan_oil": oil_layer, "pan_salt": salt_layer, "pan_pepper": pepper_layer,
    "pan_mint": mint_layer, "pan_sauce": sauce_layer,
    "oil_bottle": oil_bottle, "salt_shaker": salt_shaker, "pepper_shaker": pepper_shaker,
    "oil_stream": oil_stream, "salt_grains": salt_grains, "pepper_grains": pepper_grains,
    "tomato_piece": tomato_piece, "garlic_piece": garlic_piece, "mint_leaf": mint_leaf,
    "whisk": whisk,
    "btn_oil": btn_oil, "btn_salt": btn_salt, "btn_pepper": btn_pepper, "btn_mint": btn_mint,
    "btn_tomato": btn_tomato, "btn_garlic": btn_garlic,
}
