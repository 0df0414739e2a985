// The sauce stage's test scene and the gestures its tests share: the ingredient row pressed
// with the finger, the stage played at any screen rate. The scene uses the fixtures folder
// as its assets folder (its own clips and sounds); the frame-rate helpers are the dough
// stage's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dough/DoughWorld.h"
#include "platform/engine.h"
#include "sauce/SouseSelection.h"
#include "support/TestWorld.h"

namespace sauce_test {

using dough_test::Finger;
using dough_test::spriteOf;
using dough_test::stepAt;
using dough_test::stepUntil;
using pw::test::TestWorld;

inline std::unique_ptr<TestWorld> loadSauce(const std::string& fixture = "stage.json") {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    auto world = std::make_unique<TestWorld>(s);
    if (!world->load("sauce/" + fixture)) return nullptr;
    world->step();
    return world;
}

// The buttons in their row order: oil, salt, mint, black pepper, tomato, garlic.
inline const std::vector<std::string>& buttonNames() {
    static const std::vector<std::string> names = {"OilButton",    "SaltButton",   "MintButton",
                                                   "PepperButton", "TomatoButton", "GarlicButton"};
    return names;
}

inline pw::Button& button(TestWorld& w, const std::string& name) {
    return *w.component<pw::Button>(name);
}

inline SouseSelection& row(TestWorld& w) { return *w.component<SouseSelection>("IngredientRow"); }

inline float rowY(TestWorld& w) { return w.object("IngredientRow")->transform().localPosition().y; }

inline float alphaOf(TestWorld& w, const std::string& name) { return spriteOf(w, name).color().a; }

// A finger's tap on a UI button at a screen rate: press and release one frame each.
inline void tapButton(TestWorld& w, const std::string& name, float hz = 60) {
    pw::Ref<pw::RectTransform> rect = w.component<pw::RectTransform>(name);
    Finger f(w, hz);
    f.press(rect->screenRect().center());
    f.release();
}

// Every button that is neither used nor the oil takes presses again.
inline bool rowOpen(TestWorld& w) {
    for (size_t i = 1; i < buttonNames().size(); ++i) {
        pw::Button& b = button(w, buttonNames()[i]);
        if (b.interactable() && !b.enabled()) return false;
    }
    return true;
}

// Seconds of frames at `hz`.
inline void stepSecondsAt(TestWorld& w, float hz, float seconds) {
    stepAt(w, hz, static_cast<int>(seconds * hz + 0.5f));
}

inline int soundsTraced(TestWorld& w, const std::string& line) {
    int n = 0;
    for (const auto& l : w.trace())
        if (l.find(line) != std::string::npos) ++n;
    return n;
}

}  // namespace sauce_test
