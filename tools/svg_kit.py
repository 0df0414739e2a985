#!/usr/bin/env python3
"""The look every sprite of the game shares, and the shapes it is drawn with.

One look for everything: flat bright fills, rounded shapes, soft dark-brown outlines with round
joins (about 6 % of the sprite's size), a pale highlight on the upper left, and no text.

The engine rasterises SVG through SDL2_image's small SVG parser, so the files keep to what it
understands: plain shapes, paths, groups with transforms, fill/stroke attributes and gradients
in percentages or userSpaceOnUse. No <pattern>, <use>, <clipPath>, <mask>, <filter>, <text> or
CSS. Repeated details (tiles, doors) are written out one by one.

tools/make_sprites.py writes the sprites; the drawings are in tools/*_art*.py.
"""

import math

INK = "#4a2e22"          # the soft dark-brown outline used on every sprite
HIGHLIGHT = "#ffffff"


# ---------------------------------------------------------------------------------------------
# Small helpers


def fmt(v):
    """Numbers without trailing zeros keep the files short and stable between runs."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(width, height, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}px" height="{height}px" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def collect(*draws):
    """What each draw(add) hands to add(name, text), as file name -> SVG text."""
    files = {}

    def add(name, text):
        files[name] = text
    for draw in draws:
        draw(add)
    return files


def outline(width):
    return f'stroke="{INK}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"'


def circle(cx, cy, r, fill, stroke=None, extra=""):
    s = f" {outline(stroke)}" if stroke else ""
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{s}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=None, extra=""):
    s = f" {outline(stroke)}" if stroke else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'fill="{fill}"{s}{extra}/>\n')


def rect(x, y, w, h, rx, fill, stroke=None, extra=""):
    s = f" {outline(stroke)}" if stroke else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
            f'fill="{fill}"{s}{extra}/>\n')


def polygon(points, fill, stroke=None, extra=""):
    s = f" {outline(stroke)}" if stroke else ""
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"{s}{extra}/>\n'


def path(d, fill, stroke=None, extra=""):
    s = f" {outline(stroke)}" if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>\n'


def line(x1, y1, x2, y2, colour, width):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{colour}" '
            f'stroke-width="{fmt(width)}" stroke-linecap="round"/>\n')


def group(body, transform):
    return f'<g transform="{transform}">\n{body}</g>\n'


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
