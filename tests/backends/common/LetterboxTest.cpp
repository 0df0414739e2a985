#include <gtest/gtest.h>

#include "backends/common/Letterbox.h"

namespace pw {
namespace {

TEST(Letterbox, TheViewIsTheWholeOutputFromFourByThreeToSevenByThree) {
    struct Case {
        int w, h;
        PixelRect view;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},    // 16:9
        {2560, 1440, {0, 0, 2560, 1440}},  // the same window on a high-DPI screen
        {1024, 768, {0, 0, 1024, 768}},    // 4:3, a tablet
        {2532, 1170, {0, 0, 2532, 1170}},  // 19.5:9, a phone held sideways
        {1584, 720, {0, 0, 1584, 720}},    // 2.2:1
        {2520, 1080, {0, 0, 2520, 1080}},  // 7:3, the widest without bars
        {1366, 768, {0, 0, 1366, 768}},
        {2560, 1000, {113, 0, 2333, 1000}},  // wider than 7:3: bars left and right
        {1000, 1000, {0, 125, 1000, 750}},   // narrower than 4:3: bars above and below
        {390, 844, {0, 275, 390, 293}},      // a phone held upright
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Letterbox box(c.w, c.h);
        EXPECT_EQ(box.view(), c.view) << c.w << "x" << c.h << " gave " << box.view().x << ","
                                      << box.view().y << " " << box.view().w << "x" << box.view().h;
    }
}

TEST(Letterbox, WindowPointsBecomeScreenPixelsWithYUp) {
    struct Case {
        int w, h;
        float nx, ny;
        Vec2 screen;
    };
    const Case cases[] = {
        {1280, 720, 0.5f, 0.5f, {640, 360}},
        {1280, 720, 0, 1, {0, 0}},    // bottom left of the window
        {1280, 720, 0, 0, {0, 720}},  // top left
        {1280, 720, 0.25f, 0.75f, {320, 180}},
        {2560, 1440, 0.25f, 0.75f, {640, 360}},  // high DPI: pixels, not window points
        {1584, 720, 0.25f, 0.75f, {396, 180}},   // 2.2:1, all of it the view
        {2560, 1000, 0.5f, 0.5f, {1167, 500}},   // very wide: the view starts 113 px in
        {2560, 1000, 113.0f / 2560, 1, {0, 0}},
        {1000, 1000, 0.5f, 0.875f, {500, 0}},  // tall: the view ends 125 px above the bottom
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> p = Letterbox(c.w, c.h).screenPoint(c.nx, c.ny);
        ASSERT_TRUE(p) << c.w << "x" << c.h << " at " << c.nx << "," << c.ny;
        EXPECT_NEAR(p->x, c.screen.x, 1e-3) << c.w << "x" << c.h << " at " << c.nx << "," << c.ny;
        EXPECT_NEAR(p->y, c.screen.y, 1e-3) << c.w << "x" << c.h << " at " << c.nx << "," << c.ny;
    }
}

TEST(Letterbox, PointsOnTheBarsAreNotOnTheScreen) {
    struct Case {
        int w, h;
        float nx, ny;
        Vec2 clamped;  // where a drag over that point is held
    };
    const Case cases[] = {
        {2560, 1000, 0.02f, 0.5f, {0, 500}},     // left bar
        {2560, 1000, 0.98f, 0.5f, {2333, 500}},  // right bar
        {1000, 1000, 0.5f, 0.05f, {500, 750}},   // top bar
        {1000, 1000, 0.25f, 0.99f, {250, 0}},    // bottom bar
        {1280, 720, 1.2f, -0.1f, {1280, 720}},   // outside the window (a drag leaving it)
    };
    for (const Case& c : cases) {
        const Letterbox box(c.w, c.h);
        EXPECT_FALSE(box.screenPoint(c.nx, c.ny))
            << c.w << "x" << c.h << " at " << c.nx << "," << c.ny;
        const Vec2 p = box.clampedScreenPoint(c.nx, c.ny);
        EXPECT_NEAR(p.x, c.clamped.x, 1e-3);
        EXPECT_NEAR(p.y, c.clamped.y, 1e-3);
    }
}

TEST(Letterbox, NoViewMeansNoScreenPoint) {
    EXPECT_FALSE(Letterbox().screenPoint(0.5f, 0.5f));
    EXPECT_FALSE(Letterbox(0, 720).screenPoint(0.5f, 0.5f));
}

}  // namespace
}  // namespace pw
