// Grating the cheese with the finger: the block rubbed over the grater fills the layer by the
// distance rubbed, the same on a 30, 60 or 144 Hz screen and for a slow rub as for a quick
// one; a block held still fills nothing; a rub over something other than the grater fills
// nothing; the block springing back when let go fills nothing; and the full layer hands back
// to the stage once.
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

}  // namespace

struct RubRate {
    float hz;
    float strokeSeconds;  // each way
};

class CheeseRubbing : public ::testing::TestWithParam<RubRate> {};

TEST_P(CheeseRubbing, FillsByTheDistanceRubbedAtEveryRate) {
    const RubRate r = GetParam();
    auto w = graterOut(r.hz);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, r.hz);
    const float before = alphaOf(*w, "CheeseLayer");
    // Four strokes from the middle: 0.6 up, then 1.2, 1.2, 1.2 units; 0.1 alpha a unit.
    rub(*w, f, 4, r.hz, r.strokeSeconds);
    EXPECT_NEAR(alphaOf(*w, "CheeseLayer") - before, 0.42f, 0.002f);
    EXPECT_TRUE(Cheese::taskCompelete);
    EXPECT_TRUE(bursts(*w)) << "cheese falls while rubbing";
    EXPECT_TRUE(shown(*w, "Grater"));

    // On until the layer is full: the grater and the block go and the stage counts it.
    ASSERT_TRUE(rubUntilGrated(*w, f, r.hz));
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), 1);
    EXPECT_FALSE(shown(*w, "CheeseBlock"));
    EXPECT_EQ(Topping::counter, 1);
    f.release();
    stepSecondsAt(*w, r.hz, 1);
    EXPECT_EQ(Topping::counter, 1) << "handed back once";
}

INSTANTIATE_TEST_SUITE_P(Rates, CheeseRubbing,
                         ::testing::Values(RubRate{30, 0.25f}, RubRate{60, 0.25f},
                                           RubRate{144, 0.25f}, RubRate{144, 2.0f},
                                           RubRate{30, 2.0f}),
                         [](const ::testing::TestParamInfo<RubRate>& i) {
                             return std::to_string(static_cast<int>(i.param.hz)) + "Hz" +
                                    (i.param.strokeSeconds > 1 ? "Slow" : "Quick");
                         });

TEST(Cheese, HoldingTheBlockStillOnTheGraterFillsNothingAndMovingItAgainGoesOn) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    rub(*w, f, 1, 60);
    const float rubbed = alphaOf(*w, "CheeseLayer");
    stepSecondsAt(*w, 60, 2);  // the finger stays down, still
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), rubbed);
    EXPECT_FALSE(Cheese::taskCompelete);
    rub(*w, f, 2, 60);
    EXPECT_NEAR(alphaOf(*w, "CheeseLayer") - rubbed, 0.24f, 0.002f);
}

TEST(Cheese, LettingGoSpringsTheBlockBackWithoutGrating) {
    auto w = graterOut(60);
    ASSERT_TRUE(w);
    Finger f = onGrater(*w, 60);
    rub(*w, f, 1, 60);
    const float rubbed = alphaOf(*w, "CheeseLayer");
    f.release();
    stepSecondsAt(*w, 60, 1);
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), rubbed) << "the spring back is no rub";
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
    rub(*w, f, 6, 60);
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), 0);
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
