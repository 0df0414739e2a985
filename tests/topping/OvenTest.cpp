// The oven and the bake, played with the finger: taps before the toppings are done, the first
// tap on the blinking door, the dish dragged in, taps while it bakes, and the end of the bake
// once only, with the baked dish of the shape cut and, for dish kind 0, the baked chicken; and
// the whole stage from the first topping to the next button at 30, 60 and 144 Hz for every dish
// kind and shape.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/fadeinout.h"
#include "shop/Drag.h"
#include "topping/ToppingWorld.h"
#include "topping/button.h"

using namespace pw;
using namespace topping_test;

namespace {

// Measures in the plane only; a difference in z does not count.
float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The bake is read from the Animator on BakeButton: enabled means it is running.
bool baking(TestWorld& w) { return w.component<Animator>("BakeButton")->enabled(); }

}  // namespace

TEST(Oven, TapsBeforeTheToppingsAreDoneDoNothing) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    // The chicken alone does not finish the toppings, so the oven must still ignore taps.
    ASSERT_TRUE(placeAll(*w, "Chicken", 6));
    tapOven(*w);
    tapOven(*w);
    EXPECT_TRUE(shown(*w, "DoorClose"));
    EXPECT_FALSE(shown(*w, "DoorOpen"));
    // The dish gets its Drag and its collider from the tap that opens the door, so none of either
    // shows that no tap got through.
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 0);
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Dish"), 0);
}

TEST(Oven, TheFirstTapOpensTheDoorAndFurtherTapsDoNothingWhileTheDishCanBeDragged) {
    auto w = invited(0, 0);
    ASSERT_TRUE(w);
    tapOven(*w);
    EXPECT_FALSE(shown(*w, "DoorClose"));
    EXPECT_TRUE(shown(*w, "DoorOpen"));
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 1);
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Dish"), 1);
    // Counting the components, rather than asking whether one exists, catches a repeated tap that
    // would add a second Drag or collider to the dish.
    for (int i = 0; i < 3; ++i) tapOven(*w);
    EXPECT_FALSE(shown(*w, "DoorClose"));
    EXPECT_TRUE(shown(*w, "DoorOpen"));
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 1);
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Dish"), 1);
}

TEST(Oven, ADishDroppedBesideTheOvenComesBackAndCanBeDraggedAgain) {
    auto w = invited(1, 0);
    ASSERT_TRUE(w);
    tapOven(*w);
    Finger f(*w, 60);
    f.press(w->toScreen(kDishRest));
    // This point is short of the oven, so the release must send the dish home with its Drag kept.
    // The second drag, into the oven, is what removes it.
    f.slideTo(w->toScreen({-1, 2.5f, 0}), 10);
    f.release();
    EXPECT_EQ(positionOf(*w, "Dish"), kDishRest);
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 1);
    dishIntoOven(*w);
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 0) << "the oven took it";
}

TEST(Oven, TheDishSlidesInTheDoorShutsAndTheBakeStarts) {
    auto w = invited(0, 0);
    ASSERT_TRUE(w);
    tapOven(*w);
    dishIntoOven(*w);
    // The Drag goes as soon as the oven takes the dish, before the bake starts, so the finger
    // cannot catch the dish while it slides.
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 0);
    EXPECT_FALSE(baking(*w));
    w->stepSeconds(0.5f);
    // Half a second in, the dish must still be away from its place in the oven and the door not
    // yet shut. This proves a slide rather than a jump, and that the door waits for it.
    EXPECT_GT(distance(positionOf(*w, "Dish"), {2.95f, 1.96f, 0}), 0.01f) << "still sliding";
    EXPECT_FALSE(shown(*w, "DoorClose"));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return baking(*w); }, 1));
    EXPECT_LT(distance(positionOf(*w, "Dish"), {2.95f, 1.96f, 0}), 1e-4f);
    const Vec3 s = scaleOf(*w, "Dish");
    EXPECT_FLOAT_EQ(s.x, 0.3f);
    EXPECT_FLOAT_EQ(s.y, 0.3f);
    EXPECT_FLOAT_EQ(s.z, 0.5f);
    EXPECT_TRUE(shown(*w, "DoorClose"));
    EXPECT_FALSE(shown(*w, "DoorOpen"));
    EXPECT_TRUE(shown(*w, "Light"));
    // The blink has stopped: the door is plain and stays so.
    w->step(10);
    EXPECT_EQ(spriteOf(*w, "DoorClose").color(), (Color{1, 1, 1, 1}));
}

TEST(Oven, TapsWhileTheDishGoesInAndBakesLeaveItInside) {
    auto w = invited(2, 1);
    ASSERT_TRUE(w);
    tapOven(*w);
    dishIntoOven(*w);
    // While it slides in: the open door stays open and the dish keeps going.
    tapOven(*w);
    EXPECT_TRUE(shown(*w, "DoorOpen"));
    EXPECT_FALSE(shown(*w, "DoorClose"));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return baking(*w); }, 1.5f));
    // While it bakes: the door stays shut, and the dish cannot be pulled out.
    for (int i = 0; i < 3; ++i) tapOven(*w);
    EXPECT_TRUE(shown(*w, "DoorClose"));
    EXPECT_FALSE(shown(*w, "DoorOpen"));
    EXPECT_EQ(countOn<Drag>(*w, "Dish"), 0);
    EXPECT_LT(distance(positionOf(*w, "Dish"), {2.95f, 1.96f, 0}), 1e-4f);
    EXPECT_TRUE(baking(*w));
}

struct BakeCase {
    // Kind 0 is the one whose chicken pieces are swapped for baked ones.
    int kind;
    // Index from 0 to 2 into the numbered objects such as Raw0 and Baked0.
    int shape;
};

class BakeEnd : public ::testing::TestWithParam<BakeCase> {};

// Follows one bake from the tap to the next button. The open door marks the end of the bake and
// the Next button the end of the slide out, so the checks between the two waits see the dish
// already baked but not yet back in its place.
TEST_P(BakeEnd, TheBakedDishOfTheShapeComesOutOnceAndTheNextButtonShows) {
    const BakeCase k = GetParam();
    auto w = invited(k.kind, k.shape);
    ASSERT_TRUE(w);
    tapOven(*w);
    dishIntoOven(*w);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return baking(*w); }, 1.5f));
    // The test's bake loops every 0.5 s and calls funct at the end of each pass.
    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "DoorOpen"); }, 1));
    EXPECT_FALSE(shown(*w, "DoorClose"));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(shown(*w, "Baked" + std::to_string(j)), j == k.shape) << j;
    // The button must wait for the dish to come out; showing it together with the open door would
    // be too early.
    EXPECT_FALSE(shown(*w, "Next"));

    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "Next"); }, 1.2f));
    EXPECT_LT(distance(positionOf(*w, "Dish"), {-0.073f, -1.398f, 0}), 1e-4f);
    EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").x, 0.8f);
    EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").y, 0.8f);
    // Only the raw dish of the cut shape is replaced. For shape 1, Raw1 is hidden and Raw0 and
    // Raw2 stay shown, the reverse of the Baked objects.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shown(*w, "Raw" + std::to_string(j)), j != k.shape) << j;
    EXPECT_TRUE(shown(*w, "Icon"));
    EXPECT_FALSE(shown(*w, "Light"));
    EXPECT_TRUE(shown(*w, "Sparkles"));
    EXPECT_TRUE(w->component<ParticleSystem>("Superb")->isPlaying());
    // The six pieces change together: kind 0 shows all the baked ones and hides the raw ones, and
    // other kinds do the opposite.
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(shown(*w, "BakedChick" + std::to_string(j)), k.kind == 0) << j;
        EXPECT_EQ(shown(*w, "Chick" + std::to_string(j)), k.kind != 0) << j;
    }
    // With both colliders gone, neither the dish nor the oven answers the finger once the stage is
    // over.
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Dish"), 0);
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Oven"), 0);
    EXPECT_FALSE(baking(*w));

    // The passes that ran before the bake stopped took nothing out a second time.
    w->component<ParticleSystem>("Superb")->stop();
    // The burst was stopped by hand, so finding it playing again would betray a second take-out.
    // Two seconds leave room for four passes of the 0.5 s bake.
    w->stepSeconds(2);
    EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying());
    EXPECT_LT(distance(positionOf(*w, "Dish"), {-0.073f, -1.398f, 0}), 1e-4f);
    // Calls the end-of-pass handler directly, as a late pass would, to show that it does nothing
    // more even when it is reached after the end.
    w->object("BakeButton")->sendMessage("funct");
    w->stepSeconds(1.5f);
    EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying());
    EXPECT_TRUE(shown(*w, "DoorOpen"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(w->logs().empty()) << w->logs().front();
}

// Six of the nine pairs, chosen so that each kind and each shape comes up at least once, with all
// three shapes for kind 0.
INSTANTIATE_TEST_SUITE_P(KindsAndShapes, BakeEnd,
                         ::testing::Values(BakeCase{0, 0}, BakeCase{0, 1}, BakeCase{0, 2},
                                           BakeCase{1, 0}, BakeCase{1, 2}, BakeCase{2, 1}),
                         [](const ::testing::TestParamInfo<BakeCase>& i) {
                             return "Kind" + std::to_string(i.param.kind) + "Shape" +
                                    std::to_string(i.param.shape);
                         });

// ---- the whole stage ------------------------------------------------------------------------

struct StageCase {
    int kind;
    int shape;
    // Frame rate at which the toppings, the gestures and the final wait are stepped.
    float hz;
};

class WholeStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(WholeStage, FromTheFirstToppingToTheNextButton) {
    const StageCase k = GetParam();
    auto w = loadTopping(k.kind, k.shape);
    ASSERT_TRUE(w);
    ASSERT_TRUE(allToppings(*w, k.kind, k.hz));
    // The fadeinout on the closed door is its blink, the sign that the toppings are finished and
    // the oven will take a tap.
    ASSERT_TRUE(w->component<fadeinout>("DoorClose"));
    // The sauce layer must hang under the dish to travel into the oven and out again with it.
    EXPECT_EQ(parentOf(*w, "Sauce" + std::to_string(k.shape)), "Dish");
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), 1);
    tapOven(*w, k.hz);
    dishIntoOven(*w, k.hz);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "Next"); }, 5, k.hz));
    EXPECT_TRUE(shown(*w, "Baked" + std::to_string(k.shape)));
    EXPECT_FALSE(shown(*w, "Raw" + std::to_string(k.shape)));
    // The counter must match the kind's number of toppings exactly, so one counted twice or missed
    // fails here.
    EXPECT_EQ(Topping::counter, Topping::toppingsOf(k.kind));
    EXPECT_EQ(w->countLogs("hook abandoned"), 0);
}

// The nine cases cover each kind with each shape once. The rates are spread so that each kind and
// each shape also runs at 30, 60 and 144 Hz, without needing all 27 combinations.
INSTANTIATE_TEST_SUITE_P(Rates, WholeStage,
                         ::testing::Values(StageCase{0, 0, 60}, StageCase{0, 1, 30},
                                           StageCase{0, 2, 144}, StageCase{1, 0, 144},
                                           StageCase{1, 1, 60}, StageCase{1, 2, 30},
                                           StageCase{2, 0, 30}, StageCase{2, 1, 144},
                                           StageCase{2, 2, 60}),
                         [](const ::testing::TestParamInfo<StageCase>& i) {
                             // The cast drops the decimals, since a test name may not hold a dot:
                             // the third case becomes Kind0Shape2At144Hz.
                             return "Kind" + std::to_string(i.param.kind) + "Shape" +
                                    std::to_string(i.param.shape) + "At" +
                                    std::to_string(static_cast<int>(i.param.hz)) + "Hz";
                         });

TEST(WholeStage, AShapeOutsideTheListsShowsNoShapeButStillEnds) {
    // These are the nearest values on either side of the valid shapes 0 to 2.
    for (int bad : {-1, 3}) {
        auto w = loadTopping(1, bad);
        ASSERT_TRUE(w);
        for (int j = 0; j < 3; ++j) EXPECT_FALSE(shown(*w, "Base" + std::to_string(j))) << bad;
        ASSERT_TRUE(allToppings(*w, 1)) << bad << ": the pour ends without a sauce layer";
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(alphaOf(*w, "Sauce" + std::to_string(j)), 0);
        tapOven(*w);
        dishIntoOven(*w);
        ASSERT_TRUE(stepUntil(
            *w, [&] { return shown(*w, "Next"); }, 5))
            << bad;
        // No index matches the shape, so no raw dish is hidden and no baked one shown, yet the
        // next button has still come.
        for (int j = 0; j < 3; ++j) {
            EXPECT_FALSE(shown(*w, "Baked" + std::to_string(j))) << bad;
            EXPECT_TRUE(shown(*w, "Raw" + std::to_string(j))) << bad;
        }
        EXPECT_EQ(w->countLogs("hook abandoned"), 0) << bad;
    }
}
