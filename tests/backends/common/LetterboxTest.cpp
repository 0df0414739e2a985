#include <gtest/gtest.h>

#include "backends/common/Letterbox.h"

namespace pw {
namespace {

TEST(Letterbox, ViewIsTheLargestCentredSixteenByNine) {
    struct Case {
        int w, h;
        PixelRect view;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {2560, 1440, {0, 0, 2560, 1440}},  // the same window on a high-DPI screen
        {1920, 1080, {0, 0, 1920, 1080}},
        {2560, 1080, {320, 0, 1920, 1080}},  // wide: bars left and right
        {800, 600, {0, 75, 800, 450}},       // tall: bars above and below
        {1000, 1000, {0, 218, 1000, 563}},
        {1366, 768, {0, 0, 1366, 768}},  // 16:9 up to rounding: no one-pixel bar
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
        {2560, 1080, 0.5f, 0.5f, {960, 540}},    // wide: the view starts 320 px in
        {2560, 1080, 0.125f, 1, {0, 0}},
        {800, 600, 0.5f, 0.875f, {400, 0}},  // tall: the view ends 75 px above the bottom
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
        {2560, 1080, 0.05f, 0.5f, {0, 540}},     // left bar
        {2560, 1080, 0.95f, 0.5f, {1920, 540}},  // right bar
        {800, 600, 0.5f, 0.05f, {400, 450}},     // top bar
        {800, 600, 0.25f, 0.99f, {200, 0}},      // bottom bar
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
