/*
 * Builds small draw lists by hand and checks which items the occlusion search marks as hidden,
 * either because something lies over them or because they are out of view. A list runs from back
 * to front, so an item can be covered only by one after it. Each test fills a list, calls find
 * once with the view size and the opacity callback, and then asks about items by index.
 */
#include <gtest/gtest.h>

#include "backends/common/Occlusion.h"

namespace pw {
namespace {

constexpr int kW = 1280, kH = 720;
const SpriteAsset kOpaque{"wall.svg", 100, 100, true};
const SpriteAsset kSeeThrough{"star.svg", 100, 100, true};

// Compares addresses, not contents: the two assets have the same size and flag, so only this
// callback tells the search which picture is opaque. Items must therefore point at these very
// objects, not at copies.
bool isOpaque(const SpriteAsset& a) { return &a == &kOpaque; }

DrawItem sprite(const SpriteAsset& a, Vec2 center, Vec2 size) {
    DrawItem it;
    it.sprite = &a;
    it.quad.center = center;
    it.quad.size = size;
    return it;
}

// Spans x 540..740 and y 260..460, well inside the view, so it can be hidden only by being
// covered.
DrawItem under() { return sprite(kSeeThrough, {640, 360}, {200, 200}); }

TEST(Occlusion, WhatALaterOpaqueItemCoversWhollyIsHidden) {
    struct Case {
        const char* what;
        DrawItem over;
        bool hidden;
    };
    // Each case starts from a cover that works, x 440..840 and y 160..560, and changes one
    // property, so a different result comes from that property alone.
    auto over = [](auto change) {
        DrawItem it = sprite(kOpaque, {640, 360}, {400, 400});
        change(it);
        return it;
    };
    const auto same = [](DrawItem&) {};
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
             // The cover now starts at x 600 and leaves 540..600 of the item in sight.
             i.quad.center = {800, 360};
         }),
         false},
        // One pixel in from each edge, where smoothing lets the item show through.
        {"edge to edge", over([](DrawItem& i) {
             i.quad.size = {200, 200};
         }),
         false},
        {"a pixel and more each way", over([](DrawItem& i) {
             // Reaches 2.5 pixels past the item on each side, x 537.5..742.5, so it still covers
             // 540..740 after losing a pixel at each edge.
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
    // The two backdrops have identical edges, which would hide nothing in mid-view. Here those
    // edges lie on or beyond the view's own, so the lost pixel does not count.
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
    // In turn: x -300..-100, left of the view; x 1230..1530, with 50 pixels still showing; y
    // 800..1000, beyond the height of 720.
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

}  // namespace
}  // namespace pw
