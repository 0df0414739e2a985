// Draws hand-made draw lists with the software renderer (and OpenGL where the machine has it)
// on an offscreen window and checks pixels at chosen points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "backends/sdl/OffscreenCanvas.h"
#include "backends/sdl/SdlRenderer.h"

namespace pw {
namespace {

using testing::OffscreenCanvas;
using testing::Rgba;

constexpr int kW = 320, kH = 180;
const std::string kFixtures = std::string(PW_TEST_FIXTURES) + "/sdl";

const SpriteAsset kRed{"red.svg", 100, 100, true};
const SpriteAsset kBlue{"blue.svg", 100, 100, true};
const SpriteAsset kWhite{"white.svg", 100, 100, true};
const SpriteAsset kDisc{"disc.svg", 100, 100, true};
const SpriteAsset kHalves{"halves.svg", 200, 100, true};  // green left half, yellow right

constexpr Rgba kRedPx{255, 0, 0, 255}, kBluePx{0, 0, 255, 255}, kBlackPx{0, 0, 0, 255};
constexpr Rgba kGreenPx{0, 255, 0, 255}, kYellowPx{255, 255, 0, 255};

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 4) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
               << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

DrawItem sprite(const SpriteAsset& a, Vec2 center, Vec2 size, Color color = {}) {
    DrawItem it;
    it.sprite = &a;
    it.quad.center = center;
    it.quad.size = size;
    it.color = color;
    return it;
}

DrawItem fill(Vec2 center, Vec2 size, Color color, float rotation = 0) {
    DrawItem it;
    it.kind = DrawItem::Kind::Fill;
    it.quad = {center, size, rotation};
    it.color = color;
    return it;
}

DrawItem masked(DrawItem it, MaskMode mode, const SpriteAsset* mask, Vec2 center, Vec2 size) {
    it.mask = mode;
    it.maskSprite = mask;
    it.maskQuad.center = center;
    it.maskQuad.size = size;
    return it;
}

DrawItem text(const std::string& s, Vec2 center, Vec2 size, HAlign align, Color color = {}) {
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    it.text = s;
    it.fontSize = 32;
    it.quad.center = center;
    it.quad.size = size;
    it.align = align;
    it.color = color;
    return it;
}

class SdlRendererTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        canvas_ = std::make_unique<OffscreenCanvas>(GetParam(), kW, kH);
        if (!canvas_->ok() && GetParam() != "software")
            GTEST_SKIP() << "no " << GetParam() << " renderer here: " << canvas_->error();
        ASSERT_TRUE(canvas_->ok()) << canvas_->error();
        renderer_ = std::make_unique<SdlRenderer>(
            canvas_->renderer(), kFixtures, [this](const std::string& l) { logs_.push_back(l); });
    }
    void TearDown() override { renderer_.reset(); }

    void draw(std::vector<DrawItem> items, Color clear = {0, 0, 0, 1}) {
        DrawList list;
        list.clear = clear;
        list.items = std::move(items);
        renderer_->draw(list, {0, 0, kW, kH});
    }
    Rgba at(int x, int y) const { return canvas_->at(x, y); }

    std::unique_ptr<OffscreenCanvas> canvas_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::vector<std::string> logs_;
};

TEST_P(SdlRendererTest, SpriteCoversItsQuadWithYUp) {
    // Low on the screen in y-up terms: near the bottom edge of the output.
    draw({sprite(kRed, {60, 40}, {40, 40})});
    EXPECT_TRUE(near(at(60, 40), kRedPx));
    EXPECT_TRUE(near(at(45, 25), kRedPx));
    EXPECT_TRUE(near(at(75, 55), kRedPx));
    EXPECT_TRUE(near(at(60, 65), kBlackPx));
    EXPECT_TRUE(near(at(85, 40), kBlackPx));
    // Where it would be if y were not flipped.
    EXPECT_TRUE(near(at(60, kH - 40), kBlackPx));
}

TEST_P(SdlRendererTest, ClearColourFillsTheView) {
    draw({}, {0, 0, 1, 1});
    EXPECT_TRUE(near(at(5, 5), kBluePx));
    EXPECT_TRUE(near(at(kW - 5, kH - 5), kBluePx));
}

TEST_P(SdlRendererTest, LaterItemsDrawOnTop) {
    draw({sprite(kRed, {100, 90}, {80, 80}), sprite(kBlue, {120, 90}, {80, 80})});
    EXPECT_TRUE(near(at(70, 90), kRedPx));    // only the red one
    EXPECT_TRUE(near(at(110, 90), kBluePx));  // both: blue came later
    EXPECT_TRUE(near(at(150, 90), kBluePx));
    draw({sprite(kBlue, {120, 90}, {80, 80}), sprite(kRed, {100, 90}, {80, 80})});
    EXPECT_TRUE(near(at(110, 90), kRedPx));
}

TEST_P(SdlRendererTest, ColourTintsAndAlphaBlends) {
    struct Case {
        Color color;
        Color clear;
        Rgba want;
    };
    const Case cases[] = {
        {{0, 1, 0, 1}, {0, 0, 0, 1}, kGreenPx},
        {{1, 0.5f, 0, 1}, {0, 0, 0, 1}, {255, 128, 0, 255}},
        {{1, 1, 1, 0.5f}, {0, 0, 1, 1}, {128, 128, 255, 255}},
        {{1, 0, 0, 0.25f}, {0, 0, 1, 1}, {64, 0, 191, 255}},
        {{1, 1, 1, 0}, {0, 0, 1, 1}, kBluePx},
    };
    for (const Case& c : cases) {
        draw({sprite(kWhite, {160, 90}, {60, 60}, c.color)}, c.clear);
        EXPECT_TRUE(near(at(160, 90), c.want))
            << "tint " << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a;
    }
}

TEST_P(SdlRendererTest, RotationTurnsCounterclockwiseAndFlipsMirror) {
    struct Case {
        float rotation;
        bool flipX;
        Vec2 greenAt, yellowAt;  // the picture's left (green) and right (yellow) ends
    };
    const Case cases[] = {
        {0, false, {130, 90}, {190, 90}},    {0, true, {190, 90}, {130, 90}},
        {90, false, {160, 60}, {160, 120}},  // its right end turned up
        {-90, false, {160, 120}, {160, 60}}, {180, false, {190, 90}, {130, 90}},
    };
    for (const Case& c : cases) {
        DrawItem it = sprite(kHalves, {160, 90}, {100, 50});
        it.quad.rotation = c.rotation;
        it.quad.flipX = c.flipX;
        draw({it});
        const std::string what =
            "rotation " + std::to_string(c.rotation) + (c.flipX ? " flipped" : "");
        EXPECT_TRUE(near(at(int(c.greenAt.x), int(c.greenAt.y)), kGreenPx)) << what;
        EXPECT_TRUE(near(at(int(c.yellowAt.x), int(c.yellowAt.y)), kYellowPx)) << what;
    }
}

TEST_P(SdlRendererTest, NegativeSizeMirrors) {
    draw({sprite(kHalves, {160, 90}, {-100, 50})});
    EXPECT_TRUE(near(at(190, 90), kGreenPx));
    EXPECT_TRUE(near(at(130, 90), kYellowPx));
}

TEST_P(SdlRendererTest, StretchedSpriteFillsItsExplicitSize) {
    // A square picture drawn as a long bar, as a loading bar whose width grows.
    draw({sprite(kRed, {160, 90}, {300, 20})});
    EXPECT_TRUE(near(at(15, 90), kRedPx));
    EXPECT_TRUE(near(at(305, 90), kRedPx));
    EXPECT_TRUE(near(at(160, 105), kBlackPx));
}

TEST_P(SdlRendererTest, HorizontalFillShowsThePicturesLeftPartInPlace) {
    // Quad from x 60 to 260: green 60..160, yellow 160..260 (mirrored: the other way round).
    struct Case {
        float fill;
        bool flipX;
        Rgba at80, at140, at180, at240;
    };
    const Case cases[] = {
        {1, false, kGreenPx, kGreenPx, kYellowPx, kYellowPx},
        {0.5f, false, kGreenPx, kGreenPx, kBlackPx, kBlackPx},
        {0.75f, false, kGreenPx, kGreenPx, kYellowPx, kBlackPx},
        {0.25f, false, kGreenPx, kBlackPx, kBlackPx, kBlackPx},
        {0, false, kBlackPx, kBlackPx, kBlackPx, kBlackPx},
        // Mirrored, the picture's left part is on the right and fills from there.
        {0.5f, true, kBlackPx, kBlackPx, kGreenPx, kGreenPx},
        {0.75f, true, kBlackPx, kYellowPx, kGreenPx, kGreenPx},
    };
    for (const Case& c : cases) {
        DrawItem it = sprite(kHalves, {160, 90}, {200, 100});
        it.fill = c.fill;
        it.quad.flipX = c.flipX;
        draw({it});
        const std::string what = "fill " + std::to_string(c.fill) + (c.flipX ? " mirrored" : "");
        EXPECT_TRUE(near(at(80, 90), c.at80)) << what;
        EXPECT_TRUE(near(at(140, 90), c.at140)) << what;
        EXPECT_TRUE(near(at(180, 90), c.at180)) << what;
        EXPECT_TRUE(near(at(240, 90), c.at240)) << what;
    }
}

TEST_P(SdlRendererTest, FillOfARotatedSpriteKeepsItsLeftEdge) {
    // Turned a quarter counterclockwise, the picture's left edge is at the bottom.
    DrawItem it = sprite(kHalves, {160, 90}, {120, 60});
    it.quad.rotation = 90;
    it.fill = 0.5f;
    draw({it});
    EXPECT_TRUE(near(at(160, 50), kGreenPx));
    EXPECT_TRUE(near(at(160, 120), kBlackPx));
}

// A sprite a hundred thousand pixels wide (a camera zoomed far in, say) draws the part the view
// shows,
// at its place: the software renderer once made a surface its whole size and failed or died.
TEST_P(SdlRendererTest, ASpriteFarLargerThanTheViewShowsThePartInIt) {
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        float fill;
        Vec2 greenAt, yellowAt, blackAt;  // the picture's left (green) and right (yellow) halves
    };
    const Case cases[] = {
        {"upright", 0, false, 1, {100, 90}, {220, 90}, {-1, -1}},
        {"mirrored", 0, true, 1, {220, 90}, {100, 90}, {-1, -1}},
        {"a quarter turn", 90, false, 1, {160, 40}, {160, 140}, {-1, -1}},
        {"turned 30 degrees", 30, false, 1, {100, 90}, {220, 90}, {-1, -1}},
        {"turned and mirrored", -150, true, 1, {100, 90}, {220, 90}, {-1, -1}},
        {"half filled", 0, false, 0.5f, {100, 90}, {-1, -1}, {220, 90}},
    };
    for (const Case& c : cases) {
        // Its texels are some 25 pixels wide (50 high): the points are further from the
        // halves' border than the smoothing between two of them reaches.
        DrawItem it = sprite(kHalves, {160, 90}, {1e5f, 1e5f});
        it.quad.rotation = c.rotation;
        it.quad.flipX = c.flipX;
        it.fill = c.fill;
        draw({it});
        EXPECT_TRUE(near(at(int(c.greenAt.x), int(c.greenAt.y)), kGreenPx)) << c.name;
        if (c.yellowAt.x >= 0) {
            EXPECT_TRUE(near(at(int(c.yellowAt.x), int(c.yellowAt.y)), kYellowPx)) << c.name;
        }
        if (c.blackAt.x >= 0) {
            EXPECT_TRUE(near(at(int(c.blackAt.x), int(c.blackAt.y)), kBlackPx)) << c.name;
        }
    }
}

// A sprite partly out of the view is drawn as before: the part in it at its place.
TEST_P(SdlRendererTest, ASpritePartlyOutOfTheViewKeepsItsPlace) {
    draw({sprite(kHalves, {300, 20}, {200, 100})});  // green 200..300, yellow 300..400
    EXPECT_TRUE(near(at(210, 20), kGreenPx));
    EXPECT_TRUE(near(at(290, 60), kGreenPx));
    EXPECT_TRUE(near(at(310, 5), kYellowPx));
    EXPECT_TRUE(near(at(190, 20), kBlackPx));
    EXPECT_TRUE(near(at(250, 75), kBlackPx));
}

// A fill that is no number (a broken tween, say) shows none of the picture, not a sliver.
TEST_P(SdlRendererTest, AFillThatIsNoNumberShowsNothing) {
    DrawItem it = sprite(kRed, {160, 90}, {100, 100});
    it.fill = std::nanf("");
    draw({it});
    EXPECT_TRUE(near(at(110, 90), kBlackPx));
    EXPECT_TRUE(near(at(160, 90), kBlackPx));
}

TEST_P(SdlRendererTest, AFillFarLargerThanTheViewCoversIt) {
    draw({fill({160, -4e5f}, {1e6f, 1e6f}, {1, 0, 0, 1}, 30)});
    EXPECT_TRUE(near(at(10, 10), kRedPx));
    EXPECT_TRUE(near(at(310, 170), kRedPx));
}

TEST_P(SdlRendererTest, MaskInsideKeepsOnlyTheMasksShape) {
    // A blue backdrop, then a red square seen inside a disc of radius 30 at the same centre.
    draw({fill({160, 90}, {320, 180}, {0, 0, 1, 1}),
          masked(sprite(kRed, {160, 90}, {100, 100}), MaskMode::Inside, &kDisc, {160, 90},
                 {60, 60})});
    EXPECT_TRUE(near(at(160, 90), kRedPx));
    EXPECT_TRUE(near(at(180, 90), kRedPx));
    EXPECT_TRUE(near(at(200, 90), kBluePx));  // inside the square, outside the disc
    // Inside the disc's bounding box but outside its round shape.
    EXPECT_TRUE(near(at(186, 116), kBluePx));
    EXPECT_TRUE(near(at(134, 64), kBluePx));
}

TEST_P(SdlRendererTest, MaskOutsideCutsTheMasksShapeOut) {
    draw({fill({160, 90}, {320, 180}, {0, 0, 1, 1}),
          masked(sprite(kRed, {160, 90}, {100, 100}), MaskMode::Outside, &kDisc, {160, 90},
                 {60, 60})});
    EXPECT_TRUE(near(at(160, 90), kBluePx));
    EXPECT_TRUE(near(at(200, 90), kRedPx));
    EXPECT_TRUE(near(at(186, 116), kRedPx));
    EXPECT_TRUE(near(at(250, 90), kBluePx));  // outside the square: untouched
}

TEST_P(SdlRendererTest, MaskedGroupKeepsDrawingOrderAndTranslucency) {
    const Vec2 disc{160, 90}, size{80, 80};
    draw({fill({160, 90}, {320, 180}, {0, 0, 1, 1}),
          masked(sprite(kWhite, {140, 90}, {60, 60}, {1, 0, 0, 0.5f}), MaskMode::Inside, &kDisc,
                 disc, size),
          masked(sprite(kWhite, {180, 90}, {60, 60}, {0, 1, 0, 1}), MaskMode::Inside, &kDisc, disc,
                 size),
          sprite(kWhite, {160, 30}, {20, 20})});
    // Half-transparent red over the blue backdrop, once (not darkened twice).
    EXPECT_TRUE(near(at(135, 90), {128, 0, 128, 255}, 6));
    EXPECT_TRUE(near(at(175, 90), kGreenPx));  // the later sprite of the group is on top
    EXPECT_TRUE(near(at(160, 30), {255, 255, 255, 255}));  // unmasked, after the group
}

TEST_P(SdlRendererTest, MaskWithoutPictureHidesInsideAndShowsOutside) {
    draw({masked(sprite(kRed, {100, 90}, {40, 40}), MaskMode::Inside, nullptr, {100, 90}, {40, 40}),
          masked(sprite(kRed, {220, 90}, {40, 40}), MaskMode::Outside, nullptr, {220, 90},
                 {40, 40})});
    EXPECT_TRUE(near(at(100, 90), kBlackPx));
    EXPECT_TRUE(near(at(220, 90), kRedPx));
}

TEST_P(SdlRendererTest, FillItemsAreRectanglesAndTurn) {
    draw({fill({100, 90}, {60, 60}, {0, 1, 0, 1}), fill({220, 90}, {60, 60}, {1, 0, 0, 1}, 45)});
    EXPECT_TRUE(near(at(100, 90), kGreenPx));
    EXPECT_TRUE(near(at(125, 115), kGreenPx));  // a corner of the upright square
    EXPECT_TRUE(near(at(220, 90), kRedPx));
    EXPECT_TRUE(near(at(220, 125), kRedPx));    // the turned one's top corner
    EXPECT_TRUE(near(at(245, 115), kBlackPx));  // where its corner was before turning
}

struct Ink {
    int count = 0, minX = 1 << 30, maxX = -1, outside = 0;
};

// Bright pixels (the text is white) inside and outside a rectangle (y up).
Ink inkIn(const OffscreenCanvas& c, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = 0; y < c.height(); y += 1)
        for (int x = 0; x < c.width(); x += 1) {
            const Rgba p = c.at(x, y);
            if (p.r + p.g + p.b < 300) continue;
            if (x < x0 || x > x1 || y < y0 || y > y1) {
                ++ink.outside;
                continue;
            }
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        }
    return ink;
}

TEST_P(SdlRendererTest, TextIsDrawnInsideItsRectangleAtItsAlignment) {
    // The rectangle spans x 20..300 and y 60..120.
    for (HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
        draw({text("Pizza", {160, 90}, {280, 60}, align)});
        const Ink ink = inkIn(*canvas_, 20, 60, 300, 120);
        EXPECT_GT(ink.count, 100);
        EXPECT_EQ(ink.outside, 0);
        const int middle = (ink.minX + ink.maxX) / 2;
        switch (align) {
            case HAlign::Left:
                EXPECT_LT(ink.minX, 30);
                break;
            case HAlign::Right:
                EXPECT_GT(ink.maxX, 290);
                break;
            case HAlign::Center:
                EXPECT_NEAR(middle, 160, 6);
                break;
        }
    }
}

TEST_P(SdlRendererTest, TextTakesItsColour) {
    draw({text("HHHH", {160, 90}, {280, 60}, HAlign::Center, {1, 0, 0, 1})});
    int red = 0, other = 0;
    for (int x = 20; x < 300; ++x) {
        const Rgba p = at(x, 90);
        if (p.r > 200 && p.g < 40 && p.b < 40)
            ++red;
        else if (p.g > 40 || p.b > 40)
            ++other;
    }
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0);
}

TEST_P(SdlRendererTest, LongTextWrapsToItsWidth) {
    draw({text("one two three four", {160, 90}, {120, 160}, HAlign::Center)});
    const Ink ink = inkIn(*canvas_, 100, 10, 220, 170);
    EXPECT_GT(ink.count, 100);
    EXPECT_EQ(ink.outside, 0);
}

TEST_P(SdlRendererTest, DrawsIntoTheLetterboxedViewOnly) {
    // A 280 x 150 view, 20 px in from the left and 10 px down from the top of the output.
    DrawList list;
    list.clear = {0, 0, 1, 1};
    list.items = {sprite(kRed, {10, 10}, {20, 20})};  // the view's lower left corner
    renderer_->draw(list, {20, 10, 280, 150});
    EXPECT_TRUE(near(canvas_->atOutput(5, 90), kBlackPx));     // left bar
    EXPECT_TRUE(near(canvas_->atOutput(310, 90), kBlackPx));   // right bar
    EXPECT_TRUE(near(canvas_->atOutput(150, 5), kBlackPx));    // top bar
    EXPECT_TRUE(near(canvas_->atOutput(150, 170), kBlackPx));  // bottom bar
    EXPECT_TRUE(near(canvas_->atOutput(150, 90), kBluePx));
    EXPECT_TRUE(near(canvas_->atOutput(30, 150), kRedPx));
}

TEST_P(SdlRendererTest, SpritesThatCannotBeDrawnAreSkipped) {
    const SpriteAsset missingFile{"no_such.svg", 100, 100, true};
    const SpriteAsset notLoaded{"red.svg", 100, 100, false};
    const SpriteAsset broken{"broken.svg", 100, 100, true};
    for (int frame = 0; frame < 3; ++frame)
        draw({sprite(missingFile, {60, 90}, {40, 40}), sprite(notLoaded, {160, 90}, {40, 40}),
              sprite(broken, {260, 90}, {40, 40})});
    EXPECT_TRUE(near(at(60, 90), kBlackPx));
    EXPECT_TRUE(near(at(160, 90), kBlackPx));
    EXPECT_TRUE(near(at(260, 90), kBlackPx));
    // Each broken file is named once, not once per frame; the unloaded one was the engine's
    // to report.
    ASSERT_EQ(logs_.size(), 2u);
    EXPECT_NE(logs_[0].find("no_such.svg"), std::string::npos);
    EXPECT_NE(logs_[1].find("broken.svg"), std::string::npos);
}

TEST_P(SdlRendererTest, WhatAnOpaquePictureCoversIsNotDrawnNorRasterisedForTheFrame) {
    // The disc is wholly under the halves, the second disc half out from under them.
    draw({sprite(kDisc, {100, 90}, {60, 60}), sprite(kDisc, {230, 90}, {60, 60}),
          sprite(kHalves, {110, 90}, {180, 120})});
    EXPECT_TRUE(renderer_->skipped(0));
    EXPECT_FALSE(renderer_->skipped(1));
    EXPECT_FALSE(renderer_->skipped(2));
    EXPECT_TRUE(near(at(60, 90), kGreenPx));
    EXPECT_TRUE(near(at(150, 90), kYellowPx));
    EXPECT_TRUE(near(at(250, 90), {255, 255, 255, 255}));  // the uncovered part of disc 2
    // The covered disc's own size comes in the background, for when it is uncovered; the
    // other disc's raster (within reach of its size) is there already.
    renderer_->sprites().finishBackground();
    EXPECT_EQ(renderer_->sprites().rasterCount(), 2u);
}

TEST_P(SdlRendererTest, APlainPictureIsATintedFillAndIsNeverRasterised) {
    DrawItem half = sprite(kWhite, {160, 90}, {200, 100}, {1, 0, 0, 1});
    half.fill = 0.5f;  // the left half: x 60 to 160
    draw({half});
    EXPECT_TRUE(near(at(80, 90), kRedPx));
    EXPECT_TRUE(near(at(150, 90), kRedPx));
    EXPECT_TRUE(near(at(180, 90), kBlackPx));
    half.quad.size.x = -200;  // mirrored: the right half
    draw({half});
    EXPECT_TRUE(near(at(80, 90), kBlackPx));
    EXPECT_TRUE(near(at(180, 90), kRedPx));
    EXPECT_EQ(renderer_->sprites().rasterCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pw
