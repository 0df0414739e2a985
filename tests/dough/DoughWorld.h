// The dough stage's test scenes and the gestures their tests share. The scenes use the
// fixtures folder as their assets folder: sprites, sounds and clips of their own.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "support/TestWorld.h"

namespace dough_test {

using pw::test::TestWorld;

inline std::unique_ptr<TestWorld> loadDough(const std::string& fixture) {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    auto world = std::make_unique<TestWorld>(s);
    if (!world->load("dough/" + fixture)) return nullptr;
    world->step();
    return world;
}

inline pw::SpriteRenderer& spriteOf(TestWorld& w, const std::string& name) {
    return *w.component<pw::SpriteRenderer>(name);
}

using pw::test::stepAt;

// Steps until `done` holds; false if `seconds` of frames pass first.
inline bool stepUntil(TestWorld& w, const std::function<bool()>& done, float seconds,
                      float hz = 60) {
    for (int i = 0; i < static_cast<int>(seconds * hz); ++i) {
        if (done()) return true;
        stepAt(w, hz);
    }
    return done();
}

// A UI button pressed and let go over its middle, through the pointer path.
inline void tapButton(TestWorld& w, const std::string& name) {
    w.pressScreen(w.component<pw::RectTransform>(name)->screenRect().center());
    w.releaseScreen();
}

// The components of one kind on an object: a test of "never two" needs the count.
template <class T>
int countOn(TestWorld& w, const std::string& name) {
    int n = 0;
    for (pw::Component* c : w.object(name)->components())
        if (dynamic_cast<T*>(c)) ++n;
    return n;
}

// A finger on the screen at any frame rate: press, moves, release, one frame each.
class Finger {
public:
    Finger(TestWorld& w, float hz) : w_(w), hz_(hz) {}
    void press(pw::Vec2 at) {
        at_ = at;
        w_.engine().pointerDown(at);
        stepAt(w_, hz_);
    }
    void moveTo(pw::Vec2 to) {
        at_ = to;
        w_.engine().pointerMove(to);
        stepAt(w_, hz_);
    }
    void release() {
        w_.engine().pointerUp(at_);
        stepAt(w_, hz_);
    }
    // From where it is to `to` in equal steps.
    void slideTo(pw::Vec2 to, int frames) {
        const pw::Vec2 from = at_;
        for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (float(i) / frames));
    }
    // A point `radius` pixels from `centre` at `degrees` (counterclockwise from the right).
    static pw::Vec2 around(pw::Vec2 centre, float radius, float degrees) {
        const float r = degrees * pw::kDeg2Rad;
        return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
    }

private:
    TestWorld& w_;
    float hz_;
    pw::Vec2 at_;
};

}  // namespace dough_test
