"""The dough-making stage's pictures, for tools/make_sprites.py, in the look of
tools/svg_kit.py: the mixing bowl (its inside, its front wall and the mask that hides the
spoon in the dough), what fills it (the flour, the water and four mix layers, from wet flour
to a smooth dough), the open flour sack, the water jug, their two pouring streams, the wooden
spoon and the crank the child turns.

Sizes come from tools/dough_layout.py, which places them. Each function returns (w, h, body).
"""

import math

from dough_layout import (BOWL_FOOT, BOWL_H, BOWL_W, CRANK_KNOB, CRANK_SIZE, FILL_H, FILL_W,
                          JUG_H, JUG_SPOUT, JUG_W, MIX_H, RIM_CY, RIM_RX, RIM_RY, SACK_H, SACK_W,
                          SPOON_H, SPOON_W, STREAM_H, STREAM_W)
from svg_kit import INK, circle, ellipse, fmt, group, path, polygon, rect

W = 8  # outline of the big pieces
SHINE = ' opacity="0.5"'


def stroke_only(d, colour, width, extra=""):
    return path(d, "none", extra=f' stroke="{colour}" stroke-width="{fmt(width)}" '
                                 f'stroke-linecap="round" stroke-linejoin="round"{extra}')


def shine(cx, cy, rx, ry, turn=-30):
    return ellipse(0, 0, rx, ry, "#ffffff",
                   extra=f'{SHINE} transform="translate({fmt(cx)} {fmt(cy)}) rotate({turn})"')


# ---- the bowl -------------------------------------------------------------------------------

CX = BOWL_W / 2
LEFT, RIGHT = CX - RIM_RX, CX + RIM_RX


def bowl_body_path():
    """The front wall: from the rim's front edge down to the foot."""
    return (f"M{LEFT},{RIM_CY} A{RIM_RX},{RIM_RY} 0 0 0 {RIGHT},{RIM_CY} "
            f"C{RIGHT},{RIM_CY + 140} {CX + 140},{BOWL_FOOT - 6} {CX + 40},{BOWL_FOOT - 4} "
            f"L{CX - 40},{BOWL_FOOT - 4} C{CX - 140},{BOWL_FOOT - 6} {LEFT},{RIM_CY + 140} "
            f"{LEFT},{RIM_CY} Z")


def lip(sweep):
    """The rim's thick edge: the front half (sweep 0) or the back half (sweep 1)."""
    d = f"M{LEFT},{RIM_CY} A{RIM_RX},{RIM_RY} 0 0 {sweep} {RIGHT},{RIM_CY}"
    return stroke_only(d, INK, 26) + stroke_only(d, "#9ad8ff", 12)


def bowl_front():
    body = ellipse(CX, BOWL_FOOT + 6, 180, 16, INK, extra=' opacity="0.18"')
    body += rect(CX - 80, BOWL_FOOT - 26, 160, 30, 12, "#2f8fe0", W)
    body += path(bowl_body_path(), "#4ab3ff", W + 2)
    # A band of dots round the middle, following the bowl's curve.
    for i in range(9):
        t = (i - 4) / 4.4
        x = CX + t * 200
        y = RIM_CY + 108 + 34 * (1 - t * t)
        body += circle(x, y, 15 - 3 * abs(t), "#ffffff", 5)
    body += stroke_only(f"M{LEFT + 40},{RIM_CY + 62} Q{CX},{RIM_CY + 130} {RIGHT - 40},"
                        f"{RIM_CY + 62}", "#8fd0ff", 10)
    body += shine(LEFT + 62, RIM_CY + 110, 16, 44, 25)
    body += lip(0)
    return BOWL_W, BOWL_H, body


def bowl_inside():
    body = ellipse(CX, RIM_CY, RIM_RX, RIM_RY, "#2a7fd0", W)
    body += ellipse(CX, RIM_CY + 10, RIM_RX - 36, RIM_RY - 16, "#226fba")
    body += lip(1)
    return BOWL_W, BOWL_H, body


def bowl_mask():
    # Where the spoon is hidden: behind the front wall and under the dough in the opening,
    # the front lip's thick edge included (the spoon is drawn over the bowl).
    body = path(bowl_body_path(), "#ffffff")
    body += ellipse(CX, RIM_CY, RIM_RX + 8, RIM_RY + 8, "#ffffff")
    return BOWL_W, BOWL_H, body


# ---- what fills the bowl --------------------------------------------------------------------


def dome(w, h, bumps, wobble):
    """A heap filling the canvas from its bottom edge, its top a row of soft bumps: the closed
    shape, and its top alone (the bowl's front hides the bottom edge, so that is not outlined)."""
    top = 10
    d = f"C4,{h * 0.45} {w * 0.16},{top + 14} {w * 0.3},{top + 6}"
    step = (w * 0.4) / bumps
    x = w * 0.3
    for i in range(bumps):
        lift = wobble if i % 2 == 0 else -wobble / 2
        d += f" Q{fmt(x + step / 2)},{fmt(top - lift)} {fmt(x + step)},{fmt(top + 4)}"
        x += step
    d += f" C{w * 0.84},{top + 14} {w - 4},{h * 0.45} {w},{h - 20}"
    return f"M0,{h} L0,{h - 20} {d} L{w},{h} Z", f"M0,{h - 20} {d}"


def heap(w, h, fill, bumps, wobble):
    shape, outline = dome(w, h, bumps, wobble)
    return path(shape, fill) + stroke_only(outline, INK, 6)


def flour_fill():
    body = heap(FILL_W, FILL_H, "#fff8ec", 5, 8)
    for x, y, w in ((110, 40, 50), (250, 30, 60), (330, 52, 40), (190, 66, 46)):
        body += stroke_only(f"M{x},{y} q{w / 2},-12 {w},0", "#ecdcc4", 6)
    for x, y in ((80, 70), (160, 50), (290, 70), (370, 80), (220, 90)):
        body += circle(x, y, 4, "#f1d9b0")
    return FILL_W, FILL_H, body


def water():
    body = heap(FILL_W, FILL_H, "#7fd3ff", 7, 5)
    for x, y, w in ((90, 50, 70), (230, 34, 90), (300, 70, 60), (160, 82, 50)):
        body += stroke_only(f"M{x},{y} q{w / 4},-8 {w / 2},0 t{w / 2},0", "#ffffff", 6,
                            ' opacity="0.8"')
    body += shine(120, 30, 8, 22, 60)
    return FILL_W, FILL_H, body


def mix_layer(fill, bumps, wobble, marks):
    body = heap(FILL_W, MIX_H, fill, bumps, wobble)
    for m in marks:
        body += m
    return FILL_W, MIX_H, body


def mix_0():   # wet flour, still streaked with water
    marks = [stroke_only(f"M{x},{y} q30,-18 60,0 t60,0", "#9fd6f2", 8)
             for x, y in ((70, 70), (210, 50), (250, 95))]
    marks += [circle(x, y, 9, "#fff8ec", 4) for x, y in ((150, 100), (330, 64), (120, 46))]
    return mix_layer("#e6e2d6", 9, 14, marks)


def mix_1():   # lumpy dough with flour on it
    marks = [circle(x, y, r, "#fff3dc", 4) for x, y, r in
             ((100, 70, 12), (190, 44, 9), (280, 80, 14), (350, 56, 10), (220, 100, 8))]
    return mix_layer("#f3dcae", 7, 12, marks)


def mix_2():   # nearly smooth, a swirl left by the spoon
    marks = [stroke_only("M150,80 C170,50 260,46 290,70 C310,88 270,104 236,92", "#e3bd7c", 8),
             circle(110, 60, 6, "#fff3dc"), circle(340, 80, 7, "#fff3dc")]
    return mix_layer("#f6d79c", 5, 8, marks)


def mix_3():   # a smooth, soft dough
    marks = [shine(130, 44, 14, 40, 70), shine(190, 30, 6, 10, 70),
             stroke_only("M300,60 C320,70 330,84 334,100", "#e8b96a", 7)]
    return mix_layer("#ffd98e", 3, 4, marks)


# ---- the pourers ----------------------------------------------------------------------------


def wheat(cx, cy, scale):
    ear = stroke_only("M0,44 L0,-30", "#c98f2e", 6)
    for i, y in enumerate((-24, -10, 4, 18)):
        for side in (-1, 1):
            ear += group(ellipse(0, 0, 7, 12, "#f2b84b", 4),
                         f"translate({side * 10} {y}) rotate({side * 30})")
    ear += ellipse(0, -34, 7, 12, "#f2b84b", 4)
    return group(ear, f"translate({cx} {cy}) scale({scale})")


def flour_sack():
    w, h = SACK_W, SACK_H
    body = path(f"M44,62 C18,96 6,150 12,196 C16,{h - 8} {w - 16},{h - 8} {w - 12},196 "
                f"C{w - 6},150 {w - 18},96 {w - 44},62 Z", "#f2dcb4", W)
    for d in ("M40,100 C52,112 50,126 42,138", f"M{w - 40},100 C{w - 52},112 {w - 50},126 "
              f"{w - 42},138", "M60,206 C80,198 110,198 130,206"):
        body += stroke_only(d, "#dcc08e", 6)
    body += circle(w / 2, 150, 46, "#4ab3ff", 7)
    body += wheat(w / 2, 150, 0.85)
    # The open top: the cloth folded back round a heap of flour.
    body += ellipse(w / 2, 60, 62, 20, "#fffaf0", 7)
    body += path(f"M{w / 2 - 44},62 Q{w / 2},22 {w / 2 + 44},62 Z", "#ffffff", 5)
    fold = f"M{w / 2 - 66},58 Q{w / 2},96 {w / 2 + 66},58"
    body += stroke_only(fold, INK, 22) + stroke_only(fold, "#e6c998", 10)
    body += shine(36, 140, 7, 26, 10)
    return w, h, body


def jug():
    w, h = JUG_W, JUG_H
    sx, sy = JUG_SPOUT
    outline = (f"M{sx},{sy} L64,30 L150,30 C154,56 160,84 164,110 C170,150 172,190 160,212 "
               f"C148,224 54,224 42,212 C30,190 34,140 40,100 C44,74 40,56 {sx},{sy} Z")
    body = stroke_only("M150,64 C214,60 218,176 158,182", INK, 30)
    body += stroke_only("M150,64 C214,60 218,176 158,182", "#d8f1ff", 14)
    body += path(outline, "#e8f7ff", W)
    body += path("M38,112 Q70,98 102,112 T166,112 C172,150 172,190 160,212 "
                 "C148,224 54,224 42,212 C30,190 34,146 38,112 Z", "#4ab3ff", 6)
    body += stroke_only("M38,112 Q70,98 102,112 T166,112", "#bfe8ff", 6)
    body += rect(56, 124, 14, 70, 7, "#ffffff", extra=' opacity="0.6"')
    body += circle(120, 170, 8, "#bfe8ff") + circle(96, 190, 5, "#bfe8ff")
    body += rect(60, 26, 94, 14, 7, "#bfe8ff", 6)
    return w, h, body


def stream(face, spots):
    w, h = STREAM_W, STREAM_H
    d = (f"M{w / 2 - 16},0 C{w / 2 - 8},50 {w / 2 - 26},110 {w / 2 - 14},{h} "
         f"L{w / 2 + 16},{h} C{w / 2 + 26},110 {w / 2 + 8},50 {w / 2 + 16},0 Z")
    body = path(d, face, 5)
    for x, y, r in spots:
        body += circle(x, y, r, face, 4)
    return w, h, body


def flour_stream():
    w, h, body = stream("#fff8ec", ((18, 150, 9), (52, 120, 7), (22, 84, 6), (50, 186, 10)))
    for y in (40, 100, 160):
        body += stroke_only(f"M{w / 2 - 6},{y} q6,10 0,20", "#ecdcc4", 4)
    return w, h, body


def water_stream():
    w, h, body = stream("#7fd3ff", ((20, 170, 6), (50, 140, 5)))
    body += stroke_only(f"M{w / 2 - 2},10 C{w / 2 + 2},60 {w / 2 - 6},120 {w / 2},{h - 20}",
                        "#ffffff", 5, ' opacity="0.8"')
    return w, h, body


# ---- the spoon and the crank ----------------------------------------------------------------


def spoon():
    w, h = SPOON_W, SPOON_H
    cx = w / 2
    body = rect(cx - 11, 8, 22, h - 110, 11, "#e8a866", 7)
    body += path(f"M{cx - 9},{h - 110} L{cx + 9},{h - 110} L{cx + 12},{h - 100} L{cx - 12},"
                 f"{h - 100} Z", "#e8a866", 6)
    body += ellipse(cx, h - 58, 34, 52, "#e8a866", 7)
    body += ellipse(cx, h - 54, 22, 36, "#cf8a48")
    body += circle(cx, 26, 6, INK)
    body += rect(cx - 6, 50, 5, 130, 3, "#ffffff", extra=' opacity="0.45"')
    return w, h, body


def arc_arrow(c, r, start, end):
    """A curved arrow round the centre, pointing the way the crank turns (anticlockwise)."""
    def at(deg, radius=r):
        a = math.radians(deg)
        return c + radius * math.cos(a), c - radius * math.sin(a)
    (x0, y0), (x1, y1) = at(start), at(end)
    d = f"M{fmt(x0)},{fmt(y0)} A{r},{r} 0 0 0 {fmt(x1)},{fmt(y1)}"
    body = stroke_only(d, INK, 22) + stroke_only(d, "#ffffff", 10)
    a = math.radians(end)
    tangent = (-math.sin(a), -math.cos(a))  # anticlockwise, in picture coordinates
    tip = (x1 + tangent[0] * 26, y1 + tangent[1] * 26)
    outer, inner = at(end - 2, r + 18), at(end - 2, r - 18)
    body += polygon([outer, tip, inner], "#ffffff", 6)
    return body


def crank():
    s = CRANK_SIZE
    c = s / 2
    body = circle(c, c + 8, 124, "#e0a82e", 10)
    body += circle(c, c, 124, "#ffd23f", 10)
    body += circle(c, c, 78, "#ffe680", 6)
    body += arc_arrow(c, 104, 28, 140) + arc_arrow(c, 104, 208, 320)
    knob = c + CRANK_KNOB
    body += stroke_only(f"M{c},{c} L{knob},{c}", INK, 34) + stroke_only(f"M{c},{c} L{knob},{c}",
                                                                        "#ff8a4c", 20)
    body += circle(c, c, 24, "#ff7b5c", 8)
    body += circle(knob, c, 32, "#ff5f5f", 9)
    body += shine(knob - 10, c - 12, 8, 12, -30)
    return s, s, body


DRAWINGS = {
    "bowl_front": bowl_front, "bowl_inside": bowl_inside, "bowl_mask": bowl_mask,
    "flour_fill": flour_fill, "water": water,
    "mix_0": mix_0, "mix_1": mix_1, "mix_2": mix_2, "mix_3": mix_3,
    "flour_sack": flour_sack, "jug": jug, "flour_stream": flour_stream,
    "water_stream": water_stream, "spoon": spoon, "crank": crank,
}
