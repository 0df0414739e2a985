#!/usr/bin/env python3
"""Writes the topping and baking stage's scene content from tools/topping_layout.py:

- assets/prefabs/topping_stage.json: the stage's Topping; the dish (tagged "Dish") on its tray
  with, per dough shape, the shaping stage's cut dough (and the mask the cheese shows inside),
  the sauce layer and the baked pizza; the cheese layer; the pieces that pop up on it and the
  baked chicken; the bowls of pieces waiting beside their buttons; the resting and the pouring
  sauce bowl (its sausebowl and pour); the grater (tagged "cheese", its falling-cheese burst its
  first child) and the cheese block (its Cheese); the oven (its Oven and box) with its closed
  and open door, its light and its timer dial, the bake button, whose bake calls funct; the
  sparkles and the done badge;
- assets/prefabs/topping_piece.json: one topping piece (scaled down until it pops up), used for
  every piece on the dish and in the bowls, and for the baked chicken;
- assets/prefabs/topping_canvas.json and topping_button.json: the stage's buttons, a canvas of
  its own, each with its count on a badge;
- assets/animations/topping_pour.json and topping_bake.json: the bowl's pour over the dish
  (Drop_Sause as it tips) and the timer's bake (funct at its end);
and hands the level assembler (tools/make_level.py) its part: one instance of
topping_stage.json in the topping group and one of topping_canvas.json in the toppingcanvas
group, wired to each other and to the level's next button (the level's Oven group stays empty:
the sequencer never shows it), and per dish kind the overrides its level scene adds: what it
leaves out (kind 0 has no carrot, kind 1 only the chicken of the piece toppings).

Run from anywhere: python3 tools/make_topping_prefabs.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import topping_layout as L  # noqa: E402
from prefab_files import DISH_COUNT, LevelPart, ref, r3, save, sprite_maker  # noqa: E402
from topping_art import in_polygon, outline_points  # noqa: E402

SPRITES = "sprites/topping/"
sprite = sprite_maker(SPRITES)
STAGE = "prefabs/topping_stage.json"
PIECE = "prefabs/topping_piece.json"
CANVAS = "prefabs/topping_canvas.json"
BUTTON = "prefabs/topping_button.json"
POUR = "animations/topping_pour.json"
BAKE = "animations/topping_bake.json"

SHAPES = ["round", "heart", "star"]  # the shaping stage's order: doughshape1 0, 1, 2
SHAPE_NAMES = ["Round", "Heart", "Star"]

# Drawing order, back to front: the dish goes behind the oven's door, and what is poured or
# grated over it in front of the oven.
ORDER = {"oven": 1, "bowl": 2, "waiting": 3, "plate": 3, "dough": 4, "sauce": 5, "cheese": 6,
         "baked": 7, "carrot": 8, "green": 9, "red": 9, "chicken": 10, "bakedChicken": 11,
         "glow": 12, "door": 13, "lamp": 14, "timer": 14, "grater": 15, "falling": 16,
         "block": 17, "stream": 18, "pour": 19, "icon": 22, "sparkles": 23,
         # The pizza to admire: the veil over the kitchen, under the dish, whose own orders
         # the bake's end raises by 20 (23 to 31); then the sparkles and the badge over it.
         "veil": 21, "showSparkles": 40, "showIcon": 41}

# The piece toppings: key, object-name stem, the Topping's lists, its press, button picture.
PIECES = [("green", "GreenCap", "GreenCaps", "GreenCaps_items", "OnClickGreenCap"),
          ("red", "RedCap", "RedCaps", "RedCaps_items", "OnClickRedCap"),
          ("chicken", "Chicken", "Chicken", "Chicken_tems", "OnclickCHicken"),
          ("carrot", "Carrot", "Carrot", "Carrot_items", "OnclickCarrot")]
# The cutting stage's landed pieces: what the child cut is what goes on the pizza.
PICTURE = {"green": "sprites/cutting/piece_green_capsicum.svg",
           "red": "sprites/cutting/piece_red_capsicum.svg",
           "chicken": "sprites/cutting/piece_chicken.svg", "carrot": "sprites/cutting/piece_carrot.svg"}
# The baked chicken is the raw piece browned in the oven: the same picture, tinted.
BAKED_TINT = [0.86, 0.6, 0.38, 1]
# Each button's Topping settings: its button and its count.
BUTTON_FIELDS = {"green": ("GreenCapbtn", "GreenCapText"), "red": ("RedCapbtn", "RedCapText"),
                 "chicken": ("Chickenbtn", "ChickenText"), "carrot": ("CarrotBtn", "Carrot_text"),
                 "sauce": ("Sausebtn", "SauseText"), "cheese": ("Cheesebtn", "CheeseText")}
# Every button: key, object name (what the list of buttons in play names), picture, press.
BUTTONS = [("green", "GreenCap", "btn_green", "OnClickGreenCap"),
           ("red", "RedCap", "btn_red", "OnClickRedCap"),
           ("chicken", "Chicken", "btn_chicken", "OnclickCHicken"),
           ("carrot", "Carrot", "btn_carrot", "OnclickCarrot"),
           ("sauce", "Sause", "btn_sauce", "OnClickSause"),
           ("cheese", "Cheese", "btn_cheese", "OnclickCheese")]
KINDS_PIECES = {0: ["green", "red", "chicken"], 1: ["chicken"],
                2: ["green", "red", "chicken", "carrot"]}

CLEAR = [1, 1, 1, 0]


# ---- where the pieces go on the dish ------------------------------------------------------------

# The pieces lie where every shape has dough, so they sit on the pizza whatever the child cut: a
# piece's middle is taken only if it is well inside the round, the heart and the star alike.
SHAPE_FILL = 320  # the shaping stage's shapes on their 360 px canvas
ON_DOUGH = 0.8    # a piece's middle stays inside this part of the shape
OUTLINES = [outline_points(s, SHAPE_FILL * ON_DOUGH * L.SHAPE_SCALE / L.PX) for s in SHAPES]


def on_every_shape(x, y):
    """x, y in the dish's units, from its middle (up is +y)."""
    return all(in_polygon(o, x, -y) for o in OUTLINES)


def spread(count, taken, seed, min_gap):
    """Points over the shapes' common middle, as far from each other and from the pieces already
    placed as they can be."""
    rnd = random.Random(seed)
    candidates = []
    while len(candidates) < 3000:
        x, y = rnd.uniform(-2.2, 2.2), rnd.uniform(-2.2, 2.2)
        if on_every_shape(x, y):
            candidates.append((x, y))
    chosen = []
    for _ in range(count):
        best, best_d = None, -1
        for c in candidates:
            d = min([math.hypot(c[0] - p[0], c[1] - p[1]) for p in chosen + taken] or [9])
            d = min(d, min_gap * 3)  # beyond this, nearer the middle is better
            d -= 0.05 * math.hypot(*c)
            if d > best_d:
                best, best_d = c, d
        chosen.append(best)
    return [[r3(x), r3(y)] for x, y in chosen]


def piece_places():
    """Each topping's places on the dish: the chicken first (dish kind 1 has only that), then the
    capsicums (kind 0), then the carrot (kind 2)."""
    places = {}
    taken = []
    for i, key in enumerate(["chicken", "green", "red", "carrot"]):
        places[key] = spread(L.PIECE_COUNT[key], taken, 31 + i, L.PIECE_ON_DISH[key])
        taken += [tuple(p) for p in places[key]]
    return places


# ---- one piece ----------------------------------------------------------------------------------


def piece_prefab():
    # The piece pops up by its own scale; its picture, a child, is sized for each use.
    picture = {"id": "picture", "name": "Picture",
               "components": [{"type": "SpriteRenderer", "sprite": PICTURE["chicken"],
                               "sortingOrder": ORDER["chicken"]}]}
    return {"objects": [{"id": "piece", "name": "Piece", "scale": [0, 0, 0],
                         "children": [picture]}]}


def piece(oid, name, key, order, at, picture_scale, scale=None, active=True, turn=0, tint=None):
    look = {"sprite": PICTURE[key], "sortingOrder": order}
    if tint:
        look["color"] = tint
    p = {"prefab": PIECE, "id": oid, "name": name, "position": at, "rotation": turn,
         "overrides": [{"target": "picture", "scale": [picture_scale, picture_scale]},
                       {"target": "picture", "component": "SpriteRenderer", "set": look}]}
    if scale is not None:
        p["scale"] = [scale, scale, scale]
    if not active:
        p["active"] = False
    return p


# ---- the dish -----------------------------------------------------------------------------------


def shape_layer(oid, name, picture, order, color=None, active=True, children=None, **extra):
    o = {"id": oid, "name": name, "scale": [L.SHAPE_SCALE, L.SHAPE_SCALE],
         "components": [dict({"type": "SpriteRenderer", "sprite": picture,
                              "sortingOrder": order}, **extra)]}
    if color is not None:
        o["components"][0]["color"] = color
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def dish(places):
    children = []
    for i, (shape, name) in enumerate(zip(SHAPES, SHAPE_NAMES)):
        # The cut dough is the shaping stage's own picture; the cheese shows inside its mask,
        # so it goes with the raw dough when the baked pizza takes its place.
        mask = {"name": "CheeseMask", "components": [
            {"type": "SpriteMask", "sprite": SPRITES + f"cheese_mask_{shape}.svg"}]}
        children.append(shape_layer(f"base{i}", f"{name}Dough",
                                    f"sprites/shape/dough_{shape}.svg", ORDER["dough"],
                                    active=False, children=[mask]))
    for i, (shape, name) in enumerate(zip(SHAPES, SHAPE_NAMES)):
        children.append(shape_layer(f"sauce{i}", f"{name}Sauce", SPRITES + f"sauce_{shape}.svg",
                                    ORDER["sauce"], CLEAR))
    children.append(shape_layer("cheeseLayer", "CheeseLayer", SPRITES + "cheese_layer.svg",
                                ORDER["cheese"], CLEAR, maskInteraction="visibleInsideMask"))
    for i, (shape, name) in enumerate(zip(SHAPES, SHAPE_NAMES)):
        children.append(shape_layer(f"baked{i}", f"{name}Baked", SPRITES + f"baked_{shape}.svg",
                                    ORDER["baked"], active=False))
    rnd = random.Random(3)
    for key, stem, *_ in PIECES:
        for i, at in enumerate(places[key]):
            children.append(piece(f"{key}{i}", f"{stem}Piece{i}", key, ORDER[key], at,
                                  L.PICTURE_SCALE[key], turn=rnd.randint(-40, 40)))
    s = L.PIECE_SCALE["chicken"]
    rnd = random.Random(3)
    turns = {}
    for key, *_ in PIECES:  # the same turns as the raw pieces had
        for i in range(len(places[key])):
            turns[(key, i)] = rnd.randint(-40, 40)
    for i, at in enumerate(places["chicken"]):
        children.append(piece(f"bakedChicken{i}", f"BakedChicken{i}", "chicken",
                              ORDER["bakedChicken"], at, L.PICTURE_SCALE["chicken"], s,
                              active=False, turn=turns[("chicken", i)], tint=BAKED_TINT))
    return {"id": "dish", "name": "Dish", "tag": "Dish", "position": L.DISH_REST,
            "scale": [L.DISH_SCALE, L.DISH_SCALE],
            "components": [sprite("plate", ORDER["plate"])], "children": children}


# ---- the bowls of waiting pieces ----------------------------------------------------------------


def bowl_places(count):
    """Two rows in the bowl's opening, the back row higher."""
    back = (count + 1) // 2
    out = []
    for i in range(count):
        row, k = (0, i) if i < back else (1, i - back)
        n = back if row == 0 else count - back
        x = (k - (n - 1) / 2) * 1.5 / max(n, 1)
        out.append([r3(x), 0.42 - 0.22 * row])
    return out


def bowl(key, stem, row):
    rnd = random.Random(len(key))
    picture = round(L.WAITING / (L.CUT_PIECE / L.PX), 3)
    kids = [piece(f"{key}Waiting{i}", f"{stem}Waiting{i}", key, ORDER["waiting"], at, picture,
                  1, turn=rnd.randint(-50, 50))
            for i, at in enumerate(bowl_places(L.PIECE_COUNT[key]))]
    return {"id": f"{key}Bowl", "name": f"{stem}Bowl",
            "position": [L.BOWL_X, L.row_centre_y(row)],
            "components": [sprite("piece_bowl", ORDER["bowl"])], "children": kids}


# ---- the sauce bowls ----------------------------------------------------------------------------


def sauce_bowls():
    old = {"id": "oldBowl", "name": "SauceBowl", "position": L.OLD_BOWL,
           "components": [sprite("sauce_bowl", ORDER["bowl"])]}
    lip = [r3(-L.SAUCE_BOWL_W / L.PX / 2 + 0.12), 0.35]
    stream = {"name": "Stream", "active": False, "position": lip, "rotation": -L.POUR_TILT,
              "components": [sprite("sauce_stream", ORDER["stream"], pivot=[0.5, 1])]}
    pour = {"id": "pourBowl", "name": "PouringBowl", "active": False, "position": L.OLD_BOWL,
            "components": [sprite("sauce_bowl", ORDER["pour"]),
                           {"type": "Animator", "enabled": False,
                            "states": [{"name": "pour", "clip": POUR}]},
                           {"type": "sausebowl", "sause": [ref(f"sauce{i}") for i in range(3)],
                            "dish": ref("dish")}],
            "children": [stream]}
    return [old, pour]


# ---- the grater and the block -------------------------------------------------------------------


def grater():
    falling = {"name": "FallingCheese", "position": [0, r3(-L.GRATER_H / L.PX / 2 + 0.2)],
               "rotation": 180,
               "components": [{"type": "ParticleSystem", "sprite": SPRITES + "cheese_shred.svg",
                               "count": 5, "lifetime": 0.6, "speed": [0.6, 1.6], "gravity": 5,
                               "startSize": 0.35, "endSize": 0.3,
                               "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.4],
                               "spread": 70, "spin": 180, "randomRotation": True,
                               "sortingOrder": ORDER["falling"], "playOnAwake": False}]}
    return {"id": "grater", "name": "Grater", "tag": "cheese", "active": False,
            "position": L.GRATER,
            "components": [sprite("grater", ORDER["grater"]),
                           {"type": "BoxCollider2D", "size": L.GRATER_BOX}],
            "children": [falling]}


def block():
    return {"id": "block", "name": "CheeseBlock", "active": False, "position": L.BLOCK,
            "components": [sprite("cheese_block", ORDER["block"]),
                           {"type": "BoxCollider2D", "size": L.BLOCK_BOX},
                           {"type": "Cheese", "layer": ref("cheeseLayer")}]}


# ---- the oven -----------------------------------------------------------------------------------


def oven(places):
    door = {"id": "doorClose", "name": "DoorClose", "position": L.DOOR_AT,
            "components": [sprite("door_closed", ORDER["door"])]}
    opened = {"id": "doorOpen", "name": "DoorOpen", "active": False, "position": L.OPEN_DOOR_AT,
              "components": [sprite("door_open", ORDER["door"])]}
    light = {"id": "light", "name": "Light", "active": False, "children": [
        {"name": "Glow", "position": L.DOOR_AT, "components": [sprite("light_glow", ORDER["glow"])]},
        {"name": "Lamp", "position": L.LAMP, "components": [sprite("lamp", ORDER["lamp"])]}]}
    bake = {"type": "button", "doorclose": ref("doorClose"), "dooropen": ref("doorOpen"),
            "dish": ref("dish"), "oven": ref("oven"), "light": ref("light"), "next": None,
            "particle": ref("sparkles"), "icon": ref("icon"),
            "baked": [ref(f"baked{i}") for i in range(3)],
            "bakedchicken": [ref(f"bakedChicken{i}") for i in range(len(places["chicken"]))],
            "oldChicken": [ref(f"chicken{i}") for i in range(len(places["chicken"]))],
            "doughShape": [ref(f"base{i}") for i in range(3)], "showcase": ref("showcase")}
    timer = {"id": "timer", "name": "Timer", "position": L.TIMER,
             "components": [sprite("timer", ORDER["timer"]),
                            {"type": "Animator", "enabled": False,
                             "states": [{"name": "bake", "clip": BAKE}]},
                            bake]}
    return {"id": "oven", "name": "Oven", "position": L.OVEN,
            "components": [sprite("oven", ORDER["oven"]),
                           {"type": "BoxCollider2D", "size": L.OVEN_BOX, "offset": L.OVEN_BOX_AT},
                           {"type": "Oven", "DoorOpen": ref("doorOpen"),
                            "DoorClose": ref("doorClose"), "Light": ref("light"),
                            "button": ref("timer"), "dish": ref("dish")}],
            "children": [door, opened, light, timer]}


def celebration():
    # The bake's end brings the pizza to the middle of the view and bursts the sparkles there.
    veil = {"id": "showcase", "name": "Showcase", "active": False,
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/white.svg",
                            "size": L.VEIL_SIZE, "color": L.VEIL_COLOR,
                            "sortingOrder": ORDER["veil"]}]}
    sparkles = {"id": "sparkles", "name": "Sparkles", "active": False,
                "position": L.SHOWCASE,
                "components": [{"type": "ParticleSystem", "sprite": "sprites/sparkle.svg",
                                "count": 30, "lifetime": 1.6, "speed": [2, 5.5], "gravity": 2,
                                "startSize": 0.8, "endSize": 0.35,
                                "startColor": [1, 0.92, 0.4, 1], "endColor": [1, 0.98, 0.7, 0],
                                "spread": 360, "spin": 160, "randomRotation": True,
                                "sortingOrder": ORDER["showSparkles"], "playOnAwake": True}]}
    icon = {"id": "icon", "name": "DoneBadge", "active": False, "position": L.ICON,
            "components": [sprite("done_badge", ORDER["showIcon"])]}
    return [veil, sparkles, icon]


def topping_settings(places):
    s = {}
    for key, _, on_dish, waiting, _ in PIECES:
        s[on_dish] = [ref(f"{key}{i}") for i in range(len(places[key]))]
        s[waiting] = [ref(f"{key}Waiting{i}") for i in range(L.PIECE_COUNT[key])]
    s.update({"Dish": [ref(f"base{i}") for i in range(3)], "Btns": [], "totalBtns": [],
              "sausebowll": ref("pourBowl"), "oldbowl": ref("oldBowl"), "crusher": ref("grater"),
              "Cheese_toCrush": ref("block"), "DoorClose": ref("doorClose"), "dish": ref("dish")})
    # The buttons and counts are the canvas's: the level sets them.
    for b, t in BUTTON_FIELDS.values():
        s[b] = None
        s[t] = None
    return dict({"type": "Topping"}, **s)


def stage_prefab():
    places = piece_places()
    children = [dish(places)]
    children += [bowl(key, stem, L.ROWS[2][key]) for key, stem, *_ in PIECES]
    children += sauce_bowls() + [grater(), block(), oven(places)] + celebration()
    return {"objects": [{"id": "stage", "name": "ToppingStage",
                         "components": [topping_settings(places)], "children": children}]}


# ---- the buttons ----------------------------------------------------------------------------------


def button_prefab():
    count = {"id": "count", "name": "Count", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
        {"type": "Text", "text": "", "fontSize": 42, "color": [0.29, 0.18, 0.13, 1],
         "raycastTarget": False}]}
    badge = {"id": "badge", "name": "Badge", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "anchoredPosition": [8, 8], "sizeDelta": [L.BADGE, L.BADGE]},
        {"type": "Image", "sprite": SPRITES + "badge.svg", "raycastTarget": False}],
        "children": [count]}
    return {"objects": [{"id": "button", "name": "ToppingButton", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0.5, 0.5],
         "sizeDelta": [L.BUTTON, L.BUTTON]},
        {"type": "Image", "sprite": "sprites/btn_round.svg"},
        {"type": "Button", "onClick": []}], "children": [badge]}]}


def button_centre(key, kind=2):
    """A button's centre, reference pixels from its anchor: the lower left corner for the
    rows, the middle of the bottom edge for the sauce and the cheese."""
    if key == "sauce":
        return [L.SAUCE_BUTTON_X + L.BUTTON / 2, L.LOW_BUTTON_Y + L.BUTTON / 2]
    if key == "cheese":
        return [L.CHEESE_BUTTON_X + L.BUTTON / 2, L.LOW_BUTTON_Y + L.BUTTON / 2]
    return [L.ROW_X + L.BUTTON / 2, L.ROW_TOPS[L.ROWS[kind][key]] - L.BUTTON / 2]


def button_anchor(key):
    return [0.5, 0] if key in ("sauce", "cheese") else [0, 0]


def canvas_button(key, name, picture):
    return {"prefab": BUTTON, "id": key, "name": name, "overrides": [
        {"target": "button", "component": "RectTransform",
         "set": {"anchoredPosition": button_centre(key), "anchorMin": button_anchor(key),
                 "anchorMax": button_anchor(key)}},
        {"target": "button", "component": "Image", "set": {"sprite": SPRITES + picture + ".svg"}}]}


def canvas_prefab():
    return {"objects": [{"id": "canvas", "name": "ToppingButtons",
                         "components": [{"type": "Canvas", "sortingOrder": 9},
                                        {"type": "RectTransform", "anchorMin": [0, 0],
                                         "anchorMax": [1, 1]}],
                         "children": [canvas_button(k, n, p) for k, n, p, _ in BUTTONS]}]}


# ---- the clips ----------------------------------------------------------------------------------

POUR_MOVE = 0.7
POUR_TIP = 1.0
POUR_LENGTH = 1.2


def pour_clip():
    """From where the bowl rests up over the dish, tipping towards it; the sauce runs out as it
    tips (Drop_Sause) and it holds there, pouring, while the sauce spreads. Once tipped it is
    empty, and the resting bowl takes that look when it comes back."""
    (x0, y0), (x1, y1) = L.OLD_BOWL, L.POUR_AT
    return {"length": POUR_LENGTH,
            "tracks": [{"path": "", "property": "position",
                        "keys": [[0, x0, y0], [r3(POUR_MOVE / 2), r3((x0 + x1) / 2), r3(y1 + 0.5)],
                                 [POUR_MOVE, x1, y1]]},
                       {"path": "", "property": "rotation",
                        "keys": [[0, 0], [POUR_MOVE, 8], [POUR_TIP, L.POUR_TILT],
                                 [r3(POUR_TIP + 0.1), L.POUR_TILT - 4],
                                 [POUR_LENGTH, L.POUR_TILT]]},
                       {"path": "Stream", "property": "active",
                        "keys": [[0, False], [r3(POUR_TIP - 0.1), True]]},
                       {"path": "", "property": "sprite",
                        "keys": [[0, SPRITES + "sauce_bowl.svg"],
                                 [POUR_LENGTH, SPRITES + "sauce_bowl_empty.svg"]]}],
            "events": [{"time": POUR_TIP, "function": "Drop_Sause"}]}


def bake_clip():
    """The timer dial runs round once while the pizza bakes, ticking, and gives a little hop at
    the end, when the pizza is done (funct)."""
    t = L.BAKE_SECONDS
    ticks = 12
    rot = []
    for i in range(ticks + 1):
        at = r3(t * 0.9 * i / ticks)
        rot.append([at, r3(-360 * i / ticks)])
        if i < ticks:
            rot.append([r3(at + t * 0.9 / ticks * 0.3), r3(-360 * (i + 1) / ticks)])
    return {"length": t,
            "tracks": [{"path": "", "property": "rotation", "keys": rot},
                       {"path": "", "property": "scale",
                        "keys": [[0, 1, 1], [r3(t * 0.9), 1, 1], [r3(t * 0.95), 1.3, 1.3],
                                 [t, 1, 1]]}],
            "events": [{"time": t, "function": "funct"}]}


# ---- the level and the scenes -------------------------------------------------------------------


def ui(key):
    return ref(f"toppingUi/{key}")


def button_lists(keys):
    return {"Btns": [ui(k) for k in keys], "totalBtns": [ui(k) for k in keys]}


def level_groups():
    wiring = button_lists([k for k, *_ in BUTTONS])
    for key, (b, t) in BUTTON_FIELDS.items():
        wiring[b] = ui(key)
        wiring[t] = ref(f"toppingUi/{key}/count")
    stage = {"prefab": STAGE, "id": "toppingStage",
             "overrides": [{"target": "stage", "component": "Topping", "set": wiring},
                           {"target": "timer", "component": "button",
                            "set": {"next": ref("next")}}]}
    canvas = {"prefab": CANVAS, "id": "toppingUi",
              "overrides": [{"target": f"{key}/button", "component": "Button",
                             "set": {"onClick": [{"target": ref("toppingStage/stage"), "op": op}]}}
                            for key, _, _, op in BUTTONS]}
    return {"topping": [stage], "toppingcanvas": [canvas]}


def dish_overrides(kind):
    """What a dish kind leaves out of the stage: the piece toppings it does not use (their
    buttons, counts and bowls), and where its own rows stand."""
    used = KINDS_PIECES[kind]
    left_out = [k for k, *_ in PIECES if k not in used]
    if not left_out:
        return []
    out = []
    settings = button_lists(used + ["sauce", "cheese"])
    for key in left_out:
        out.append({"target": f"toppingUi/{key}", "active": False})
        out.append({"target": f"toppingStage/{key}Bowl", "active": False})
        b, t = BUTTON_FIELDS[key]
        settings[b] = None
        settings[t] = None
    settings = {k: (ref("level/" + v["ref"]) if isinstance(v, dict) else
                    [ref("level/" + e["ref"]) for e in v] if isinstance(v, list) else v)
                for k, v in settings.items()}
    out.append({"target": "toppingStage/stage", "component": "Topping", "set": settings})
    for key in used:
        if L.ROWS[kind][key] != L.ROWS[2][key]:
            out.append({"target": f"toppingUi/{key}/button", "component": "RectTransform",
                        "set": {"anchoredPosition": button_centre(key, kind)}})
            out.append({"target": f"toppingStage/{key}Bowl",
                        "position": [L.BOWL_X, L.row_centre_y(L.ROWS[kind][key])]})
    return out


def level_part():
    return LevelPart(groups=level_groups(),
                     dishes=[dish_overrides(kind) for kind in range(DISH_COUNT)])


def main():
    save(STAGE, stage_prefab())
    save(PIECE, piece_prefab())
    save(CANVAS, canvas_prefab())
    save(BUTTON, button_prefab())
    save(POUR, pour_clip())
    save(BAKE, bake_clip())


if __name__ == "__main__":
    main()
