#!/usr/bin/env python3
"""Writes the game's SVG sprites into assets/sprites/, one set per folder: the shared sprites
in sprites/ itself (tools/common_art.py), the menu screens' in sprites/menu/
(tools/menu_art.py), and each stage's in sprites/<stage>/ (tools/<stage>_art.py, the shop's in
tools/shop_art_goods.py and tools/shop_art_fixtures.py). The look and the shapes they are all
drawn with are in tools/svg_kit.py.

Run from anywhere: python3 tools/make_sprites.py [SET...]   (every set when none is named;
SET is one of common, menu, shop, dough, shape, sauce, cutting, topping)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common_art  # noqa: E402
import cutting_art  # noqa: E402
import dough_art  # noqa: E402
import menu_art  # noqa: E402
import sauce_art  # noqa: E402
import shape_art  # noqa: E402
import shop_art_fixtures  # noqa: E402
import shop_art_goods  # noqa: E402
import topping_art  # noqa: E402
from svg_kit import svg  # noqa: E402

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")


def drawn(*drawings):
    """The sprites of drawing tables (name -> () -> (width, height, body)), as file name -> SVG
    text."""
    files = {}
    for table in drawings:
        for name, draw in table.items():
            files[f"{name}.svg"] = svg(*draw())
    return files


def shop():
    files = drawn(shop_art_goods.GOODS, shop_art_fixtures.FIXTURES)
    files["btn_buy.svg"] = shop_art_fixtures.buy_button()[3]
    return files


# Each set: its folder under sprites/, and what gives its files.
SETS = {
    "common": ("", common_art.sprites),
    "menu": ("menu", menu_art.sprites),
    "shop": ("shop", shop),
    "dough": ("dough", lambda: drawn(dough_art.DRAWINGS)),
    "shape": ("shape", lambda: drawn(shape_art.DRAWINGS)),
    "sauce": ("sauce", lambda: drawn(sauce_art.DRAWINGS)),
    "cutting": ("cutting", lambda: drawn(cutting_art.DRAWINGS)),
    "topping": ("topping", lambda: drawn(topping_art.DRAWINGS)),
}


def write_set(name):
    folder, files = SETS[name]
    out = os.path.join(SPRITES, folder)
    os.makedirs(out, exist_ok=True)
    for file, text in files().items():
        with open(os.path.join(out, file), "w", encoding="utf-8") as f:
            f.write(text)


def main(names):
    unknown = [n for n in names if n not in SETS]
    if unknown:
        sys.exit(f"make_sprites: unknown set {', '.join(unknown)} (sets: {', '.join(SETS)})")
    for name in names or SETS:
        write_set(name)


if __name__ == "__main__":
    main(sys.argv[1:])
