// The blink hint: grey and back over a second, again and again from the starting colour;
// stopped it is plain white and still, however many blinks were running; restarted it blinks
// from white.
#include <gtest/gtest.h>

#include <string>

#include "effects/fadeinout.h"
#include "engine/TweenSystem.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

void expectColor(Color got, Color want, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
    EXPECT_NEAR(got.a, want.a, tol) << what;
}

class FadeInOut : public ::testing::Test {
protected:
    // A white hint sprite given the blink; its first frame has not run yet.
    GameObject* hint(Color start = {1, 1, 1, 1}) {
        GameObject* o = world.engine().createObject("Hint");
        o->addComponent<SpriteRenderer>()->setColor(start);
        o->addComponent<fadeinout>();
        return o;
    }
    static Color colorOf(GameObject* o) { return o->getComponent<SpriteRenderer>()->color(); }

    TestWorld world;
};

TEST_F(FadeInOut, FadesToGreyOverASecondThenStartsOverFromItsColour) {
    const Color start{1, 0.9f, 0.7f, 1};
    GameObject* o = hint(start);
    world.stepSeconds(0.5f);
    const Color mid = colorOf(o);
    EXPECT_GT(mid.r, 0.5f);
    EXPECT_LT(mid.r, start.r);
    EXPECT_GT(mid.b, 0.5f);
    EXPECT_LT(mid.b, start.b);
    EXPECT_FLOAT_EQ(mid.a, 1);
    world.stepSeconds(0.45f);  // nearly a second in: nearly grey
    expectColor(colorOf(o), {0.5f, 0.5f, 0.5f, 1}, "end of the first blink", 0.02f);
    // A new loop fades from the starting colour again, it does not come back the same way.
    world.stepSeconds(0.1f);
    const Color next = colorOf(o);
    EXPECT_GT(next.r, 0.8f);
    EXPECT_GT(next.b, 0.6f);
    world.stepSeconds(0.85f);
    expectColor(colorOf(o), {0.5f, 0.5f, 0.5f, 1}, "end of the second blink", 0.02f);
}

TEST_F(FadeInOut, StopAfterADoubleStartLeavesItWhiteAndStillAndAStartBlinksItAgain) {
    GameObject* o = hint();
    // Started again in the frame it was added: two blinks run on the same sprite.
    EXPECT_EQ(o->sendMessage("StartItween"), 1);
    world.stepSeconds(0.4f);
    ASSERT_LT(colorOf(o).r, 0.95f) << "it is blinking";

    EXPECT_EQ(o->sendMessage("StopItween"), 1);
    expectColor(colorOf(o), {1, 1, 1, 1}, "right after the stop", 0);
    world.stepSeconds(2.5f);
    expectColor(colorOf(o), {1, 1, 1, 1}, "long after the stop", 0);

    o->getComponent<fadeinout>()->StartItween();
    world.step();
    EXPECT_GT(colorOf(o).r, 0.95f) << "a restart begins at white";
    world.stepSeconds(0.95f);
    expectColor(colorOf(o), {0.5f, 0.5f, 0.5f, 1}, "blinking again", 0.02f);
}

TEST_F(FadeInOut, AStopBeforeTheFirstFrameStillLeavesTheFirstFramesBlink) {
    // The first frame starts a blink of its own, so a hint stopped as soon as it was added
    // blinks anyway: the stages stop it only once it is running.
    GameObject* o = hint();
    o->getComponent<fadeinout>()->StopItween();
    world.stepSeconds(0.5f);
    EXPECT_LT(colorOf(o).r, 0.95f);
}

TEST_F(FadeInOut, StoppedBlinksLeaveNothingRunningHoweverOftenTheyRestart) {
    // The shop stops and restarts the goods' blinks on every press: an hour of play is
    // thousands of times.
    GameObject* o = hint();
    world.step();
    const size_t running = world.engine().tweens().liveCount();
    for (int i = 0; i < 1000; ++i) {
        o->sendMessage("StopItween");
        o->sendMessage("StartItween");
        world.step();
    }
    EXPECT_EQ(world.engine().tweens().liveCount(), running);
    world.stepSeconds(0.5f);
    EXPECT_LT(colorOf(o).r, 0.95f) << "still blinking";
}

TEST_F(FadeInOut, WithoutASpriteEachCallIsAbandonedWithOneLogLine) {
    GameObject* o = world.engine().createObject("Bare");
    o->addComponent<fadeinout>();
    world.step();
    EXPECT_EQ(world.countLogs("hook abandoned"), 1);
    o->sendMessage("StartItween");
    o->sendMessage("StopItween");
    EXPECT_EQ(world.countLogs("hook abandoned"), 3);
    EXPECT_TRUE(world.logged("\"Bare\""));
}

}  // namespace
