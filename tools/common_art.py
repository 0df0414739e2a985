"""The sprites in assets/sprites/ itself, which every screen and stage may use: the round UI
buttons, the panel, the loading bar, plain shapes for tints and masks, the particles, the food
and props, the hint hand and the wide kitchen behind the level. The other sets use its buttons
and pizza toppings too.
"""

import math

from svg_kit import (HIGHLIGHT, INK, circle, collect, ellipse, fmt, group, line, path, polygon,
                     rect, star_points, svg)


# ---------------------------------------------------------------------------------------------
# UI buttons: a coloured disc on a darker "depth" disc, with a white icon in the middle.


BUTTON_SIZE = 200
BUTTON_INK = 12           # 6 % of 200
ICON_INK = 10
FACE_CY = 95
FACE_R = 85


def button(face, depth, icon=""):
    body = circle(100, FACE_CY + 10, FACE_R, depth, BUTTON_INK)
    body += circle(100, FACE_CY, FACE_R, face, BUTTON_INK)
    body += ellipse(0, 0, 36, 18, HIGHLIGHT,
                    extra=' opacity="0.45" transform="translate(66 56) rotate(-35)"')
    body += icon
    return svg(BUTTON_SIZE, BUTTON_SIZE, body)


def icon_at(shape):
    return group(shape, f"translate(100 {FACE_CY})")


def arrow_right():
    pts = [(-48, -15), (2, -15), (2, -42), (50, 0), (2, 42), (2, 15), (-48, 15)]
    return polygon(pts, "#ffffff", ICON_INK)


def play_triangle():
    return polygon([(-26, -44), (50, 0), (-26, 44)], "#ffffff", ICON_INK)


def house(door_colour):
    d = "M0,-54 L58,-4 L40,-4 L40,48 L-40,48 L-40,-4 L-58,-4 Z"
    door = "M-13,48 L-13,18 A13,13 0 0 1 13,18 L13,48 Z"
    return path(d, "#ffffff", ICON_INK) + path(door, door_colour, ICON_INK - 3)


def cross():
    body = ""
    for colour, width in ((INK, 42), ("#ffffff", 22)):
        body += line(-34, -34, 34, 34, colour, width)
        body += line(34, -34, -34, 34, colour, width)
    return body


def draw_buttons(add):
    add("btn_next.svg", button("#5ccb5f", "#3a9a45", icon_at(arrow_right())))
    add("btn_round.svg", button("#ffc93c", "#e09a1e"))
    add("btn_play.svg", button("#ff9a2e", "#d96c14", icon_at(play_triangle())))
    add("btn_home.svg", button("#4ab3ff", "#2a7fd0", icon_at(house("#4ab3ff"))))
    add("btn_forward.svg", button("#a07cff", "#7452d6", icon_at(arrow_right())))
    add("btn_prev.svg", button("#a07cff", "#7452d6",
                                 icon_at(group(arrow_right(), "scale(-1 1)"))))
    add("btn_close.svg", button("#ff5f5f", "#d43c43", icon_at(cross())))


# ---------------------------------------------------------------------------------------------
# Panels, bars and plain shapes


def draw_panel(add):
    body = rect(8, 8, 784, 484, 64, "#ffb347", 14)
    body += rect(34, 34, 732, 432, 44, "#fff6dc", 8)
    body += rect(70, 52, 300, 22, 11, HIGHLIGHT, extra=' opacity="0.8"')
    add("panel.svg", svg(800, 500, body))


def draw_bars(add):
    back = rect(6, 6, 488, 48, 24, "#8a5a3c", 12)
    back += rect(16, 16, 468, 28, 14, "#6b432c")
    add("bar_back.svg", svg(500, 60, back))
    fill = rect(14, 14, 472, 32, 16, "#7ed957")
    fill += rect(26, 18, 448, 9, 4.5, HIGHLIGHT, extra=' opacity="0.55"')
    fill += rect(14, 36, 472, 10, 5, "#5cb83f", extra=' opacity="0.7"')
    add("bar_fill.svg", svg(500, 60, fill))


def draw_plain_shapes(add):
    add("white.svg", svg(100, 100, rect(0, 0, 100, 100, 0, "#ffffff")))
    add("circle.svg", svg(100, 100, circle(50, 50, 50, "#ffffff")))


# ---------------------------------------------------------------------------------------------
# Particles


def draw_star(add):
    body = polygon(star_points(32, 34, 28, 13), "#ffd23f", 4)
    body += polygon(star_points(32, 34, 16, 7.5), "#fff3a6", extra=' opacity="0.7"')
    add("star.svg", svg(64, 64, body))


def sparkle_path(cx, cy, r, waist):
    """A four-pointed twinkle whose sides curve inwards."""
    w = waist
    return (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + w)},{fmt(cy - w)} {fmt(cx + r)},{fmt(cy)} "
            f"Q{fmt(cx + w)},{fmt(cy + w)} {fmt(cx)},{fmt(cy + r)} "
            f"Q{fmt(cx - w)},{fmt(cy + w)} {fmt(cx - r)},{fmt(cy)} "
            f"Q{fmt(cx - w)},{fmt(cy - w)} {fmt(cx)},{fmt(cy - r)} Z")


def draw_sparkle(add):
    glow = ('<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#fff7b0" stop-opacity="0.9"/>'
            '<stop offset="100%" stop-color="#fff7b0" stop-opacity="0"/>'
            '</radialGradient></defs>\n')
    body = glow + circle(32, 32, 26, "url(#glow)")
    body += path(sparkle_path(32, 32, 28, 5), "#fffbe6", 3.5)
    body += circle(32, 32, 5, "#ffe45c")
    add("sparkle.svg", svg(64, 64, body))


def draw_confetti(add):
    d = "M4,10 Q10,4 16,10 Q22,16 28,10 L28,22 Q22,28 16,22 Q10,16 4,22 Z"
    add("confetti.svg", svg(32, 32, path(d, "#ffffff", 2.5)))


def draw_puff(add):
    soft = ' stroke="#c6d2e3" stroke-width="6"'
    blobs = [(64, 52, 30), (38, 70, 24), (90, 70, 24), (64, 84, 26)]
    body = "".join(circle(x, y, r, "#ffffff", extra=soft) for x, y, r in blobs)
    body += "".join(circle(x, y, r - 3, "#ffffff") for x, y, r in blobs)
    body += ellipse(54, 42, 12, 7, "#eef4fb")
    add("puff.svg", svg(128, 128, body))


# ---------------------------------------------------------------------------------------------
# Food and props


def draw_tomato(add):
    body = path("M80,38 C128,34 152,70 148,100 C144,134 112,150 80,150 "
                "C48,150 16,134 12,100 C8,70 32,34 80,38 Z", "#ff4b3e", 10)
    body += path("M40,70 C46,56 60,50 72,50", "none",
                 extra=' stroke="#ffb3a6" stroke-width="10" stroke-linecap="round"')
    body += ellipse(112, 118, 14, 8, "#d93a30", extra=' opacity="0.6"')
    body += rect(73, 10, 14, 30, 7, "#3f8f3a", 7)
    leaves = star_points(80, 46, 40, 18, count=5, turn=-54)
    body += polygon(leaves, "#4cb648", 7)
    add("tomato.svg", svg(160, 160, body))


def draw_plate(add):
    body = circle(150, 156, 136, "#c9d6e6")
    body += circle(150, 148, 136, "#ffffff", 16)
    body += circle(150, 148, 96, "#eef3fa", extra=' stroke="#b4c4d8" stroke-width="8"')
    body += path("M62,96 A104,104 0 0 1 112,52", "none",
                 extra=' stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.9"')
    body += path("M70,110 A96,96 0 0 1 96,80", "none",
                 extra=' stroke="#d6e2f0" stroke-width="8" stroke-linecap="round"')
    add("plate.svg", svg(300, 300, body))


def pepperoni(x, y):
    return (circle(x, y, 24, "#d23b2e", 7) + circle(x - 7, y - 5, 3.5, "#a82a22")
            + circle(x + 8, y + 4, 3, "#a82a22") + circle(x - 2, y + 10, 2.5, "#a82a22"))


def olive(x, y):
    return circle(x, y, 11, "#3b3340", 6) + circle(x, y, 4, "#d94f3d")


def basil(x, y, turn):
    leaf = path("M-16,0 Q0,-14 16,0 Q0,14 -16,0 Z", "#49b649", 5)
    leaf += line(-10, 0, 10, 0, "#2f8a36", 3)
    return group(leaf, f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})")


def mushroom(x, y, turn):
    m = path("M-15,2 C-15,-14 15,-14 15,2 Z", "#f3e1c7", 5)
    m += rect(-6, 0, 12, 12, 4, "#e6cda8", 5)
    return group(m, f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})")


def cheese_blob(x, y, r):
    d = (f"M{fmt(x - r)},{fmt(y)} Q{fmt(x - r)},{fmt(y - r)} {fmt(x)},{fmt(y - r * 0.9)} "
         f"Q{fmt(x + r * 1.1)},{fmt(y - r)} {fmt(x + r)},{fmt(y + r * 0.1)} "
         f"Q{fmt(x + r * 0.8)},{fmt(y + r)} {fmt(x - r * 0.1)},{fmt(y + r * 0.85)} "
         f"Q{fmt(x - r)},{fmt(y + r * 0.8)} {fmt(x - r)},{fmt(y)} Z")
    return path(d, "#ffe066")


def draw_pizza(add):
    body = circle(150, 156, 134, "#c27a2c")
    body += circle(150, 150, 134, "#f2b457", 16)
    body += circle(150, 150, 108, "#e2452e", 6)
    for x, y, r in ((110, 110, 30), (190, 118, 28), (150, 150, 34), (104, 186, 26),
                    (186, 192, 30), (150, 82, 22), (226, 156, 18), (76, 150, 18)):
        body += cheese_blob(x, y, r)
    for x, y in ((114, 104), (196, 122), (150, 200), (90, 170)):
        body += pepperoni(x, y)
    for x, y in ((162, 152), (214, 178), (128, 150)):
        body += olive(x, y)
    body += basil(156, 104, -20) + basil(206, 84, 40) + basil(118, 226, 15)
    body += mushroom(186, 222, 10) + mushroom(78, 126, -30)
    body += path("M58,96 A112,112 0 0 1 110,44", "none",
                 extra=' stroke="#ffd58f" stroke-width="9" stroke-linecap="round"')
    add("pizza.svg", svg(300, 300, body))


def draw_chef_hat(add):
    puff = ("M52,118 C24,114 18,72 46,62 C48,34 84,26 100,44 C116,26 152,34 154,62 "
            "C182,72 176,114 148,118 Z")
    body = path(puff, "#ffffff", 12)
    body += rect(50, 112, 100, 56, 14, "#ffffff", 12)
    body += line(84, 122, 84, 156, "#dfe6ef", 6) + line(116, 122, 116, 156, "#dfe6ef", 6)
    body += ellipse(70, 66, 14, 8, "#eef2f8")
    add("chef_hat.svg", svg(200, 200, body))


# ---------------------------------------------------------------------------------------------
# The hint hand: a white cartoon glove pointing up with its index finger, its fingertip at
# HAND_TIP, which the game puts on the point to press.


HAND_W, HAND_H = 200, 260
HAND_TIP = (92, 14)
HAND_INK = 12


def draw_hint_hand(add):
    glove, shade, cuff = "#ffffff", "#e4e9f2", "#7cc8ff"
    body = ellipse(58, 168, 24, 44, glove, HAND_INK, ' transform="rotate(-28 58 168)"')
    for x, top in ((112, 104), (136, 112), (160, 124)):
        body += rect(x - 2, top, 30, 70, 15, glove, HAND_INK)
    body += rect(72, 8, 40, 150, 20, glove, HAND_INK)
    body += rect(56, 120, 128, 104, 40, glove, HAND_INK)
    body += path("M84,148 C84,176 100,196 128,204", "none",
                 extra=f' stroke="{shade}" stroke-width="8" stroke-linecap="round"')
    body += ellipse(86, 40, 7, 16, shade)
    body += rect(70, 214, 104, 40, 14, cuff, HAND_INK)
    add("hint_hand.svg", svg(HAND_W, HAND_H, body))


# ---------------------------------------------------------------------------------------------
# The wide kitchen background: wallpaper, windows, a shelf, a clock, a tiled splashback,
# a counter and wooden cupboards. The middle of each screen width is kept calm, because
# the game's items are put there.


BG_W, BG_H = 3840, 1080
BG_INK = 10
TILE_TOP, COUNTER_TOP, CUPBOARD_TOP = 600, 810, 872
# How far the kitchen's wallpaper, tiles, counter and cupboards reach past the picture on each
# side in kitchen_bleed.svg: the camera's view is wider than the picture's 16:9 part on a phone
# (up to 7:3) and taller on a tablet (4:3), and must find kitchen there, not the bare edge.
BLEED_X, BLEED_Y = 320, 200


def wallpaper(x0=0, x1=BG_W, top=0):
    # Patterns start a whole number of repeats left of 0 (an even number, where rows or
    # columns alternate), so the bleed continues the picture's own pattern.
    body = rect(x0, top, x1 - x0, TILE_TOP - top, 0, "#ffe3a8")
    for x in range(-480 if x0 < 0 else 0, x1, 120):
        body += rect(x + 30, top, 60, TILE_TOP - top, 0, "#ffd992")
    for i, x in enumerate(range(-420 if x0 < 0 else 60, x1, 120)):
        for y in range(70 + (i % 2) * 60 - (240 if top < 0 else 0), TILE_TOP - 40, 120):
            body += circle(x, y, 7, "#ffc978")
    body += rect(x0 - 20, -20, x1 - x0 + 40, 60, 0, "#f3a65a", BG_INK)
    return body


def window(x, y):
    w, h = 460, 330
    body = rect(x - 24, y - 24, w + 48, h + 48, 30, "#ffffff", BG_INK)
    body += rect(x, y, w, h, 16, "#9fdcff", BG_INK)
    body += circle(x + 340, y + 90, 44, "#ffe35c", 8)
    body += cloud(x + 120, y + 110) + cloud(x + 300, y + 230)
    body += rect(x + 40, y + h - 60, w - 80, 60, 0, "#8fd46b")
    body += line(x + w / 2, y + 8, x + w / 2, y + h - 8, "#ffffff", 18)
    body += line(x + 8, y + h / 2, x + w - 8, y + h / 2, "#ffffff", 18)
    body += rect(x - 40, y + h + 14, w + 80, 34, 14, "#f3a65a", BG_INK)
    body += curtain(x - 60, y - 40, 1) + curtain(x + w + 60, y - 40, -1)
    body += rect(x - 90, y - 64, w + 180, 26, 13, "#c9753f", 8)
    body += circle(x - 90, y - 51, 20, "#ffd23f", 8) + circle(x + w + 90, y - 51, 20, "#ffd23f", 8)
    return body


def cloud(cx, cy):
    return (circle(cx - 34, cy + 6, 24, "#ffffff") + circle(cx, cy - 8, 32, "#ffffff")
            + circle(cx + 36, cy + 6, 24, "#ffffff") + rect(cx - 58, cy + 4, 116, 26, 13, "#ffffff"))


def curtain(x, y, side):
    """A gathered curtain hanging down one side of a window; side is +1 (left) or -1."""
    s = side
    d = (f"M{fmt(x)},{fmt(y)} L{fmt(x + s * 130)},{fmt(y)} "
         f"C{fmt(x + s * 90)},{fmt(y + 120)} {fmt(x + s * 40)},{fmt(y + 200)} "
         f"{fmt(x + s * 70)},{fmt(y + 300)} "
         f"C{fmt(x + s * 80)},{fmt(y + 340)} {fmt(x + s * 40)},{fmt(y + 400)} {fmt(x)},{fmt(y + 400)} Z")
    body = path(d, "#ff8fa3", BG_INK)
    body += ellipse(x + s * 60, y + 300, 32, 14, "#ff6f8a", 8)
    return body


def jar(x, base, w, h, glass, lid):
    body = rect(x, base - h, w, h, 18, glass, BG_INK)
    body += rect(x - 6, base - h - 22, w + 12, 28, 10, lid, BG_INK)
    body += rect(x + 14, base - h + 20, 12, h - 44, 6, "#ffffff", extra=' opacity="0.55"')
    return body


def shelf(x, y):
    body = jar(x + 30, y, 90, 130, "#ffd0a1", "#ff6f5e")
    body += jar(x + 150, y, 80, 100, "#c8ecd0", "#4cb648")
    body += jar(x + 260, y, 100, 150, "#fff0b3", "#4ab3ff")
    body += pot_plant(x + 440, y)
    body += rect(x, y, 560, 28, 12, "#c9753f", BG_INK)
    for bx in (x + 70, x + 490):
        body += path(f"M{bx},{y + 26} L{bx},{y + 70} L{bx - 40},{y + 26} Z", "#a95d30", 8)
    return body


def pot_plant(cx, base):
    body = ""
    for turn in (-40, -10, 20, 50):
        leaf = path("M0,0 Q-22,-50 0,-100 Q22,-50 0,0 Z", "#5cc25a", 8)
        body += group(leaf, f"translate({cx} {base - 70}) rotate({turn})")
    body += path(f"M{cx - 50},{base - 80} L{cx + 50},{base - 80} L{cx + 38},{base} "
                 f"L{cx - 38},{base} Z", "#ff8a4c", BG_INK)
    return body


def clock(cx, cy):
    body = circle(cx, cy, 86, "#ff7b5c", BG_INK)
    body += circle(cx, cy, 64, "#ffffff", 8)
    for i in range(12):
        a = math.radians(i * 30)
        body += circle(cx + 50 * math.cos(a), cy + 50 * math.sin(a), 5 if i % 3 else 7, INK)
    body += line(cx, cy, cx, cy - 40, INK, 10) + line(cx, cy, cx + 30, cy + 8, INK, 10)
    body += circle(cx, cy, 9, "#ff7b5c", 6)
    return body


def utensil_rail(x, y):
    body = rect(x, y, 520, 22, 11, "#b8c3cf", BG_INK)
    body += utensil(x + 80, y, "spoon") + utensil(x + 190, y, "ladle")
    body += pan(x + 340, y) + utensil(x + 470, y, "whisk")
    return body


def utensil(x, y, kind):
    body = line(x, y + 10, x, y + 30, INK, 6)
    body += rect(x - 9, y + 30, 18, 130, 9, "#d9884a", 8)
    if kind == "spoon":
        body += ellipse(x, y + 188, 26, 36, "#d9884a", 8)
    elif kind == "ladle":
        body += path(f"M{x - 38},{y + 170} A38,38 0 0 0 {x + 38},{y + 170} Z", "#b8c3cf", 8)
    else:
        for dx in (-16, 0, 16):
            body += path(f"M{x},{y + 160} Q{x + dx * 2.2},{y + 200} {x},{y + 232}", "none",
                         extra=f' stroke="{INK}" stroke-width="6" stroke-linecap="round"')
    return body


def pan(x, y):
    body = line(x, y + 10, x, y + 30, INK, 6)
    body += rect(x - 12, y + 30, 24, 110, 12, "#4a4f5c", 8)
    body += circle(x, y + 210, 72, "#6a7180", BG_INK)
    body += circle(x, y + 210, 50, "#858d9c")
    body += path(f"M{x - 40},{y + 180} A50,50 0 0 1 {x - 6},{y + 160}", "none",
                 extra=' stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"')
    return body


def splashback(x0=0, x1=BG_W):
    body = rect(x0, TILE_TOP, x1 - x0, COUNTER_TOP - TILE_TOP, 0, "#e8d2b0")
    size, gap = 100, 6
    back = 4 * (size + gap) if x0 < 0 else 0
    for row, y in enumerate(range(TILE_TOP + gap, COUNTER_TOP, size + gap)):
        for col, x in enumerate(range(gap - (row % 2) * 50 - back, x1, size + gap)):
            colour = "#fffaf0" if (row + col) % 2 == 0 else "#bde8da"
            body += rect(x, y, size, size, 14, colour)
    body += line(x0, TILE_TOP, x1, TILE_TOP, INK, BG_INK)
    return body


def counter(x0=0, x1=BG_W):
    body = rect(x0 - 20, COUNTER_TOP - 8, x1 - x0 + 40, 70, 18, "#ff9d5c", BG_INK)
    body += rect(x0 + 20, COUNTER_TOP + 2, x1 - x0 - 40, 14, 7, "#ffc48f")
    return body


def cupboards(x0=0, x1=BG_W, bottom=BG_H):
    body = rect(x0, CUPBOARD_TOP, x1 - x0, bottom - CUPBOARD_TOP, 0, "#c9753f")
    body += line(x0, CUPBOARD_TOP, x1, CUPBOARD_TOP, INK, BG_INK)
    door_w = 300
    for i, x in enumerate(range(20 - (2 * (door_w + 20) if x0 < 0 else 0), x1, door_w + 20)):
        body += rect(x, CUPBOARD_TOP + 26, door_w, BG_H, 26, "#e08d52", BG_INK)
        body += rect(x + 34, CUPBOARD_TOP + 62, door_w - 68, BG_H, 18, "#d37e44", 6)
        knob_x = x + door_w - 64 if i % 2 == 0 else x + 64
        body += circle(knob_x, CUPBOARD_TOP + 100, 14, "#ffd23f", 7)
    return body


def draw_kitchen_bg(add):
    body = wallpaper()
    body += window(800, 150) + window(2580, 150)
    body += clock(1920, 190)
    body += shelf(1640, 500)
    body += utensil_rail(100, 170) + utensil_rail(3220, 170)
    body += splashback() + cupboards() + counter()
    add("kitchen_bg.svg", svg(BG_W, BG_H, body))


def draw_kitchen_bleed(add):
    """The kitchen's patterns only, reaching BLEED_X and BLEED_Y past kitchen_bg.svg on each
    side; drawn behind it, only its margins show."""
    x0, x1, top, bottom = -BLEED_X, BG_W + BLEED_X, -BLEED_Y, BG_H + BLEED_Y
    body = wallpaper(x0, x1, top) + splashback(x0, x1) + cupboards(x0, x1, bottom)
    body += counter(x0, x1)
    w, h = x1 - x0, bottom - top
    text = svg(w, h, body).replace(f'viewBox="0 0 {w} {h}"', f'viewBox="{x0} {top} {w} {h}"')
    add("kitchen_bleed.svg", text)


def sprites():
    """Every sprite of the set: file name -> SVG text."""
    return collect(draw_buttons, draw_panel, draw_bars, draw_plain_shapes, draw_star,
                   draw_sparkle, draw_confetti, draw_puff, draw_tomato, draw_plate, draw_pizza,
                   draw_chef_hat, draw_hint_hand, draw_kitchen_bg, draw_kitchen_bleed)
