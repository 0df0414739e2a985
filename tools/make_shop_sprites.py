#!/usr/bin/env python3
"""Writes the shop's sprites into assets/sprites/shop/: the goods (tools/shop_art_goods.py)
and the shop's fixtures (tools/shop_art_fixtures.py), in the look of tools/make_sprites.py.

Run from anywhere: python3 tools/make_shop_sprites.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_sprites import svg  # noqa: E402
from shop_art_fixtures import FIXTURES, buy_button  # noqa: E402
from shop_art_goods import GOODS  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites",
                       "shop")


def write(name, text):
    with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, draw in list(GOODS.items()) + list(FIXTURES.items()):
        w, h, body = draw()
        write(f"{name}.svg", svg(w, h, body))
    write("btn_buy.svg", buy_button()[3])


if __name__ == "__main__":
    main()
