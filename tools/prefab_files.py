"""What every stage's prefab generator shares: the assets folder, references, rounding, sprite
renderers of its own sprite folder, and reading and writing JSON files the way the loader and
the diffs expect (one-space indent)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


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


def save(rel, data):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1))


def load(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)
