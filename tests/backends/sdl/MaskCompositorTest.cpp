#include <gtest/gtest.h>

#include "backends/sdl/MaskCompositor.h"

namespace pw {
namespace {

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// The CPU path of the software renderer: premultiplied layer times the mask's alpha, back to
// straight alpha.
TEST(MaskCompositor, CombineRowMultipliesAlphaAndUndoesPremultiplication) {
    struct Case {
        uint32_t layer, mask;
        MaskMode mode;
        uint32_t want;
    };
    const Case cases[] = {
        {argb(255, 200, 100, 0), argb(255, 0, 0, 0), MaskMode::Inside, argb(255, 200, 100, 0)},
        {argb(255, 200, 100, 0), argb(0, 0, 0, 0), MaskMode::Inside, 0},
        {argb(255, 200, 100, 0), argb(0, 0, 0, 0), MaskMode::Outside, argb(255, 200, 100, 0)},
        {argb(255, 200, 100, 0), argb(255, 9, 9, 9), MaskMode::Outside, 0},
        // Half-transparent red drawn over transparent black is stored as (128, 128, 0, 0).
        {argb(128, 128, 0, 0), argb(255, 0, 0, 0), MaskMode::Inside, argb(128, 255, 0, 0)},
        {argb(128, 128, 0, 0), argb(128, 0, 0, 0), MaskMode::Inside, argb(64, 255, 0, 0)},
        {argb(255, 0, 0, 255), argb(64, 0, 0, 0), MaskMode::Outside, argb(191, 0, 0, 255)},
        {0, argb(255, 0, 0, 0), MaskMode::Inside, 0},
    };
    for (const Case& c : cases) {
        uint32_t px = c.layer;
        MaskCompositor::combineRow(&px, &c.mask, 1, c.mode);
        EXPECT_EQ(px, c.want) << std::hex << "layer " << c.layer << " mask " << c.mask;
    }
}

}  // namespace
}  // namespace pw
