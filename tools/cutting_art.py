"""The cutting stage's pictures, for tools/make_sprites.py, in the look of
tools/svg_kit.py, tools/dough_art.py and tools/sauce_art.py: the chopping board, the tray
the cut pieces hop onto, a friendly knife, and each item lying on its side in the pieces it is
cut into (chicken, strawberry, red and green capsicum, carrot, onion), each piece a picture of
its own, so that the whole item shows its cut lines. Then what a cut piece looks like once it
has landed (a chicken chunk, a strawberry slice, capsicum rings, a carrot coin, an onion ring),
also used by the topping stage, and the grid's buttons, each with its item as the shop sells it.

Sizes come from tools/cutting_layout.py, which places them. Each function returns (w, h, body).
"""

import math

import shop_art_goods as shop_goods
from dough_art import shine, stroke_only
from svg_kit import INK, circle, ellipse, fmt, group, path, polygon, rect
from cutting_layout import (BADGE, BOARD_H, BOARD_W, BUTTON_ART, ITEM_H, KINDS, KNIFE_H,
                            KNIFE_W, LANDED, TRAY_H, TRAY_W)

W = 7  # outline of the pieces
CY = ITEM_H / 2

# ---- the items' outlines: half-heights over t from 0 (the end piece's side) to 1 ------------


def _s(t):
    return math.sin(math.pi * min(max(t, 0.0), 1.0))


def chicken_edge(t):
    return 58 * _s(t) ** 0.45 + 3 * math.sin(5 * math.pi * t), 50 * _s(t) ** 0.5


def strawberry_edge(t):
    r = 98 * _s(t ** 0.8) ** 0.65
    return r, r


def capsicum_edge(t):
    r = 94 * _s(t) ** 0.28
    lobe = 6 * math.sin(6 * math.pi * t) * _s(t)
    return r + lobe, r - lobe


def carrot_edge(t):
    r = 56 * (1 - t) ** 0.75 + 4
    r *= min(1.0, (t * 12) ** 0.4)
    return r, r


def onion_edge(t):
    r = 100 * _s(t) ** 0.55
    return r, r


EDGES = {"chicken": chicken_edge, "strawberry": strawberry_edge, "capsicum": capsicum_edge,
         "carrot": carrot_edge, "onion": onion_edge}

COLOURS = {
    "chicken": ("#f2b86a", "#c9823e"),
    "strawberry": ("#ff4d5e", "#d93446"),
    "red_capsicum": ("#ff4b3e", "#d8332a"),
    "green_capsicum": ("#62c74e", "#3f9a36"),
    "carrot": ("#ff8c2a", "#e26a12"),
    "onion": ("#c07ad6", "#9a55b3"),
}
STALK = "#3e9a3a"
LEAF = "#4cc45a"


def length(kind):
    return KINDS[kind][0][-1]


def outline_points(kind, a, b, steps=14):
    """The slice of the item between pixels a and b: along the top, then back along the
    bottom."""
    edge, full = EDGES[kind], length(kind)
    top, bottom = [], []
    for i in range(steps + 1):
        x = a + (b - a) * i / steps
        up, down = edge(x / full)
        top.append((x, CY - up))
        bottom.append((x, CY + down))
    return top + bottom[::-1]


def inside(kind, x, y, margin):
    full = length(kind)
    if x <= 0 or x >= full:
        return False
    up, down = EDGES[kind](x / full)
    return CY - up + margin < y < CY + down - margin


# ---- what each kind adds to a slice ---------------------------------------------------------


def chicken_marks(a, b):
    body = ""
    for x in range(28, 330, 40):
        x0, x1 = x, x + 18
        if a + 10 < x0 and x1 < b - 10 and inside("chicken", x0, CY - 24, 12):
            body += stroke_only(f"M{x0},{CY - 26} L{x1},{CY + 22}", "#b86f30", 8)
    return body


def strawberry_seeds(a, b):
    body = ""
    for row in range(-3, 4):
        for col in range(12):
            x = 34 + col * 26 + (13 if row % 2 else 0)
            y = CY + row * 25
            if a + 12 < x < b - 12 and inside("strawberry", x, y, 16):
                body += ellipse(x, y, 3.5, 6, "#ffe27a")
    return body


def capsicum_shine(a, b):
    x = (a + b) / 2
    if not inside("capsicum", x, CY - 40, 10):
        return ""
    return ellipse(x - 6, CY - 52, 10, 20, "#ffffff", extra=' opacity="0.45"')


def carrot_ridges(a, b):
    body = ""
    for x in range(40, 580, 34):
        if a + 8 < x < b - 8 and inside("carrot", x, CY, 12):
            up, _ = carrot_edge(x / length("carrot"))
            body += stroke_only(f"M{x},{CY - up * 0.55} Q{x + 6},{CY} {x},{CY + up * 0.2}",
                                "#e26a12", 5)
    return body


def onion_layers(a, b):
    body = ""
    for x in range(30, 330, 28):
        if a + 6 < x < b - 6 and inside("onion", x, CY, 20):
            up, _ = onion_edge(x / length("onion"))
            body += stroke_only(f"M{x},{CY - up * 0.8} Q{x + 14},{CY} {x},{CY + up * 0.8}",
                                "#e9c6f2", 4)
    return body


DETAILS = {"chicken": chicken_marks, "strawberry": strawberry_seeds, "capsicum": capsicum_shine,
           "carrot": carrot_ridges, "onion": onion_layers}


def end_extra(kind, colour):
    """What grows from the end piece, to the left of the item: leaves, a stalk, a sprout."""
    if kind == "strawberry":
        pts = []
        for i in range(10):
            r = 58 if i % 2 == 0 else 22
            ang = math.radians(90 + i * 36)
            pts.append((14 + r * math.cos(ang) * 0.8, CY + r * math.sin(ang)))
        return polygon(pts, LEAF, W - 1)
    if kind == "capsicum":
        stalk = "#2f7d2d" if colour == "green_capsicum" else STALK
        return (path(f"M12,{CY - 14} Q-20,{CY - 20} -40,{CY - 46} L-26,{CY - 58} "
                     f"Q-4,{CY - 34} 14,{CY + 12} Z", stalk, W - 1))
    if kind == "carrot":
        body = ""
        for dy, turn in ((-26, -30), (0, 0), (24, 28)):
            d = (f"M10,{CY + dy / 3} Q-40,{CY + dy - 20} -100,{CY + dy * 1.6 - 6} "
                 f"Q-50,{CY + dy + 16} 10,{CY + dy / 3 + 10} Z")
            body += path(d, LEAF if turn else "#3aa84a", W - 1)
        return body
    if kind == "onion":
        return path(f"M8,{CY - 12} Q-30,{CY - 8} -52,{CY - 30} Q-30,{CY + 8} 8,{CY + 14} Z",
                    "#a6d36a", W - 1)
    return ""


def slice_body(kind, colour, i):
    """Piece i of the item, counted from the end piece (0) to the right end, in the item's
    own pixels."""
    edges = KINDS[kind][0]
    a, b = edges[i], edges[i + 1]
    fill, _ = COLOURS[colour]
    body = end_extra(kind, colour) if i == 0 else ""
    body += polygon(outline_points(kind, a, b), fill, W)
    body += DETAILS[kind](a, b)
    if kind == "onion" and i == len(edges) - 2:
        # Root hairs at the far end.
        for dy in (-10, 0, 10):
            body += stroke_only(f"M{b - 4},{CY + dy} l14,{dy * 0.8 + 4}", "#e6d3b0", 4)
    if i == 0 and kind in ("chicken", "capsicum", "strawberry"):
        body += shine(a + 60, CY - 40, 12, 26)
    return body


# The extra room on the left of an end piece's canvas, for what grows from it.
END_ROOM = {"chicken": 0, "strawberry": 50, "capsicum": 48, "carrot": 108, "onion": 60}
PAD = 8


def piece_canvas(kind, i):
    """The canvas of piece i in the item's pixels: left edge and width."""
    edges = KINDS[kind][0]
    left = edges[i] - PAD - (END_ROOM[kind] if i == 0 else 0)
    return left, edges[i + 1] + PAD - left


def piece(kind, colour, i):
    left, width = piece_canvas(kind, i)
    return width, ITEM_H, group(slice_body(kind, colour, i), f"translate({fmt(-left)} 0)")


# ---- landed pieces --------------------------------------------------------------------------

LC = LANDED / 2


def landed_chicken():
    d = (f"M{LC - 40},{LC - 22} Q{LC - 10},{LC - 46} {LC + 34},{LC - 30} "
         f"Q{LC + 50},{LC} {LC + 30},{LC + 30} Q{LC - 10},{LC + 44} {LC - 40},{LC + 26} "
         f"Q{LC - 54},{LC} {LC - 40},{LC - 22} Z")
    body = path(d, COLOURS["chicken"][0], W)
    for dx in (-14, 12):
        body += stroke_only(f"M{LC + dx - 10},{LC - 22} L{LC + dx + 8},{LC + 22}", "#b86f30", 8)
    body += shine(LC - 24, LC - 14, 7, 12)
    return LANDED, LANDED, body


def landed_strawberry():
    d = (f"M{LC},{LC + 44} Q{LC - 48},{LC + 8} {LC - 40},{LC - 22} "
         f"Q{LC - 30},{LC - 46} {LC},{LC - 36} Q{LC + 30},{LC - 46} {LC + 40},{LC - 22} "
         f"Q{LC + 48},{LC + 8} {LC},{LC + 44} Z")
    body = path(d, "#ff4d5e", W)
    inner = (f"M{LC},{LC + 30} Q{LC - 32},{LC + 4} {LC - 26},{LC - 16} "
             f"Q{LC - 18},{LC - 30} {LC},{LC - 24} Q{LC + 18},{LC - 30} {LC + 26},{LC - 16} "
             f"Q{LC + 32},{LC + 4} {LC},{LC + 30} Z")
    body += path(inner, "#ffb3bd")
    body += ellipse(LC, LC - 2, 8, 20, "#ffe3e8")
    for a in range(0, 360, 45):
        r = math.radians(a)
        body += ellipse(LC + 17 * math.cos(r), LC + 2 + 19 * math.sin(r), 2.5, 4, "#ffe27a")
    return LANDED, LANDED, body


def landed_capsicum(colour):
    def ring(scale):
        pts = []
        for i in range(24):
            a = 2 * math.pi * i / 24
            r = scale * (40 + 5 * math.cos(4 * a))
            pts.append((LC + r * math.cos(a), LC + r * 0.86 * math.sin(a)))
        return pts
    fill, _ = COLOURS[colour]
    flesh = "#ffe4d6" if colour == "red_capsicum" else "#e8f8cc"
    body = polygon(ring(1.0), fill, W)
    body += polygon(ring(0.62), flesh, 5)
    for dx, dy in ((-6, -4), (7, 2), (-1, 9), (4, -10)):
        body += ellipse(LC + dx, LC + dy, 3, 4.5, "#fff6c2")
    body += shine(LC - 22, LC - 20, 6, 10)
    return LANDED, LANDED, body


def landed_carrot():
    body = circle(LC, LC, 38, COLOURS["carrot"][0], W)
    body += circle(LC, LC, 22, "#ffb15e")
    for a in range(0, 360, 60):
        r = math.radians(a)
        body += stroke_only(f"M{LC},{LC} L{LC + 18 * math.cos(r)},{LC + 18 * math.sin(r)}",
                            "#ff9a3c", 4)
    body += shine(LC - 18, LC - 18, 6, 10)
    return LANDED, LANDED, body


def landed_onion():
    body = circle(LC, LC, 40, COLOURS["onion"][0], W)
    for r, c in ((30, "#f4def8"), (23, "#c98ae0"), (16, "#f4def8"), (9, "#c98ae0")):
        body += circle(LC, LC, r, c)
    return LANDED, LANDED, body


# ---- the board, the tray, the knife ---------------------------------------------------------


def board():
    w, h = BOARD_W, BOARD_H
    body = rect(18, 30, w - 36, h - 40, 80, "#b97a42")
    body += rect(14, 14, w - 28, h - 44, 80, "#eab97c", W + 2)
    for i, y in enumerate((110, 200, 300, 390)):
        d = (f"M{120 + 40 * i},{y} Q{w * 0.35},{y - 18} {w * 0.55},{y + 4} "
             f"T{w - 140 - 30 * i},{y - 6}")
        body += stroke_only(d, "#d9a062", 7)
    body += circle(w - 80, h / 2 - 14, 26, "#b97a42", W)
    body += shine(120, 70, 18, 50, -60)
    return w, h, body


def tray():
    w, h = TRAY_W, TRAY_H
    body = rect(14, 22, w - 28, h - 30, 60, "#7cc4ef")
    body += rect(10, 10, w - 20, h - 32, 60, "#bfe6ff", W + 2)
    body += rect(34, 34, w - 68, h - 80, 40, "#e6f6ff")
    for i in range(6):
        body += circle(60 + i * (w - 120) / 5, 22, 7, "#ffffff")
    return w, h, body


def knife():
    w, h = KNIFE_W, KNIFE_H
    cx = w / 2
    body = rect(cx - 30, 12, 60, 120, 26, "#ff8a3d", W)
    body += rect(cx - 18, 26, 12, 80, 6, "#ffc08a")
    for y in (50, 90):
        body += circle(cx + 10, y, 6, "#ffe2c4", 4)
    blade = (f"M{cx - 80},130 L{cx + 80},130 L{cx + 80},{h - 60} "
             f"Q{cx + 80},{h - 14} {cx + 30},{h - 14} L{cx - 40},{h - 14} "
             f"Q{cx - 80},{h - 14} {cx - 80},{h - 60} Z")
    body += path(blade, "#d9e4ee", W + 1)
    body += stroke_only(f"M{cx - 70},{h - 24} L{cx + 60},{h - 24}", "#ffffff", 8)
    body += rect(cx - 84, 122, 168, 22, 10, "#9aa9b8", W)
    # A friendly face on the blade.
    body += circle(cx - 28, 196, 9, INK)
    body += circle(cx + 28, 196, 9, INK)
    body += circle(cx - 25, 193, 3, "#ffffff")
    body += circle(cx + 31, 193, 3, "#ffffff")
    body += stroke_only(f"M{cx - 20},222 Q{cx},240 {cx + 20},222", INK, 6)
    body += ellipse(cx - 50, 222, 12, 7, "#ff9aa8")
    body += ellipse(cx + 50, 222, 12, 7, "#ff9aa8")
    body += circle(cx + 56, 160, 7, "#9aa9b8")
    return w, h, body


# ---- the grid's buttons ---------------------------------------------------------------------


# What each button shows: the whole item as the shop sells it, so that the child finds on the
# board what was put in the basket (a bell pepper, not its slices side by side).
BUTTON_GOODS = {"chicken": shop_goods.chicken, "strawberry": shop_goods.strawberry,
                "red_capsicum": shop_goods.capsicum_red,
                "green_capsicum": shop_goods.capsicum_green, "carrot": shop_goods.carrot,
                "onion": shop_goods.onion}
BUTTON_PICTURE = 118  # the good's longer side; its corners keep inside the button's circle


def button(stem, back, depth):
    c = BUTTON_ART / 2
    body = circle(c, c + 6, 86, depth, 12)
    body += circle(c, c - 4, 86, back, 12)
    body += ellipse(0, 0, 36, 18, "#ffffff",
                    extra=f' opacity="0.45" transform="translate({c - 34} {c - 44}) rotate(-35)"')
    w, h, good = BUTTON_GOODS[stem]()
    scale = BUTTON_PICTURE / max(w, h)
    body += group(good, f"translate({fmt(c - scale * w / 2)} {fmt(c - 4 - scale * h / 2)}) "
                        f"scale({fmt(scale)})")
    return BUTTON_ART, BUTTON_ART, body


def badge():
    c = BADGE / 2
    return BADGE, BADGE, circle(c, c, c - 6, "#ffffff", 6) + circle(c, c, c - 14, "#ffe27a")


# ---- everything, by file name ---------------------------------------------------------------

# The items: (file name stem, kind, colour).
ITEMS = [("chicken", "chicken", "chicken"), ("strawberry", "strawberry", "strawberry"),
         ("red_capsicum", "capsicum", "red_capsicum"),
         ("green_capsicum", "capsicum", "green_capsicum"), ("carrot", "carrot", "carrot"),
         ("onion", "onion", "onion")]
BUTTON_LOOKS = {"chicken": ("#fff1d6", "#e8b86a"), "strawberry": ("#ffe3e8", "#f29aa8"),
                "red_capsicum": ("#ffe6e0", "#f0a090"), "green_capsicum": ("#e8f8dc", "#9ed48a"),
                "carrot": ("#fff0dc", "#f2b878"), "onion": ("#f6e8fa", "#cfa2dc")}


def drawings():
    out = {"board": board, "tray": tray, "knife": knife, "badge": badge,
           "piece_chicken": landed_chicken, "piece_strawberry": landed_strawberry,
           "piece_red_capsicum": lambda: landed_capsicum("red_capsicum"),
           "piece_green_capsicum": lambda: landed_capsicum("green_capsicum"),
           "piece_carrot": landed_carrot, "piece_onion": landed_onion}
    for stem, kind, colour in ITEMS:
        for i in range(len(KINDS[kind][0]) - 1):
            out[f"{stem}_{i}"] = (lambda k=kind, c=colour, j=i: piece(k, c, j))
        back, depth = BUTTON_LOOKS[stem]
        out[f"btn_{stem}"] = (lambda s=stem, b=back, d=depth: button(s, b, d))
    return out


DRAWINGS = drawings()
