// The oven and the bake, played with the finger: taps before the toppings are done, the first
// tap on the blinking door, the dish dragged in, taps while it bakes, and the end of the bake
// once only, with the baked dish of the shape cut and, for dish kind 0, the baked chicken; and
// the whole stage from the first topping to the next button at 30, 60 and 144 Hz for every dish
// kind and shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The pizza to admire: 0.3 above the middle of the view (the camera is at the origin), 1.35
// times its size.
const Vec3 kAdmired{0, 0.3f, 0};
constexpr float kAdmiredScale = 1.35f;

// Sorting orders of every sprite on the dish, in the order met.
std::vector<int> dishOrders(const GameObject& o) {
    std::vector<int> out;
    if (auto* s = o.getComponent<SpriteRenderer>()) out.push_back(s->sortingOrder());
    for (const GameObject* c : o.children()) {
        const std::vector<int> below = dishOrders(*c);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

int soundLines(TestWorld& w, const std::string& clip) {
    int n = 0;
    for (const auto& l : w.trace())
        if (l.find(" sound " + clip) != std::string::npos) ++n;
    return n;
}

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
    EXPECT_FALSE(shown(*w, "Next"));

    // Out of the oven first, to where the bake's end takes it.
    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "Icon"); }, 1.2f));
    EXPECT_LT(distance(positionOf(*w, "Dish"), {-0.073f, -1.398f, 0}), 1e-4f);
    EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").x, 0.8f);
    EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").y, 0.8f);
    EXPECT_TRUE(shown(*w, "Sparkles"));
    EXPECT_TRUE(w->component<ParticleSystem>("Superb")->isPlaying());
    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "Next"); }, 3.5f));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shown(*w, "Raw" + std::to_string(j)), j != k.shape) << j;
    EXPECT_TRUE(shown(*w, "Icon"));
    EXPECT_FALSE(shown(*w, "Light"));
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(shown(*w, "BakedChick" + std::to_string(j)), k.kind == 0) << j;
        EXPECT_EQ(shown(*w, "Chick" + std::to_string(j)), k.kind != 0) << j;
    }
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Dish"), 0);
    EXPECT_EQ(countOn<BoxCollider2D>(*w, "Oven"), 0);
    EXPECT_FALSE(baking(*w));

    // The passes that ran before the bake stopped took nothing out a second time.
    w->component<ParticleSystem>("Superb")->stop();
    w->stepSeconds(2);
    EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying());
    EXPECT_LT(distance(positionOf(*w, "Dish"), kAdmired), 1e-4f);
    w->object("BakeButton")->sendMessage("funct");
    w->stepSeconds(1.5f);
    EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying());
    EXPECT_LT(distance(positionOf(*w, "Dish"), kAdmired), 1e-4f);
    EXPECT_TRUE(shown(*w, "DoorOpen"));
    EXPECT_TRUE(w->logs().empty()) << w->logs().front();
}

// Out of the oven the pizza is shown to be admired, and only then, three seconds later, the
// next button: the pizza comes to the middle of the view at 1.35 times its size in front of
// the stage (every sprite on the dish 20 orders up, the veil behind it), the sparkles burst
// there and a celebration sounds; the moment is announced once, however often the bake ends.
TEST_P(BakeEnd, ThePizzaIsShownToBeAdmiredAndThenTheNextButton) {
    const BakeCase k = GetParam();
    for (float hz : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(hz)) + " Hz");
        auto w = invited(k.kind, k.shape);
        ASSERT_TRUE(w);
        auto* bake = w->component<button>("BakeButton");
        ASSERT_NE(bake, nullptr);
        int shownAt = -1, shownTimes = 0;
        bool nextBefore = false;
        int frame = 0;
        bake->PizzaShownEvent.subscribe([&] {
            ++shownTimes;
            shownAt = frame;
            nextBefore = shown(*w, "Next");
        });
        tapOven(*w, hz);
        dishIntoOven(*w, hz);
        const std::vector<int> before = dishOrders(*w->object("Dish"));
        const int cheersBefore = soundLines(*w, "cheer");
        int nextAt = -1;
        for (; frame < static_cast<int>(12 * hz) && nextAt < 0; ++frame) {
            stepAt(*w, hz);
            if (shown(*w, "Next")) nextAt = frame;
        }
        ASSERT_GE(shownAt, 0) << "the pizza was never shown";
        ASSERT_GE(nextAt, 0) << "the next button never came";
        EXPECT_FALSE(nextBefore);
        EXPECT_EQ(shownTimes, 1);
        EXPECT_NEAR((nextAt - shownAt) / hz, 3.0f, 1.5f / hz);
        EXPECT_EQ(soundLines(*w, "cheer") - cheersBefore, 1) << "one celebration";

        // By now it stands in the middle, big, over the veil, with the sparkles round it.
        EXPECT_LT(distance(positionOf(*w, "Dish"), kAdmired), 1e-4f);
        EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").x, kAdmiredScale);
        EXPECT_FLOAT_EQ(scaleOf(*w, "Dish").y, kAdmiredScale);
        EXPECT_TRUE(shown(*w, "Showcase"));
        EXPECT_TRUE(shown(*w, "Sparkles"));
        EXPECT_LT(distance(positionOf(*w, "Sparkles"), kAdmired), 1e-4f);
        const std::vector<int> after = dishOrders(*w->object("Dish"));
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i] + 20) << "sprite " << i;
        const int veil = w->component<SpriteRenderer>("Showcase")->sortingOrder();
        EXPECT_GT(*std::min_element(after.begin(), after.end()), veil);
        EXPECT_EQ(w->countLogs("abandoned"), 0);
    }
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
    ASSERT_TRUE(w->component<fadeinout>("DoorClose"));
    EXPECT_EQ(parentOf(*w, "Sauce" + std::to_string(k.shape)), "Dish");
    EXPECT_FLOAT_EQ(alphaOf(*w, "CheeseLayer"), 1);
    tapOven(*w, k.hz);
    dishIntoOven(*w, k.hz);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return shown(*w, "Next"); }, 9, k.hz));
    EXPECT_TRUE(shown(*w, "Baked" + std::to_string(k.shape)));
    EXPECT_FALSE(shown(*w, "Raw" + std::to_string(k.shape)));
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
    for (int bad : {-1, 3}) {
        auto w = loadTopping(1, bad);
        ASSERT_TRUE(w);
        for (int j = 0; j < 3; ++j) EXPECT_FALSE(shown(*w, "Base" + std::to_string(j))) << bad;
        ASSERT_TRUE(allToppings(*w, 1)) << bad << ": the pour ends without a sauce layer";
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(alphaOf(*w, "Sauce" + std::to_string(j)), 0);
        tapOven(*w);
        dishIntoOven(*w);
        ASSERT_TRUE(stepUntil(
            *w, [&] { return shown(*w, "Next"); }, 9))
            << bad;
        for (int j = 0; j < 3; ++j) {
            EXPECT_FALSE(shown(*w, "Baked" + std::to_string(j))) << bad;
            EXPECT_TRUE(shown(*w, "Raw" + std::to_string(j))) << bad;
        }
        EXPECT_EQ(w->countLogs("hook abandoned"), 0) << bad;
    }
}
