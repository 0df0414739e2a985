// The pulsing button: from its first frame it grows by 0.2 and shrinks back, the depth scale
// swinging to 0 and back with the others; stopped it is plain size; the play button clicks
// and opens the dish selection a moment later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/ScaleBtnEffect.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

struct PulseCase {
    std::string button;
    Vec3 start;  // its scale in the scene
    float a;     // its growth time, as the scene sets it
};

const std::vector<PulseCase> kPulses = {
    {"Play Button", {1, 1, 1}, 0.5f},
    {"Big Button", {2, 0.5f, 1}, 0.25f},
};

TEST(ScaleBtnEffect, PulsesFromItsSceneScaleByAFifthAndBackWithDepthGoingToZero) {
    for (const auto& c : kPulses) {
        TestWorld world;
        ASSERT_TRUE(world.load("effects/pulse.json"));
        ASSERT_FLOAT_EQ(world.component<ScaleBtnEffect>(c.button)->a, c.a);
        Transform& t = world.object(c.button)->transform();
        // The low mark starts far above any growth fraction, so if the peak is never reached the
        // last check fails instead of passing by default.
        float highest = 0, lowestAfterPeak = 10;
        bool peaked = false;
        for (int frame = 0; frame < 120; ++frame) {
            world.step();
            const Vec3 s = t.localScale();
            // One growth fraction drives all three: x and y up by 0.2, z from 1 down to 0.
            const float grown = (s.x - c.start.x) / 0.2f;
            // For a button starting at 1, an x of 1.1 is a fraction of 0.5, so y must also be up
            // by 0.1 and z must be at 0.5.
            ASSERT_GE(grown, -1e-4f) << c.button << " frame " << frame;
            ASSERT_LE(grown, 1 + 1e-4f) << c.button << " frame " << frame;
            EXPECT_NEAR(s.y - c.start.y, s.x - c.start.x, 1e-4f) << c.button;
            EXPECT_NEAR(s.z, c.start.z * (1 - grown), 1e-4f) << c.button;
            highest = std::max(highest, grown);
            // Lows count only once the peak has been seen; otherwise the small scale of the first
            // frames would pass for the way back.
            if (highest > 1 - 1e-3f) peaked = true;
            if (peaked) lowestAfterPeak = std::min(lowestAfterPeak, grown);
        }
        EXPECT_GT(highest, 1 - 1e-3f) << c.button << " reaches full size";
        EXPECT_LT(lowestAfterPeak, 1e-3f) << c.button << " comes back";
    }
}

// Growing and shrinking take `a` seconds each, so a full pulse lasts twice that: 1 second for the
// play button, half a second for the big one.
TEST(ScaleBtnEffect, TheGrowthTakesItsSettingsTime) {
    for (const auto& c : kPulses) {
        TestWorld world;
        ASSERT_TRUE(world.load("effects/pulse.json"));
        Transform& t = world.object(c.button)->transform();
        world.stepSeconds(c.a);
        EXPECT_NEAR(t.localScale().x, c.start.x + 0.2f, 1e-3f) << c.button << " grown";
        world.stepSeconds(c.a);
        EXPECT_NEAR(t.localScale().x, c.start.x, 1e-3f) << c.button << " shrunk";
    }
}

TEST(ScaleBtnEffect, StopDuringAPulseLeavesItAtPlainSize) {
    for (const auto& c : kPulses) {
        TestWorld world;
        ASSERT_TRUE(world.load("effects/pulse.json"));
        GameObject* button = world.object(c.button);
        world.stepSeconds(c.a * 0.6f);
        // Makes sure the stop lands in mid-pulse, at 0.6 of the growth time, and not on a button
        // at rest.
        ASSERT_GT(button->transform().localScale().x, c.start.x + 0.01f) << c.button;
        EXPECT_EQ(button->sendMessage("stopItween"), 1);
        world.stepSeconds(2);
        // Plain size is (1, 1, 1) for both: the big button does not return to its scene scale of
        // (2, 0.5, 1). The two seconds before this would show a pulse that was still running.
        EXPECT_EQ(button->transform().localScale(), (Vec3{1, 1, 1})) << c.button;
    }
}

TEST(ScaleBtnEffect, ThePlayButtonClicksAndOpensTheDishSelectionAfterAMoment) {
    TestWorld::Setup setup;
    setup.assetsDir = std::string(PW_TEST_FIXTURES) + "/effects/assets";
    TestWorld world(setup);
    ASSERT_TRUE(world.load("effects/main_menu.json"));
    world.step();
    world.object("Play Button")->sendMessage("onlickplay");
    EXPECT_EQ(world.object("SoundManager")->getComponent<AudioSource>()->clip().name(), "click_02");
    // The clip check above shows only which sound is set; the trace line shows that it was played.
    EXPECT_TRUE(std::any_of(world.trace().begin(), world.trace().end(),
                            [](const std::string& l) { return l.ends_with(" sound click_02"); }));
    world.stepSeconds(0.5f);
    EXPECT_EQ(Scenes::current(), 0) << "still on the menu while the click plays";
    // With the half second before, 0.65 seconds have passed, so the scene must change between 0.5
    // and 0.65 seconds after the press.
    world.stepSeconds(0.15f);
    EXPECT_EQ(Scenes::current(), 1);
    EXPECT_NE(world.object("Dish Selection"), nullptr);
}

TEST(ScaleBtnEffect, WithoutASoundServiceThePlayButtonDoesNothing) {
    TestWorld world;
    ASSERT_TRUE(world.load("effects/pulse.json"));
    world.step();
    world.object("Play Button")->sendMessage("onlickplay");
    // Longer than the delay before the dish selection opens, so a scene change that was still
    // scheduled would show up here. The press is given up with a log line instead.
    world.stepSeconds(1);
    EXPECT_EQ(Scenes::current(), 0);
    EXPECT_TRUE(world.logged("SoundManager_Own.Instance is empty"));
}

}  // namespace
