#!/usr/bin/env python3
"""Writes the dough-making stage's sprites into assets/sprites/dough/ (drawings in
tools/dough_art.py, sizes in tools/dough_layout.py), in the look of tools/make_sprites.py.

Run from anywhere: python3 tools/make_dough_sprites.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dough_art import DRAWINGS  # noqa: E402
from make_sprites import write_drawings  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites",
                       "dough")


def main():
    write_drawings(OUT_DIR, DRAWINGS)


if __name__ == "__main__":
    main()
