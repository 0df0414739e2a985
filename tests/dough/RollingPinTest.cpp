// The rolling pin of the dough-shaping stage, played with the finger: what blinks while the
// pin is held and after it is let go, that only a landing on the dough rolls it, once, and
// that the shape buttons open only when the rolled sheet has reached its full size.
#include <gtest/gtest.h>

#include <string>

#include "dough/DoughWorld.h"
#include "dough/Doughfunctions.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace dough_test;

namespace {

const Color kPlain{1, 1, 1, 1};

// A blink shows as a colour away from plain white some frames after it started.
bool blinking(TestWorld& w, const std::string& name) { return spriteOf(w, name).color() != kPlain; }

Animator& rolling(TestWorld& w) { return *w.component<Animator>("Roll"); }

float sheetWidth(TestWorld& w) { return w.object("ShapeDough")->transform().localScale().x; }

bool buttonsOpen(TestWorld& w) {
    for (const char* b : {"Shape0Button", "Shape1Button", "Shape2Button"})
        if (!w.component<Button>(b)->interactable()) return false;
    return true;
}

// Beside the dough: the pin's box there does not reach the dough's (nor the small sheet's).
const Vec3 kBesideDough{4, -3, 0};

}  // namespace

TEST(RollingPin, HoldingThePinPointsAtTheDoughAndLettingGoAwayPointsBackAtThePin) {
    auto w = loadDough("shape.json");
    ASSERT_TRUE(w);
    w->step(20);
    EXPECT_TRUE(blinking(*w, "BreadRoller")) << "the pin is the hint";
    EXPECT_FALSE(blinking(*w, "Dough")) << "the dough waits";

    const Vec3 rest = w->object("BreadRoller")->transform().position();
    w->pressOn("BreadRoller");
    w->step(20);
    EXPECT_FALSE(blinking(*w, "BreadRoller"));
    EXPECT_TRUE(blinking(*w, "Dough")) << "the dough shows where the pin goes";

    w->dragTo(kBesideDough, 8);
    w->release();
    EXPECT_EQ(w->object("BreadRoller")->transform().position(), rest) << "back to its place";
    EXPECT_EQ(spriteOf(*w, "Dough").color(), kPlain) << "the dough stops at once";
    w->step(20);
    EXPECT_TRUE(blinking(*w, "BreadRoller")) << "the pin blinks again";
    EXPECT_FALSE(blinking(*w, "Dough"));
    EXPECT_TRUE(w->component<Drag>("BreadRoller")) << "and can be picked up again";
    EXPECT_FALSE(Doughfunctions::isMaking) << "nothing rolled";
    EXPECT_FALSE(rolling(*w).enabled());
    EXPECT_FLOAT_EQ(sheetWidth(*w), 0.1f);
}

TEST(RollingPin, OnTheDoughThePinStaysTheRollingStartsAndNothingBlinksAnyMore) {
    auto w = loadDough("shape.json");
    ASSERT_TRUE(w);
    // The small sheet lies on the dough from the start: a contact of another tag rolls nothing.
    w->step(5);
    EXPECT_FALSE(rolling(*w).enabled());

    w->pressOn("BreadRoller");
    w->dragTo(w->centerOf("Dough"), 8);
    ASSERT_TRUE(rolling(*w).enabled()) << "the landing starts the rolling";
    EXPECT_TRUE(Doughfunctions::isMaking);
    const Vec3 landed = w->object("BreadRoller")->transform().position();
    for (const char* gone : {"BreadRoller", "Dough"}) {
        EXPECT_FALSE(w->component<BoxCollider2D>(gone)) << gone;
        EXPECT_FALSE(w->component<fadeinout>(gone)) << gone;
    }
    EXPECT_FALSE(w->component<Drag>("BreadRoller"));

    // The finger goes on and lets go elsewhere: the pin stays on the dough, no blink returns.
    w->dragTo(kBesideDough, 6);
    w->release();
    w->step(30);
    EXPECT_EQ(w->object("BreadRoller")->transform().position(), landed);
    EXPECT_EQ(spriteOf(*w, "BreadRoller").color(), kPlain);
    EXPECT_EQ(spriteOf(*w, "Dough").color(), kPlain);

    // And it cannot be picked up again.
    w->pressOn("BreadRoller");
    w->dragTo(kBesideDough, 6);
    w->release();
    EXPECT_EQ(w->object("BreadRoller")->transform().position(), landed);
}

namespace {
class RollingPinAt : public ::testing::TestWithParam<float> {};

}  // namespace

TEST_P(RollingPinAt, TheSheetGrowsOnceToFullSizeAndOnlyThenTheShapeButtonsOpen) {
    const float hz = GetParam();
    auto w = loadDough("shape.json");
    ASSERT_TRUE(w);
    EXPECT_FALSE(buttonsOpen(*w));
    Finger finger(*w, hz);
    finger.press(w->toScreen(w->centerOf("BreadRoller")));
    finger.slideTo(w->toScreen(w->centerOf("Dough")), 8);
    finger.release();
    ASSERT_TRUE(rolling(*w).enabled()) << hz << " Hz";

    // Frame by frame: closed while the sheet is smaller than full size.
    bool opened = stepUntil(
        *w,
        [&] {
            if (!buttonsOpen(*w)) return false;
            EXPECT_GE(sheetWidth(*w), 1.0f) << hz << " Hz: open before full size";
            return true;
        },
        10, hz);
    ASSERT_TRUE(opened) << hz << " Hz: the rolling never ended";
    EXPECT_FALSE(w->object("Dough")->activeSelf()) << "the flat dough went on the way";
    EXPECT_FALSE(Doughfunctions::isMaking);

    // The rolling ran once: the sheet stops at its last step and the rolling stays off.
    stepAt(*w, hz, static_cast<int>(3 * hz));
    EXPECT_FALSE(rolling(*w).enabled()) << hz << " Hz";
    EXPECT_GE(sheetWidth(*w), 1.0f);
    EXPECT_LT(sheetWidth(*w), 1.1f) << hz << " Hz: it grew past its last step";
    EXPECT_NEAR(w->object("ShapeDough")->transform().localScale().y, sheetWidth(*w), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(EveryRate, RollingPinAt, ::testing::Values(30.0f, 60.0f, 144.0f),
                         pw::test::RateName());
