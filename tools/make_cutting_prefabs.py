#!/usr/bin/env python3
"""Writes the cutting stage's scene content from tools/cutting_layout.py:

- assets/prefabs/cutting_board.json: the board, the tray and the knife (its picture a child,
  "Blade", which the cut clip moves; the knife's own object is dragged), with its ItemsSlice;
- assets/prefabs/cutting_chicken.json, cutting_strawberry.json, cutting_capsicum.json,
  cutting_carrot.json, cutting_onion.json: one item of a kind lying on the board (inactive, its
  piece group holding its pieces in cutting order, the end piece last) and, as a second root,
  its landing markers on the tray (invisible; their sprites are the landed pieces' looks). The
  capsicum is drawn red; the green one is the same prefab with its pictures and tags set;
- assets/prefabs/cutting_grid.json and cutting_button.json: the grid, a canvas of its own with
  a column, and one grid button with its count on a badge;
- assets/animations/cutting_chop.json: the knife's cut, ending with StopAnimation;
and hands the level assembler (tools/make_level.py) its part: the board in the Cutting group
(the knife wired to the level's next button), the grid in the Cuttingid group, and per dish the
overrides its level scene adds: the dish's items and grid buttons, wired to the knife.

Run from anywhere: python3 tools/make_cutting_prefabs.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cutting_layout as L  # noqa: E402
from prefab_files import LevelPart, ref, r3, save, sprite_maker  # noqa: E402
from cutting_art import END_ROOM, piece_canvas  # noqa: E402

SPRITES = "sprites/cutting/"
sprite = sprite_maker(SPRITES)
BOARD = "prefabs/cutting_board.json"
GRID = "prefabs/cutting_grid.json"
BUTTON = "prefabs/cutting_button.json"
CHOP = "animations/cutting_chop.json"

# Drawing order, back to front: the board and the tray, the invisible markers, the pieces (a
# piece being cut is raised to 19), the knife over everything, so that a press on the knife
# lying over an item reaches the knife.
ORDER = {"board": 1, "marker": 2, "piece": 6, "knife": 25}
CLEAR = [1, 1, 1, 0]


# The kinds: prefab, art kind, picture stem, piece tag, item name, grid button name, kind
# number, count text setting, item setting, pieces and markers settings.
class Kind:
    def __init__(self, key, art, stem, tag, button, num, text):
        self.key, self.art, self.stem, self.tag = key, art, stem, tag
        self.button, self.num, self.text = button, num, text

    @property
    def prefab(self):
        return f"prefabs/cutting_{self.art}.json"

    @property
    def parts(self):
        return len(L.KINDS[self.art][0]) - 1


CHICKEN = Kind("chicken", "chicken", "chicken", "chicken", "Chicken", 1, "chickenText")
STRAWBERRY = Kind("strawberry", "strawberry", "strawberry", "chicken", "Strawberry", 1,
                  "chickenText")
RED = Kind("red", "capsicum", "red_capsicum", "RedCapsicum", "RedCapsicum", 2, "RedCapsicumText")
GREEN = Kind("green", "capsicum", "green_capsicum", "GreenCapsicum", "GreenCapsicum", 3,
             "GreenCapsicumText")
CARROT = Kind("carrot", "carrot", "carrot", "Carrot", "Carrot", 4, "CarrotText")
ONION = Kind("onion", "onion", "onion", "onion", "Onion", 5, "OnionText")

# The rows of the knife's settings: the item's name, its kind, its pieces and markers lists,
# its slot in To_move and lastPiece.
ROWS = {
    "first": ("chickenparts", "ChickenPositions", 0),
    "second": ("chickenparts1", "ChickenPositions1", 1),
    "red": ("RedCapParts", "RedCapPositions", 2),
    "green": ("GreenCapParts", "GreenCapPositions", 3),
    "carrot": ("CarrotParts", "CarrotPartsPositions", 1),
    "onion": ("OnionParts", "OnionPartsPositions", 0),
}

# Per dish: the grid's kinds in their order, and the items, each (id, kind, row, item name),
# in the order of their rows on the tray.
DISHES = [
    {"grid": [CHICKEN, RED, GREEN],
     "items": [("chicken1", CHICKEN, "first", "Chicken1"), ("chicken", CHICKEN, "second", "Chicken"),
               ("red", RED, "red", "RedCapsicum"), ("green", GREEN, "green", "GreenCapsicum")]},
    # The chicken pizza cuts the two chickens the shop sold, whose pieces go on the pizza.
    {"grid": [CHICKEN],
     "items": [("chicken1", CHICKEN, "first", "Chicken1"), ("chicken", CHICKEN, "second", "Chicken")]},
    {"grid": [RED, GREEN, CARROT, ONION],
     "items": [("red", RED, "red", "RedCapsicum"), ("green", GREEN, "green", "GreenCapsicum"),
               ("carrot", CARROT, "carrot", "Carrot"), ("onion", ONION, "onion", "Onion")]},
]


# ---- the board and the knife ----------------------------------------------------------------


def knife():
    # The settings the dish gives (its grid, items and lists) are set by each level scene.
    slicer = {"type": "ItemsSlice", "knife": ref("knife"), "next": None, "btns": [],
              "To_move": [], "lastPiece": []}
    blade = {"id": "blade", "name": "Blade",
             "components": [sprite("knife", ORDER["knife"])]}
    return {"id": "knife", "name": "Knife", "position": L.KNIFE,
            "components": [{"type": "SpriteRenderer", "sprite": None,
                            "sortingOrder": ORDER["knife"]},
                           {"type": "BoxCollider2D", "size": L.KNIFE_BOX},
                           {"type": "Drag"},
                           {"type": "Animator", "enabled": False,
                            "states": [{"name": "cut", "clip": CHOP}]},
                           slicer],
            "children": [blade]}


def board_prefab():
    board = {"name": "Board", "position": L.BOARD, "components": [sprite("board", ORDER["board"])]}
    tray = {"name": "Tray", "position": L.TRAY, "components": [sprite("tray", ORDER["board"])]}
    return {"objects": [{"id": "stage", "name": "CuttingBoardStage",
                         "children": [board, tray, knife()]}]}


def chop_clip():
    """The blade goes down onto the piece, leaning, and comes back up; at its end the piece
    hops away."""
    d = L.CHOP_DROP
    return {"length": 0.5,
            "tracks": [{"path": "Blade", "property": "localPosition",
                        "keys": [[0, 0, 0], [0.15, 0, -d], [0.25, 0, -d], [0.45, 0, 0]]},
                       {"path": "Blade", "property": "rotation",
                        "keys": [[0, 0], [0.15, 8], [0.25, 8], [0.45, 0]]}],
            "events": [{"time": 0.5, "function": "StopAnimation"}]}


# ---- an item and its markers ----------------------------------------------------------------


def piece_x(art, art_index):
    """The centre of a piece's picture, from the middle of the item, in world units."""
    left, width = piece_canvas(art, art_index)
    return r3((left + width / 2 - L.KINDS[art][0][-1] / 2) / L.PX)


def piece_width(art, art_index):
    edges = L.KINDS[art][0]
    return (edges[art_index + 1] - edges[art_index] + (END_ROOM[art] if art_index == 0 else 0)) / L.PX


def item_prefab(kind):
    """Piece k is the k-th to be cut, from the right end; the last is the end piece."""
    n = kind.parts
    pieces = []
    for k in range(n):
        art_index = n - 1 - k
        comps = [sprite(f"{kind.stem}_{art_index}", ORDER["piece"] + art_index)]
        if k < n - 1:
            box = [r3(max(L.PIECE_BOX_MIN_W, piece_width(kind.art, art_index))), L.PIECE_BOX_H]
            comps.append({"type": "BoxCollider2D", "size": box})
        pieces.append({"id": f"p{k}", "name": f"{kind.button}Piece{k}", "tag": kind.tag,
                       "position": [piece_x(kind.art, art_index), 0], "components": comps})
    group = {"id": "rest", "name": f"{kind.button}Pieces", "position": L.KINDS[kind.art][1],
             "children": pieces}
    item = {"id": "item", "name": kind.button, "active": False, "children": [group]}
    step = (L.TRAY_X[1] - L.TRAY_X[0]) / (n - 1)
    markers = [{"id": f"m{k}", "name": f"{kind.button}Marker{k}", "position": [r3(k * step), 0],
                "components": [sprite(f"piece_{kind.stem}", ORDER["marker"], color=CLEAR)]}
               for k in range(n)]
    marks = {"id": "marks", "name": f"{kind.button}Markers", "position": [L.TRAY_X[0], 0],
             "children": markers}
    return {"objects": [item, marks]}


def item_use(oid, kind, name, row):
    """One item of the dish: its name, its tray row, and for the green capsicum its pictures
    and tags."""
    over = [{"target": "item", "name": name},
            {"target": "marks", "position": [L.TRAY_X[0], L.TRAY_ROWS[row]]}]
    if kind is GREEN:
        n = kind.parts
        for k in range(n):
            over.append({"target": f"p{k}", "tag": kind.tag})
            over.append({"target": f"p{k}", "component": "SpriteRenderer",
                         "set": {"sprite": SPRITES + f"{kind.stem}_{n - 1 - k}.svg"}})
            over.append({"target": f"m{k}", "component": "SpriteRenderer",
                         "set": {"sprite": SPRITES + f"piece_{kind.stem}.svg"}})
        over.append({"target": "rest", "name": "GreenCapsicumPieces"})
        over.append({"target": "marks", "name": "GreenCapsicumMarkers"})
    return {"prefab": kind.prefab, "id": f"cut_{oid}", "overrides": over}


# ---- the grid -------------------------------------------------------------------------------


def grid_prefab():
    column = {"id": "grid", "name": "CuttingGrid",
              "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                              "pivot": [0, 0], "anchoredPosition": [0, 0],
                              "sizeDelta": [1920, 1080]}]}
    return {"objects": [{"id": "canvas", "name": "CuttingCanvas",
                         "components": [{"type": "Canvas", "sortingOrder": 9},
                                        {"type": "RectTransform", "anchorMin": [0, 0],
                                         "anchorMax": [1, 1]}],
                         "children": [column]}]}


def button_prefab():
    b, badge = L.BUTTON, L.BADGE
    count = {"id": "count", "name": "Count",
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                            {"type": "Text", "text": "", "fontSize": 50,
                             "color": [0.29, 0.18, 0.13, 1], "alignment": "center",
                             "raycastTarget": False}]}
    badge_obj = {"id": "badge", "name": "Badge",
                 "components": [{"type": "RectTransform", "anchorMin": [1, 1],
                                 "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                 "anchoredPosition": [-14, -14], "sizeDelta": [badge, badge]},
                                {"type": "Image", "sprite": SPRITES + "badge.svg",
                                 "raycastTarget": False}],
                 "children": [count]}
    return {"objects": [{"id": "button", "name": "GridButton",
                         "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                         "anchorMax": [0, 0], "pivot": [0, 0],
                                         "sizeDelta": [b, b]},
                                        {"type": "Image", "sprite": "sprites/btn_round.svg"},
                                        {"type": "Button", "onClick": []}],
                         "children": [badge_obj]}]}


def button_use(kind, i, count):
    return {"prefab": BUTTON, "id": f"cutbtn_{kind.key}", "overrides": [
        {"target": "button", "name": kind.button},
        {"target": "count", "name": f"{kind.button}Count"},
        {"target": "button", "component": "RectTransform",
         "set": {"anchoredPosition": [L.COLUMN_X, L.button_y(i, count)]}},
        {"target": "button", "component": "Image",
         "set": {"sprite": SPRITES + f"btn_{kind.stem}.svg"}},
        {"target": "button", "component": "Button",
         "set": {"onClick": [{"target": ref("level/cutting/knife"), "op": "OnClickGridButtons",
                              "int": kind.num}]}}]}


# ---- the level and the dishes ---------------------------------------------------------------

def knife_settings(dish):
    d = DISHES[dish]
    slots = 4 if dish != 1 else 2
    to_move, last = [None] * slots, [None] * slots
    s = {"btns": [ref(f"cutbtn_{k.key}/button") for k in d["grid"]]}
    for k in d["grid"]:
        s[k.text] = ref(f"cutbtn_{k.key}/count")
    totals = {}
    for oid, kind, row, _ in d["items"]:
        parts, markers, slot = ROWS[row]
        inst = f"cut_{oid}"
        s[parts] = [ref(f"{inst}/p{k}") for k in range(kind.parts)]
        s[markers] = [ref(f"{inst}/m{k}") for k in range(kind.parts)]
        to_move[slot] = ref(f"{inst}/rest")
        last[slot] = ref(f"{inst}/p{kind.parts - 1}")
        totals[row] = ref(f"{inst}/item")
    if "first" in totals:
        s["TotalChicken"] = [totals["second"], totals["first"]]
    for row, setting in (("red", "TotalRedCaps"), ("green", "TotalGreenCaps"),
                         ("carrot", "TotalCarrot"), ("onion", "TotalOnion")):
        if row in totals:
            s[setting] = totals[row]
    s["To_move"], s["lastPiece"] = to_move, last
    return s


def wiring(dish):
    d = DISHES[dish]
    items = [item_use(oid, kind, name, row) for row, (oid, kind, _, name) in
             enumerate(d["items"])]
    buttons = [button_use(k, i, len(d["grid"])) for i, k in enumerate(d["grid"])]
    return [{"target": "Cutting", "addChildren": items},
            {"target": "cutgrid/grid", "addChildren": buttons},
            {"target": "cutting/knife", "component": "ItemsSlice", "set": knife_settings(dish)}]


def level_part():
    board = {"prefab": BOARD, "id": "cutting",
             "overrides": [{"target": "knife", "component": "ItemsSlice",
                            "set": {"next": ref("next")}}]}
    return LevelPart(groups={"Cutting": [board],
                             "Cuttingid": [{"prefab": GRID, "id": "cutgrid"}]},
                     dishes=[wiring(dish) for dish in range(len(DISHES))])


def main():
    save(BOARD, board_prefab())
    save(GRID, grid_prefab())
    save(BUTTON, button_prefab())
    for kind in (CHICKEN, STRAWBERRY, RED, CARROT, ONION):
        save(kind.prefab, item_prefab(kind))
    save(CHOP, chop_clip())


if __name__ == "__main__":
    main()
