#!/usr/bin/env python3
"""Writes the sauce stage's sprites into assets/sprites/sauce/ (drawings in
tools/sauce_art.py, sizes in tools/sauce_layout.py), in the look of tools/make_sprites.py.

Run from anywhere: python3 tools/make_sauce_sprites.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sauce_art import DRAWINGS  # noqa: E402
from make_sprites import write_drawings  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites",
                       "sauce")


def main():
    write_drawings(OUT_DIR, DRAWINGS)


if __name__ == "__main__":
    main()
