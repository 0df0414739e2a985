#!/usr/bin/env python3
"""Writes the dough-making stage's scene content from tools/dough_layout.py:

- assets/prefabs/dough_making.json: the bowl (its inside, the flour fill, the water and the four
  mix layers, its mask and the box that takes the ingredients), the flour sack, the jug, the
  spoon, the crank and the stirring sound;
- assets/animations/dough_*.json: the sack's and the jug's pours, the spoon's dip into the bowl
  and its looping stir, with the events that drive the stage;
and hands the level assembler (tools/make_level.py) its part: the one instance of that prefab
inside the level's DoughMaking group, with the crank wired to the level's next button.

Run from anywhere: python3 tools/make_dough_prefabs.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dough_layout as L  # noqa: E402
from prefab_files import LevelPart, ref, r3, save, sprite_maker  # noqa: E402

SPRITES = "sprites/dough/"
sprite = sprite_maker(SPRITES)
PREFAB = "prefabs/dough_making.json"
CLIPS = {
    "flour_pour": "animations/dough_flour_pour.json",
    "water_pour": "animations/dough_water_pour.json",
    "spoon_dip": "animations/dough_spoon_dip.json",
    "spoon_stir": "animations/dough_spoon_stir.json",
}

# Drawing order, back to front: the bowl's inside, what fills it (each layer over the one
# before), the pouring streams, the bowl's front wall, the spoon (masked by the bowl once it is
# in), the sack and the jug, the crank.
ORDER = {"inside": 1, "flour": 2, "water": 3, "mix": 4, "stream": 8, "bowl": 9, "spoon": 10,
         "pourer": 11, "crank": 12}


# ---- the bowl -------------------------------------------------------------------------------


def content(oid, name, picture, order, **extra):
    """One of the layers in the bowl: they all grow from the same base line, bottom up."""
    return {"id": oid, "name": name, "position": [0, L.CONTENT_BASE],
            "components": [sprite(picture, order, pivot=[0.5, 0], **extra)]}


def bowl():
    flour = content("flour", "FlourFill", "flour_fill", ORDER["flour"], size=[L.FILL_WIDTH, 0])
    flour["scale"] = [L.FILL_SCALE_X, 1]
    clear = [1, 1, 1, 0]
    layers = [content("water", "Water", "water", ORDER["water"], color=clear)]
    layers += [content(f"mix{i}", f"Mix{i}", f"mix_{i}", ORDER["mix"] + i, color=clear)
               for i in range(4)]
    inside = {"name": "BowlInside", "components": [sprite("bowl_inside", ORDER["inside"])]}
    return {"id": "bowl", "name": "Bowl", "position": L.BOWL,
            "components": [
                sprite("bowl_front", ORDER["bowl"]),
                {"type": "SpriteMask", "sprite": SPRITES + "bowl_mask.svg"},
                {"type": "BoxCollider2D", "size": L.BOWL_COLLIDER,
                 "offset": L.BOWL_COLLIDER_OFFSET, "isTrigger": True},
                # Blinks while an ingredient is held over it (the dough functions stop it at
                # the start).
                {"type": "fadeinout"},
                {"type": "Doughmaking", "flour": ref("sack"), "jug": ref("jug")}],
            "children": [inside, flour] + layers}


# ---- the ingredients ------------------------------------------------------------------------


def dough_functions():
    """The same settings on every ingredient: any of them may be the one that hands the spoon
    over, and each one's own animation events use the parts that concern it."""
    return {"type": "Doughfunctions", "flour": ref("flour"), "water": ref("water"),
            "spon": ref("spoon"), "layer": ref("crank"),
            # The bowl's finished dough: nothing blinks on it, and the shaping stage will
            # have its own rolled dough to grow.
            "dough": ref("mix3"), "shapedough": None, "jug": ref("jug"), "bowl": ref("bowl"),
            "mix": [ref(f"mix{i}") for i in range(4)], "btns": []}


def animator(states, default=None):
    a = {"type": "Animator", "enabled": False,
         "states": [dict({"name": n, "clip": CLIPS[c]}, **({"loop": True} if loop else {}))
                    for n, c, loop in states]}
    if default:
        a["defaultState"] = default
    return a


def stream(name, picture, mouth, tilt, pour):
    length = L.stream_length(pour, tilt, mouth)
    return {"name": name, "active": False, "position": mouth, "rotation": -tilt,
            "scale": [1, r3(length / (L.STREAM_H / L.PX))],
            "components": [sprite(picture, ORDER["stream"], pivot=[0.5, 1])]}


def pourer(oid, name, tag, picture, at, collider, clip, child):
    return {"id": oid, "name": name, "tag": tag, "position": at,
            "components": [sprite(picture, ORDER["pourer"]),
                           {"type": "BoxCollider2D", "size": collider},
                           {"type": "Drag"},
                           animator([("pour", clip, False)]),
                           dough_functions()],
            "children": [child]}


def sack():
    return pourer("sack", "floor", "flour", "flour_sack", L.SACK, L.SACK_COLLIDER, "flour_pour",
                  stream("FlourStream", "flour_stream", L.sack_mouth(), L.SACK_POUR_TILT,
                         L.SACK_POUR))


def jug():
    return pourer("jug", "Jug", "jug", "jug", L.JUG, L.JUG_COLLIDER, "water_pour",
                  stream("WaterStream", "water_stream", L.jug_spout(), L.JUG_POUR_TILT,
                         L.JUG_POUR))


def spoon():
    # The drag is added when the flour and the water are in; the dip plays when the bowl
    # takes it, and the crank plays the stir.
    return {"id": "spoon", "name": "spoon", "tag": "spoon", "position": L.SPOON,
            "rotation": L.SPOON_TILT,
            "components": [sprite("spoon", ORDER["spoon"]),
                           {"type": "BoxCollider2D", "size": L.SPOON_COLLIDER},
                           animator([("dip", "spoon_dip", False),
                                     ("spoonrotation", "spoon_stir", True)], "dip"),
                           dough_functions()]}


def crank():
    return {"id": "crank", "name": "Crank", "active": False, "position": L.CRANK,
            "components": [sprite("crank", ORDER["crank"], pivot=[0.5, 0.5]),
                           {"type": "BoxCollider2D", "size": L.CRANK_COLLIDER},
                           {"type": "handleRotation", "animationObject": ref("spoon"),
                            "nextButton": None}]}


def mixing_sound():
    return {"id": "mixingSound", "name": "MixingSound",
            "components": [{"type": "AudioSource", "clip": "sounds/stir_loop.wav", "loop": True,
                            "playOnAwake": False, "volume": 0.8}]}


def prefab():
    stage = {"id": "stage", "name": "DoughMakingStage", "position": [0, L.STAGE_Y],
             "scale": [L.STAGE_SCALE, L.STAGE_SCALE],
             "children": [bowl(), sack(), jug(), spoon(), crank(), mixing_sound()]}
    return {"objects": [stage]}


# ---- the clips ------------------------------------------------------------------------------

FLOUR_AT = 0.6     # the flour starts to fall
FLOUR_FULL = FLOUR_AT + L.FILL_H / L.PX / 0.2  # the fill grows 0.2 a second up to 1.08
WATER_AT = 0.6
WATER_FULL = WATER_AT + 0.99 / 0.3             # the water fades in at 0.3 a second


def shake(start, end, tilt, swing, period=0.4):
    """A gentle to and fro of a pourer while it pours."""
    keys, t, k = [], start, 0
    while t < end - 1e-6:
        keys.append([r3(t), tilt + (swing if k % 2 else 0)])
        t += period / 2
        k += 1
    keys.append([r3(end), tilt])
    return keys


def pour_clip(home, pour, tilt, stream, at, full, event):
    """Lift over the bowl, tip, pour until the bowl has taken it all, tip back and go home."""
    back = full + 0.2
    length = r3(back + 1.1)
    lift = [pour[0], r3(pour[1] + 0.4)]
    return {
        "length": length,
        "tracks": [
            {"path": "", "property": "position",
             "keys": [[0] + lift, [0.5] + pour, [r3(back)] + pour, [r3(back + 0.4)] + lift,
                      [length] + home]},
            {"path": "", "property": "rotation",
             "keys": [[0, 0]] + shake(0.5, back, tilt, 6 if tilt > 0 else -6) +
                     [[r3(back + 0.4), 0]]},
            {"path": stream, "property": "active",
             "keys": [[0, False], [at - 0.05, True], [r3(full), False]]},
        ],
        "events": [{"time": at, "function": event},
                   {"time": length, "function": "_Animation"}],
    }


def stir_point(angle):
    a = math.radians(angle)
    x = L.STIR_CENTRE[0] + L.STIR_RX * math.cos(a)
    y = L.STIR_CENTRE[1] + L.STIR_RY * math.sin(a)
    return [r3(x), r3(y)], r3(L.STIR_LEAN * math.cos(a))


def dip_clip():
    (x, y), lean = stir_point(0)
    return {
        "length": 1.0,
        "tracks": [
            {"path": "", "property": "position",
             "keys": [[0, x, r3(y + 2.0)], [0.6, x, y]]},
            {"path": "", "property": "rotation", "keys": [[0, lean], [0.6, lean]]},
        ],
        # The crank shows once the spoon is in the dough.
        "events": [{"time": 0.8, "function": "ActiveTrue"}],
    }


STIR_LENGTH = 1.2
STIR_EVENTS = (0.3, 0.9)  # each one fades a mix layer in, or moves on to the next


def stir_clip():
    steps = 12
    pos, rot = [], []
    for i in range(steps + 1):
        t = r3(STIR_LENGTH * i / steps)
        p, lean = stir_point(360 * i / steps)
        pos.append([t] + p)
        rot.append([t, lean])
    return {"length": STIR_LENGTH,
            "tracks": [{"path": "", "property": "position", "keys": pos},
                       {"path": "", "property": "rotation", "keys": rot}],
            "events": [{"time": t, "function": "Spon"} for t in STIR_EVENTS]}


def clips():
    return {
        "flour_pour": pour_clip(L.SACK, L.SACK_POUR, L.SACK_POUR_TILT, "FlourStream", FLOUR_AT,
                                FLOUR_FULL, "FlourVisible"),
        "water_pour": pour_clip(L.JUG, L.JUG_POUR, L.JUG_POUR_TILT, "WaterStream", WATER_AT,
                                WATER_FULL, "WaterVisible"),
        "spoon_dip": dip_clip(),
        "spoon_stir": stir_clip(),
    }


# ---- the level ------------------------------------------------------------------------------


def level_part():
    return LevelPart(groups={"doughmaking": [{
        "prefab": PREFAB, "id": "dough",
        "overrides": [{"target": "crank", "component": "handleRotation",
                       "set": {"nextButton": ref("next")}}]}]})


def main():
    save(PREFAB, prefab())
    for key, clip in clips().items():
        save(CLIPS[key], clip)


if __name__ == "__main__":
    main()
