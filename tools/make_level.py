#!/usr/bin/env python3
"""Writes the level every dish plays, and nothing else writes it:

- assets/prefabs/level.json: the camera (its stage sequencer, the loading panel, the shared
  particle effects), the kitchen, one group per stage, the sound manager and the next button,
  with what each stage's generator hands over (its level_part()) put in its groups;
- assets/scenes/3_level_dish0.json to 5_level_dish2.json: the services and the level, named
  for its dish, with the overrides each stage gives for that dish.

The stages' own prefabs, clips and sprites are their generators' (tools/make_*_prefabs.py,
tools/make_sprites.py); this reads none of them, so the generators may run in any order.

Run from anywhere: python3 tools/make_level.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_cutting_prefabs  # noqa: E402
import make_dough_prefabs  # noqa: E402
import make_sauce_prefabs  # noqa: E402
import make_shape_prefabs  # noqa: E402
import make_shop_prefabs  # noqa: E402
import make_topping_prefabs  # noqa: E402
from prefab_files import DISH_COUNT, ref, save  # noqa: E402

LEVEL = "prefabs/level.json"
# Dish d's level is the scene of build index 3 + d, after the menu, the selection and the
# loading screen.
SCENES = [f"scenes/{3 + dish}_level_dish{dish}.json" for dish in range(DISH_COUNT)]
# A level tells the sequencer which dish it is by the name of the camera's first child.
DISH_NAMES = ["Scene"] + [f"Scene{dish}" for dish in range(1, DISH_COUNT)]

# Every stage's generator; a dish scene lists the stages' overrides in this order. Each group
# and the camera's load have one stage only, so their order does not depend on it.
STAGES = [make_dough_prefabs, make_shape_prefabs, make_sauce_prefabs, make_cutting_prefabs,
          make_topping_prefabs, make_shop_prefabs]

# The stage groups, in the order of the level's objects: id, name, shown at the start. The
# camera's sequencer shows one after another; the Oven group stays empty (the sequencer never
# shows it: the topping stage bakes in its own oven).
GROUPS = [("shopping", "Shopping", True), ("doughmaking", "DoughMaking", False),
          ("doughshape", "DoughShape", False), ("doughshapegrid", "DoughShapeGrid", False),
          ("MakeSause", "MakeSause", False), ("MakeSauseid", "MakeSauseid", False),
          ("Cutting", "Cutting", False), ("Cuttingid", "Cuttingid", False),
          ("topping", "Topping", False), ("toppingcanvas", "ToppingCanvas", False),
          ("oven", "Oven", False)]

# The sound manager's particle effects: its setting, object name, picture and colour. All are
# the same burst in their own picture and colour, but for the two hits, which are soft puffs.
EFFECTS = [("superb_partticle", "SuperbParticle", "star", [1, 0.85, 0.2]),
           ("gud_1", "Good1", "sparkle", [0.6, 1, 0.6]),
           ("gud_2", "Good2", "sparkle", [0.6, 0.8, 1]),
           ("hit", "Hit", "puff", [1, 1, 1]),
           ("magic_wall", "MagicWall", "sparkle", [0.9, 0.6, 1]),
           ("part_thread", "Third", "confetti", [1, 0.5, 0.7]),
           ("Star_1", "Star1", "star", [1, 0.9, 0.3]),
           ("Star_2", "Star2", "star", [1, 0.7, 0.2]),
           ("complete", "Complete", "confetti", [0.4, 0.9, 1]),
           ("fire_cracker_boom_Long", "FireCrackerLong", "confetti", [1, 0.4, 0.3]),
           ("fire_cracker_boom", "FireCracker", "confetti", [1, 0.8, 0.2]),
           ("hit_boom", "HitBoom", "puff", [1, 0.95, 0.8]),
           ("vfx_thin_star", "ThinStar", "sparkle", [1, 1, 0.7]),
           ("vfx_thick_star", "ThickStar", "star", [1, 0.95, 0.5]),
           ("End", "EndParticle", "star", [1, 0.6, 0.9])]

BACKDROP = [1, 0.93, 0.78, 1]  # the loading panel's cream


# ---- the camera -----------------------------------------------------------------------------


def effect(key, name, picture, rgb):
    puff = picture == "puff"
    burst = ({"count": 10, "lifetime": 0.5, "speed": [1, 2.5], "gravity": 0, "startSize": 0.6,
              "endSize": 1.2} if puff else
             {"count": 24, "lifetime": 1.2, "speed": [2, 5], "gravity": -3, "startSize": 0.8,
              "endSize": 0.2})
    system = dict({"type": "ParticleSystem", "sprite": f"sprites/{picture}.svg"}, **burst)
    system.update({"startColor": rgb + [1], "endColor": rgb + [0], "spread": 360,
                   "sortingOrder": 90, "playOnAwake": False})
    return {"id": f"fx_{key}", "name": name, "position": [0, 0 if puff else 1, 10],
            "components": [system]}


def loading_panel():
    pizza = {"id": "loadingPizza", "name": "LoadingPizza", "position": [0, 1.3, 0],
             "scale": [1.1, 1.1, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "sprites/pizza.svg",
                             "sortingOrder": 101},
                            {"type": "Animator", "defaultState": "spin",
                             "states": [{"name": "spin", "clip": "animations/loading_spin.json",
                                         "loop": True}]}]}
    back = {"id": "barBack", "name": "BarBack", "position": [0, -2.2, 0], "scale": [1.04, 1.2, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/bar_back.svg",
                            "sortingOrder": 101}]}
    fill = {"id": "fillingBar", "name": "FillingBar", "position": [-2.435, -2.2, 0],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/bar_fill.svg",
                            "drawMode": "sliced", "pivot": [0, 0.5], "size": [0.001, 0.57],
                            "sortingOrder": 102}]}
    return {"id": "loadingPanel", "name": "LoadingPanel", "active": False, "position": [0, 0, 10],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/white.svg",
                            "color": BACKDROP, "drawMode": "sliced", "size": [19.6, 11.2],
                            "sortingOrder": 100},
                           {"type": "ScreenCover", "backdrop": BACKDROP}],
            "children": [pizza, back, fill]}


def camera(carried):
    sequencer = {"type": "ForNextScene", "basket": ref("basket")}
    sequencer.update({gid: ref(gid) for gid, _, _ in GROUPS})
    sequencer.update({"next": ref("next"), "loadingPanel": ref("loadingPanel"),
                      "fillingBar": ref("fillingBar")})
    effects = {"id": "effects", "name": "Effects", "children": [effect(*e) for e in EFFECTS]}
    return {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5.4}, sequencer,
                           {"type": "CameraController", "bgTransform": ref("kitchen")}],
            "children": [{"id": "dish", "name": "Scene"}, loading_panel(), effects] + carried}


# ---- the rest of the level ------------------------------------------------------------------


def kitchen():
    bleed = {"id": "kitchenBleed", "name": "KitchenBleed", "position": [0, 0, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "sprites/kitchen_bleed.svg",
                             "sortingOrder": -21}]}
    return {"id": "kitchen", "name": "Kitchen", "position": [9.6, 0, 20],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/kitchen_bg.svg",
                            "sortingOrder": -20}],
            "children": [bleed]}


def group(gid, name, shown, children):
    g = {"id": gid, "name": name, "active": shown}
    if children:
        g["children"] = children
    return g


def sound_manager():
    voices = ["blowr", "boom", "dust_remover", "paintbrush", "shower", "spider_boom", "spounge",
              "viper", "pluck_leaves", "put_strawberry"]
    own = {"type": "SoundManager_Own",
           "clickSound": [f"sounds/click_{i:02d}.wav" for i in range(17)],
           "particleSounds": [f"sounds/particle_{i:02d}.wav" for i in range(4)],
           "celebrationSounds": ["sounds/celebrate_00.wav", "sounds/celebrate_01.wav",
                                 "sounds/vo_superb.wav", "sounds/vo_yummy.wav"],
           "TelePhone": None, "printer": "sounds/click_12.wav",
           "light_on": "sounds/light_on.wav", "light_off": "sounds/light_off.wav"}
    own.update({f"vo_{v}": f"sounds/vo_{v}.wav" for v in voices})
    own["softTap"] = "sounds/soft_tap.wav"
    own.update({key: ref(f"fx_{key}") for key, *_ in EFFECTS})
    return {"id": "sound", "name": "SoundManager",
            "components": [{"type": "AudioSource"}, own]}


def touch_answer():
    # Its own audio source: a touch's answer sounds over the stage's sound instead of cutting
    # it off.
    answer = {"type": "TouchAnswer", "tap": "sounds/touch_tap.wav",
              "lift": "sounds/touch_lift.wav", "drop": "sounds/touch_drop.wav",
              "refused": "sounds/soft_tap.wav"}
    return {"id": "touchAnswer", "name": "TouchAnswer",
            "components": [{"type": "AudioSource"}, answer]}


def ui_canvas():
    next_button = {"id": "next", "name": "next", "active": False,
                   "components": [{"type": "RectTransform", "anchorMin": [1, 0],
                                   "anchorMax": [1, 0], "pivot": [1, 0],
                                   "anchoredPosition": [-40, 60], "sizeDelta": [200, 200]},
                                  {"type": "Image", "sprite": "sprites/btn_next.svg"},
                                  {"type": "Button", "onClick": [{"target": ref("camera"),
                                                                  "op": "OnClickNext"}]}]}
    return {"id": "canvas", "name": "Canvas",
            "components": [{"type": "Canvas", "sortingOrder": 10},
                           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
            "children": [next_button]}


def level(parts):
    children = {gid: [] for gid, _, _ in GROUPS}
    carried = []
    for part in parts:
        for gid, kids in part.groups.items():
            children[gid] += kids
        carried += part.camera
    return {"objects": [camera(carried), kitchen()] +
            [group(gid, name, shown, children[gid]) for gid, name, shown in GROUPS] +
            [sound_manager(), touch_answer(), ui_canvas()]}


# ---- the dish scenes ------------------------------------------------------------------------


def scene(dish, parts):
    overrides = [{"target": "dish", "name": DISH_NAMES[dish]}]
    for part in parts:
        overrides += part.dishes[dish]
    return {"objects": [{"prefab": "prefabs/services.json", "id": "services"},
                        {"prefab": LEVEL, "id": "level", "overrides": overrides}]}


def main():
    parts = [stage.level_part() for stage in STAGES]
    save(LEVEL, level(parts))
    for dish in range(DISH_COUNT):
        save(SCENES[dish], scene(dish, parts))


if __name__ == "__main__":
    main()
