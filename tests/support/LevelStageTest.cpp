// The measures the stage tests check targets with: the gap between two boxes, negative when
// they overlap, and a world box in pixels of the 1920 x 1080 reference screen, counted from
// its lower left corner whatever the size of the screen.
#include <gtest/gtest.h>

#include "support/LevelStage.h"

namespace {

using pw::Rect;

struct GapCase {
    const char* name;
    Rect a, b;
    float gap;
};

class Gap : public ::testing::TestWithParam<GapCase> {};

TEST_P(Gap, IsTheWidestSpaceBetweenTheBoxesEitherWayRound) {
    const GapCase& c = GetParam();
    EXPECT_FLOAT_EQ(pw::test::gapBetween(c.a, c.b), c.gap);
    EXPECT_FLOAT_EQ(pw::test::gapBetween(c.b, c.a), c.gap);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Gap,
    ::testing::Values(GapCase{"SideBySide", {0, 0, 1, 1}, {3, 0, 1, 1}, 2},
                      GapCase{"OneAboveTheOther", {0, 0, 1, 1}, {0, 1.5f, 1, 1}, 0.5f},
                      GapCase{"Diagonal", {0, 0, 1, 1}, {2, 4, 1, 1}, 3},
                      GapCase{"Touching", {0, 0, 1, 1}, {1, 0, 1, 1}, 0},
                      GapCase{"Overlapping", {0, 0, 2, 2}, {1.5f, 0, 2, 2}, -0.5f},
                      GapCase{"OneInsideTheOther", {0, 0, 4, 4}, {1, 1, 1, 1}, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceRect, AWorldBoxAtTheCameraIsInTheMiddleOfTheReferenceScreen) {
    pw::test::TestWorld world;
    ASSERT_TRUE(world.load("flow/plain.json"));
    world.step();
    const Rect r = pw::test::referenceRect(world, Rect{-0.5f, -0.5f, 1, 1});
    EXPECT_NEAR(r.x + r.w / 2, 960, 1e-2f);
    EXPECT_NEAR(r.y + r.h / 2, 540, 1e-2f);
    EXPECT_GT(r.w, 0);
    EXPECT_FLOAT_EQ(r.w, r.h);
    // A box above the camera is higher on the screen: counted from the bottom.
    EXPECT_GT(pw::test::referenceRect(world, Rect{-0.5f, 2, 1, 1}).y, r.y + r.h);
}

}  // namespace
