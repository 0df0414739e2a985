// The dishes the game offers. Their number is the generators' (DISH_COUNT in
// tools/prefab_files.py, which writes each dish's level scene), handed in by the build as
// PW_DISH_COUNT, so that a new dish is its content, its generator entries and that one number.
#pragma once

#ifndef PW_DISH_COUNT
#error "the build defines PW_DISH_COUNT from tools/prefab_files.py"
#endif

namespace dishes {

inline constexpr int kCount = PW_DISH_COUNT;
// The level of dish d is the scene of build index kFirstLevelScene + d.
inline constexpr int kFirstLevelScene = 3;

constexpr bool exists(int dish) { return dish >= 0 && dish < kCount; }
constexpr int levelScene(int dish) { return kFirstLevelScene + dish; }
constexpr bool isLevelScene(int buildIndex) { return exists(buildIndex - kFirstLevelScene); }

}  // namespace dishes
