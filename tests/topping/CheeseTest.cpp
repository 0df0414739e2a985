// Grating the cheese with the finger: while the block keeps moving over the grater by more
// than a tenth of a unit between the steps counted, grating goes on and the layer fills with
// the time grated (0.3 a second); a block held still fills nothing; one long flick is one
// step; leaving the grater does not stop the grating, and the full layer is handed back to
// the stage at the block's next contact, once; a rub over something other than the grater
// fills nothing.
#include <gtest/gtest.h>

#include "topping/Cheese.h"
#include "topping/ToppingWorld.h"

using namespace pw;
using namespace topping_test;

namespace {

// The stage with the grater and the block out.
std::unique_ptr<TestWorld> graterOut(float hz) {
    auto w = loadTopping(0, 0);
    if (!w) return nullptr;
    tapButton(*w, "Cheese", hz);
    stepAt(*w, hz);
    return w;
}

bool bursts(TestWorld& w) { return w.component<ParticleSystem>("FallingCheese")->isPlaying(); }

float layerAlpha(TestWorld& w) { return alphaOf(w, "CheeseLayer"); }

// The block's middle moved by (dx, dy) world units in one frame.
void moveBlock(TestWorld& w, Finger& f, float dx, float dy) {
    const Vec3 at = positionOf(w, "CheeseBlock");
    f.moveTo(w.toScreen(at + Vec3{dx, dy, 0}));
}

}  // namespace

class CheeseRubbing : public ::testing::TestWithParam<float> {};

// Strokes of 0.05 s move the block more than a tenth of a unit every frame at each rate, so
// every frame of the rub is grating.
TEST_P(CheeseRubbing, FillsWithTheTimeRubbedAtEveryRate) {
    const float hz = GetParam();
    auto w = graterOut(hz);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, hz);
    stepAt(*w, hz, 2);  // still: nothing counts
    EXPECT_FALSE(Cheese::taskCompelete);
    rub(*w, f, 1, hz, 0.05f);  // the half stroke from the middle to the top
    const float before = layerAlpha(*w);
    const int perStroke = std::max(1, static_cast<int>(0.05f * hz + 0.5f));
    const int strokes = static_cast<int>(hz) / perStroke;  // about a second
    rub(*w, f, strokes, hz, 0.05f);
    const float rubbed = static_cast<float>(strokes * perStroke) / hz;
    EXPECT_NEAR(layerAlpha(*w) - before, 0.3f * rubbed, 0.3f * 3 / hz) << "within three frames";
    EXPECT_TRUE(Cheese::taskCompelete);
    EXPECT_TRUE(bursts(*w)) << "cheese falls while rubbing";
    EXPECT_TRUE(shown(*w, "Grater"));

    // On until the layer is full: the grater and the block go and the stage counts it.
    ASSERT_TRUE(rubUntilGrated(*w, f, hz));
    EXPECT_FLOAT_EQ(layerAlpha(*w), 1);
    EXPECT_FALSE(shown(*w, "CheeseBlock"));
    EXPECT_EQ(Topping::counter, 1);
    f.release();
    stepSecondsAt(*w, hz, 1);
    EXPECT_EQ(Topping::counter, 1) << "handed back once";
}

INSTANTIATE_TEST_SUITE_P(Rates, CheeseRubbing, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const ::testing::TestParamInfo<float>& i) {
                             return std::to_string(static_cast<int>(i.param)) + "Hz";
                         });

// A step counts only past a tenth of a unit from the last step counted: small moves add up
// to one, and a contact frame short of it stops the grating.
TEST(Cheese, MovesAddUpToAStepOfMoreThanATenthOfAUnit) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    stepAt(*w, 60, 2);
    const float still = layerAlpha(*w);
    moveBlock(*w, f, 0, 0.07f);
    stepAt(*w, 60);  // the contact sees 0.07 since the last step: no grating
    EXPECT_FALSE(Cheese::taskCompelete);
    EXPECT_FLOAT_EQ(layerAlpha(*w), still);
    moveBlock(*w, f, 0, 0.07f);
    stepAt(*w, 60);  // the contact now sees 0.14 since the last step: one frame of grating
    EXPECT_TRUE(Cheese::taskCompelete);
    EXPECT_NEAR(layerAlpha(*w) - still, 0.3f / 60, 1e-4f);
    EXPECT_TRUE(bursts(*w));
    stepAt(*w, 60);  // no move since that step
    EXPECT_FALSE(Cheese::taskCompelete);
    const float after = layerAlpha(*w);
    stepSecondsAt(*w, 60, 1);
    EXPECT_FLOAT_EQ(layerAlpha(*w), after);
}

TEST(Cheese, HoldingTheBlockStillOnTheGraterFillsNothingAndMovingItAgainGoesOn) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    rub(*w, f, 1, 60, 0.05f);
    stepAt(*w, 60);
    const float rubbed = layerAlpha(*w);
    stepSecondsAt(*w, 60, 2);  // the finger stays down, still
    EXPECT_FLOAT_EQ(layerAlpha(*w), rubbed);
    EXPECT_FALSE(Cheese::taskCompelete);
    rub(*w, f, 2, 60, 0.05f);
    EXPECT_GT(layerAlpha(*w), rubbed);
}

// One long flick off the grater is one step: the layer gains a frame's grating, not the rest
// of the layer. The grating goes on off the grater until the layer is full, and the full
// layer is handed back when the block touches the grater again.
TEST(Cheese, AFlickOffTheGraterIsOneStepAndTheFullLayerWaitsForTheNextContact) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    rub(*w, f, 4, 60, 0.05f);
    const float rubbed = layerAlpha(*w);
    ASSERT_GT(rubbed, 0.05f);
    ASSERT_LT(rubbed, 0.5f);
    moveBlock(*w, f, 0, 8.5f);  // up, clear of everything
    stepAt(*w, 60);
    EXPECT_LE(layerAlpha(*w) - rubbed, 2 * 0.3f / 60 + 1e-4f);

    stepSecondsAt(*w, 60, 1);
    EXPECT_NEAR(layerAlpha(*w) - rubbed, 0.3f, 0.02f) << "the grating goes on off the grater";
    stepSecondsAt(*w, 60, 3);
    EXPECT_FLOAT_EQ(layerAlpha(*w), 1);
    EXPECT_FALSE(Cheese::taskCompelete);
    EXPECT_TRUE(shown(*w, "Grater")) << "no contact, no hand-back";
    EXPECT_EQ(Topping::counter, 0);

    f.slideTo(w->toScreen(kGrater), 10);
    stepAt(*w, 60, 2);
    EXPECT_FALSE(shown(*w, "Grater"));
    EXPECT_EQ(Topping::counter, 1);
}

TEST(Cheese, LettingGoSpringsTheBlockBack) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    rub(*w, f, 1, 60, 0.05f);
    stepAt(*w, 60, 2);  // held still: the grating has stopped
    const float rubbed = layerAlpha(*w);
    f.release();
    stepSecondsAt(*w, 60, 1);
    EXPECT_FLOAT_EQ(layerAlpha(*w), rubbed) << "the spring back is no rub";
    EXPECT_EQ(positionOf(*w, "CheeseBlock"), (Vec3{-7.5f, 2, 0}));
    EXPECT_TRUE(shown(*w, "Grater"));

    // The child picks it up again and goes on.
    Finger again = onGrater(*w, 60);
    ASSERT_TRUE(rubUntilGrated(*w, again));
    EXPECT_EQ(Topping::counter, 1);
}

TEST(Cheese, RubbingAnythingButTheGraterFillsNothing) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    w->object("Grater")->setTag("Untagged");
    Finger f = onGrater(*w, 60);
    rub(*w, f, 6, 60, 0.05f);
    EXPECT_FLOAT_EQ(layerAlpha(*w), 0);
    EXPECT_FALSE(Cheese::taskCompelete);
    EXPECT_FALSE(bursts(*w));
}

TEST(Cheese, ALayerAlreadyFullIsHandedBackWhenTheBlockTouchesTheGrater) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    spriteOf(*w, "CheeseLayer").setColor({1, 1, 1, 1});
    onGrater(*w, 60);
    stepAt(*w, 60, 2);
    EXPECT_FALSE(shown(*w, "Grater"));
    EXPECT_EQ(Topping::counter, 1);
}
