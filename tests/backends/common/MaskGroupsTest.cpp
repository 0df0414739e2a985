#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/common/MaskGroups.h"

namespace pw {
namespace {

const SpriteAsset kMaskA{"sprites/a.svg", 100, 100, true};
const SpriteAsset kMaskB{"sprites/b.svg", 100, 100, true};

DrawItem item(Vec2 centre, Vec2 size, MaskMode mode = MaskMode::None,
              const SpriteAsset* mask = nullptr, Quad maskQuad = {}) {
    DrawItem d;
    d.quad.center = centre;
    d.quad.size = size;
    d.mask = mode;
    d.maskSprite = mask;
    d.maskQuad = maskQuad;
    return d;
}

TEST(MaskGroups, AGroupIsTheRunOfItemsSharingOneMask) {
    const Quad q{{100, 100}, {50, 50}};
    const Quad moved{{101, 100}, {50, 50}};
    const Quad turned{{100, 100}, {50, 50}, 10};
    DrawList list;
    list.items = {
        item({0, 0}, {10, 10}, MaskMode::Inside, &kMaskA, q),        // 0: group 0..2
        item({5, 5}, {10, 10}, MaskMode::Inside, &kMaskA, q),        // 1
        item({5, 5}, {10, 10}, MaskMode::Outside, &kMaskA, q),       // 2: other mode
        item({5, 5}, {10, 10}, MaskMode::Outside, &kMaskB, q),       // 3: other picture
        item({5, 5}, {10, 10}, MaskMode::Outside, &kMaskB, moved),   // 4: mask moved
        item({5, 5}, {10, 10}, MaskMode::Outside, &kMaskB, turned),  // 5: mask turned
        item({5, 5}, {10, 10}),                                      // 6: not masked
    };
    const size_t ends[] = {2, 2, 3, 4, 5, 6};
    for (size_t first = 0; first < 6; ++first) EXPECT_EQ(maskGroupEnd(list, first), ends[first]);
}

TEST(MaskGroups, QuadBoundsAreInViewPixelsWithYDown) {
    struct Case {
        Quad quad;
        PixelRect want;
    };
    const Case cases[] = {
        {{{100, 50}, {40, 20}}, {80, 140, 40, 20}},      // y up 40..60 is y down 140..160
        {{{100, 50}, {-40, 20}}, {80, 140, 40, 20}},     // mirrored: the same pixels
        {{{100, 100}, {40, 20}, 90}, {90, 80, 20, 40}},  // a quarter turn swaps the sides
        {{{5, 195}, {40, 20}}, {0, 0, 25, 15}},          // cut at the view's corner
        {{{-100, -100}, {40, 20}}, {0, 0, 0, 0}},        // outside: nothing
        // Scaled far past any int: the whole view, not an overflow.
        {{{100, 50}, {40e30f, 20e30f}}, {0, 0, 300, 200}},
        {{{100, 50}, {40e30f, 20e30f}, 30}, {0, 0, 300, 200}},
        {{{5e30f, 50}, {40, 20}}, {0, 0, 0, 0}},  // moved far off: nothing
        {{{100, 50}, {3e38f, 3e38f}, 30}, {0, 0, 300, 200}},
        {{{100, 50}, {NAN, 20}}, {0, 0, 0, 0}},  // no size at all: nothing
    };
    // Turned quads may come out a pixel larger on a side (the sine of a quarter turn is not
    // quite 1 in floats); a region that is too big costs nothing, one too small cuts pictures.
    for (const Case& c : cases) {
        const PixelRect r = quadBounds(c.quad, 300, 200);
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) +
                     "x" + std::to_string(r.h));
        ASSERT_EQ(r.empty(), c.want.empty());
        if (c.want.empty()) continue;
        EXPECT_TRUE(r.x <= c.want.x && r.x >= c.want.x - 1);
        EXPECT_TRUE(r.y <= c.want.y && r.y >= c.want.y - 1);
        EXPECT_TRUE(r.x + r.w >= c.want.x + c.want.w && r.x + r.w <= c.want.x + c.want.w + 1);
        EXPECT_TRUE(r.y + r.h >= c.want.y + c.want.h && r.y + r.h <= c.want.y + c.want.h + 1);
    }
}

TEST(MaskGroups, RegionCoversTheGroupAndForAnInsideMaskOnlyWhereTheMaskIs) {
    const Quad mask{{150, 100}, {100, 100}};  // x 100..200, y down 50..150
    DrawList list;
    list.items = {
        item({60, 100}, {40, 40}, MaskMode::Inside, &kMaskA, mask),   // x 40..80
        item({180, 100}, {60, 40}, MaskMode::Inside, &kMaskA, mask),  // x 150..210
    };
    EXPECT_EQ(maskGroupRegion(list, 0, 2, 300, 200), (PixelRect{100, 80, 100, 40}));
    for (DrawItem& d : list.items) d.mask = MaskMode::Outside;
    EXPECT_EQ(maskGroupRegion(list, 0, 2, 300, 200), (PixelRect{40, 80, 170, 40}));
}

}  // namespace
}  // namespace pw
