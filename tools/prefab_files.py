"""What every stage's prefab generator shares: the assets folder, references, rounding, sprite
renderers of its own sprite folder, reading and writing JSON files the way the loader and the
diffs expect (one-space indent), and the part of the level a stage hands the level assembler
(tools/make_level.py), which alone writes prefabs/level.json and the level scenes."""
import json
import os
from dataclasses import dataclass, field

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
DISH_COUNT = 3


def ref(i):
    return {"ref": i}


def r3(v):
    return round(v, 3)


def sprite_maker(folder):
    """A sprite(name, order, **extra) for the pictures under `folder` ("sprites/dough/")."""
    def sprite(name, order, **extra):
        return dict({"type": "SpriteRenderer", "sprite": folder + name + ".svg",
                     "sortingOrder": order}, **extra)
    return sprite


@dataclass
class LevelPart:
    """A stage's share of the level. `groups`: the children of the level's stage groups, by
    the group's id; `camera`: objects the camera carries, after its own; `dishes`: per dish,
    the overrides its level scene adds to the level instance."""
    groups: dict = field(default_factory=dict)
    camera: list = field(default_factory=list)
    dishes: list = field(default_factory=lambda: [[] for _ in range(DISH_COUNT)])


def save(rel, data):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1))
