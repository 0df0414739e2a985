// The sauce bowl: the layer of the dough shape cut fades in at 0.2 a second (about five
// seconds from invisible, at 30, 60 and 144 Hz alike), goes under the dish and is reported
// once; a layer already full is done on the first frame; the pour's own Drop_Sause restarts a
// fade.
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "topping/ToppingWorld.h"
#include "topping/sausebowl.h"

using namespace pw;
using namespace topping_test;

namespace {

std::string layer(int i) { return "Sauce" + std::to_string(i); }

class sausebowlShape : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(sausebowlShape, OnlyTheLayerOfTheShapeCutFadesInAndGoesUnderTheDish) {
    const int shape = GetParam();
    auto w = loadTopping(0, shape);
    ASSERT_TRUE(w);
    tapButton(*w, "Sause");
    w->stepSeconds(1);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(alphaOf(*w, layer(j)) > 0, j == shape) << shape << ", layer " << j;
    ASSERT_TRUE(stepUntil(
        *w, [&] { return !shown(*w, "SauceBowl"); }, 6))
        << shape;
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(parentOf(*w, layer(j)), j == shape ? "Dish" : "Sauces") << shape << j;
    EXPECT_TRUE(sausebowl::taskCompelete);
    EXPECT_FALSE(w->component<Animator>("SauceBowl")->enabled());
    // It stays where it was poured: the dish takes it along from here.
    EXPECT_EQ(positionOf(*w, layer(shape)), (Vec3{-3, -1.4f, 0}));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, sausebowlShape, ::testing::Values(0, 1, 2),
                         pw::test::shapeCaseName);

class SauceFade : public ::testing::TestWithParam<float> {};

TEST_P(SauceFade, TakesAboutFiveSecondsFromInvisibleAtEveryRate) {
    const float hz = GetParam();
    auto w = loadTopping(1, 2);
    ASSERT_TRUE(w);
    tapButton(*w, "Sause", hz);
    stepSecondsAt(*w, hz, 4.8f);
    EXPECT_TRUE(shown(*w, "SauceBowl"));
    EXPECT_EQ(Topping::counter, 0);
    EXPECT_NEAR(alphaOf(*w, layer(2)), 0.2f * 4.8f, 0.02f);
    stepSecondsAt(*w, hz, 0.4f);
    EXPECT_FALSE(shown(*w, "SauceBowl"));
    EXPECT_EQ(Topping::counter, 1);
    stepSecondsAt(*w, hz, 2);
    EXPECT_EQ(Topping::counter, 1) << "reported once";
}

INSTANTIATE_TEST_SUITE_P(Rates, SauceFade, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const ::testing::TestParamInfo<float>& i) {
                             return std::to_string(static_cast<int>(i.param)) + "Hz";
                         });

TEST(sausebowl, AFullLayerIsDoneOnTheFirstFrameAndTheNextFrameFinishesACrossing) {
    {
        auto w = loadTopping(0, 0);
        ASSERT_TRUE(w);
        spriteOf(*w, layer(0)).setColor({1, 1, 1, 1});
        tapButton(*w, "Sause");
        w->step();  // the bowl's first frame
        EXPECT_FALSE(shown(*w, "SauceBowl"));
        EXPECT_EQ(Topping::counter, 1);
    }
    auto w = loadTopping(0, 1);
    ASSERT_TRUE(w);
    spriteOf(*w, layer(1)).setColor({1, 1, 1, 0.999f});
    tapButton(*w, "Sause");
    w->step();  // crosses 1 and only writes it
    EXPECT_FLOAT_EQ(alphaOf(*w, layer(1)), 1);
    EXPECT_TRUE(shown(*w, "SauceBowl"));
    EXPECT_EQ(Topping::counter, 0);
    w->step();
    EXPECT_FALSE(shown(*w, "SauceBowl"));
    EXPECT_EQ(Topping::counter, 1);
}

TEST(sausebowl, AfterThePourNothingMoreHappensUntilDropSause) {
    auto w = loadTopping(2, 0);
    ASSERT_TRUE(w);
    ASSERT_TRUE(pourSauce(*w));
    EXPECT_EQ(Topping::counter, 1);
    // The bowl shown again, as a scene might: it stays idle.
    w->object("SauceBowl")->setActive(true);
    spriteOf(*w, layer(0)).setColor({1, 1, 1, 0.5f});
    w->stepSeconds(1);
    EXPECT_FLOAT_EQ(alphaOf(*w, layer(0)), 0.5f);
    // The pour's event starts the fade again.
    w->object("SauceBowl")->sendMessage("Drop_Sause");
    w->stepSeconds(1);
    EXPECT_NEAR(alphaOf(*w, layer(0)), 0.7f, 0.01f);
}
