"""The shop's goods, one drawing each, for tools/make_sprites.py.

Every good must be told apart by a child who cannot read, so each one is drawn the way a
picture book draws it: the tomato with its green star crown, the cheese as a holey wedge, the
chicken as a drumstick, the milk as a carton with cow spots. Each is drawn at about 120 px and
shown with its longer side at PICTURE (1.6 world units), as big as its hit box. Outlines are about 6 % of the size.

Each function returns (width, height, body).
"""

import math

from svg_kit import circle, ellipse, fmt, group, line, path, polygon, rect, star_points

W = 7  # outline width of a good
SHINE = ' opacity="0.55"'


def shine(cx, cy, rx, ry, turn=-35):
    return ellipse(0, 0, rx, ry, "#ffffff",
                   extra=f'{SHINE} transform="translate({fmt(cx)} {fmt(cy)}) rotate({turn})"')


def stroke_only(d, colour, width):
    return path(d, "none", extra=f' stroke="{colour}" stroke-width="{fmt(width)}" '
                                 'stroke-linecap="round" stroke-linejoin="round"')


# ---- vegetables and fruit -------------------------------------------------------------------


def tomato():
    body = path("M60,30 C96,27 114,53 111,76 C108,101 84,113 60,113 "
                "C36,113 12,101 9,76 C6,53 24,27 60,30 Z", "#ff4b3e", W)
    body += stroke_only("M30,54 C34,44 44,39 53,39", "#ffb3a6", 8)
    body += ellipse(84, 90, 11, 6, "#d93a30", extra=' opacity="0.6"')
    body += rect(55, 6, 10, 24, 5, "#3f8f3a", 5)
    body += polygon(star_points(60, 35, 32, 14, count=5, turn=-54), "#4cb648", 5.5)
    return 120, 120, body


def capsicum(face, dark, stem):
    body = path("M60,26 C80,18 104,26 106,52 C108,78 100,104 84,112 C76,116 68,108 60,112 "
                "C52,108 44,116 36,112 C20,104 12,78 14,52 C16,26 40,18 60,26 Z", face, W)
    body += stroke_only("M60,34 C56,60 56,86 60,108", dark, 6)
    body += stroke_only("M38,36 C30,60 32,86 40,104", dark, 5)
    body += stroke_only("M82,36 C90,60 88,86 80,104", dark, 5)
    body += shine(34, 50, 7, 16, -10)
    body += path("M52,28 C50,18 54,10 64,6 C70,4 74,10 68,14 C62,16 60,22 62,28 Z", stem, 5)
    body += ellipse(60, 28, 16, 6, stem, 5)
    return 120, 120, body


def capsicum_red():
    return capsicum("#ff3b30", "#c92a22", "#3f8f3a")


def capsicum_green():
    return capsicum("#5cc93f", "#3f9a2a", "#2f6f2a")


def carrot():
    body = ""
    for turn in (-30, 0, 30):
        leaf = path("M0,0 C-14,-20 -10,-40 0,-52 C10,-40 14,-20 0,0 Z", "#4cb648", 5)
        body += group(leaf, f"translate(45 48) rotate({turn}) scale(0.8)")
    body += path("M22,46 C22,34 68,34 68,46 C68,74 54,122 45,146 C36,122 22,74 22,46 Z",
                 "#ff8a1f", W)
    for y, w in ((62, 12), (86, 10), (108, 8)):
        body += stroke_only(f"M{45 - w},{y} L{45 - w + 9},{y + 2}", "#d96a10", 5)
        body += stroke_only(f"M{45 + w},{y + 10} L{45 + w - 8},{y + 12}", "#d96a10", 5)
    body += shine(32, 52, 5, 10, -10)
    return 90, 150, body


def onion():
    body = path("M60,22 C66,38 104,50 106,82 C108,104 86,116 60,116 "
                "C34,116 12,104 14,82 C16,50 54,38 60,22 Z", "#b5478a", W)
    body += stroke_only("M60,30 C46,52 40,80 50,112", "#8a2f68", 5)
    body += stroke_only("M60,30 C74,52 80,80 70,112", "#8a2f68", 5)
    body += shine(36, 74, 7, 14, -20)
    body += stroke_only("M60,24 C58,14 62,8 66,4", "#5cb83f", 6)
    for dx in (-8, 0, 8):
        body += stroke_only(f"M{60 + dx * 0.4},{116} L{60 + dx},{124}", "#c9a07a", 4)
    return 120, 128, body


def garlic():
    body = path("M60,18 C62,34 100,48 104,78 C108,104 84,114 60,114 "
                "C36,114 12,104 16,78 C20,48 58,34 60,18 Z", "#fbf5ec", W)
    for d in ("M60,26 C44,50 38,80 44,112", "M60,26 C76,50 82,80 76,112",
              "M58,40 C58,66 58,90 60,112"):
        body += stroke_only(d, "#d8c6e6", 5)
    body += stroke_only("M30,90 C34,100 42,106 50,108", "#c7a3d9", 5)
    body += rect(52, 8, 16, 16, 6, "#e9dcc8", 5)
    for dx in (-10, -3, 4, 11):
        body += stroke_only(f"M{60 + dx * 0.5},{114} L{60 + dx},{122}", "#c9a07a", 4)
    return 120, 126, body


def strawberry():
    body = path("M55,30 C82,24 104,36 102,58 C100,84 78,106 55,116 "
                "C32,106 10,84 8,58 C6,36 28,24 55,30 Z", "#ff3b4e", W)
    for x, y in ((30, 50), (55, 46), (80, 50), (40, 70), (68, 70), (54, 92), (30, 86 - 14),
                 (82, 74)):
        body += ellipse(x, y, 3, 4.5, "#ffe066")
    body += polygon(star_points(55, 30, 30, 12, count=6, turn=-90), "#4cb648", 5)
    body += rect(51, 6, 8, 18, 4, "#3f8f3a", 4)
    body += shine(26, 46, 5, 10, -25)
    return 110, 120, body


def mint():
    body = stroke_only("M60,122 C60,90 58,60 60,20", "#3f8f3a", 7)
    leaves = ((60, 28, 0, 1.0), (48, 54, -55, 1.05), (72, 54, 55, 1.05),
              (46, 84, -60, 1.15), (74, 84, 60, 1.15))
    for x, y, turn, s in leaves:
        leaf = path("M0,0 C-18,-12 -18,-40 0,-52 C18,-40 18,-12 0,0 Z", "#5fd35a", 5)
        leaf += stroke_only("M0,-4 L0,-44", "#3f9a3a", 3.5)
        body += group(leaf, f"translate({x} {y + 20}) rotate({turn}) scale({s * 0.82})")
    return 120, 126, body


def banana():
    body = ""
    for dy, turn in ((14, -8), (0, 0), (-14, 8)):
        one = path("M14,50 C30,84 90,88 118,46 C122,40 116,36 112,40 "
                   "C88,66 44,66 24,44 C20,40 12,44 14,50 Z", "#ffd93b", 6)
        one += stroke_only("M30,60 C52,76 86,74 108,52", "#e6b820", 4)
        one += rect(112, 34, 12, 12, 4, "#8a5a3c", 4)
        one += circle(16, 48, 4, "#6b432c")
        body += group(one, f"translate(0 {dy}) rotate({turn} 66 60)")
    return 132, 110, body


def apple():
    body = path("M58,34 C70,24 100,24 106,52 C112,84 88,112 70,110 C64,109 62,106 56,106 "
                "C50,106 48,109 42,110 C24,112 2,84 8,52 C14,24 44,24 56,34 Z", "#e8353b", W)
    body += shine(28, 52, 7, 14, -20)
    body += stroke_only("M57,34 C56,22 60,12 66,8", "#8a5a3c", 6)
    body += path("M62,22 C70,8 88,8 94,14 C86,26 72,28 62,22 Z", "#4cb648", 5)
    return 114, 116, body


def grapes():
    body = path("M60,18 C70,12 86,12 92,18 C84,28 70,28 60,18 Z", "#4cb648", 5)
    body += stroke_only("M58,14 L58,30", "#8a5a3c", 5)
    rows = ((40, 38), (60, 36), (80, 38), (30, 58), (50, 58), (70, 58), (90, 58),
            (40, 78), (60, 78), (80, 78), (50, 98), (70, 98), (60, 116))
    for x, y in rows:
        body += circle(x, y + 4, 13, "#8e4fc9", 5)
        body += circle(x - 4, y, 3.5, "#ffffff", extra=' opacity="0.6"')
    return 120, 136, body


def watermelon():
    body = path("M10,30 L130,30 C130,66 104,94 70,94 C36,94 10,66 10,30 Z", "#4cb648", W)
    body += path("M20,30 L120,30 C120,58 98,82 70,82 C42,82 20,58 20,30 Z", "#ff5468")
    for x, y in ((44, 44), (70, 50), (96, 44), (56, 64), (84, 64)):
        body += ellipse(x, y, 3.5, 6, "#3b2a22")
    body += rect(6, 24, 128, 10, 5, "#ff7d8c", 5)
    return 140, 100, body


# ---- packets, bottles and the rest ------------------------------------------------------------


def flour():
    body = path("M40,40 C14,60 10,110 20,132 C40,142 80,142 100,132 C110,110 106,60 80,40 Z",
                "#fff3dc", W)
    body += path("M40,40 C30,30 26,16 36,10 C46,16 54,14 60,8 C66,14 74,16 84,10 "
                 "C94,16 90,30 80,40 Z", "#fff3dc", W)
    body += rect(36, 34, 48, 12, 6, "#d9884a", 5)
    body += circle(14, 118, 6, "#ffffff", 3) + circle(106, 124, 5, "#ffffff", 3)
    body += stroke_only("M60,126 L60,66", "#c98f2e", 5)
    for i, y in enumerate((70, 84, 98, 112)):
        for side in (-1, 1):
            grain = ellipse(0, 0, 6, 10, "#f2b84b", 3.5)
            body += group(grain, f"translate({60 + side * 9} {y}) rotate({side * 30})")
        if i == 0:
            body += group(ellipse(0, 0, 6, 10, "#f2b84b", 3.5), "translate(60 60)")
    body += circle(88, 120, 4, "#ffffff", extra=' opacity="0.9"')
    return 120, 146, body


def cheese():
    body = polygon([(10, 64), (92, 20), (126, 44), (126, 104), (10, 104)], "#ffd23f", W)
    body += polygon([(10, 64), (92, 20), (126, 44)], "#ffe680", W)
    for x, y, r in ((34, 84, 9), (62, 70, 7), (96, 84, 10), (76, 96, 5), (112, 62, 5)):
        body += circle(x, y, r, "#f0a91d", 4)
    body += circle(50, 52, 5, "#f0c02a")
    return 136, 114, body


def chicken():
    bone = rect(0, -9, 50, 18, 9, "#fff6e6", 6)
    bone += circle(54, -10, 11, "#fff6e6", 6) + circle(54, 10, 11, "#fff6e6", 6)
    body = group(bone, "translate(74 50) rotate(-32) scale(0.9)")
    body += path("M20,70 C10,40 40,18 66,30 C86,40 92,62 82,80 C70,100 34,104 20,70 Z",
                 "#d9803a", W)
    body += path("M30,62 C28,46 44,36 58,40", "none",
                 extra=' stroke="#f5b26b" stroke-width="8" stroke-linecap="round"')
    body += ellipse(58, 78, 10, 6, "#b8632a", extra=' opacity="0.7"')
    return 140, 110, body


def oil():
    body = rect(38, 6, 24, 18, 5, "#4cb648", 5)
    body += path("M42,24 L58,24 L58,44 C76,54 82,64 82,80 L82,136 C82,144 76,148 68,148 "
                 "L32,148 C24,148 18,144 18,136 L18,80 C18,64 24,54 42,44 Z", "#fff7d6", W)
    body += path("M22,84 L78,84 L78,136 C78,142 74,144 68,144 L32,144 C26,144 22,142 22,136 Z",
                 "#ffc93c")
    body += rect(24, 94, 52, 36, 10, "#ffffff", 4.5)
    body += ellipse(50, 113, 10, 13, "#5a9a2a", 4)
    body += path("M52,100 C58,92 68,92 70,96 C64,102 58,102 52,100 Z", "#4cb648", 3)
    body += rect(26, 56, 8, 24, 4, "#ffffff", extra=SHINE)
    return 100, 154, body


def shaker(glass, label):
    """A shaker's glass, cap and holes and the band of its label, for the salt and the pepper."""
    body = path("M24,44 L76,44 L82,132 C82,140 76,144 68,144 L32,144 C24,144 18,140 18,132 Z",
                glass, W)
    body += path("M24,44 C24,20 76,20 76,44 Z", "#b8c3cf", W)
    for x, y in ((38, 34), (50, 30), (62, 34), (44, 40), (56, 40)):
        body += circle(x, y, 3, "#4a2e22")
    body += rect(24, 84, 52, 28, 8, label, 4.5)
    return body


def salt():
    body = shaker("#eef6ff", "#4ab3ff")
    for x, y in ((38, 96), (50, 100), (62, 96)):
        body += rect(x - 4, y - 4, 8, 8, 2, "#ffffff")
    for x, y in ((12, 20), (88, 14), (92, 34)):
        body += rect(x - 3, y - 3, 6, 6, 1.5, "#ffffff", 2.5)
    body += rect(28, 52, 8, 24, 4, "#ffffff", extra=SHINE)
    return 100, 150, body


def pepper():
    """Black pepper: a dark shaker with a red label of peppercorns, told apart from the white
    salt shaker at a glance."""
    body = shaker("#4b4650", "#ff5a4a")
    for x, y in ((38, 98), (50, 94), (62, 98)):
        body += circle(x, y, 5, "#2b2226")
    for x, y in ((12, 20), (88, 14), (92, 34)):
        body += circle(x, y, 3.5, "#2b2226")
    body += rect(28, 52, 8, 24, 4, "#ffffff", extra=SHINE)
    return 100, 150, body


def milk():
    body = polygon([(18, 40), (50, 14), (82, 40)], "#4ab3ff", W)
    body += rect(42, 4, 16, 14, 4, "#4ab3ff", 5)
    body += rect(18, 40, 64, 104, 6, "#ffffff", W)
    for x, y, rx, ry in ((34, 62, 10, 7), (66, 80, 9, 11), (36, 108, 8, 6), (64, 126, 10, 6)):
        body += ellipse(x, y, rx, ry, "#3b2a22")
    body += rect(18, 132, 64, 12, 4, "#4ab3ff", 5)
    return 100, 150, body


def juice():
    body = rect(20, 24, 64, 120, 8, "#ff9a2e", W)
    body += path("M66,24 L70,2 L82,2", "none",
                 extra=' stroke="#ff5f8a" stroke-width="7" stroke-linecap="round" '
                       'stroke-linejoin="round"')
    body += circle(52, 84, 22, "#ffb347", 5)
    body += circle(52, 84, 15, "#ffe08a")
    for k in range(6):
        a = math.radians(k * 60)
        body += line(52, 84, 52 + 14 * math.cos(a), 84 + 14 * math.sin(a), "#ffb347", 3)
    body += path("M48,62 C52,52 62,50 66,54 C62,62 54,64 48,62 Z", "#4cb648", 3.5)
    body += rect(26, 30, 8, 40, 4, "#ffffff", extra=SHINE)
    return 104, 150, body


def eggs():
    body = ""
    for x in (34, 70, 106):
        body += ellipse(x, 44, 17, 22, "#fff6e6", 5.5)
        body += ellipse(x - 6, 36, 4, 7, "#ffffff")
    body += path("M6,56 L134,56 L126,94 C126,98 122,100 118,100 L22,100 C18,100 14,98 14,94 Z",
                 "#c9e4f5", W)
    for x in (34, 70, 106):
        body += path(f"M{x - 16},62 C{x - 12},84 {x + 12},84 {x + 16},62", "none",
                     extra=' stroke="#9cc6e0" stroke-width="4" stroke-linecap="round"')
    return 140, 106, body


def bread():
    body = path("M14,74 C6,40 34,22 70,22 C106,22 134,40 126,74 L122,92 C120,98 114,100 108,100 "
                "L32,100 C26,100 20,98 18,92 Z", "#e8a04a", W)
    body += path("M18,74 C22,88 118,88 122,74 L120,92 C118,96 114,98 108,98 L32,98 "
                 "C26,98 22,96 20,92 Z", "#c97c34")
    for x in (44, 70, 96):
        body += stroke_only(f"M{x - 10},52 C{x - 4},40 {x + 4},38 {x + 10},36", "#fbd08a", 6)
    body += shine(36, 42, 6, 12, -60)
    return 140, 110, body


def cookie():
    body = circle(55, 55, 46, "#e0a45a", W)
    body += circle(55, 55, 36, "#eab56c")
    for x, y in ((38, 40), (66, 34), (78, 58), (52, 62), (36, 72), (64, 80), (46, 48)):
        body += ellipse(x, y, 6, 5, "#6b3d22")
    return 110, 110, body


# Every good's drawing by its sprite name, at the size it is drawn in.
DRAWN = {
    "tomato": tomato, "capsicum_red": capsicum_red, "capsicum_green": capsicum_green,
    "carrot": carrot, "onion": onion, "garlic": garlic, "strawberry": strawberry,
    "mint": mint, "banana": banana, "apple": apple, "grapes": grapes,
    "watermelon": watermelon, "flour": flour, "cheese": cheese, "chicken": chicken,
    "oil": oil, "salt": salt, "pepper": pepper, "milk": milk, "juice": juice, "eggs": eggs,
    "bread": bread,
    "cookie": cookie,
}

# A good's longer side on the shelf, in pixels: as big as its hit box (170) leaves room for, so
# that the child sees the whole of what answers a press.
PICTURE = 160


def as_big(draw):
    w, h, body = draw()
    k = PICTURE / max(w, h)
    return round(w * k), round(h * k), group(body, f"scale({fmt(round(k, 4))})")


# Every good by its sprite name, drawn as big as its hit box; the shop's layout picks from these.
GOODS = {name: (lambda d=draw: as_big(d)) for name, draw in DRAWN.items()}
