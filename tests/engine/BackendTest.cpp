// What a backend sees of the engine: its pointer sink and the device facts both ways.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backends/common/PointerTracker.h"
#include "platform/engine.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// A finger fed to the pointer tracker with nothing in between reaches the engine's pointer
// frame: the engine is the sink every backend hands its pointer to.
TEST(BackendContract, AFingerThroughTheTrackerBecomesTheEnginesPointer) {
    TestWorld world;
    Engine& engine = world.engine();
    PointerTracker tracker(engine);
    const Letterbox window(1280, 720);
    const FingerId finger{1, 1};

    tracker.fingerDown(finger, 0.25f, 0.75f, window, engine.multiTouch());
    world.step();
    EXPECT_TRUE(engine.pointer().pressed);
    EXPECT_FLOAT_EQ(engine.pointer().position.x, 320);
    EXPECT_FLOAT_EQ(engine.pointer().position.y, 180);

    tracker.fingerMotion(finger, 0.5f, 0.5f, window);
    world.step();
    EXPECT_TRUE(engine.pointer().held);
    EXPECT_FALSE(engine.pointer().pressed);
    EXPECT_FLOAT_EQ(engine.pointer().position.x, 640);

    tracker.fingerUp(finger, 0.5f, 0.25f, window);
    world.step();
    EXPECT_TRUE(engine.pointer().released);
    EXPECT_FALSE(engine.pointer().held);
    EXPECT_FLOAT_EQ(engine.pointer().position.y, 540);
}

// Each device fact: one side sets it, the other reads it back.
struct Fact {
    const char* name;
    std::function<void(Engine&)> set;
    std::function<bool(Engine&)> seen;
};

class DeviceFacts : public ::testing::TestWithParam<Fact> {};

TEST_P(DeviceFacts, ReachTheOtherSide) {
    TestWorld world;
    const Fact& f = GetParam();
    ASSERT_FALSE(f.seen(world.engine())) << f.name << " already holds before it is set";
    f.set(world.engine());
    EXPECT_TRUE(f.seen(world.engine())) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    BackendContract, DeviceFacts,
    ::testing::Values(
        // What the backend tells the game.
        Fact{"reachability", [](Engine& e) { e.setReachability(Reachability::NotReachable); },
             [](Engine&) { return Application::reachability() == Reachability::NotReachable; }},
        Fact{"platform", [](Engine& e) { e.setPlatform(PlatformKind::Web); },
             [](Engine&) { return Application::platform() == PlatformKind::Web; }},
        Fact{"screen size", [](Engine& e) { e.setScreenSize(1024, 768); },
             [](Engine&) { return Screen::width() == 1024 && Screen::height() == 768; }},
        // What the game asks of the device.
        Fact{"cursor", [](Engine&) { Input::setCursorVisible(false); },
             [](Engine& e) { return !e.cursorVisible(); }},
        Fact{"multi-touch", [](Engine&) { Input::setMultiTouch(false); },
             [](Engine& e) { return !e.multiTouch(); }},
        Fact{"screen kept on", [](Engine&) { Screen::setSleepTimeout(Screen::kNeverSleep); },
             [](Engine& e) { return e.sleepTimeout() == Screen::kNeverSleep; }}),
    [](const ::testing::TestParamInfo<Fact>& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

}  // namespace
