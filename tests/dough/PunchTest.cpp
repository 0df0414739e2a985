// The three shape cutters, played with the finger once the sheet is rolled out: what a shape
// button opens and stores, what repeated and out-of-range presses leave, that nothing cuts
// before a choice, that a cutter dropped beside the sheet comes back, and the cut itself at
// the screen rates the game runs at: the glide, the cut, the move aside, the shrink, the
// sparkles, and the next button last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "dough/DoughWorld.h"
#include "dough/Punch.h"
#include "flow/ForNextScene.h"
#include "shop/Drag.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace dough_test;

namespace {

std::string cutter(int i) { return "Cutter" + std::to_string(i); }
std::string button(int i) { return "Shape" + std::to_string(i) + "Button"; }
std::string mask(int i) { return "Mask" + std::to_string(i); }
std::string cut(int i) { return "Cut" + std::to_string(i); }

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

bool buttonsOpen(TestWorld& w) {
    for (int i = 0; i < 3; ++i)
        if (!w.component<Button>(button(i))->interactable()) return false;
    return true;
}

// The pin rolled onto the dough and the sheet grown: the shapes can be chosen.
std::unique_ptr<TestWorld> rolledOut(float hz = 60) {
    auto w = loadDough("shape.json");
    if (!w) return nullptr;
    Finger finger(*w, hz);
    finger.press(w->toScreen(w->centerOf("BreadRoller")));
    finger.slideTo(w->toScreen(w->centerOf("Dough")), 8);
    finger.release();
    if (!stepUntil(
            *w, [&] { return buttonsOpen(*w); }, 10, hz))
        return nullptr;
    return w;
}

Vec3 positionOf(TestWorld& w, const std::string& name) {
    return w.object(name)->transform().position();
}

bool shown(TestWorld& w, const std::string& name) { return w.object(name)->activeSelf(); }

// Clear of the full-size sheet (a 4 x 4 box at (0, -0.84)) and of the cutters' rest places.
const Vec3 kBesideSheet{-3.9f, 3.2f, 0};
const Vec3 kSheetMiddle{0, -0.84f, 0};

// Whatever the level start or an earlier choice left: the test shows what a press changes.
constexpr int kEarlier = 99;

// Each of the three shapes.
class PunchShape : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(PunchShape, EachShapeButtonOpensItsCutterAndStoresItsIndex) {
    const int shape = GetParam();
    auto w = rolledOut();
    ASSERT_TRUE(w);
    ForNextScene::doughshape1 = kEarlier;
    tapButton(*w, button(shape));
    EXPECT_EQ(ForNextScene::doughshape1, shape);
    EXPECT_EQ(w->component<Punch>(cutter(shape))->temp, shape);
    for (int j = 0; j < 3; ++j) {
        const bool chosen = j == shape;
        EXPECT_EQ(shown(*w, cutter(j)), chosen) << "shape " << shape << ", cutter " << j;
        EXPECT_EQ(countOn<Drag>(*w, cutter(j)), chosen ? 1 : 0) << shape << ", " << j;
        EXPECT_EQ(w->component<Button>(button(j))->interactable(), chosen)
            << "shape " << shape << ", button " << j;
        EXPECT_FALSE(shown(*w, mask(j)));
        EXPECT_FALSE(shown(*w, cut(j)));
        if (!chosen) {
            EXPECT_EQ(w->component<Punch>(cutter(j))->temp, -1);
        }
    }
    EXPECT_FALSE(shown(*w, "Next"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PunchShape, ::testing::Values(0, 1, 2),
                         pw::test::shapeCaseName);

TEST(Punch, PressingTheChosenButtonAgainKeepsTheChoiceAndOneDrag) {
    auto w = rolledOut();
    ASSERT_TRUE(w);
    for (int i = 0; i < 3; ++i) tapButton(*w, button(1));
    w->step(2);
    EXPECT_EQ(ForNextScene::doughshape1, 1);
    EXPECT_EQ(countOn<Drag>(*w, cutter(1)), 1);

    // The landing takes the one drag: the cutter no longer follows the finger.
    w->pressOn(cutter(1));
    w->dragTo(kSheetMiddle, 8);
    ASSERT_EQ(countOn<Drag>(*w, cutter(1)), 0);
    const Vec3 landed = positionOf(*w, cutter(1));
    w->dragTo(kBesideSheet, 4);
    EXPECT_NE(positionOf(*w, cutter(1)), kBesideSheet);
    const float towardsSpot = length(Vec3{0.12f, -0.84f, 0} - landed);
    EXPECT_LT(length(Vec3{0.12f, -0.84f, 0} - positionOf(*w, cutter(1))), towardsSpot)
        << "it glides to the cutting spot";

    // A press of its button while it glides gives it no drag back.
    w->release();
    tapButton(*w, button(1));
    w->step(2);
    EXPECT_EQ(countOn<Drag>(*w, cutter(1)), 0);
    EXPECT_EQ(ForNextScene::doughshape1, 1);
}

TEST(Punch, AnIndexOutsideTheShapesChangesNothing) {
    for (int bad : {-1, 3, 100}) {
        auto w = rolledOut();
        ASSERT_TRUE(w);
        ForNextScene::doughshape1 = kEarlier;
        // As a button bound with that number would call it.
        w->object(cutter(0))->sendMessage("OnclickPunchButtons", bad);
        w->step();
        EXPECT_EQ(ForNextScene::doughshape1, kEarlier) << bad;
        EXPECT_EQ(w->component<Punch>(cutter(0))->temp, -1) << bad;
        for (int j = 0; j < 3; ++j) {
            EXPECT_FALSE(shown(*w, cutter(j))) << bad;
            EXPECT_TRUE(w->component<Button>(button(j))->interactable()) << bad;
        }
        EXPECT_FALSE(w->logged("empty")) << bad << ": nothing was read past a list";

        // The child can still choose.
        tapButton(*w, button(2));
        EXPECT_EQ(ForNextScene::doughshape1, 2) << bad;
        EXPECT_TRUE(shown(*w, cutter(2))) << bad;
    }
}

TEST(Punch, BeforeAChoiceNeitherAContactNorTheCutEventCutsAnything) {
    auto w = rolledOut();
    ASSERT_TRUE(w);
    // A cutter on the sheet that no button chose: no glide, it keeps its box.
    GameObject& stray = *w->object(cutter(0));
    stray.setActive(true);
    stray.transform().setPosition({1, -1, 0});
    w->step(3);
    EXPECT_EQ(positionOf(*w, cutter(0)), (Vec3{1, -1, 0}));
    EXPECT_TRUE(w->component<BoxCollider2D>(cutter(0)));
    EXPECT_FALSE(w->component<Animator>(cutter(0))->enabled());

    // A stray end-of-cut event: shape 0 is not cut by accident.
    stray.sendMessage("addingMask");
    stray.sendMessage("punchback");
    w->stepSeconds(2);
    for (int j = 0; j < 3; ++j) {
        EXPECT_FALSE(shown(*w, mask(j))) << j;
        EXPECT_FALSE(shown(*w, cut(j))) << j;
    }
    EXPECT_TRUE(w->component<BoxCollider2D>("ShapeDough"));
    EXPECT_EQ(positionOf(*w, cutter(0)), (Vec3{1, -1, 0}));
    EXPECT_FALSE(shown(*w, "Next"));
    EXPECT_EQ(ForNextScene::doughshape1, 0) << "the level start's value, untouched";
}

TEST(Punch, ACutterDroppedBesideTheSheetComesBackAndCanBeDraggedAgain) {
    auto w = rolledOut();
    ASSERT_TRUE(w);
    tapButton(*w, button(0));
    w->step();
    const Vec3 rest = positionOf(*w, cutter(0));
    for (int attempt = 0; attempt < 2; ++attempt) {
        w->pressOn(cutter(0));
        w->dragTo(kBesideSheet, 8);
        EXPECT_NEAR(positionOf(*w, cutter(0)).x, kBesideSheet.x, 0.05f) << "it follows";
        w->release();
        EXPECT_EQ(positionOf(*w, cutter(0)), rest) << attempt;
        EXPECT_EQ(countOn<Drag>(*w, cutter(0)), 1);
        EXPECT_TRUE(w->component<BoxCollider2D>(cutter(0)));
    }
    w->stepSeconds(3);
    EXPECT_EQ(positionOf(*w, cutter(0)), rest) << "no glide without the sheet";
    EXPECT_FALSE(shown(*w, cut(0)));

    w->pressOn(cutter(0));
    w->dragTo(kSheetMiddle, 8);
    w->release();
    EXPECT_EQ(countOn<Drag>(*w, cutter(0)), 0) << "the sheet took it on the third go";
}

namespace {

// Seconds from the landing at which each step of the cut was first seen.
struct CutTimes {
    float glided = -1;  // at the cutting spot, the cutting animation playing
    float cut = -1;     // the cut shape shown
    float aside = -1;   // at the spot aside
    float next = -1;    // the next button shown
    float shrunk = -1;  // at its small size
};

bool near(Vec3 a, Vec3 b) { return length(a - b) < 1e-4f; }

// A slow finger: 0.15 units a frame from `from` towards `to`.
Vec3 stepTowards(Vec3 from, Vec3 to) { return from + (to - from) * (0.15f / length(to - from)); }

// Each screen rate the game runs at, with each shape.
class PunchCut : public ::testing::TestWithParam<std::tuple<int, int>> {};

}  // namespace

TEST_P(PunchCut, DroppedOnTheSheetTheCutterGlidesCutsMovesAsideShrinksAndThenNextShows) {
    const Vec3 spot{0.12f, -0.84f, 0};
    const Vec3 aside{3.44f, -0.84f, 0};
    const Vec3 small{0.5f, 0.5f, 0};
    const float hz = static_cast<float>(std::get<0>(GetParam()));
    const int shape = std::get<1>(GetParam());
    const float frame = 1 / hz;
    auto w = rolledOut(hz);
    ASSERT_TRUE(w);
    tapButton(*w, button(shape));
    stepAt(*w, hz);
    Transform& t = w->object(cutter(shape))->transform();
    Animator& cutting = *w->component<Animator>(cutter(shape));

    Finger finger(*w, hz);
    finger.press(w->toScreen(w->centerOf(cutter(shape))));
    for (int i = 0; i < 40 && countOn<Drag>(*w, cutter(shape)) > 0; ++i)
        finger.moveTo(w->toScreen(stepTowards(positionOf(*w, cutter(shape)), kSheetMiddle)));
    ASSERT_EQ(countOn<Drag>(*w, cutter(shape)), 0) << "the sheet never took it";
    EXPECT_FALSE(w->component<BoxCollider2D>(cutter(shape)));

    // From the frame of the landing on, which has moved the cutter by one frame's glide.
    CutTimes at;
    float now = frame;
    Vec3 before = t.position();
    float firstStep = -1;
    Vec3 beforeAside;
    float asideStep = -1;
    finger.release();
    while (now < 6) {
        now += frame;
        const Vec3 p = t.position();
        if (at.glided < 0) {
            // Straight on at one speed: the same step every frame until it arrives.
            if (firstStep < 0) firstStep = length(p - before);
            if (!near(p, spot)) {
                EXPECT_NEAR(length(p - before), firstStep, 1e-4f) << now;
            }
            before = p;
            if (near(p, spot)) at.glided = now;
            EXPECT_EQ(cutting.enabled(), at.glided >= 0) << "the cut starts when it arrives";
        } else if (at.cut < 0 && shown(*w, cut(shape))) {
            at.cut = now;
            beforeAside = t.localPosition();
            EXPECT_TRUE(shown(*w, mask(shape)));
            for (int other = 0; other < 3; ++other) {
                if (other == shape) continue;
                EXPECT_FALSE(shown(*w, cut(other)) || shown(*w, mask(other))) << other;
            }
            EXPECT_FALSE(w->component<BoxCollider2D>("ShapeDough"));
            EXPECT_FALSE(cutting.enabled());
        } else if (at.cut >= 0 && at.aside < 0) {
            const Vec3 q = t.localPosition();
            if (asideStep < 0) asideStep = length(q - beforeAside);
            if (!near(q, aside)) {
                EXPECT_NEAR(length(q - beforeAside), asideStep, 1e-4f) << now;
            }
            beforeAside = q;
            if (near(q, aside)) at.aside = now;
        }
        if (at.next < 0 && shown(*w, "Next")) {
            at.next = now;
            EXPECT_TRUE(w->component<ParticleSystem>("Superb")->isPlaying()) << "sparkles";
        }
        if (at.shrunk < 0 && near(t.localScale(), small)) at.shrunk = now;
        if (at.next < 0) {
            EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying()) << now;
        }
        stepAt(*w, hz);
    }
    ASSERT_GE(at.shrunk, 0) << "the cut never finished";
    EXPECT_NEAR(at.glided, 1, 1.5f * frame);
    // The fixture's cutting animation is 0.6 s long and ends with the cut event.
    EXPECT_NEAR(at.cut - at.glided, 0.6f, 1.5f * frame);
    EXPECT_NEAR(at.aside - at.cut, 1, 1.5f * frame);
    EXPECT_EQ(at.next, at.aside) << "next shows as the cutter arrives aside, not before";
    EXPECT_NEAR(at.shrunk - at.aside, 0.5f, 1.5f * frame);
    EXPECT_EQ(ForNextScene::doughshape1, shape);
    EXPECT_TRUE(near(t.localPosition(), aside)) << "it stays aside";
}

INSTANTIATE_TEST_SUITE_P(EveryRateAndShape, PunchCut,
                         ::testing::Combine(::testing::Values(30, 60, 144),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "HzShape" +
                                    std::to_string(std::get<1>(info.param));
                         });
