// The random player's fingers touch a window that is the picture and go through the window's
// pointer rules: a press lands on its screen point, a new finger takes the
// pointer over (or is ignored without multi-touch), and events keep 1/60 s beats at every
// frame rate.
#include <gtest/gtest.h>

#include <vector>

#include "app/monkey/Fingers.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;
using Event = pw::monkey::Fingers::Event;

namespace {

struct Seen {
    std::vector<Vec2> presses;
    int releases = 0;
};

// Feeds and steps at `hz` until the fingers are done, noting what the engine's pointer did.
Seen play(TestWorld& world, monkey::Fingers& fingers, int hz = 60) {
    Seen seen;
    Engine& e = world.engine();
    for (int i = 0; i < 1000 && fingers.busy(); ++i) {
        fingers.feed();
        e.step(1.0f / float(hz));
        if (e.pointer().pressed) seen.presses.push_back(e.pointer().position);
        if (e.pointer().released) ++seen.releases;
    }
    return seen;
}

TEST(MonkeyFingers, APressLandsOnItsScreenPoint) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/plain.json"));
    monkey::Fingers fingers(world.engine());
    // The 1280 x 720 picture is the whole window; window fractions have y down.
    EXPECT_EQ(fingers.window().outputHeight(), 720);
    const Vec2 w = fingers.toWindow({100, 200});
    EXPECT_NEAR(w.x, 100.0f / 1280, 1e-6);
    EXPECT_NEAR(w.y, (720.0f - 200) / 720, 1e-6);
    fingers.push({Event::Down, 1, w.x, w.y});
    fingers.push({Event::Up, 1, w.x, w.y});
    const Seen seen = play(world, fingers);
    ASSERT_EQ(seen.presses.size(), 1u);
    EXPECT_NEAR(seen.presses[0].x, 100, 0.01);
    EXPECT_NEAR(seen.presses[0].y, 200, 0.01);
    EXPECT_EQ(seen.releases, 1);
}

TEST(MonkeyFingers, ASecondFingerTakesThePointerOverOnlyWithMultiTouch) {
    struct Case {
        bool multiTouch;
        size_t presses;
        int releases;
    };
    for (const Case c : {Case{true, 2, 2}, Case{false, 1, 1}}) {
        TestWorld world;
        ASSERT_TRUE(world.load("flow/plain.json"));
        world.engine().setMultiTouch(c.multiTouch);
        monkey::Fingers fingers(world.engine());
        fingers.push({Event::Down, 1, 0.2f, 0.5f});
        fingers.push({Event::Down, 2, 0.8f, 0.5f});
        fingers.push({Event::Up, 1, 0.2f, 0.5f});
        fingers.push({Event::Up, 2, 0.8f, 0.5f});
        const Seen seen = play(world, fingers);
        EXPECT_EQ(seen.presses.size(), c.presses) << "multi-touch " << c.multiTouch;
        EXPECT_EQ(seen.releases, c.releases) << "multi-touch " << c.multiTouch;
    }
}

class MonkeyFingersAt : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyFingersAt, APressHeldTenBeatsLastsASixthOfASecondAtEveryRate) {
    const int hz = GetParam();
    TestWorld world;
    ASSERT_TRUE(world.load("flow/plain.json"));
    monkey::Fingers fingers(world.engine());
    fingers.push({Event::Down, 1, 0.5f, 0.5f});
    fingers.wait(9);
    fingers.push({Event::Up, 1, 0.5f, 0.5f});
    Engine& e = world.engine();
    float pressedAt = -1, releasedAt = -1;
    for (int i = 0; i < 200 && releasedAt < 0; ++i) {
        const float at = e.time();
        fingers.feed();
        e.step(1.0f / float(hz));
        if (e.pointer().pressed) pressedAt = at;
        if (e.pointer().released) releasedAt = at;
    }
    ASSERT_GE(pressedAt, 0) << hz << " Hz";
    ASSERT_GE(releasedAt, 0) << hz << " Hz";
    EXPECT_GE(releasedAt - pressedAt, 10.0f / 60 - 1e-4f) << hz << " Hz";
    EXPECT_LE(releasedAt - pressedAt, 10.0f / 60 + 1.0f / float(hz) + 1e-4f) << hz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(EveryRate, MonkeyFingersAt, ::testing::Values(30, 60, 144),
                         pw::test::RateName());

}  // namespace
