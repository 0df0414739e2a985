// A move's path holds its points in order inside the move; once full it refuses more and keeps
// what it had, so a path is never cut short silently in the middle or grown on the heap.
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/Path.h"

using pw::Vec2;
using pw::autoplay::Path;

namespace {

TEST(Path, KeepsItsPointsInOrder) {
    Path path{{1, 2}, {3, 4}};
    EXPECT_TRUE(path.push_back({5, 6}));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path.front().x, 1);
    EXPECT_EQ(path[1].y, 4);
    EXPECT_EQ(path.back().x, 5);
    std::vector<float> xs;
    for (Vec2 p : path) xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<float>{1, 3, 5}));
    path.clear();
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(path.begin(), path.end());
}

TEST(Path, RefusesPointsPastItsRoomAndKeepsTheOthers) {
    Path path;
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(path.push_back({float(i), 0})) << i;
    EXPECT_FALSE(path.push_back({-1, -1}));
    EXPECT_EQ(path.size(), 256u);
    EXPECT_EQ(path.back().x, 255);
}

TEST(Path, CopiesAreIndependent) {
    Path a{{1, 1}};
    Path b = a;
    b.push_back({2, 2});
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);
}

}  // namespace
