// Cutting a picture's quad to the view: what is left is no larger than the view's reach, and
// every point of the view shows the same point of the picture as before the cut, turned,
// mirrored or not.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "backends/common/ViewClip.h"

namespace pw {
namespace {

constexpr int kW = 320, kH = 180;

// The picture point (in its own units) that view point `p` shows through quad `q`, or nothing
// when `p` is outside the quad.
std::optional<Vec2> pictureAt(const Quad& q, const PicturePart& part, Vec2 p) {
    const double rad = double(q.rotation) * double(kDeg2Rad);
    const double dx = p.x - q.center.x, dy = p.y - q.center.y;
    const double lx = dx * std::cos(rad) + dy * std::sin(rad);
    const double ly = -dx * std::sin(rad) + dy * std::cos(rad);
    const double hw = q.size.x / 2.0, hh = q.size.y / 2.0;
    if (std::fabs(lx) > hw || std::fabs(ly) > hh) return std::nullopt;
    const double u = q.flipX ? (hw - lx) / q.size.x : (lx + hw) / q.size.x;
    const double v = q.flipY ? (ly + hh) / q.size.y : (hh - ly) / q.size.y;
    return Vec2{float(part.x + u * part.w), float(part.y + v * part.h)};
}

struct CutCase {
    const char* name;
    Quad quad;
    PicturePart part;
    bool whole;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ViewCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ViewCut, ShowsTheSamePictureAtEveryPointOfTheViewAndStaysNearIt) {
    const CutCase& c = GetParam();
    Quad cut = c.quad;
    PicturePart part = c.part;
    ASSERT_TRUE(cutToView(cut, part, kW, kH, c.whole));
    EXPECT_EQ(cut.rotation, c.quad.rotation);
    EXPECT_EQ(cut.flipX, c.quad.flipX);
    EXPECT_EQ(cut.flipY, c.quad.flipY);
    // The picture's scale is kept: its units per pixel are the same on both axes.
    EXPECT_NEAR(part.w / cut.size.x, c.part.w / c.quad.size.x, 1e-6 * c.part.w / c.quad.size.x);
    EXPECT_NEAR(part.h / cut.size.y, c.part.h / c.quad.size.y, 1e-6 * c.part.h / c.quad.size.y);
    if (c.whole) {
        for (double edge : {part.x, part.y, part.x + part.w, part.y + part.h})
            EXPECT_EQ(edge, std::round(edge)) << "whole units";
    }
    // No larger than what a turned view reaches, plus a unit of the picture either side.
    const double reach = std::hypot(double(kW), double(kH));
    const double unitX = c.whole ? c.quad.size.x / c.part.w : 0;
    const double unitY = c.whole ? c.quad.size.y / c.part.h : 0;
    EXPECT_LE(cut.size.x, reach + 2 * unitX + 1e-3);
    EXPECT_LE(cut.size.y, reach + 2 * unitY + 1e-3);
    for (int x = 0; x < kW; x += 8)
        for (int y = 0; y < kH; y += 6) {
            const Vec2 p{float(x) + 0.25f, float(y) + 0.5f};
            std::optional<Vec2> before = pictureAt(c.quad, c.part, p);
            std::optional<Vec2> after = pictureAt(cut, part, p);
            ASSERT_EQ(before.has_value(), after.has_value()) << x << ", " << y;
            if (!before) continue;
            // Float maths on a quad a million pixels wide: a hundredth of a picture unit.
            const double tolX = 1e-2 + 1e-6 * c.part.w, tolY = 1e-2 + 1e-6 * c.part.h;
            EXPECT_NEAR(after->x, before->x, tolX) << x << ", " << y;
            EXPECT_NEAR(after->y, before->y, tolY) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Quads, ViewCut,
    ::testing::Values(
        CutCase{"AMillionPixelsSquare", {{160, 90}, {1e6f, 1e6f}}, {0, 0, 4096, 4096}, true},
        CutCase{"AMillionPixelsTurned", {{100, 50}, {1e6f, 4e5f}, 30}, {0, 0, 4096, 1600}, true},
        CutCase{"MirroredAndTurned",
                {{-2000, 300}, {9000, 5000}, 135, true, true},
                {0, 0, 900, 500},
                true},
        CutCase{"ThreeViewsWide", {{160, 90}, {3 * kW + 2, 50}}, {0, 0, 100, 10}, true},
        CutCase{"FarOutOnTheRight", {{kW + 2000, 90}, {4040, 60}}, {0, 0, 100, 60}, true},
        CutCase{"APartOfAPictureMirrored",
                {{160, 0}, {4000, 400}, 0, true, false},
                {10, 20, 50, 40},
                false},
        CutCase{"UpsideDownPastTheTop", {{160, 170}, {50, 400}, 180}, {0, 0, 25, 200}, true},
        CutCase{"UnitsLargerThanTheView", {{160, 90}, {1e5f, 1e5f}, 10}, {0, 0, 2, 2}, true}),
    [](const ::testing::TestParamInfo<CutCase>& p) { return std::string(p.param.name); });

// Inside the view, or reaching past it by less than its own size (a background with room to
// spare on every side), a quad is drawn as it always was.
TEST(ViewCutEdges, AQuadWithinAViewOfTheViewIsLeftAsItIs) {
    const Quad quads[] = {
        {{160, 90}, {100, 50}, 20, true, false},
        {{300, 20}, {200, 100}},                // half out on the right
        {{160, 90}, {3 * kW - 2, 3 * kH - 2}},  // a view past every edge
        {{0, 90}, {600, 50}},                   // reaching far out on the left
    };
    for (const Quad& q : quads) {
        PicturePart part{0, 0, 37, 19};
        Quad cut = q;
        PicturePart cutPart = part;
        ASSERT_TRUE(cutToView(cut, cutPart, kW, kH, true)) << q.center.x;
        EXPECT_EQ(cut.center, q.center);
        EXPECT_EQ(cut.size, q.size);
        EXPECT_EQ(cutPart.x, part.x);
        EXPECT_EQ(cutPart.y, part.y);
        EXPECT_EQ(cutPart.w, part.w);
        EXPECT_EQ(cutPart.h, part.h);
    }
}

TEST(ViewCutEdges, NothingInTheViewOrNoFiniteShapeIsNotDrawn) {
    const float inf = INFINITY, nan = std::nanf("");
    const Quad quads[] = {
        {{-200, 90}, {100, 100}},       // left of the view
        {{160, 400}, {100, 100}, 45},   // above it, turned
        {{500, -500}, {400, 400}, 45},  // its turned box reaches no further than a corner
        {{160, 90}, {inf, 100}},        // infinitely wide
        {{nan, 90}, {100, 100}},        // nowhere
        {{160, 90}, {100, 100}, nan},   // turned no way at all
        {{160, 90}, {0, 100}},          // no width
    };
    for (const Quad& q : quads) {
        Quad cut = q;
        PicturePart part{0, 0, 10, 10};
        EXPECT_FALSE(cutToView(cut, part, kW, kH, true))
            << q.center.x << ", " << q.center.y << " size " << q.size.x;
    }
}

// Random quads of every size, turn and mirroring: wherever the cut keeps anything, it shows
// what the whole quad showed.
TEST(ViewCutEdges, RandomQuadsShowTheSamePicture) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int kept = 0;
    for (int i = 0; i < 300; ++i) {
        const float size = std::pow(10.0f, 1 + 5 * unit(rng));
        Quad q{{(unit(rng) * 3 - 1) * kW, (unit(rng) * 3 - 1) * kH},
               {size * (0.2f + unit(rng)), size * (0.2f + unit(rng))},
               unit(rng) * 720 - 360,
               unit(rng) < 0.5f,
               unit(rng) < 0.5f};
        const PicturePart part{0, 0, 256, 128};
        Quad cut = q;
        PicturePart cutPart = part;
        if (!cutToView(cut, cutPart, kW, kH, true)) continue;
        ++kept;
        for (int x = 0; x < kW; x += 32)
            for (int y = 0; y < kH; y += 30) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                std::optional<Vec2> before = pictureAt(q, part, p),
                                    after = pictureAt(cut, cutPart, p);
                ASSERT_EQ(before.has_value(), after.has_value()) << i << ": " << x << ", " << y;
                if (!before) continue;
                EXPECT_NEAR(after->x, before->x, 0.05) << i;
                EXPECT_NEAR(after->y, before->y, 0.05) << i;
            }
    }
    EXPECT_GT(kept, 50) << "most random quads reach the view";
}

}  // namespace
}  // namespace pw
