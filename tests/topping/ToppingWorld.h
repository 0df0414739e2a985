// The topping stage's test scene and the gestures its tests share: the topping buttons tapped
// with the finger, the cheese block rubbed over the grater, the dish dragged into the oven, all
// at any screen rate. The dish kind and the dough shape are the level's, set before the stage
// starts. The scene uses the fixtures folder as its assets folder (its own clips and sounds);
// the frame-rate helpers are the dough stage's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dough/DoughWorld.h"
#include "flow/ForNextScene.h"
#include "platform/engine.h"
#include "shop/Drag.h"
#include "support/TestWorld.h"
#include "topping/Topping.h"

namespace topping_test {

using dough_test::countOn;
using dough_test::Finger;
using dough_test::spriteOf;
using dough_test::stepAt;
using dough_test::stepUntil;
using pw::test::TestWorld;

// The stage as the level opens it: dish kind and dough shape already chosen.
inline std::unique_ptr<TestWorld> loadTopping(int kind, int shape,
                                              const std::string& fixture = "stage.json") {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    auto world = std::make_unique<TestWorld>(s);
    ForNextScene::scene = kind;
    ForNextScene::doughshape1 = shape;
    if (!world->load("topping/" + fixture)) return nullptr;
    world->step();
    return world;
}

inline Topping& stage(TestWorld& w) { return *w.component<Topping>("ToppingStage"); }
inline pw::Button& buttonOf(TestWorld& w, const std::string& name) {
    return *w.component<pw::Button>(name);
}
inline std::string countOf(TestWorld& w, const std::string& name) {
    return w.component<pw::Text>(name + "Count")->text();
}
inline bool shown(TestWorld& w, const std::string& name) { return w.object(name)->activeSelf(); }
inline float alphaOf(TestWorld& w, const std::string& name) { return spriteOf(w, name).color().a; }
inline pw::Vec3 positionOf(TestWorld& w, const std::string& name) {
    return w.object(name)->transform().position();
}
inline pw::Vec3 scaleOf(TestWorld& w, const std::string& name) {
    return w.object(name)->transform().localScale();
}
inline std::string parentOf(TestWorld& w, const std::string& name) {
    pw::GameObject* p = w.object(name)->parent();
    return p ? p->name() : "";
}
inline bool inPlay(TestWorld& w, const std::string& name) {
    for (const auto& o : stage(w).totalBtns)
        if (o && o->name() == name) return true;
    return false;
}

// A finger's tap on a UI button at a screen rate: press and release one frame each.
inline void tapButton(TestWorld& w, const std::string& name, float hz = 60) {
    pw::Ref<pw::RectTransform> rect = w.component<pw::RectTransform>(name);
    Finger f(w, hz);
    f.press(rect->screenRect().center());
    f.release();
}

// A finger's tap on a world object (its collider's middle).
inline void tapWorld(TestWorld& w, const std::string& name, float hz = 60) {
    Finger f(w, hz);
    f.press(w.toScreen(w.centerOf(name)));
    f.release();
}

inline void stepSecondsAt(TestWorld& w, float hz, float seconds) {
    stepAt(w, hz, static_cast<int>(seconds * hz + 0.5f));
}

// Taps a piece button until its pieces are all placed, waiting for it to take each press.
inline bool placeAll(TestWorld& w, const std::string& name, int pieces, float hz = 60) {
    for (int i = 0; i < pieces; ++i) {
        if (!stepUntil(
                w, [&] { return buttonOf(w, name).acceptsPress(); }, 5, hz))
            return false;
        tapButton(w, name, hz);
    }
    return stepUntil(
        w, [&] { return !inPlay(w, name); }, 5, hz);
}

// Where the grater is, and the two ends of the rubbing strokes over it (world).
inline const pw::Vec3 kGrater{-5, 2, 0};
inline const pw::Vec3 kStrokeTop{-5, 2.6f, 0};
inline const pw::Vec3 kStrokeBottom{-5, 1.4f, 0};
inline constexpr float kStroke = 1.2f;  // world units each way

// Presses the cheese block and brings it onto the middle of the grater; the finger stays down.
inline Finger onGrater(TestWorld& w, float hz) {
    Finger f(w, hz);
    f.press(w.toScreen(positionOf(w, "CheeseBlock")));
    f.slideTo(w.toScreen(kGrater), static_cast<int>(hz / 4));
    return f;
}

// Strokes over the grater, `seconds` each: from the middle up first, and from either end to
// the other.
inline void rub(TestWorld& w, Finger& f, int strokes, float hz, float seconds = 0.25f) {
    const int frames = std::max(1, static_cast<int>(seconds * hz + 0.5f));
    for (int i = 0; i < strokes; ++i) {
        const bool up = positionOf(w, "CheeseBlock").y <= kGrater.y;
        f.slideTo(w.toScreen(up ? kStrokeTop : kStrokeBottom), frames);
    }
}

// Rubs until the layer is full and the grater has gone; the finger stays down.
inline bool rubUntilGrated(TestWorld& w, Finger& f, float hz = 60) {
    for (int i = 0; i < 60 && shown(w, "Grater"); ++i) rub(w, f, 2, hz);
    return !shown(w, "Grater");
}

// Taps cheese and grates it all.
inline bool grateAll(TestWorld& w, float hz = 60) {
    if (!stepUntil(
            w, [&] { return buttonOf(w, "Cheese").acceptsPress(); }, 5, hz))
        return false;
    tapButton(w, "Cheese", hz);
    stepAt(w, hz);
    Finger f = onGrater(w, hz);
    const bool grated = rubUntilGrated(w, f, hz);
    f.release();
    return grated;
}

inline bool pourSauce(TestWorld& w, float hz = 60) {
    if (!stepUntil(
            w, [&] { return buttonOf(w, "Sause").acceptsPress(); }, 5, hz))
        return false;
    tapButton(w, "Sause", hz);
    return stepUntil(
        w, [&] { return !shown(w, "SauceBowl"); }, 10, hz);
}

// Every topping of the dish kind, through the buttons: the oven door then blinks.
inline bool allToppings(TestWorld& w, int kind, float hz = 60) {
    if (kind != 1) {
        if (!placeAll(w, "GreenCap", 5, hz) || !placeAll(w, "RedCap", 5, hz)) return false;
    }
    if (kind == 2 && !placeAll(w, "Carrot", 8, hz)) return false;
    if (!placeAll(w, "Chicken", 6, hz)) return false;
    return pourSauce(w, hz) && grateAll(w, hz);
}

}  // namespace topping_test

namespace topping_test {

// The stage with its toppings counted done, as the last topping leaves it: the oven door
// blinks. The oven's tests start here; the whole stage is played through its buttons elsewhere.
inline std::unique_ptr<TestWorld> invited(int kind, int shape) {
    auto w = loadTopping(kind, shape);
    if (!w) return nullptr;
    Topping::counter = Topping::toppingsOf(kind);
    w->object("ToppingStage")->sendMessage("itemsDisable");
    w->step();
    return w;
}

// Where the oven is, a spot of it clear of the dish gliding in, and the dish's rest (world).
inline const pw::Vec3 kOven{3, 2, 0};
inline const pw::Vec3 kOvenCorner{4.2f, 0.8f, 0};
inline const pw::Vec3 kDishRest{-3, -1.4f, 0};

inline void tapOven(TestWorld& w, float hz = 60) {
    Finger f(w, hz);
    f.press(w.toScreen(kOvenCorner));
    f.release();
}

// Drags the dish from its place onto the oven and lets go.
inline void dishIntoOven(TestWorld& w, float hz = 60) {
    Finger f(w, hz);
    f.press(w.toScreen(positionOf(w, "Dish")));
    f.slideTo(w.toScreen(kOven), static_cast<int>(hz / 2));
    f.release();
}

}  // namespace topping_test
