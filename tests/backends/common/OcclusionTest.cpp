/*
 * Builds small draw lists by hand and checks which items are found hidden, either under a later
 * opaque item or out of view, and which of those may be seen soon. List order is drawing order, so
 * only an item with a higher index can cover another. Each test runs find() with the view's size
 * and a test for opaque pictures, then reads the answers by index. A second, optional test picks
 * out plain pictures, whose cover is not taken to last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backends/common/Occlusion.h"

namespace pw {
namespace {

constexpr int kW = 1280, kH = 720;
const SpriteAsset kOpaque{"wall.svg", 100, 100, true};
const SpriteAsset kSeeThrough{"star.svg", 100, 100, true};

// Goes by address, as the assets differ only in their path; a copy of kOpaque would count as
// see-through.
bool isOpaque(const SpriteAsset& a) { return &a == &kOpaque; }

DrawItem sprite(const SpriteAsset& a, Vec2 center, Vec2 size) {
    DrawItem it;
    it.sprite = &a;
    it.quad.center = center;
    it.quad.size = size;
    return it;
}

// Spans x 540..740 and y 260..460, the square that the covers below must hide.
DrawItem under() { return sprite(kSeeThrough, {640, 360}, {200, 200}); }

TEST(Occlusion, WhatALaterOpaqueItemCoversWhollyIsHidden) {
    struct Case {
        const char* what;
        DrawItem over;
        bool hidden;
    };
    // The unchanged cover spans x 440..840 and y 160..560, 100 pixels past the lower item on every
    // side, so a case that hides nothing fails for its one change and not for want of size.
    auto over = [](auto change) {
        DrawItem it = sprite(kOpaque, {640, 360}, {400, 400});
        change(it);
        return it;
    };
    const auto same = [](DrawItem&) {};
    // The turned cover is a square at 90 degrees and would fill the same pixels, yet it is
    // expected to hide nothing: rotation alone rules a cover out.
    const Case cases[] = {
        {"an opaque picture over it", over(same), true},
        {"an opaque fill over it", over([](DrawItem& i) { i.kind = DrawItem::Kind::Fill; }), true},
        {"a see-through picture", over([](DrawItem& i) { i.sprite = &kSeeThrough; }), false},
        {"translucent", over([](DrawItem& i) { i.color.a = 0.99f; }), false},
        {"turned", over([](DrawItem& i) { i.quad.rotation = 90; }), false},
        {"masked", over([](DrawItem& i) { i.mask = MaskMode::Inside; }), false},
        {"filled in part", over([](DrawItem& i) { i.fill = 0.5f; }), false},
        {"a text", over([](DrawItem& i) { i.kind = DrawItem::Kind::Text; }), false},
        {"covering all but one side", over([](DrawItem& i) {
             // Now spans x 600..1000, leaving x 540..600 of the lower item bare.
             i.quad.center = {800, 360};
         }),
         false},
        // One pixel in from each edge, where smoothing lets the item show through.
        {"edge to edge", over([](DrawItem& i) {
             i.quad.size = {200, 200};
         }),
         false},
        {"a pixel and more each way", over([](DrawItem& i) {
             // Reaches 2.5 pixels past each edge: x 537.5..742.5, still wider than 540..740 after
             // losing a pixel on each side.
             i.quad.size = {205, 205};
         }),
         true},
        {"mirrored", over([](DrawItem& i) { i.quad.size.x = -400; }), true},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.items = {under(), c.over};
        Occlusion o;
        o.find(list, kW, kH, isOpaque);
        EXPECT_EQ(o.hidden(0), c.hidden) << c.what;
        EXPECT_FALSE(o.hidden(1)) << c.what;  // nothing lies over the top item
    }
}

TEST(Occlusion, AnEarlierOpaqueItemHidesNothing) {
    DrawList list;
    list.items = {sprite(kOpaque, {640, 360}, {1280, 720}), under()};
    Occlusion o;
    o.find(list, kW, kH, isOpaque);
    EXPECT_FALSE(o.hidden(0));
    EXPECT_FALSE(o.hidden(1));
}

// A background wider than the view (the kitchen and a stage's backdrop over it) covers the
// view out to its edges.
TEST(Occlusion, ABackdropBeyondTheViewHidesTheOneUnderItToTheViewsEdges) {
    DrawList list;
    // Both backdrops span x 0..2560 and share all their edges, which inside the view would not be
    // enough to hide the lower one. Here those edges lie on or beyond the view's, so the pixel
    // lost to smoothing must not count there.
    list.items = {sprite(kOpaque, {1280, 360}, {2560, 720}),
                  sprite(kOpaque, {1280, 360}, {2560, 720}), under()};
    Occlusion o;
    o.find(list, kW, kH, isOpaque);
    EXPECT_TRUE(o.hidden(0));
    EXPECT_FALSE(o.hidden(1));
    EXPECT_FALSE(o.hidden(2));
}

TEST(Occlusion, ItemsWhollyOutOfViewAreHiddenAndOnesPartlyInAreNot) {
    DrawList list;
    // In turn: x -300..-100, wholly left of the view; x 1230..1530, with 50 pixels still inside; y
    // 800..1000, wholly above 720.
    list.items = {sprite(kSeeThrough, {-200, 360}, {200, 200}),
                  sprite(kSeeThrough, {1380, 360}, {300, 200}),
                  sprite(kSeeThrough, {640, 900}, {200, 200})};
    Occlusion o;
    o.find(list, kW, kH, isOpaque);
    EXPECT_TRUE(o.hidden(0));
    EXPECT_FALSE(o.hidden(1));
    EXPECT_TRUE(o.hidden(2));
    EXPECT_FALSE(o.hidden(3));  // past the list's end
}

const SpriteAsset kPlain{"panel.svg", 100, 100, true};

// A plain picture has to pass as opaque too, or it would cover nothing and the plain test would
// have no cover to judge.
bool opaqueOrPlain(const SpriteAsset& a) { return &a == &kOpaque || &a == &kPlain; }
bool isPlain(const SpriteAsset& a) { return &a == &kPlain; }

// What a hidden item's picture is worth making for: one under a panel or near the view shows
// soon; one under a picture or far away does not while the stage lasts.
TEST(Occlusion, AHiddenItemIsSeenSoonUnderAPanelOrNearTheViewAndNotUnderAPicture) {
    struct Case {
        const char* what;
        std::vector<DrawItem> over;  // drawn after the item
        Vec2 at;                     // the item's centre
        bool hidden, soon;
    };
    // Keeps the kOpaque sprite, which is not plain, so this cover can count as passing only
    // through its Fill kind.
    DrawItem panelFill = sprite(kOpaque, {640, 360}, {1280, 720});
    panelFill.kind = DrawItem::Kind::Fill;
    const DrawItem panel = sprite(kPlain, {640, 360}, {1280, 720});
    const DrawItem backdrop = sprite(kOpaque, {640, 360}, {1280, 720});
    // One lasting picture anywhere above the item is enough to make soon false, even if a panel
    // hides that picture. Out of view, the distance decides: x 1400..1600 is 120 pixels past the
    // right edge and near, while x -1600..-1400 is 1400 past the left, more than the view's 1280.
    // An item in view with no cover is not hidden, and soon is false for it too.
    const Case cases[] = {
        {"in view, nothing over it", {}, {640, 360}, false, false},
        {"under a fill", {panelFill}, {640, 360}, true, true},
        {"under a picture of one colour", {panel}, {640, 360}, true, true},
        {"under a picture", {backdrop}, {640, 360}, true, false},
        {"under a picture that a panel hides", {backdrop, panel}, {640, 360}, true, false},
        {"under a panel over a picture", {panel, backdrop}, {640, 360}, true, false},
        {"just past the right edge", {}, {1500, 360}, true, true},
        {"just below the view", {}, {640, -400}, true, true},
        {"more than a view past the left edge", {}, {-1500, 360}, true, false},
        {"more than a view above", {}, {640, 1600}, true, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.items = {sprite(kSeeThrough, c.at, {200, 200})};
        list.items.insert(list.items.end(), c.over.begin(), c.over.end());
        Occlusion o;
        o.find(list, kW, kH, opaqueOrPlain, isPlain);
        EXPECT_EQ(o.hidden(0), c.hidden) << c.what;
        EXPECT_EQ(o.soon(0), c.soon) << c.what;
    }
}

// Without telling plain pictures apart, every opaque picture is a lasting cover.
TEST(Occlusion, WithoutThePlainTestEveryCoveringPictureHidesForTheStage) {
    DrawList list;
    list.items = {under(), sprite(kPlain, {640, 360}, {1280, 720})};
    Occlusion o;
    // The same panel gives soon as true when isPlain is passed; leaving that argument out is the
    // only thing that turns it false.
    o.find(list, kW, kH, opaqueOrPlain);
    EXPECT_TRUE(o.hidden(0));
    EXPECT_FALSE(o.soon(0));
}

}  // namespace
}  // namespace pw
