/*
 * Drives an engine frame by frame with a fixed step of 1/60 s and turns gestures on names or world
 * points into pointer calls in screen pixels. Named gestures find a centre, project it through the
 * main camera and end in the screen versions, which remember the pointer between calls. A scene
 * must be loaded before those that need a camera or an object.
 */
#include "support/TestWorld.h"

#include <cmath>

#include "app/App.h"

namespace pw::test {

namespace {
constexpr float kStep = 1.0f / 60.0f;
}

TestWorld::TestWorld() : TestWorld(Setup{}) {}

TestWorld::TestWorld(Setup setup) {
    registerGameTypes();
    EngineConfig c;
    c.assetsDir = setup.assetsDir.empty() ? std::string(PW_SOURCE_ASSETS) : setup.assetsDir;
    c.seed = setup.seed;
    c.reachability = setup.reachability;
    c.audio = &audio_;
    c.prefs = setup.prefs;
    // The sinks and the audio pointer refer to members of this object, which are declared before
    // the engine and so outlive it.
    c.traceSink = [this](const std::string& l) { trace_.push_back(l); };
    c.logSink = [this](const std::string& l) { logs_.push_back(l); };
    engine_ = std::make_unique<Engine>(std::move(c));
}

TestWorld::~TestWorld() = default;

bool TestWorld::load(const std::string& fixture) {
    return engine_->loadSceneFile(std::string(PW_TEST_FIXTURES) + "/" + fixture, 0);
}

bool TestWorld::loadScene(int buildIndex) { return engine_->loadScene(buildIndex); }

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Sound moves on first, so the engine's frame runs with audio already advanced by the same
        // time.
        audio_.advance(kStep);
        engine_->step(kStep);
    }
}

void TestWorld::stepSeconds(float seconds) {
    // The small subtraction keeps float error from adding a frame: 0.1 s comes to about 6 steps
    // and stays 6, while 0.11 s is 6.6 and becomes 7.
    step(static_cast<int>(std::ceil(seconds / kStep - 1e-4f)));
}

Vec2 TestWorld::toScreen(Vec3 world) const {
    Vec3 s = engine_->mainCamera()->worldToScreen(world);
    return {s.x, s.y};
}

GameObject* TestWorld::object(const std::string& name) const {
    // With several objects of one name, the first in the engine's order is taken.
    for (auto& o : engine_->objects())
        if (!o->destroyed() && o->name() == name) return o.get();
    return nullptr;
}

Vec3 TestWorld::centerOf(const std::string& objectName) const {
    GameObject* o = object(objectName);
    // An unknown name gives the world origin, so a gesture on it still presses there.
    if (!o) return {};
    if (auto* b = o->getComponent<BoxCollider2D>()) {
        Vec2 c = b->bounds().center();
        return {c.x, c.y, 0};
    }
    return o->transform().position();
}

void TestWorld::pressScreen(Vec2 p) {
    pointer_ = p;
    engine_->pointerDown(p);
    step();
}

void TestWorld::dragScreen(Vec2 to, int frames) {
    // Copied, because pointer_ moves in the loop: from x 100 to 400 in 6 frames it goes 150, 200
    // and on to 400.
    Vec2 from = pointer_;
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / frames;
        pointer_ = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        engine_->pointerMove(pointer_);
        step();
    }
}

void TestWorld::releaseScreen() {
    engine_->pointerUp(pointer_);
    step();
}

void TestWorld::press(Vec3 world) { pressScreen(toScreen(world)); }
void TestWorld::pressOn(const std::string& objectName) { press(centerOf(objectName)); }
// The target is projected once, before the drag, so a camera moving meanwhile does not shift it.
void TestWorld::dragTo(Vec3 world, int frames) { dragScreen(toScreen(world), frames); }
void TestWorld::release() { releaseScreen(); }
void TestWorld::tap(Vec3 world) {
    press(world);
    release();
}
void TestWorld::tapOn(const std::string& objectName) { tap(centerOf(objectName)); }

void stepAt(TestWorld& world, float hz, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Audio and engine advance by the same time, in the same order as in step.
        world.audio().advance(1 / hz);
        world.engine().step(1 / hz);
    }
}

bool TestWorld::logged(const std::string& part) const { return countLogs(part) > 0; }

int TestWorld::countLogs(const std::string& part) const {
    int n = 0;
    for (auto& l : logs_)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace pw::test
