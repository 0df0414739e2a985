// The cutting stage's test scenes and the gestures their tests share. One scene per dish kind
// (dish0.json, dish1.json, dish2.json): the grid of that dish, its items with their pieces and
// landing markers, and the knife with its cut animation (0.5 s, ending in StopAnimation). The
// scenes use the fixtures folder as their assets folder; the frame-rate helpers are the dough
// stage's.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cutting/ItemsSlice.h"
#include "dough/DoughWorld.h"
#include "flow/ForNextScene.h"
#include "platform/engine.h"
#include "shop/Drag.h"
#include "support/TestWorld.h"

namespace cutting_test {

using dough_test::Finger;
using dough_test::spriteOf;
using dough_test::stepAt;
using dough_test::stepUntil;
using pw::test::TestWorld;

// The board of a dish kind, started: the level start has set the dish kind before it.
inline std::unique_ptr<TestWorld> loadBoard(int dish, float hz = 60) {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    auto world = std::make_unique<TestWorld>(s);
    ForNextScene::scene = dish;
    if (!world->load("cutting/dish" + std::to_string(dish) + ".json")) return nullptr;
    stepAt(*world, hz);
    return world;
}

// Grid buttons and items share names ("Carrot" is both): these find the one that is meant.
inline pw::GameObject* named(TestWorld& w, const std::string& name, bool isButton) {
    for (auto& o : w.engine().objects())
        if (!o->destroyed() && o->name() == name &&
            (o->getComponent<pw::Button>() != nullptr) == isButton)
            return o.get();
    return nullptr;
}
inline pw::GameObject& itemObject(TestWorld& w, const std::string& name) {
    return *named(w, name, false);
}
inline bool shown(TestWorld& w, const std::string& item) {
    return itemObject(w, item).activeSelf();
}

inline ItemsSlice& board(TestWorld& w) { return *w.component<ItemsSlice>("Knife"); }

inline pw::Button& button(TestWorld& w, const std::string& name) {
    return *named(w, name, true)->getComponent<pw::Button>();
}

inline std::string countText(TestWorld& w, const std::string& buttonName) {
    return w.component<pw::Text>(buttonName + "Count")->text();
}

// A grid button tapped with the finger at a screen rate.
inline void tapButton(TestWorld& w, const std::string& name, float hz = 60) {
    pw::Ref<pw::RectTransform> rect = named(w, name, true)->getComponent<pw::RectTransform>();
    Finger f(w, hz);
    f.press(rect->screenRect().center());
    f.release();
}

inline std::string piece(const std::string& item, int i) {
    return item + "Piece" + std::to_string(i);
}
inline std::string marker(const std::string& item, int i) {
    return item + "Marker" + std::to_string(i);
}

inline pw::Vec3 positionOf(TestWorld& w, const std::string& name) {
    return w.object(name)->transform().position();
}

inline bool near(pw::Vec3 a, pw::Vec3 b, float eps = 1e-4f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

inline bool colliderOn(TestWorld& w, const std::string& name) {
    auto* box = w.component<pw::BoxCollider2D>(name);
    return box && box->enabled();
}

// Below the pieces on the board: the knife crosses here without touching any.
constexpr float kUnderPieces = -1.5f;

// The child takes the knife from where it lies, brings it under the pieces, over to `target`
// (a world point) and up onto it, holds it there a few frames, then lets go.
inline void strokeTo(TestWorld& w, pw::Vec3 target, float hz = 60, int frames = 8) {
    Finger f(w, hz);
    const pw::Vec3 from = w.centerOf("Knife");
    f.press(w.toScreen(from));
    f.slideTo(w.toScreen({from.x, kUnderPieces, 0}), frames);
    f.slideTo(w.toScreen({target.x, kUnderPieces, 0}), frames);
    f.slideTo(w.toScreen(target), frames);
    stepAt(w, hz, 2);
    f.release();
}

// A stroke onto a piece, then frames until the knife is armed again (false if it never is).
inline bool chop(TestWorld& w, const std::string& pieceName, float hz = 60) {
    strokeTo(w, w.centerOf(pieceName), hz);
    return stepUntil(
        w, [&] { return board(w).armed(); }, 5, hz);
}

}  // namespace cutting_test

namespace cutting_test {

// An item of the fixtures: its grid button, its object and how many pieces are cut off it.
struct Item {
    std::string button;
    std::string name;
    int cuts;
};

// The items of each dish kind in the order the whole-stage tests cut them.
inline std::vector<Item> itemsOf(int dish) {
    if (dish == 0)
        return {{"Chicken", "Chicken1", 2},
                {"RedCapsicum", "RedCapsicum", 4},
                {"Chicken", "Chicken", 2},
                {"GreenCapsicum", "GreenCapsicum", 4}};
    if (dish == 1) return {{"Strawberry", "Strawberry1", 2}, {"Strawberry", "Strawberry", 2}};
    return {{"RedCapsicum", "RedCapsicum", 4},
            {"GreenCapsicum", "GreenCapsicum", 4},
            {"Carrot", "Carrot", 8},
            {"Onion", "Onion", 6}};
}

// The end piece has landed: the item's button takes presses again, or the stage has ended.
inline bool itemDone(TestWorld& w, const Item& item) {
    return button(w, item.button).enabled() || w.object("Next")->activeSelf();
}

// Presses the item's button and cuts its pieces in order; false at the first step that does
// not happen.
inline bool cutItem(TestWorld& w, const Item& item, float hz = 60) {
    tapButton(w, item.button, hz);
    if (!shown(w, item.name)) return false;
    for (int i = 0; i < item.cuts; ++i)
        if (!chop(w, piece(item.name, i), hz)) return false;
    return stepUntil(
        w, [&] { return itemDone(w, item); }, 5, hz);
}

}  // namespace cutting_test
