#!/usr/bin/env python3
"""Writes the icons a phone shows for the installed browser build, into assets/icons/: the
title picture's pizza (tools/menu_art.py's base with tools/common_art.py's pepperoni) drawn
into PNG files, which is what home screens take.

- icon-192.png, icon-512.png: the pizza alone on a clear ground (the manifest's "any" icons);
- icon-maskable-512.png: the pizza inside the middle 80 % of a full cream square (the loading
  cover's colour), which a launcher may cut to a circle, a squircle or a rounded square;
- apple-touch-icon.png (180 px): the same on cream, as iOS fills clear pixels with black.

The drawing is the game's own SVG, made of circles only; this file rasterises those circles
itself (exact coverage at each pixel's edge, so no supersampling), so it needs nothing but the
standard library and writes the same bytes on every run.

Run from anywhere: python3 tools/make_app_icons.py
"""

import math
import os
import re
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common_art  # noqa: E402
import menu_art  # noqa: E402
from svg_kit import INK  # noqa: E402

ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "icons")
COVER = "#f7e6c8"  # the loading cover's ground (web/index.html), the manifest's colours too
DRAWING = 300  # the pizza is drawn in a 300 x 300 box, as the title picture's


def pizza():
    """The pizza's SVG elements, in the 300-unit box."""
    body = menu_art.pizza_base(150, 142, 134)
    for x, y in ((110, 96), (196, 114), (150, 192), (90, 162), (174, 72), (220, 178)):
        body += common_art.pepperoni(x, y)
    return body


CIRCLE = re.compile(r"<circle ([^>]*)/>")
ATTRIBUTE = re.compile(r'([a-z-]+)="([^"]*)"')


def circles(body):
    """(cx, cy, r, fill, stroke width) of each circle, in order; other shapes are refused, as
    this rasteriser would silently leave them out."""
    shapes = re.findall(r"<([a-z]+)", body)
    if any(s != "circle" for s in shapes):
        raise ValueError(f"the icon's drawing may hold circles only, not {set(shapes) - {'circle'}}")
    found = []
    for attributes in CIRCLE.findall(body):
        a = dict(ATTRIBUTE.findall(attributes))
        width = float(a["stroke-width"]) if a.get("stroke") == INK else 0.0
        found.append((float(a["cx"]), float(a["cy"]), float(a["r"]), a["fill"], width))
    return found


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def coverage(edge, d):
    """How much of a pixel whose centre is d from the centre lies inside a circle of radius edge."""
    return min(1.0, max(0.0, edge - d + 0.5))


def paint(pixels, size, cx, cy, r, colour, alpha_of):
    """Lays colour over the pixels, at each the share alpha_of(distance) gives, within r."""
    red, green, blue = rgb(colour)
    for y in range(max(0, int(cy - r - 1)), min(size, int(cy + r + 2))):
        for x in range(max(0, int(cx - r - 1)), min(size, int(cx + r + 2))):
            a = alpha_of(math.hypot(x + 0.5 - cx, y + 0.5 - cy))
            if a <= 0:
                continue
            i = (y * size + x) * 4
            p = pixels
            keep = 1 - a
            p[i] = red * a + p[i] * keep
            p[i + 1] = green * a + p[i + 1] * keep
            p[i + 2] = blue * a + p[i + 2] * keep
            p[i + 3] = a + p[i + 3] * keep


def render(size, ground, scale):
    """The pizza at scale (pixels per drawing unit), centred on a size x size picture, over
    ground (a colour, or None for clear): RGBA, 0 to 1 each."""
    pixels = [0.0] * (size * size * 4)
    if ground:
        paint(pixels, size, size / 2, size / 2, size * 2, ground, lambda d: 1.0)
    shift = size / 2 - DRAWING / 2 * scale
    for cx, cy, r, fill, width in circles(pizza()):
        cx, cy, r, width = cx * scale + shift, cy * scale + shift, r * scale, width * scale
        if fill != "none":
            paint(pixels, size, cx, cy, r, fill, lambda d, r=r: coverage(r, d))
        if width:
            outer, inner = r + width / 2, r - width / 2
            paint(pixels, size, cx, cy, outer, INK,
                  lambda d, o=outer, n=inner: coverage(o, d) - coverage(n, d))
    return pixels


def png(size, pixels):
    """The pixels as an 8-bit RGBA PNG file's bytes."""
    rows = b""
    for y in range(size):
        row = pixels[y * size * 4:(y + 1) * size * 4]
        rows += b"\0" + bytes(round(min(1.0, max(0.0, v)) * 255) for v in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


# Each icon: file, size in pixels, ground, and the share of the size the 300-unit box takes.
# A maskable icon keeps what matters inside the middle circle of 80 % of its width.
ICON_SET = (
    ("icon-192.png", 192, None, 1.0),
    ("icon-512.png", 512, None, 1.0),
    ("icon-maskable-512.png", 512, COVER, 0.78),
    ("apple-touch-icon.png", 180, COVER, 0.86),
)


def main():
    os.makedirs(ICONS, exist_ok=True)
    for name, size, ground, share in ICON_SET:
        data = png(size, render(size, ground, size * share / DRAWING))
        with open(os.path.join(ICONS, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
