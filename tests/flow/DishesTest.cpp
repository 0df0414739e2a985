// The dishes the game offers: dish d's level is the scene of build index 3 + d, right after
// the menu, the selection and the loading screen; nothing else is a dish or a level.
#include <gtest/gtest.h>

#include <string>

#include "flow/Dishes.h"

namespace {

class EveryDish : public ::testing::TestWithParam<int> {};

TEST_P(EveryDish, ExistsWithItsLevelThreeScenesOn) {
    const int dish = GetParam();
    EXPECT_TRUE(dishes::exists(dish));
    EXPECT_EQ(dishes::levelScene(dish), 3 + dish);
    EXPECT_TRUE(dishes::isLevelScene(3 + dish));
}

INSTANTIATE_TEST_SUITE_P(Dishes, EveryDish, ::testing::Range(0, dishes::kCount));

TEST(Dishes, NoneBeforeTheFirstOrAfterTheLast) {
    EXPECT_FALSE(dishes::exists(-1));
    EXPECT_FALSE(dishes::exists(dishes::kCount));
}

// The menu, the selection and the loading screen are no levels, nor is a scene past them.
class NoLevel : public ::testing::TestWithParam<int> {};

TEST_P(NoLevel, IsTheSceneOfThatBuildIndex) { EXPECT_FALSE(dishes::isLevelScene(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Scenes, NoLevel, ::testing::Values(-1, 0, 1, 2, 3 + dishes::kCount),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("BeforeTheMenu")
                                                   : "BuildIndex" + std::to_string(info.param);
                         });

}  // namespace
