#!/usr/bin/env python3
"""Writes the shop's scene content from tools/shop_layout.py:

- assets/prefabs/shop_common.json: what every dish's shop shares (background, shelves, till,
  bags, light, receipt, buy button and price display);
- assets/prefabs/shop_dishN.json: that dish's goods on the shelves, with the shared part;
- assets/prefabs/shop_basket_dishN.json: that dish's twelve slots in the basket;
and hands the level assembler (tools/make_level.py) its part: the basket itself (a child of the
camera, so it stays in view while the camera pans), and per dish the two overrides its level
scene adds: the dish's shop and slots, the goods wired to the basket and to the level's next
button.

Run from anywhere: python3 tools/make_shop_prefabs.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import shop_layout as L  # noqa: E402
from prefab_files import DISH_COUNT, LevelPart, ref, save, sprite_maker  # noqa: E402

SPRITES = "sprites/shop/"
sprite = sprite_maker(SPRITES)


# ---- the shared shop ----------------------------------------------------------------------


def shelves():
    units = [{"id": f"shelf{u}", "name": f"Shelf{u}", "position": [x, L.SHELF_Y, 1],
              "components": [sprite("shelf", -5)]} for u, x in enumerate(L.SHELF_XS)]
    return {"id": "shelves", "name": "Shelves", "children": units}


def bags():
    return [{"id": f"bag{i}", "name": f"Bag{i}", "active": False, "position": L.BAG,
             "components": [sprite("bag_back", 4)],
             "children": [{"name": "BagFront", "components": [sprite("bag_front", 6)]}]}
            for i in range(9)]


def till():
    parts = [
        {"id": "counter", "name": "Counter", "position": L.COUNTER + [1],
         "components": [sprite("counter", 1)]},
        {"id": "register", "name": "Register", "position": L.REGISTER + [1],
         "components": [sprite("register", 2)]},
        {"id": "tillspot", "name": "TillSpot", "position": L.TILL_SPOT},
        {"id": "light", "name": "TillLight", "active": False, "position": L.LIGHT,
         "components": [sprite("light", 3)]},
        {"id": "receipt", "name": "Receipt", "active": False, "position": L.RECEIPT,
         "children": [{"id": "paper", "name": "ReceiptPaper", "scale": [1, 0.01],
                       "components": [sprite("receipt", 3, pivot=[0.5, 0])]}]},
    ]
    return {"id": "till", "name": "Till", "children": parts + bags()}


def shop_canvas():
    buy = {"id": "buy", "name": "BuyButton", "active": False, "components": [
        dict({"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
              "pivot": [1, 0]}, **L.BUY_BUTTON),
        {"type": "Image", "sprite": SPRITES + "btn_buy.svg"},
        {"type": "Button"}]}
    offset = [round(L.DISPLAY[0] - L.REGISTER[0], 3), round(L.DISPLAY[1] - L.REGISTER[1], 3), 0]
    price = {"id": "price", "name": "Price", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "sizeDelta": L.PRICE_BOX},
        {"type": "Text", "text": "0", "fontSize": 40, "color": [0.55, 1, 0.6, 1]},
        {"type": "UiFollowWorld", "target": ref("register"), "offset": offset}]}
    return {"id": "canvas", "name": "ShopCanvas", "components": [
        {"type": "Canvas", "sortingOrder": 9},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
        "children": [buy, price]}


def common():
    # The pan is the camera's; the background's own drag stays idle (it has no collider).
    # Behind it, its bleed: what a screen wider or taller than 16:9 sees past its edges (in
    # front of the kitchen's own bleed; the kitchen itself is hidden behind the shop).
    bleed = {"id": "backgroundBleed", "name": "ShopBleed", "position": [0, 0, 0.5],
             "components": [sprite("shop_bleed", -20)]}
    background = {"id": "background", "name": "ShopBackground", "position": [9.6, 0, 19],
                  "components": [sprite("shop_bg", -19), {"type": "Drag_Shop"}],
                  "children": [bleed]}
    return {"objects": [background, shelves(), till(), shop_canvas()]}


# ---- one dish ----------------------------------------------------------------------------


def buyables(dish):
    """(id, kind, name, spot) of the goods to buy, in list order."""
    out = []
    for kind, spots in L.DISHES[dish]:
        for n, spot in enumerate(spots):
            name = kind.replace("_", " ").title().replace(" ", "")
            if len(spots) > 1:
                name += str(n + 1)
            out.append((f"good{len(out)}", kind, name, spot))
    return out


def shelf_only(dish):
    """(id, kind, name, spot) of the goods that stay on the shelves."""
    taken = {spot for _, _, _, spot in buyables(dish)}
    listed = {kind for kind, _ in L.DISHES[dish]}
    kinds = L.SHELF_ONLY + [k for k in L.GOODS if k not in listed and k not in L.SHELF_ONLY]
    picks = L.picker(kinds, seed=dish + 1)
    placed, out, seen = {}, [], {}
    for unit in range(len(L.SHELF_XS)):
        for board in range(3):
            for slot in range(len(L.SPOT_DX)):
                spot = (unit, board, slot)
                if spot in taken or L.is_gap(*spot):
                    continue
                # No two alike side by side or one above the other.
                near = {placed.get((unit, board, slot - 1)), placed.get((unit, board - 1, slot))}
                kind = next(picks)
                while kind in near:
                    kind = next(picks)
                placed[spot] = kind
                # A name of its own for each (Juice, Juice2, ...), so that tools and messages
                # can tell two alike apart.
                seen[kind] = seen.get(kind, 0) + 1
                name = kind.replace("_", " ").title().replace(" ", "")
                out.append((f"shelfgood{len(out)}", kind,
                            name + (str(seen[kind]) if seen[kind] > 1 else ""), spot))
    return out


def good(gid, kind, name, spot, settings):
    size, offset = L.hit_box(kind)
    return {"id": gid, "name": name, "tag": kind, "position": L.spot_position(*spot, kind),
            "components": [sprite(kind, 2),
                           {"type": "BoxCollider2D", "size": size, "offset": offset},
                           dict({"type": "ItemsMouseDownUp"}, **settings)]}


def dish_prefab(dish):
    shared = {"price": ref("common/price"), "btn": ref("common/buy"),
              "light": ref("common/light"), "position": ref("common/tillspot"),
              "recepit": ref("common/receipt"), "bg": ref("common/background"),
              "pack": [ref(f"common/bag{i}") for i in range(9)]}
    to_buy = buyables(dish)
    goods = [good(g, k, n, s, shared) for g, k, n, s in to_buy]
    # A good that can't be bought has no slot: it points at its own shelf, so that even a
    # touch of the basket would leave it where it is.
    goods += [good(g, k, n, s, {"btn": ref("common/buy"), "positon": ref(f"common/shelf{s[0]}"),
                                "bg": ref("common/background")})
              for g, k, n, s in shelf_only(dish)]
    buy_binding = {"target": "buy", "component": "Button",
                   "set": {"onClick": [{"target": ref(to_buy[0][0]), "op": "OnclickBuy"}]}}
    shop = {"id": "shop", "name": "Shop",
            "components": [{"type": "Shopping",
                            "blinkeffects": [ref(g) for g, _, _, _ in to_buy]}],
            "children": goods}
    return {"objects": [{"prefab": "prefabs/shop_common.json", "id": "common",
                         "overrides": [buy_binding]}, shop]}


def basket_prefab(dish):
    slots = [{"id": f"slot{i}", "name": f"Slot{i}", "tag": kind, "position": pos}
             for i, ((_, kind, _, _), pos) in enumerate(zip(buyables(dish), L.slot_positions()))]
    return {"objects": slots}


# ---- the level's basket and the scenes' wiring ---------------------------------------------


def basket():
    return {"id": "basket", "name": "Basket", "tag": "basket", "active": True,
            "position": L.BASKET_LOCAL,
            "components": [sprite("basket_back", 3),
                           {"type": "BoxCollider2D", "size": L.BASKET_COLLIDER}],
            "children": [{"name": "BasketFront", "components": [sprite("basket_front", 7)]}]}


def wiring(dish):
    sets = []
    for i, (gid, _, _, _) in enumerate(buyables(dish)):
        s = {"positon": ref(f"shopbasket/slot{i}"), "basket": ref("level/basket")}
        if i == 0:
            s["next"] = ref("level/next")
        sets.append({"target": gid, "component": "ItemsMouseDownUp", "set": s})
    sets += [{"target": gid, "component": "ItemsMouseDownUp", "set": {"basket": ref("level/basket")}}
             for gid, _, _, _ in shelf_only(dish)]
    return [
        {"target": "basket", "addChildren": [
            {"prefab": f"prefabs/shop_basket_dish{dish}.json", "id": "shopbasket"}]},
        {"target": "shopping", "addChildren": [
            {"prefab": f"prefabs/shop_dish{dish}.json", "id": "shop", "overrides": sets}]},
    ]


def level_part():
    return LevelPart(camera=[basket()], dishes=[wiring(dish) for dish in range(DISH_COUNT)])


def main():
    save("prefabs/shop_common.json", common())
    for dish in range(DISH_COUNT):
        save(f"prefabs/shop_dish{dish}.json", dish_prefab(dish))
        save(f"prefabs/shop_basket_dish{dish}.json", basket_prefab(dish))


if __name__ == "__main__":
    main()
