// Rect transforms: anchors, pivot and size on screens of different sizes, nesting, scale,
// and moves made through the Transform.
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace pw;
using pw::uitest::Placement;
using pw::uitest::UiWorld;

namespace {

// The tolerance is wider than float rounding needs, because many of the expected values are
// written with three decimals.
void expectRect(const Rect& want, const Rect& got, const std::string& what) {
    EXPECT_NEAR(want.x, got.x, 0.01f) << what;
    EXPECT_NEAR(want.y, got.y, 0.01f) << what;
    EXPECT_NEAR(want.w, got.w, 0.01f) << what;
    EXPECT_NEAR(want.h, got.h, 0.01f) << what;
}

// One element on one screen. The placement is in reference pixels and the expected rect in screen
// pixels, with y counted from the bottom.
struct LayoutCase {
    const char* name;
    int screenW, screenH;
    // In order: lower and upper anchor, pivot, position, size. Where the anchors differ on an
    // axis, the size is added to the stretch between them: 1920 with -40 gives 1880.
    Placement place;
    Rect screen;  // expected, in screen pixels
};

// Worked out by hand: the canvas is 1920 x 1080 reference pixels at 1080 lines and is as
// wide as the screen's aspect makes it (1440 wide on a 4:3 screen).
const LayoutCase kLayoutCases[] = {
    {"centred",
     1920,
     1080,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
     {860, 490, 200, 100}},
    {"bottom left", 1920, 1080, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20, 100, 50}},
    {"top right",
     1920,
     1080,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
     {1810, 1010, 100, 50}},
    {"stretched",
     1920,
     1080,
     {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}},
     {20, 10, 1880, 1060}},
    {"bottom bar", 1920, 1080, {{0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {-100, 80}}, {50, 30, 1820, 80}},
    {"off-centre pivot",
     1920,
     1080,
     {{.25f, .75f}, {.25f, .75f}, {1, 0}, {50, -50}, {200, 100}},
     {330, 760, 200, 100}},
    // Two thirds of the above at 1280 x 720.
    {"centred 720p",
     1280,
     720,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
     {573.333f, 326.667f, 133.333f, 66.667f}},
    {"bottom left 720p",
     1280,
     720,
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     {6.667f, 13.333f, 66.667f, 33.333f}},
    {"top right 720p",
     1280,
     720,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
     {1206.667f, 673.333f, 66.667f, 33.333f}},
    {"stretched 720p",
     1280,
     720,
     {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}},
     {13.333f, 6.667f, 1253.333f, 706.667f}},
    {"bottom bar 720p",
     1280,
     720,
     {{0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {-100, 80}},
     {33.333f, 20, 1213.333f, 53.333f}},
    {"off-centre pivot 720p",
     1280,
     720,
     {{.25f, .75f}, {.25f, .75f}, {1, 0}, {50, -50}, {200, 100}},
     {220, 506.667f, 133.333f, 66.667f}},
    // A 4:3 screen: scaled by width (three quarters), the canvas taller than the reference.
    {"centred 4:3",
     1440,
     1080,
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
     {645, 502.5f, 150, 75}},
    {"top right 4:3",
     1440,
     1080,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
     {1357.5f, 1027.5f, 75, 37.5f}},
    {"stretched 4:3",
     1440,
     1080,
     {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}},
     {15, 7.5f, 1410, 1065}},
    {"off-centre pivot 4:3",
     1440,
     1080,
     {{.25f, .75f}, {.25f, .75f}, {1, 0}, {50, -50}, {200, 100}},
     {247.5f, 772.5f, 150, 75}},
};

// An example, the off-centre pivot at 1080p: the anchor is at 0.25 * 1920 = 480 and 0.75 * 1080 =
// 810, and the offset moves the pivot to (530, 760). A pivot of (1, 0) is the lower right corner,
// so the rect starts at 530 - 200 = 330. At 4:3 the canvas is 1920 x 1440, and the same steps give
// (330, 1030), which times 0.75 is (247.5, 772.5).
TEST(UiLayout, AnchorsPivotAndSizeOnEachScreen) {
    for (const LayoutCase& c : kLayoutCases) {
        UiWorld w(c.screenW, c.screenH);
        GameObject* root = w.canvas("canvas");
        GameObject* e = w.element("e", root, c.place);
        // The layout is run by hand, without a frame, so that the Transform read below already has
        // its position.
        w.engine.ui().layout();
        auto* rt = e->getComponent<RectTransform>();
        expectRect(c.screen, rt->screenRect(), c.name);
        // The Transform holds the pivot's screen position.
        Vec3 pos = e->transform().position();
        // Goes from the rect's corner to its pivot. In the case above that is 330 + 1 * 200 = 530.
        EXPECT_NEAR(c.screen.x + c.place.pivot.x * c.screen.w, pos.x, 0.01f) << c.name;
        EXPECT_NEAR(c.screen.y + c.place.pivot.y * c.screen.h, pos.y, 0.01f) << c.name;
    }
}

TEST(UiLayout, RectIsInReferencePixelsAroundThePivot) {
    UiWorld w(1280, 720);
    GameObject* root = w.canvas("canvas");
    // The size is 1920 - 40 by 1080 - 20. The rect is measured from the pivot, so it starts at
    // -0.25 * 1880 = -470 and -0.5 * 1060 = -530. The 720p screen must not show in these numbers.
    GameObject* e = w.element("e", root, {{0, 0}, {1, 1}, {0.25f, 0.5f}, {0, 0}, {-40, -20}});
    Rect r = e->getComponent<RectTransform>()->rect();
    expectRect({-470, -530, 1880, 1060}, r, "stretched rect");
    EXPECT_FLOAT_EQ(1880, e->getComponent<RectTransform>()->size().x);
    // The canvas's own rectangle is the whole screen in reference pixels.
    expectRect({-960, -540, 1920, 1080}, root->getComponent<RectTransform>()->rect(), "canvas");
    expectRect({0, 0, 1280, 720}, root->getComponent<RectTransform>()->screenRect(),
               "canvas on screen");
}

TEST(UiLayout, ChildrenAreLaidOutInTheirParentsRect) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    // Left half of the screen, 80 shorter, moved 100 right.
    GameObject* panel = w.element("panel", root, {{0, 0}, {0.5f, 1}, {0, 0}, {100, 0}, {0, -80}});
    // The panel's upper right corner is at (100 + 960, 1000). With its own pivot there too, the 50
    // x 50 element starts at (1010, 950).
    GameObject* corner = w.element("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    // 20 smaller than the panel each way and centred in it, so 10 is left free on every side.
    GameObject* fill = w.element("fill", panel, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}});
    w.engine.ui().layout();
    expectRect({100, 0, 960, 1000}, panel->getComponent<RectTransform>()->screenRect(), "panel");
    expectRect({1010, 950, 50, 50}, corner->getComponent<RectTransform>()->screenRect(), "corner");
    expectRect({110, 10, 940, 980}, fill->getComponent<RectTransform>()->screenRect(), "fill");
}

TEST(UiLayout, FollowsAScreenSizeChange) {
    UiWorld w(1920, 1080);
    GameObject* root = w.canvas("canvas");
    GameObject* e = w.element("e", root, {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}});
    w.step();
    expectRect({1810, 10, 100, 100}, e->getComponent<RectTransform>()->screenRect(), "1080p");
    // The scale falls to one half: the right edge is 5 in from 960, and a width of 50 puts the
    // left one at 905. A step follows, as the test checks the next frame.
    w.engine.setScreenSize(960, 540);
    w.step();
    expectRect({905, 5, 50, 50}, e->getComponent<RectTransform>()->screenRect(), "half size");
}

TEST(UiLayout, ScreenRectIsCurrentRightAfterAChange) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    GameObject* e = w.box("e", root, {0, 0}, {100, 100});
    w.step();
    auto* rt = e->getComponent<RectTransform>();
    // No layout or step comes after these two setters, so screenRect() has to work out the new
    // place itself. The centre is now at (960 + 200, 540 - 100), less half the new size: (1140,
    // 410).
    rt->setAnchoredPosition({200, -100});
    rt->setSizeDelta({40, 60});
    expectRect({1140, 410, 40, 60}, rt->screenRect(), "moved and resized, no step");
}

TEST(UiLayout, ScaleOfAParentScalesItsChildrenAroundItsPivot) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    GameObject* parent = w.box("parent", root, {0, 0}, {400, 400});
    GameObject* child = w.box("child", parent, {100, 0}, {50, 50});
    // Set on the parent alone. The child's own size of 50 is doubled along with its offset, so it
    // spans 100 around x 1160. The parent grows evenly about its central pivot and starts at 960 -
    // 400 = 560.
    parent->transform().setLocalScale({2, 2, 1});
    w.engine.ui().layout();
    // The child's centre is 100 from the parent's pivot, doubled: 200 right of the centre.
    expectRect({1110, 490, 100, 100}, child->getComponent<RectTransform>()->screenRect(), "child");
    expectRect({560, 140, 800, 800}, parent->getComponent<RectTransform>()->screenRect(), "parent");
}

TEST(UiLayout, AMoveThroughTheTransformSticks) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    GameObject* e = w.box("e", root, {10, 20}, {100, 100});
    w.step();
    auto* rt = e->getComponent<RectTransform>();
    // Tweens move UI objects through their Transform, in the parent's reference pixels.
    Vec3 p = e->transform().localPosition();
    // The move is added to the position read before, so it must arrive in the anchored position as
    // the same difference: 10 + 30 = 40 and 20 - 115 = -95.
    e->transform().setLocalPosition({p.x + 30, p.y - 115, p.z});
    // Several frames, so that a layout which put the old position back would be noticed.
    w.step(3);
    EXPECT_FLOAT_EQ(40, rt->anchoredPosition().x);
    EXPECT_FLOAT_EQ(-95, rt->anchoredPosition().y);
    expectRect({950, 395, 100, 100}, rt->screenRect(), "after the move");
}

TEST(UiLayout, TheCanvasFitsTheReferenceInsideAnyScreenShape) {
    // By height on a screen as wide as 16:9 or wider, by width on a narrower one; the canvas's
    // rectangle (in reference pixels) then reaches the screen's edges.
    const struct {
        // The scale is the smaller of width / 1920 and height / 1080, and the canvas is the screen
        // divided by it. For 1024 x 768 that is 0.533 against 0.711, so 0.533 is taken and the
        // height becomes 768 / 0.533 = 1440. For 1584 x 720 the height decides and the width
        // becomes 2376.
        int w, h;
        float scale, rectW, rectH;
    } cases[] = {
        {1920, 1080, 1, 1920, 1080},
        {1280, 720, 2.0f / 3, 1920, 1080},
        {2560, 1440, 4.0f / 3, 1920, 1080},
        {2340, 1080, 1, 2340, 1080},        // 19.5:9
        {1584, 720, 2.0f / 3, 2376, 1080},  // 2.2:1
        {1440, 1080, 0.75f, 1920, 1440},    // 4:3
        {1024, 768, 1024.0f / 1920, 1920, 1440},
    };
    for (auto& c : cases) {
        UiWorld w(c.w, c.h);
        auto* canvas = w.canvas("canvas")->getComponent<Canvas>();
        EXPECT_FLOAT_EQ(c.scale, canvas->scaleFactor()) << c.w << "x" << c.h;
        EXPECT_NEAR(c.rectW, canvas->rect().w, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(c.rectH, canvas->rect().h, 0.01f) << c.w << "x" << c.h;
    }
}

TEST(UiLayout, WhatIsAnchoredToACornerStaysInThatCornerOnEveryShape) {
    // One screen of the reference shape, one narrower and two wider, so both ways of choosing the
    // scale are used.
    const struct { int w, h; } shapes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}, {1584, 720}};
    for (auto& s : shapes) {
        UiWorld w(s.w, s.h);
        GameObject* root = w.canvas("canvas");
        // 150 x 150 reference pixels, 40 in from the top right corner.
        GameObject* e = w.element("e", root, {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {150, 150}});
        w.step();
        const float scale = root->getComponent<Canvas>()->scaleFactor();
        const Rect r = e->getComponent<RectTransform>()->screenRect();
        // The margin scales with the canvas while the edge is the real screen edge. At 1024 x 768
        // the scale is 0.533, so the gap is about 21.3 pixels and the element 80 wide.
        EXPECT_NEAR(r.x + r.w, s.w - 40 * scale, 0.01f) << s.w << "x" << s.h;
        EXPECT_NEAR(r.y + r.h, s.h - 40 * scale, 0.01f) << s.w << "x" << s.h;
        EXPECT_NEAR(r.w, 150 * scale, 0.01f) << s.w << "x" << s.h;
    }
}

}  // namespace
