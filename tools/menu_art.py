"""The sprites of the menu, the dish selection and the loading screen, in assets/sprites/menu/,
in the look of tools/svg_kit.py: flat bright fills, rounded shapes, soft dark-brown outlines, a
pale highlight on the upper left, no text. The round buttons and the pizza's toppings are the
shared sprites' (tools/common_art.py).
"""

import math

import common_art as common
from svg_kit import (HIGHLIGHT, INK, circle, collect, ellipse, fmt, group, line, path, polygon,
                     rect, star_points, svg)


# ---------------------------------------------------------------------------------------------
# Buttons


def wide_button(face, depth, w=600, h=150):
    """A wide pill button for labelled choices (the label is a UI text over it)."""
    ink = 10
    body = rect(8, 16, w - 16, h - 24, (h - 24) / 2, depth, ink)
    body += rect(8, 8, w - 16, h - 26, (h - 26) / 2, face, ink)
    body += rect(44, 22, w * 0.36, 16, 8, HIGHLIGHT, extra=' opacity="0.45"')
    return svg(w, h, body)


def shield_icon():
    d = "M0,-52 C22,-40 36,-38 48,-38 C48,6 34,34 0,54 C-34,34 -48,6 -48,-38 C-36,-38 -22,-40 0,-52 Z"
    body = path(d, "#ffffff", common.ICON_INK)
    body += path("M-22,2 L-6,18 L24,-14", "none",
                 extra=f' stroke="{INK}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"')
    return body


def picture_frame_icon():
    """A little framed pizza: the gallery of the child's own pizzas."""
    body = rect(-50, -46, 100, 92, 10, "#ffd35c", common.ICON_INK)
    body += rect(-32, -28, 64, 56, 4, "#ffffff", common.ICON_INK - 3)
    body += circle(0, 0, 20, "#f6b04a", 6) + circle(0, 0, 13, "#e8442e")
    body += circle(-5, -4, 4, "#ffe08a") + circle(6, 5, 4, "#ffe08a")
    return body


def gallery_frame():
    """The frame each kept pizza is shown in: a wooden frame round a cream mat."""
    body = rect(10, 10, 380, 380, 26, "#c9843e", 12)
    body += rect(40, 40, 320, 320, 14, "#fff4dc", 8)
    body += rect(30, 22, 150, 14, 7, HIGHLIGHT, extra=' opacity="0.45"')
    return svg(400, 400, body)


def draw_buttons(add):
    add("btn_wide_green.svg", wide_button("#5ccb5f", "#3a9a45"))
    add("btn_wide_yellow.svg", wide_button("#ffc93c", "#e09a1e"))
    add("btn_wide_blue.svg", wide_button("#4ab3ff", "#2a7fd0"))
    add("btn_privacy.svg", common.button("#3cc6b5", "#24998a", common.icon_at(shield_icon())))
    add("btn_gallery.svg",
        common.button("#b77cf2", "#8a4fcc", common.icon_at(picture_frame_icon())))
    add("gallery_frame.svg", gallery_frame())


def draw_page_dots(add):
    add("page_dot_off.svg", svg(44, 44, circle(22, 22, 16, "#e8d2b0", 5)))
    on = circle(32, 32, 25, "#ff9a2e", 6) + circle(25, 24, 7, HIGHLIGHT, extra=' opacity="0.6"')
    add("page_dot_on.svg", svg(64, 64, on))


# ---------------------------------------------------------------------------------------------
# Backgrounds and panels


# The menu screens' UI is laid out on 1920 x 1080, but the picture behind it reaches past that on
# every side, so that no edge shows on a screen from 4:3 (a tablet: the canvas 1440 high) to
# 7:3 (a wide phone: 2520 wide). The scenes draw it at its full size, centred.
MENU_BG_BLEED_X, MENU_BG_BLEED_Y = 320, 200


def draw_menu_bg(add):
    w, h = 1920, 1080
    bx, by = MENU_BG_BLEED_X, MENU_BG_BLEED_Y
    left, right, top_edge, bottom = -bx, w + bx, -by, h + by
    body = rect(left, top_edge, right - left, bottom - top_edge, 0, "#ffe3a8")
    for x in range(-360, right, 120):
        body += rect(x + 30, top_edge, 60, bottom - top_edge, 0, "#ffd992")
    for i, x in enumerate(range(-420, right, 120)):
        for y in range(-110 + (i % 2) * 60, 800, 120):
            body += circle(x, y, 7, "#ffc978")
    # A table with a checked cloth along the bottom.
    top = 860
    body += rect(left - 20, top, right - left + 40, bottom - top + 20, 0, "#ffffff", 10)
    size = 80
    for row, y in enumerate(range(top + 6, bottom, size)):
        for col, x in enumerate(range(-320, right, size)):
            if (row + col) % 2 == 0:
                body += rect(x, y, size, size, 0, "#ff7b7b")
    body += rect(left - 20, top - 18, right - left + 40, 36, 18, "#ff5f5f", 10)
    text = svg(right - left, bottom - top_edge, body)
    text = text.replace(f'viewBox="0 0 {right - left} {bottom - top_edge}"',
                        f'viewBox="{left} {top_edge} {right - left} {bottom - top_edge}"')
    add("menu_bg.svg", text)


def draw_note_panel(add):
    """A sheet of paper pinned to the wall: the privacy policy and the consent text sit on it."""
    w, h = 1200, 820
    body = rect(14, 22, w - 28, h - 30, 40, "#e6cfa6")
    body += rect(14, 14, w - 28, h - 30, 40, "#fffaf0", 12)
    for y in range(150, h - 80, 70):
        body += line(70, y, w - 70, y, "#d8e6f3", 4)
    body += circle(w / 2, 48, 20, "#ff5f5f", 8)
    add("note_panel.svg", svg(w, h, body))
    add("policy_note.svg", svg(*policy_note()))


# The privacy policy's sheet, drawn at the size it is shown at: its rules lie where the policy's
# lines stand in assets/scenes/0_main_menu.json (one text per line, its letters on the rule).
POLICY_W, POLICY_H = 1240, 900
POLICY_FIRST_RULE, POLICY_PITCH, POLICY_RULES = 250, 56, 11


def policy_note():
    w, h = POLICY_W, POLICY_H
    body = rect(14, 22, w - 28, h - 30, 40, "#e6cfa6")
    body += rect(14, 14, w - 28, h - 30, 40, "#fffaf0", 12)
    for k in range(POLICY_RULES):
        y = POLICY_FIRST_RULE + k * POLICY_PITCH
        body += line(70, y, w - 70, y, "#d8e6f3", 4)
    body += circle(w / 2, 48, 20, "#ff5f5f", 8)
    return w, h, body


def oven(flames=True):
    body = rect(40, 40, 520, 420, 60, "#c9753f", 12)
    body += path("M120,300 L120,230 A180,150 0 0 1 480,230 L480,300 Z", "#3b2a22", 10)
    if flames:
        for x, s in ((190, 1.0), (300, 1.3), (410, 1.0)):
            d = (f"M{x},{300} C{x - 30 * s},{290 - 30 * s} {x - 10 * s},{250 - 40 * s} {x},{230 - 40 * s} "
                 f"C{x + 10 * s},{250 - 40 * s} {x + 30 * s},{290 - 30 * s} {x},{300} Z")
            body += path(d, "#ff9a2e", 6)
            body += ellipse(x, 290 - 10 * s, 10 * s, 18 * s, "#ffe35c")
    body += rect(90, 300, 420, 40, 16, "#a95d30", 10)
    body += ellipse(300, 322, 130, 16, "#f2b457", 7)
    for x in (135, 245, 355, 465):
        body += rect(x - 30, 370, 60, 40, 12, "#e08d52", 7)
    body += rect(70, 60, 200, 18, 9, HIGHLIGHT, extra=' opacity="0.45"')
    return body


def no_signal_badge(cx, cy):
    body = circle(cx, cy, 70, "#ffffff", 10)
    for r in (48, 32, 16):
        body += path(f"M{cx - r},{cy + 10 - r * 0.3} A{r},{r} 0 0 1 {cx + r},{cy + 10 - r * 0.3}", "none",
                     extra=f' stroke="#8aa0b8" stroke-width="8" stroke-linecap="round"')
    body += circle(cx, cy + 18, 7, "#8aa0b8")
    body += line(cx - 44, cy - 44, cx + 44, cy + 44, "#ff5f5f", 12)
    return body


def draw_loading_panels(add):
    add("loading_online.svg", svg(600, 500, oven(True)))
    add("loading_offline.svg", svg(600, 500, oven(True) + no_signal_badge(500, 100)))


# ---------------------------------------------------------------------------------------------
# The title picture: a pizza with a chef's hat in a burst of sunshine, with a tomato and a
# rolling pin beside it. The game's name is a UI text under it.


def sunburst(cx, cy, r, count=16):
    body = ""
    for i in range(count):
        a0 = math.radians(i * 360 / count)
        a1 = math.radians((i + 0.5) * 360 / count)
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
               (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        body += polygon(pts, "#fff0b3")
    return body


def draw_title(add):
    w, h = 1000, 520
    body = circle(500, 290, 250, "#fff0b3")
    body += sunburst(500, 290, 290, 20)
    body += ellipse(500, 470, 330, 36, "#e6cfa6")
    body += group(pizza_body(), "translate(330 150) scale(1.15)")
    hat = ("M52,118 C24,114 18,72 46,62 C48,34 84,26 100,44 C116,26 152,34 154,62 "
           "C182,72 176,114 148,118 Z")
    hat_body = path(hat, "#ffffff", 12) + rect(50, 112, 100, 56, 14, "#ffffff", 12)
    hat_body += line(84, 122, 84, 156, "#dfe6ef", 6) + line(116, 122, 116, 156, "#dfe6ef", 6)
    body += group(hat_body, "translate(520 -20) rotate(18) scale(1.1)")
    body += group(rolling_pin(), "translate(40 440) rotate(-18) scale(0.9)")
    body += group(tomato_body(), "translate(790 330) scale(0.85)")
    add("title.svg", svg(w, h, body))


def rolling_pin():
    body = rect(0, -14, 40, 28, 12, "#d9884a", 8)
    body += rect(36, -32, 200, 64, 30, "#f3c78f", 10)
    body += rect(232, -14, 40, 28, 12, "#d9884a", 8)
    body += rect(60, -22, 120, 10, 5, HIGHLIGHT, extra=' opacity="0.5"')
    return body


def tomato_body():
    body = path("M80,38 C128,34 152,70 148,100 C144,134 112,150 80,150 "
                "C48,150 16,134 12,100 C8,70 32,34 80,38 Z", "#ff4b3e", 10)
    body += path("M40,70 C46,56 60,50 72,50", "none",
                 extra=' stroke="#ffb3a6" stroke-width="10" stroke-linecap="round"')
    body += rect(73, 10, 14, 30, 7, "#3f8f3a", 7)
    body += polygon(star_points(80, 46, 40, 18, count=5, turn=-54), "#4cb648", 7)
    return body


# ---------------------------------------------------------------------------------------------
# The three finished dishes, each on a wooden board: the pictures of the dish buttons.


def pizza_base(cx, cy, r):
    body = circle(cx, cy + 8, r, "#c27a2c")
    body += circle(cx, cy, r, "#f2b457", 16)
    body += circle(cx, cy, r * 0.8, "#e2452e", 6)
    return body


def cheese(cx, cy, r, seed):
    body = ""
    for i in range(9):
        a = math.radians(seed * 37 + i * 40)
        d = r * (0.2 + 0.45 * ((i * 7 + seed) % 5) / 4)
        body += common.cheese_blob(cx + d * math.cos(a), cy + d * math.sin(a), r * 0.2)
    return body


def capsicum(x, y, turn, colour):
    ring = "M-26,-6 C-26,-26 -8,-30 0,-22 C8,-30 26,-26 26,-6 C26,18 12,26 0,26 C-12,26 -26,18 -26,-6 Z"
    body = path(ring, "none", extra=f' stroke="{INK}" stroke-width="16" stroke-linejoin="round"')
    body += path(ring, "none", extra=f' stroke="{colour}" stroke-width="8" stroke-linejoin="round"')
    return group(body, f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})")


def chicken(x, y, turn):
    d = "M-24,-10 C-20,-24 12,-26 24,-12 C32,0 22,20 4,20 C-12,22 -30,8 -24,-10 Z"
    body = path(d, "#efc58a", 6)
    body += line(-12, -8, 6, -16, "#c98b4a", 5) + line(-10, 6, 14, -4, "#c98b4a", 5)
    return group(body, f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})")


def carrot(x, y):
    return circle(x, y, 17, "#ff8a2e", 6) + circle(x, y, 8, "#ffb25c")


def board():
    body = circle(260, 272, 236, "#a95d30")
    body += circle(260, 260, 236, "#d9884a", 14)
    body += rect(430, 236, 90, 48, 22, "#d9884a", 14)
    body += path("M110,140 A190,190 0 0 1 200,80", "none",
                 extra=' stroke="#f3c78f" stroke-width="10" stroke-linecap="round"')
    return body


def dish(toppings, seed):
    body = board()
    body += pizza_base(250, 250, 190)
    body += cheese(250, 250, 150, seed)
    for t in toppings:
        body += t
    body += path("M120,150 A160,160 0 0 1 190,96", "none",
                 extra=' stroke="#ffd58f" stroke-width="9" stroke-linecap="round"')
    return svg(540, 520, body)


def spots(n, r, turn0=0.0, cx=250, cy=250):
    return [(cx + r * math.cos(math.radians(turn0 + i * 360 / n)),
             cy + r * math.sin(math.radians(turn0 + i * 360 / n))) for i in range(n)]


def draw_dishes(add):
    red, green = "#ff4b3e", "#4cb648"
    d0 = [capsicum(x, y, i * 40, red if i % 2 == 0 else green) for i, (x, y) in enumerate(spots(6, 95, 10))]
    d0 += [chicken(x, y, i * 70) for i, (x, y) in enumerate(spots(5, 45, 40) + spots(3, 130, 70))]
    add("dish_0.svg", dish(d0, 1))

    d1 = [chicken(x, y, i * 55) for i, (x, y) in enumerate(spots(7, 100, 0) + spots(3, 40, 30))]
    add("dish_1.svg", dish(d1, 2))

    d2 = [capsicum(x, y, i * 50, red if i % 2 == 0 else green) for i, (x, y) in enumerate(spots(4, 110, 45))]
    d2 += [carrot(x, y) for x, y in spots(4, 110, 0)]
    # The onion is cut on the board but never goes on this pizza: the picture shows only what
    # the toppings stage puts on it.
    d2 += [chicken(x, y, i * 80) for i, (x, y) in enumerate(spots(4, 50, 45))]
    add("dish_2.svg", dish(d2, 3))


def pizza_body():
    """The pizza of sprites/pizza.svg, for the title picture."""
    body = circle(150, 156, 134, "#c27a2c")
    body += circle(150, 150, 134, "#f2b457", 16)
    body += circle(150, 150, 108, "#e2452e", 6)
    for x, y, r in ((110, 110, 30), (190, 118, 28), (150, 150, 34), (104, 186, 26),
                    (186, 192, 30), (150, 82, 22), (226, 156, 18), (76, 150, 18)):
        body += common.cheese_blob(x, y, r)
    for x, y in ((114, 104), (196, 122), (150, 200), (90, 170)):
        body += common.pepperoni(x, y)
    body += common.basil(156, 104, -20) + common.basil(206, 84, 40) + common.basil(118, 226, 15)
    return body


def sprites():
    """Every sprite of the set: file name -> SVG text."""
    return collect(draw_buttons, draw_page_dots, draw_menu_bg, draw_note_panel,
                   draw_loading_panels, draw_title, draw_dishes)
