#!/usr/bin/env python3
"""Writes the dough-shaping stage's scene content from tools/shape_layout.py:

- assets/prefabs/shape_cutter.json: one dough cutter (its picture, box, cutting animation and
  Punch), instanced once per shape;
- assets/prefabs/dough_shaping.json: the pastry board, the dough ball, the rolled sheet, the
  rolling pin (which plays the rolling itself), and per shape its cut dough, the mask that
  hides the rolled sheet once it is cut with the leftover that lifts away, and its cutter;
- assets/prefabs/shape_buttons.json: the three shape buttons in a column at the left edge;
- assets/animations/shape_*.json: the pin's rolling with the events that grow the sheet, the
  cutter's press with the event that shows the cut, and the leftover lifting away;
and hands the level assembler (tools/make_level.py) its part: one instance of the stage in the
level's DoughShape group and one of the buttons in its DoughShapeGrid group, wired to each other
and to the level's next button.

Run from anywhere: python3 tools/make_shape_prefabs.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import shape_layout as L  # noqa: E402
from prefab_files import LevelPart, ref, r3, save, sprite_maker  # noqa: E402

SPRITES = "sprites/shape/"
sprite = sprite_maker(SPRITES)
STAGE = "prefabs/dough_shaping.json"
CUTTER = "prefabs/shape_cutter.json"
BUTTONS = "prefabs/shape_buttons.json"
CLIPS = {
    "roll": "animations/shape_roll.json",
    "cut": "animations/shape_cut.json",
    "leftover": "animations/shape_leftover.json",
}

# Drawing order, back to front: the board, the rolled sheet (it spreads out from under the
# ball), the ball, the cut dough, the
# leftover lifting off it, the cutter, the pin.
ORDER = {"board": 1, "sheet": 2, "ball": 3, "cut": 4, "leftover": 5, "cutter": 8, "pin": 9}

NAMES = {"round": "Round", "heart": "Heart", "star": "Star"}


def by_shape(kind):
    """A Punch list's entries, in shape order, as ids of the stage prefab."""
    return [ref(f"{kind}{i}") for i in range(len(L.SHAPES))]


# ---- one cutter -----------------------------------------------------------------------------


def cutter_prefab():
    # Hidden until its button is pressed; the cutting animation waits, switched off, for the
    # glide onto the sheet to end. Which shape it cuts, and the lists its Punch needs, are set
    # by each instance.
    cutter = {"id": "cutter", "name": "Cutter", "active": False,
              "components": [sprite("cutter_round", ORDER["cutter"]),
                             {"type": "BoxCollider2D", "size": L.CUTTER_COLLIDER},
                             {"type": "Animator", "enabled": False,
                              "states": [{"name": "cut", "clip": CLIPS["cut"]}]},
                             {"type": "Punch"}]}
    return {"objects": [cutter]}


def cutter_instance(i, shape):
    return {"prefab": CUTTER, "id": f"cutter{i}", "name": NAMES[shape] + "Cutter",
            "position": L.cutter_rest(),
            "overrides": [
                {"target": "cutter", "component": "SpriteRenderer",
                 "set": {"sprite": SPRITES + f"cutter_{shape}.svg"}},
                {"target": "cutter", "component": "Punch",
                 "set": {"punches": by_shape("cutter"), "shapedoughMask": by_shape("mask"),
                         "shapedough": by_shape("cut"), "olddough": ref("sheet")}}]}


# ---- the stage ------------------------------------------------------------------------------


def board():
    return {"name": "Board", "position": L.BOARD, "components": [sprite("board", ORDER["board"])]}


def ball():
    # Blinks while the pin is held; the pin's first frame stops it.
    return {"id": "ball", "name": "Dough", "position": L.CUT_SPOT,
            "components": [sprite("dough_ball", ORDER["ball"]),
                           {"type": "BoxCollider2D", "size": L.BALL_COLLIDER},
                           {"type": "fadeinout"},
                           {"type": "BreadRoller", "doughAnimator": ref("pin")}]}


def sheet():
    # Starts small under the ball and grows with the rolling; once a shape is cut, its mask
    # hides it (it is drawn only outside a mask). Laid in flat, with depth 0: each rolling
    # step adds the depth into the height, so a depth of 1 would make the first step tall.
    s = L.SHEET_START_SCALE
    return {"id": "sheet", "name": "ShapeDough", "position": L.CUT_SPOT, "scale": [s, s, 0],
            "components": [sprite("sheet", ORDER["sheet"], maskInteraction="visibleOutsideMask"),
                           {"type": "BoxCollider2D", "size": L.SHEET_COLLIDER}]}


def cut_dough(i, shape):
    return {"id": f"cut{i}", "name": NAMES[shape] + "Shape", "active": False,
            "position": L.CUT_SPOT, "components": [sprite(f"dough_{shape}", ORDER["cut"])]}


def mask(i, shape):
    leftover = {"name": "Leftover", "components": [sprite(f"scraps_{shape}", ORDER["leftover"])]}
    return {"id": f"mask{i}", "name": NAMES[shape] + "Mask", "active": False,
            "position": L.CUT_SPOT,
            "components": [{"type": "SpriteMask", "sprite": SPRITES + "sheet_mask.svg"},
                           {"type": "Animator",
                            "states": [{"name": "lift", "clip": CLIPS["leftover"]}]}],
            "children": [leftover]}


def pin():
    # The pin rolls the dough itself: its own animator plays the rolling, whose events call its
    # own dough functions. It comes after the ball, whose blink it stops on its first frame.
    return {"id": "pin", "name": "BreadRoller", "tag": "roller", "position": L.PIN,
            "components": [sprite("pin", ORDER["pin"]),
                           {"type": "BoxCollider2D", "size": L.PIN_COLLIDER},
                           {"type": "Drag"},
                           {"type": "fadeinout"},
                           {"type": "RollerMouseDownup", "dough": ref("ball")},
                           {"type": "Animator", "enabled": False,
                            "states": [{"name": "roll", "clip": CLIPS["roll"]}]},
                           {"type": "Doughfunctions", "dough": ref("ball"),
                            "shapedough": ref("sheet"), "btns": []}]}


def stage_prefab():
    children = [board(), ball(), sheet()]
    children += [cut_dough(i, s) for i, s in enumerate(L.SHAPES)]
    children += [mask(i, s) for i, s in enumerate(L.SHAPES)]
    children += [pin()]
    children += [{"name": "Cutters", "position": L.CUTTERS_AT,
                  "children": [cutter_instance(i, s) for i, s in enumerate(L.SHAPES)]}]
    return {"objects": [{"id": "stage", "name": "DoughShapingStage", "children": children}]}


# ---- the buttons ----------------------------------------------------------------------------


def buttons_prefab():
    # Not pressable until the sheet has grown; each one's press is wired in the level.
    buttons = [{"id": f"btn{i}", "name": NAMES[s] + "Button",
                "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
                                "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                "anchoredPosition": [L.BUTTON_LEFT, L.BUTTON_ROWS[i]],
                                "sizeDelta": [L.BUTTON_SIZE, L.BUTTON_SIZE]},
                               {"type": "Image", "sprite": SPRITES + f"btn_{s}.svg"},
                               {"type": "Button", "interactable": False}]}
               for i, s in enumerate(L.SHAPES)]
    canvas = {"id": "canvas", "name": "ShapeButtons",
              "components": [{"type": "Canvas", "sortingOrder": 9},
                             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
              "children": buttons}
    return {"objects": [canvas]}


# ---- the clips ------------------------------------------------------------------------------


def roll_clip():
    """Up and down over the dough, each stroke a little longer as the sheet grows, then home.
    A growth call every ROLL_STEP seconds while it rolls; the ninth brings the sheet to full
    size, and the next, once the pin is home, opens the shape buttons."""
    x, y = L.CUT_SPOT
    stroke = 2 * L.ROLL_STEP
    keys = [[r3(k * stroke), x, r3(y + dy)] for k, dy in enumerate(L.ROLL_STROKES)]
    rolled = 9 * L.ROLL_STEP
    keys.append([r3(rolled), x, y])
    home = rolled + L.HOME_SECONDS
    keys.append([r3(home), L.PIN[0], L.PIN[1]])
    times = [r3(k * L.ROLL_STEP) for k in range(1, 10)]
    times += [r3(home + 0.1 * (k + 1)) for k in range(L.SPARE_CALLS)]
    return {"length": times[-1],
            "tracks": [{"path": "", "property": "position", "keys": keys}],
            "events": [{"time": t, "function": "changeShape"} for t in times]}


def cut_clip():
    """The cutter lifts a little and presses down into the dough, then lets go."""
    keys = [[0, 1, 1], [0.25, 1.08, 1.08], [0.5, 0.9, 0.9], [0.75, 0.9, 0.9], [0.95, 1, 1]]
    return {"length": 0.95,
            "tracks": [{"path": "", "property": "scale", "keys": keys}],
            "events": [{"time": 0.95, "function": "addingMask"}]}


def leftover_clip():
    """The dough round the cut lifts away and fades, leaving the shape."""
    return {"length": 0.9,
            "tracks": [
                {"path": "Leftover", "property": "scale", "keys": [[0, 1, 1], [0.9, 1.12, 1.12]]},
                {"path": "Leftover", "property": "color",
                 "keys": [[0, 1, 1, 1, 1], [0.9, 1, 1, 1, 0]]},
                {"path": "Leftover", "property": "active", "keys": [[0, True], [0.9, False]]}]}


# ---- the level ------------------------------------------------------------------------------


def level_part():
    buttons = [ref(f"shapebuttons/btn{i}") for i in range(len(L.SHAPES))]
    wiring = [{"target": "pin", "component": "Doughfunctions", "set": {"btns": buttons}}]
    wiring += [{"target": f"cutter{i}", "component": "Punch",
                "set": {"punch": buttons, "next": ref("next")}} for i in range(len(L.SHAPES))]
    presses = [{"target": f"btn{i}", "component": "Button",
                "set": {"onClick": [{"target": ref(f"shape/cutter{i}"),
                                     "op": "OnclickPunchButtons", "int": i}]}}
               for i in range(len(L.SHAPES))]
    return LevelPart(groups={
        "doughshape": [{"prefab": STAGE, "id": "shape", "overrides": wiring}],
        "doughshapegrid": [{"prefab": BUTTONS, "id": "shapebuttons", "overrides": presses}]})


def main():
    save(CUTTER, cutter_prefab())
    save(STAGE, stage_prefab())
    save(BUTTONS, buttons_prefab())
    save(CLIPS["roll"], roll_clip())
    save(CLIPS["cut"], cut_clip())
    save(CLIPS["leftover"], leftover_clip())


if __name__ == "__main__":
    main()
