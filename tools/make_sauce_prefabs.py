#!/usr/bin/env python3
"""Writes the sauce stage's scene content from tools/sauce_layout.py:

- assets/prefabs/sauce_making.json: the pan (its inside, the oil, salt, pepper and mint layers,
  the tomato and garlic pieces, the mint leaves, the finished sauce and the target the whisk is
  dropped on), the oil bottle and the two shakers, the whisk, the crank and the stirring sound;
- assets/prefabs/sauce_pourer.json: one bottle or shaker (its picture, its clip, the pan side
  its clip calls, what pours from it), used for the oil, the salt and the black pepper;
- assets/prefabs/sauce_mint_leaf.json: one mint leaf that pops in and drops into the pan;
- assets/prefabs/sauce_row.json and sauce_button.json: the ingredient row, a canvas of its own
  with the six buttons;
- assets/animations/sauce_*.json: the pour, the two shakes, the leaf's drop, the whisk's move
  into the pan and its looping whisk, with the events that drive the stage;
and hands the level assembler (tools/make_level.py) its part: one instance of sauce_making.json
in the MakeSause group (the crank wired to the level's next button) and one of sauce_row.json in
the MakeSauseid group (the row wired to the pan's objects).

Run from anywhere: python3 tools/make_sauce_prefabs.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sauce_layout as L  # noqa: E402
from prefab_files import LevelPart, ref, r3, save, sprite_maker  # noqa: E402

SPRITES = "sprites/sauce/"
sprite = sprite_maker(SPRITES)
PREFAB = "prefabs/sauce_making.json"
POURER = "prefabs/sauce_pourer.json"
LEAF = "prefabs/sauce_mint_leaf.json"
ROW = "prefabs/sauce_row.json"
BUTTON = "prefabs/sauce_button.json"
CLIPS = {
    "oil_pour": "animations/sauce_oil_pour.json",
    "salt_shake": "animations/sauce_salt_shake.json",
    "pepper_shake": "animations/sauce_pepper_shake.json",
    "mint_drop": "animations/sauce_mint_drop.json",
    "whisk_move": "animations/sauce_whisk_move.json",
    "whisk_stir": "animations/sauce_whisk_stir.json",
}

# Drawing order, back to front: the pan's inside, the layers (each over the one before), the
# pieces, the finished sauce over all of them, the pan's front wall, the falling leaves, what
# pours, the pourers, the whisk, the crank.
ORDER = {"inside": 1, "oil": 2, "salt": 3, "pepper": 4, "mint": 5, "pieces": 6, "sauce": 8,
         "pan": 9, "leaf": 10, "stream": 11, "pourer": 12, "whisk": 13, "crank": 14}

# The row's order, as the row's component reads it: oil, salt, mint, black pepper, tomato,
# garlic, each bound to its press.
BUTTONS = [("oil", "OilButton", "btn_oil", "OnClickOil"),
           ("salt", "SaltButton", "btn_salt", "OnClickSalt"),
           ("mint", "MintButton", "btn_mint", "OnClickMint"),
           ("pepper", "PepperButton", "btn_pepper", "ONClickBlackPepper"),
           ("tomato", "TomatoButton", "btn_tomato", "OnClickTomato"),
           ("garlic", "GarlicButton", "btn_garlic", "OnClickGarlic")]

CLEAR = [1, 1, 1, 0]


def animator(states):
    return {"type": "Animator", "enabled": False,
            "states": [dict({"name": n, "clip": CLIPS[c]}, **({"loop": True} if loop else {}))
                       for n, c, loop in states]}


# ---- the pourer and the leaf: one of each, set for each use ----------------------------------


def pourer_prefab():
    # Drawn as the salt shaker; each use sets its picture, clip, layer and stream.
    stream = {"id": "stream", "name": "Stream", "active": False,
              "components": [sprite("salt_grains", ORDER["stream"], pivot=[0.5, 1])]}
    return {"objects": [{"id": "pourer", "name": "Pourer", "active": False,
                         "components": [sprite("salt_shaker", ORDER["pourer"]),
                                        animator([("pour", "salt_shake", False)]),
                                        {"type": "SouseMake"}],
                         "children": [stream]}]}


def leaf_prefab():
    # The leaf pops in at its place (the row scales it up), then its own clip drops the
    # picture into the pan, fading the mint layer in on the way down.
    picture = {"name": "Leaf", "components": [sprite("mint_leaf", ORDER["leaf"])]}
    return {"objects": [{"id": "leaf", "name": "MintLeaf", "active": False, "scale": [0, 0],
                         "components": [animator([("drop", "mint_drop", False)]),
                                        {"type": "SouseMake"}],
                         "children": [picture]}]}


def rotate(point, degrees):
    a = math.radians(degrees)
    x, y = point
    return [x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)]


def pourer(oid, name, picture, height, clip, layer_field, layer, stream_picture, pour, tilt):
    """One use of the pourer prefab. Its stream hangs straight down from its mouth, the middle
    of its top, while it is tipped over the pan, reaching down to the pan's contents."""
    mouth = [0, r3(height / L.PX / 2 - 0.1)]
    top = pour[1] + rotate(mouth, tilt)[1]
    contents = L.PAN[1] + L.LAYER_AT[1]
    length = top - contents
    settings = {layer_field: ref(layer)}
    if oid == "oil":
        # The bottle's own fade, and the stepped one through the salt entry point, both on the
        # oil layer: only a stepped finish switches the bottle off and opens the other five.
        settings = {"oil": ref(layer), "Salt": ref(layer)}
    return {"prefab": POURER, "id": oid, "name": name, "position": [pour[0], L.OFF_TOP],
            "overrides": [
                {"target": "pourer", "component": "SpriteRenderer",
                 "set": {"sprite": SPRITES + picture + ".svg"}},
                {"target": "pourer", "component": "Animator",
                 "set": {"states": [{"name": "pour", "clip": CLIPS[clip]}]}},
                {"target": "pourer", "component": "SouseMake", "set": settings},
                {"target": "stream", "position": mouth, "rotation": -tilt,
                 "scale": [1, r3(length / (L.STREAM_H / L.PX))]},
                {"target": "stream", "component": "SpriteRenderer",
                 "set": {"sprite": SPRITES + stream_picture + ".svg"}}]}


def mint_leaf(i, at):
    return {"prefab": LEAF, "id": f"leaf{i}", "name": f"MintLeaf{i}", "position": at,
            "overrides": [{"target": "leaf", "component": "SouseMake",
                           "set": {"Mint": ref("mintLayer")}}]}


# ---- the pan --------------------------------------------------------------------------------


def layer(oid, name, picture, order):
    return {"id": oid, "name": name, "position": L.LAYER_AT,
            "components": [sprite(picture, order, color=CLEAR)]}


def pieces(oid, name, picture, places):
    # Inactive and scaled down: the row makes each one active and scales it up.
    return {"id": oid, "name": name,
            "children": [{"name": f"{name}Piece{k}", "active": False, "position": at,
                          "rotation": (k * 37) % 50 - 25, "scale": [0, 0],
                          "components": [sprite(picture, ORDER["pieces"])]}
                         for k, at in enumerate(places)]}


def pan():
    inside = {"name": "PanInside", "components": [sprite("pan_inside", ORDER["inside"])]}
    target = {"id": "target", "name": "PanTarget", "tag": "shape",
              "position": [0, L.LAYER_AT[1]],
              "components": [{"type": "BoxCollider2D", "size": L.TARGET, "isTrigger": True}]}
    mint = {"id": "mint", "name": "Mint",
            "children": [mint_leaf(i, at) for i, at in enumerate(L.MINT_LEAVES)]}
    return {"id": "pan", "name": "Pan", "position": L.PAN,
            "components": [sprite("pan_front", ORDER["pan"])],
            "children": [inside,
                         layer("oilLayer", "OilLayer", "pan_oil", ORDER["oil"]),
                         layer("saltLayer", "SaltLayer", "pan_salt", ORDER["salt"]),
                         layer("pepperLayer", "PepperLayer", "pan_pepper", ORDER["pepper"]),
                         layer("mintLayer", "MintLayer", "pan_mint", ORDER["mint"]),
                         pieces("tomato", "Tomato", "tomato_piece", L.TOMATO_PIECES),
                         pieces("garlic", "Garlic", "garlic_piece", L.GARLIC_PIECES),
                         layer("sauce", "Sauce", "pan_sauce", ORDER["sauce"]),
                         mint, target]}


# ---- the whisk, the crank, the sound --------------------------------------------------------


def whisk():
    return {"id": "whisk", "name": "Whisk", "position": L.WHISK, "rotation": L.WHISK_TILT,
            "components": [sprite("whisk", ORDER["whisk"]),
                           {"type": "BoxCollider2D", "size": L.WHISK_COLLIDER},
                           animator([("Whiskmove", "whisk_move", False),
                                     ("whisk", "whisk_stir", True)]),
                           {"type": "Whisk", "souse": ref("sauce"), "layer": ref("crank")}]}


def crank():
    # The dough stage's crank, shown by the whisk once it is in the pan.
    return {"id": "crank", "name": "Crank", "active": False, "position": L.CRANK,
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/dough/crank.svg",
                            "sortingOrder": ORDER["crank"], "pivot": [0.5, 0.5]},
                           {"type": "BoxCollider2D", "size": L.CRANK_COLLIDER},
                           {"type": "handleRotation", "animationObject": ref("whisk"),
                            "nextButton": None}]}


def mixing_sound():
    # The crank finds the stirring sound by name among the active objects: the dough stage's
    # one is put away with its stage, so this stage has its own.
    return {"id": "mixingSound", "name": "MixingSound",
            "components": [{"type": "AudioSource", "clip": "sounds/stir_loop.wav", "loop": True,
                            "playOnAwake": False, "volume": 0.8}]}


def prefab():
    children = [pan(),
                pourer("oil", "Oil", "oil_bottle", L.BOTTLE_H, "oil_pour", "oil", "oilLayer",
                       "oil_stream", L.OIL_POUR, L.OIL_TILT),
                pourer("salt", "SaltShaker", "salt_shaker", L.SHAKER_H, "salt_shake", "Salt",
                       "saltLayer", "salt_grains", L.SALT_POUR, L.SHAKE_TILT),
                pourer("pepper", "PepperShaker", "pepper_shaker", L.SHAKER_H, "pepper_shake",
                       "placeBlackPepper", "pepperLayer", "pepper_grains", L.PEPPER_POUR,
                       L.SHAKE_TILT),
                whisk(), crank(), mixing_sound()]
    return {"objects": [{"id": "stage", "name": "SauceMakingStage", "children": children}]}


# ---- the ingredient row ---------------------------------------------------------------------


def button_prefab():
    return {"objects": [{"id": "button", "name": "IngredientButton", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
         "pivot": [0, 0.5], "sizeDelta": [L.BUTTON, L.BUTTON]},
        {"type": "Image", "sprite": "sprites/btn_round.svg"},
        {"type": "Button", "onClick": []}]}]}


def row_button(i, oid, name, picture, op):
    return {"prefab": BUTTON, "id": oid, "name": name, "overrides": [
        {"target": "button", "component": "RectTransform",
         "set": {"anchoredPosition": [i * (L.BUTTON + L.BUTTON_GAP), 0]}},
        {"target": "button", "component": "Image", "set": {"sprite": SPRITES + picture + ".svg"}},
        {"target": "button", "component": "Button",
         "set": {"onClick": [{"target": ref("row"), "op": op}]}}]}


def row_prefab():
    # The pan's objects are another prefab's: the level sets them on the row.
    selection = {"type": "SouseSelection", "btns": [ref(b[0]) for b in BUTTONS],
                 "blackpepper": None, "salt": None, "oil": None, "tomato": None,
                 "garlic": None, "whisk": None, "mint": None}
    row = {"id": "row", "name": "IngredientRow",
           "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                           "pivot": [0, 0], "anchoredPosition": L.ROW_AT,
                           "sizeDelta": [L.ROW_W, L.ROW_H]},
                          selection],
           "children": [row_button(i, *b) for i, b in enumerate(BUTTONS)]}
    return {"objects": [{"id": "canvas", "name": "SauceCanvas",
                         "components": [{"type": "Canvas", "sortingOrder": 9},
                                        {"type": "RectTransform", "anchorMin": [0, 0],
                                         "anchorMax": [1, 1]}],
                         "children": [row]}]}


# ---- the clips ------------------------------------------------------------------------------

# A stepped layer fades in a tenth per event: ten events to full, then the one that finds it
# full switches the pourer off. Twelve leave one to spare. Most come while the pourer pours,
# the last ones once it has gone back up out of sight, so that it is not switched off in view.
STEPS = 12
IN_VIEW = 7


def wobble(start, end, base, swing, period=0.24):
    keys, t, k = [], start, 0
    while t < end - 1e-6:
        keys.append([r3(t), base + (swing if k % 2 else -swing)])
        t += period / 2
        k += 1
    keys.append([r3(end), base])
    return keys


def pour_clip(at, tilt, function, pour_from, pour_to, swing, first=None):
    """Down from above the screen to its place over the pan, tip, pour (the stream shows),
    tip back and go up again."""
    up = [at[0], L.OFF_TOP]
    back = pour_to + 0.2
    gone = back + 0.4
    steps = [r3(pour_from + 0.05 + 0.1 * i) for i in range(IN_VIEW)]
    steps += [r3(gone + 0.1 * i) for i in range(STEPS - IN_VIEW)]
    length = r3(steps[-1] + 0.3)
    events = ([{"time": first, "function": "Func_Oil"}] if first is not None else [])
    events += [{"time": t, "function": function} for t in steps]
    events.append({"time": length, "function": "Animator_object_false"})
    return {
        "length": length,
        "tracks": [
            {"path": "", "property": "position",
             "keys": [[0] + up, [0.5] + at, [r3(back)] + at, [r3(gone)] + up, [length] + up]},
            {"path": "", "property": "rotation",
             "keys": [[0, 0], [0.5, 0], [r3(pour_from - 0.05), tilt]] +
                     wobble(pour_from, pour_to, tilt, swing) + [[r3(back), 0]]},
            {"path": "Stream", "property": "active",
             "keys": [[0, False], [r3(pour_from - 0.05), True], [r3(pour_to), False]]},
        ],
        "events": events,
    }


def drop_clip():
    """The leaf sways down into the pan; each event fades the mint layer a step further."""
    keys, rot = [], []
    for i in range(5):
        t = r3(1.1 * i / 4)
        keys.append([t, r3(0.18 * math.sin(i * math.pi / 2)), r3(-L.MINT_DROP * i / 4)])
        rot.append([t, r3(22 * math.sin(i * math.pi / 2))])
    return {"length": 1.3,
            "tracks": [{"path": "Leaf", "property": "localPosition", "keys": keys},
                       {"path": "Leaf", "property": "rotation", "keys": rot}],
            "events": [{"time": r3(0.1 * (i + 1)), "function": "Func_Mint"}
                       for i in range(STEPS)]}


MOVE_LENGTH = 0.6


def move_clip():
    """From over the pan down into it; at its end the whisk shows the crank."""
    x, y = L.WHISK_IN
    return {"length": MOVE_LENGTH,
            "tracks": [{"path": "", "property": "position",
                        "keys": [[0, x, r3(y + 0.9)], [0.45, x, y]]},
                       {"path": "", "property": "rotation",
                        "keys": [[0, 0], [0.45, L.WHISK_IN_TILT]]}],
            "events": [{"time": MOVE_LENGTH, "function": "OnComplete"}]}


STIR_LENGTH = 1.2
STIR_EVENTS = (0.3, 0.9)  # each one fades the finished sauce a step further in


def stir_clip():
    """Round and round the pan, starting and ending where the move into the pan left it."""
    cx = L.WHISK_IN[0] - L.STIR_RX
    steps = 12
    pos, rot = [], []
    for i in range(steps + 1):
        t = r3(STIR_LENGTH * i / steps)
        a = 2 * math.pi * i / steps
        pos.append([t, r3(cx + L.STIR_RX * math.cos(a)),
                    r3(L.WHISK_IN[1] + L.STIR_RY * math.sin(a))])
        rot.append([t, r3(L.WHISK_IN_TILT * math.cos(a))])
    return {"length": STIR_LENGTH,
            "tracks": [{"path": "", "property": "position", "keys": pos},
                       {"path": "", "property": "rotation", "keys": rot}],
            "events": [{"time": t, "function": "makesouse"} for t in STIR_EVENTS]}


def clips():
    return {
        "oil_pour": pour_clip(L.OIL_POUR, L.OIL_TILT, "Func_Salt", 0.8, 1.5, 4, first=0.8),
        "salt_shake": pour_clip(L.SALT_POUR, L.SHAKE_TILT, "Func_Salt", 0.8, 1.5, 14),
        "pepper_shake": pour_clip(L.PEPPER_POUR, L.SHAKE_TILT, "Func_blackPepper", 0.8, 1.5,
                                  14),
        "mint_drop": drop_clip(),
        "whisk_move": move_clip(),
        "whisk_stir": stir_clip(),
    }


# ---- the level ------------------------------------------------------------------------------


def level_part():
    stage = {"prefab": PREFAB, "id": "sauce",
             "overrides": [{"target": "crank", "component": "handleRotation",
                            "set": {"nextButton": ref("next")}}]}
    row = {"prefab": ROW, "id": "sauceRow",
           "overrides": [{"target": "row", "component": "SouseSelection", "set": {
               "blackpepper": ref("sauce/pepper"), "salt": ref("sauce/salt"),
               "oil": ref("sauce/oil"), "tomato": ref("sauce/tomato"),
               "garlic": ref("sauce/garlic"), "whisk": ref("sauce/whisk"),
               "mint": ref("sauce/mint")}}]}
    return LevelPart(groups={"MakeSause": [stage], "MakeSauseid": [row]})


def main():
    save(PREFAB, prefab())
    save(POURER, pourer_prefab())
    save(LEAF, leaf_prefab())
    save(ROW, row_prefab())
    save(BUTTON, button_prefab())
    for key, clip in clips().items():
        save(CLIPS[key], clip)


if __name__ == "__main__":
    main()
