// The bowl and its ingredients, played with the finger: what blinks and what can be dragged
// when, what the bowl takes, how the flour fills and the water fades in, and the whole stage
// from the flour bag to the next button at the screen rates the game runs at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dough/DoughWorld.h"
#include "dough/Doughfunctions.h"
#include "dough/handleRotation.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace dough_test;

namespace {

bool blinks(TestWorld& w, const std::string& name) {
    return w.component<fadeinout>(name) != nullptr;
}

bool colliderOn(TestWorld& w, const std::string& name) {
    auto* box = w.component<BoxCollider2D>(name);
    return box && box->enabled();
}

bool tracedSound(TestWorld& w, const std::string& line) {
    for (const auto& l : w.trace())
        if (l.find(line) != std::string::npos) return true;
    return false;
}

// Drags an object by its middle to the bowl's middle (or elsewhere) and lets go.
void dragTo(TestWorld& w, const std::string& item, Vec3 to) {
    w.pressOn(item);
    w.dragTo(to, 8);
    w.release();
}

Vec3 bowlMiddle(TestWorld& w) { return w.centerOf("Bowl"); }

bool fillDone(TestWorld& w) { return colliderOn(w, "Jug"); }

bool spoonReady(TestWorld& w) { return w.component<Drag>("spoon") != nullptr; }

// Flour in and the bowl full, water in and the jug done: the spoon is to be used next.
void pourBoth(TestWorld& w) {
    dragTo(w, "floor", bowlMiddle(w));
    ASSERT_TRUE(stepUntil(
        w, [&] { return fillDone(w); }, 8));
    dragTo(w, "Jug", bowlMiddle(w));
    ASSERT_TRUE(stepUntil(
        w, [&] { return spoonReady(w); }, 2));
}

TEST(Doughmaking, OnlyTheNextIngredientCanBeUsed) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    w->step(10);
    EXPECT_TRUE(blinks(*w, "floor"));
    EXPECT_EQ(spriteOf(*w, "Bowl").color(), (Color{1, 1, 1, 1})) << "the bowl starts still";
    EXPECT_FALSE(colliderOn(*w, "Jug")) << "the jug is out of reach before the flour";
    EXPECT_FALSE(spoonReady(*w));

    // The jug cannot be picked up yet: pressing it and pulling leaves it where it is.
    const Vec3 jugAt = w->object("Jug")->transform().position();
    dragTo(*w, "Jug", bowlMiddle(*w));
    EXPECT_EQ(w->object("Jug")->transform().position(), jugAt);
    EXPECT_TRUE(w->component<Drag>("Jug")) << "the bowl never took it";

    dragTo(*w, "floor", bowlMiddle(*w));
    for (const char* gone : {"floor"}) {
        EXPECT_FALSE(w->component<Drag>(gone)) << "the bowl keeps the flour bag";
        EXPECT_FALSE(w->component<BoxCollider2D>(gone));
        EXPECT_FALSE(blinks(*w, gone));
    }
    EXPECT_FALSE(colliderOn(*w, "Jug")) << "still out of reach while the flour pours";
    ASSERT_TRUE(stepUntil(
        *w, [&] { return fillDone(*w); }, 8));
    EXPECT_TRUE(blinks(*w, "Jug")) << "now the jug is the hint";
    EXPECT_FALSE(spoonReady(*w)) << "the spoon waits for the water";

    dragTo(*w, "Jug", bowlMiddle(*w));
    EXPECT_FALSE(w->component<Drag>("Jug"));
    EXPECT_FALSE(spoonReady(*w)) << "not before the jug's pouring has ended";
    ASSERT_TRUE(stepUntil(
        *w, [&] { return spoonReady(*w); }, 2));
    EXPECT_TRUE(blinks(*w, "spoon"));
    EXPECT_EQ(Doughfunctions::counter, 0);
}

TEST(Doughmaking, PressingAnIngredientPointsAtTheBowl) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    const Vec3 rest = w->object("floor")->transform().position();
    w->pressOn("floor");
    w->step(20);
    EXPECT_EQ(spriteOf(*w, "floor").color(), (Color{1, 1, 1, 1})) << "the bag stops blinking";
    EXPECT_NE(spriteOf(*w, "Bowl").color(), (Color{1, 1, 1, 1})) << "the bowl blinks";

    // Let go away from the bowl: the bag goes home, blinks again, the bowl stops.
    w->dragTo(rest + Vec3{0, -3, 0}, 6);
    w->release();
    EXPECT_EQ(w->object("floor")->transform().position(), rest);
    EXPECT_EQ(spriteOf(*w, "Bowl").color(), (Color{1, 1, 1, 1}));
    w->step(20);
    EXPECT_NE(spriteOf(*w, "floor").color(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(w->component<Drag>("floor"));
}

TEST(Doughmaking, DroppedInTheBowlTheBowlStopsBlinkingAndTheBagStaysStill) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    w->pressOn("floor");
    w->dragTo(bowlMiddle(*w), 8);
    const Vec3 taken = w->object("floor")->transform().position();
    w->step(10);
    w->release();
    EXPECT_EQ(spriteOf(*w, "Bowl").color(), (Color{1, 1, 1, 1}));
    w->step(20);
    EXPECT_NE(w->object("floor")->transform().position(), (Vec3{-6, 2, 1})) << "no snap back";
    EXPECT_EQ(w->object("floor")->transform().position().x, taken.x);
    EXPECT_EQ(spriteOf(*w, "floor").color(), (Color{1, 1, 1, 1})) << "no blink comes back";
}

TEST(Doughmaking, FlourFillsUpwardAtOneFifthUnitPerSecond) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    dragTo(*w, "floor", bowlMiddle(*w));
    SpriteRenderer& fill = spriteOf(*w, "FlourFill");
    ASSERT_TRUE(stepUntil(
        *w, [&] { return tracedSound(*w, "sound flour"); }, 1));
    EXPECT_FLOAT_EQ(fill.size().x, 2.06f);
    const float h0 = fill.size().y;
    EXPECT_LT(h0, 0.2f / 60 + 1e-5f) << "the pour starts the fill from nothing";
    w->stepSeconds(2);
    EXPECT_NEAR(fill.size().y - h0, 0.4f, 0.01f);
    EXPECT_FALSE(fillDone(*w));

    // It grows until a frame finds it at 1.08 or more: one frame's growth may overshoot.
    float before = fill.size().y;
    while (!fillDone(*w) && w->engine().frameCount() < 2000) {
        if (fill.size().y < 1.08f) before = fill.size().y;
        w->step();
    }
    ASSERT_TRUE(fillDone(*w));
    EXPECT_GE(fill.size().y, 1.08f);
    EXPECT_NEAR(fill.size().y - before, 0.2f / 60, 1e-5f) << "the last growth was one frame's";
    const float full = fill.size().y;
    w->stepSeconds(1);
    EXPECT_EQ(fill.size().y, full) << "no growth once full";
    EXPECT_TRUE(tracedSound(*w, "sound-stop water"))
        << "the shared source is silenced when the bowl is full";
}

TEST(Doughmaking, WaterFadesInWhiteAtThreeTenthsPerSecond) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    dragTo(*w, "floor", bowlMiddle(*w));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return fillDone(*w); }, 8));
    dragTo(*w, "Jug", bowlMiddle(*w));
    SpriteRenderer& water = spriteOf(*w, "Water");
    ASSERT_TRUE(stepUntil(
        *w, [&] { return water.color().a > 0; }, 1));
    EXPECT_EQ(water.color().r, 1.0f) << "the water's tint gives way to white";
    EXPECT_EQ(water.color().g, 1.0f);
    const float a0 = water.color().a;
    w->stepSeconds(1);
    EXPECT_NEAR(water.color().a - a0, 0.3f, 0.01f);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return water.color().a >= 0.99f; }, 4));
    w->step();
    const float full = water.color().a;
    EXPECT_LE(full, 0.99f + 0.3f / 60 + 1e-5f);
    w->stepSeconds(1);
    EXPECT_EQ(water.color().a, full) << "the fade stops at 0.99";
    EXPECT_TRUE(tracedSound(*w, "sound-stop flour"));
}

TEST(Doughmaking, TheSpoonInTheBowlIsMaskedAndDipsThenTheHandleShows) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    pourBoth(*w);
    EXPECT_FALSE(w->object("Handle")->activeSelf());
    dragTo(*w, "spoon", bowlMiddle(*w));
    EXPECT_EQ(spriteOf(*w, "spoon").maskInteraction(), MaskInteraction::VisibleOutsideMask);
    EXPECT_FALSE(w->component<Drag>("spoon"));
    EXPECT_FALSE(w->component<BoxCollider2D>("spoon"));
    EXPECT_TRUE(w->component<Animator>("spoon")->enabled());
    ASSERT_TRUE(stepUntil(
        *w, [&] { return w->object("Handle")->activeSelf(); }, 1));
}

// An ingredient that has lost its blink has no blink to stop; the bowl still takes it in,
// and the stage goes on to the spoon, whichever of the three it is.
TEST(Doughmaking, AnIngredientWithoutItsBlinkStillGoesIn) {
    for (const std::string bare : {"floor", "Jug", "spoon"}) {
        SCOPED_TRACE(bare + " without its blink");
        auto w = loadDough("bowl.json");
        ASSERT_TRUE(w);
        auto takeIn = [&](const std::string& item) {
            if (item == bare) {
                w->object(item)->removeComponent<fadeinout>();
                w->step();
            }
            dragTo(*w, item, bowlMiddle(*w));
            EXPECT_FALSE(w->component<Drag>(item)) << item;
            EXPECT_FALSE(w->component<BoxCollider2D>(item)) << item;
            EXPECT_TRUE(w->component<Animator>(item)->enabled()) << item << " pours or dips";
        };
        takeIn("floor");
        ASSERT_TRUE(stepUntil(
            *w, [&] { return fillDone(*w); }, 8));
        takeIn("Jug");
        ASSERT_TRUE(stepUntil(
            *w, [&] { return spoonReady(*w); }, 2));
        w->step();  // the spoon's drag takes its rest spot on its first frame
        takeIn("spoon");
        EXPECT_TRUE(stepUntil(
            *w, [&] { return w->object("Handle")->activeSelf(); }, 1));
        EXPECT_EQ(w->countLogs("abandoned"), 0);
    }
}

class DoughmakingAt : public ::testing::TestWithParam<float> {};

// The whole stage through the real pointer path at each screen rate: the stage must end
// (the next button shows) whatever the rate, and only once.
TEST_P(DoughmakingAt, TheStageEndsAtEveryScreenRate) {
    const float hz = GetParam();
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    Finger finger(*w, hz);
    auto dragToBowl = [&](const std::string& item) {
        finger.press(w->toScreen(w->centerOf(item)));
        finger.slideTo(w->toScreen(bowlMiddle(*w)), int(hz / 6));
        finger.release();
    };
    dragToBowl("floor");
    ASSERT_TRUE(stepUntil(
        *w, [&] { return fillDone(*w); }, 8, hz));
    dragToBowl("Jug");
    ASSERT_TRUE(stepUntil(
        *w, [&] { return spoonReady(*w); }, 2, hz));
    stepAt(*w, hz);  // the spoon's drag takes its rest spot on its first frame
    dragToBowl("spoon");
    GameObject& handle = *w->object("Handle");
    ASSERT_TRUE(stepUntil(
        *w, [&] { return handle.activeSelf(); }, 1, hz));

    // Counterclockwise circles, 8 degrees a frame, until the handle has done its work.
    GameObject& next = *w->object("Next");
    const Vec2 centre = w->toScreen(handle.transform().position());
    float angle = 0;
    finger.press(Finger::around(centre, 60, angle));
    int shown = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 60 * hz && handle.activeSelf(); ++frame) {
        angle += 8;
        finger.moveTo(Finger::around(centre, 60, angle));
        if (next.activeSelf() && !wasShown) ++shown;
        wasShown = next.activeSelf();
    }
    finger.release();
    stepAt(*w, hz, int(hz));
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(handle.activeSelf());
    EXPECT_EQ(Doughfunctions::ismixing, 0) << "the handle took the finished dough";
    for (const char* layer : {"Mix0", "Mix1", "Mix2", "Mix3"})
        EXPECT_GE(spriteOf(*w, layer).color().a, 0.99f) << layer;
    EXPECT_FALSE(w->component<AudioSource>("MixingSound")->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(EveryRate, DoughmakingAt, ::testing::Values(30.0f, 60.0f, 144.0f),
                         pw::test::RateName());

}  // namespace
