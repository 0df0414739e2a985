// The random player: the same seed plays the same game, another seed another; it goes for what
// is on screen often enough to press the things there; and its report counts what went wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/monkey/Monkey.h"
#include "app/monkey/Targets.h"
#include "flow/MemoryPrefs.h"
#include "platform/album.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Where each press of `frames` frames of play landed.
std::vector<Vec2> pressesOf(uint32_t seed, int frames) {
    TestWorld::Setup setup;
    setup.seed = seed;
    TestWorld world(setup);
    EXPECT_TRUE(world.engine().loadSceneFile(std::string(PW_SOURCE_ASSETS) + "/demo/demo.json", 0));
    monkey::Monkey m(world.engine());
    std::vector<Vec2> presses;
    for (int i = 0; i < frames; ++i) {
        m.beforeStep();
        world.step();
        m.afterStep();
        if (world.engine().pointer().pressed) presses.push_back(world.engine().pointer().position);
    }
    return presses;
}

TEST(Monkey, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const std::vector<Vec2> a = pressesOf(7, 1200), b = pressesOf(7, 1200), c = pressesOf(8, 1200);
    ASSERT_GT(a.size(), 20u) << "a child presses often";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// Plays `frames` frames, or until `done` says so.
void playFor(
    TestWorld& world, monkey::Monkey& m, int frames,
    const std::function<bool()>& done = [] { return false; }) {
    for (int i = 0; i < frames && !done(); ++i) {
        m.beforeStep();
        world.step();
        m.afterStep();
    }
}

TEST(Monkey, ItsEyeFallsOnActiveThingsOnScreen) {
    TestWorld world;
    ASSERT_TRUE(world.load("monkey/bare_hint.json"));
    const autoplay::Look look(world.engine());
    const std::vector<Vec2> seen = monkey::visibleTargets(look);
    // The big target at the centre; neither the inactive one nor the one off the screen.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x, 640, 0.5);
    EXPECT_NEAR(seen[0].y, 360, 0.5);
}

TEST(Monkey, ItGoesForASmallButtonFarMoreOftenThanChanceWould) {
    TestWorld::Setup setup;
    setup.seed = 3;
    TestWorld world(setup);
    ASSERT_TRUE(world.load("monkey/small_button.json"));
    monkey::Monkey m(world.engine());
    playFor(world, m, 3600);
    // 60 x 60 pixels of a 1280 x 960 window: by chance about one press in 340, so one or two
    // in the minute's 150-odd gestures. Aimed presses click it about a dozen times.
    EXPECT_GE(world.countLogs("small button pressed"), 8) << m.report();
}

TEST(Monkey, ItsReportCountsHooksAbandonedLoadFaultsAndTheScenesReached) {
    TestWorld world;
    ASSERT_TRUE(world.load("monkey/bare_hint.json"));  // traced as build index 0
    monkey::Monkey m(world.engine());
    playFor(world, m, 3);
    EXPECT_TRUE(m.faulty()) << "the hint without a sprite abandons its first frame";
    world.engine().requestScene(42);  // no such scene
    playFor(world, m, 1);
    EXPECT_EQ(m.report(), "monkey: 4 frames, " + std::to_string(m.gestures()) +
                              " gestures; scenes reached: 0; hooks abandoned: 1; load faults: 1");
}

TEST(Monkey, AGameLevelThatPlaysCleanlyIsNoFaultAndItsStagesAreNoted) {
    TestWorld level;
    ASSERT_TRUE(level.loadScene(3));
    monkey::Monkey m(level.engine());
    playFor(level, m, 600);
    EXPECT_FALSE(m.faulty()) << m.report();
    EXPECT_EQ(m.scenesReached().count(3), 1u) << "the scene it started in";
    EXPECT_EQ(m.stagesReached().count(0), 1u) << "the shop, before any next press";
    EXPECT_NE(m.report().find("scenes reached: 3 (level stages 0"), std::string::npos)
        << m.report();
}

// From the menu, with a few pizzas kept, the random player finds the gallery and shows a
// pizza large, with nothing abandoned. A child often presses play first and is off to a level
// (which has no way back to the menu), so a few children (seeds) are given the menu.
TEST(Monkey, ReachesTheGalleryAndItsLargePizza) {
    int reached = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        test::MemoryPrefs prefs({{"PolicyOff", 100}});
        TestWorld::Setup setup;
        setup.prefs = &prefs;
        setup.seed = seed;
        TestWorld world(setup);
        ASSERT_TRUE(world.loadScene(0));
        for (int i = 0; i < 3; ++i) {
            PizzaRecord p;
            p.looks = {{"sprites/topping/plate.svg", {1, 1, 1, 1}, 3}};
            p.parts = {{0, {0, 0}, 0, 1}};
            Album::keep(p);
        }
        monkey::Monkey m(world.engine());
        auto shown = [&](const char* name) {
            GameObject* o = world.object(name);
            return o && o->activeInHierarchy();
        };
        bool large = false;
        playFor(world, m, 60 * 120, [&] { return large |= shown("GalleryLarge"); });
        reached += large;
        EXPECT_FALSE(m.faulty()) << "seed " << seed << ": " << m.report();
    }
    EXPECT_GE(reached, 2) << "of 8 children";
}

}  // namespace
