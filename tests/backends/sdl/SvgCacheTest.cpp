/*
 * Checks a cache that turns SVG pictures into SDL textures at the size they are drawn, on a 64 x
 * 64 software canvas. Textures come from two sides: a draw asks for one directly, while a prepare
 * call lists pictures ahead, making those shown now at once and the hidden ones as background
 * jobs. Ending a frame ages the rasters, so tests about keeping and dropping them run whole frames
 * in a loop. Raster count, pending jobs and log lines are the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/OffscreenCanvas.h"
#include "backends/sdl/SvgCache.h"

namespace pw {
namespace {

const std::string kFixtures = std::string(PW_TEST_FIXTURES) + "/sdl";
const SpriteAsset kHalves{"halves.svg", 200, 100, true};
const SpriteAsset kWhite{"white.svg", 100, 100, true};
const SpriteAsset kDisc{"disc.svg", 100, 100, true};
const SpriteAsset kBroken{"broken.svg", 100, 100, true};

TEST(SvgCache, MismatchIsTheRatioEitherWay) {
    struct Case {
        float raster, wanted, ratio;
    };
    // The larger scale is divided by the smaller, so the order does not matter: 0.5 / 0.4 and its
    // reverse both give 1.25. The result is never below 1, which lets one upper limit catch
    // rasters that are too small as well as too large.
    const Case cases[] = {
        {1, 1, 1}, {2, 1, 2}, {1, 2, 2}, {0.5f, 0.4f, 1.25f}, {0.4f, 0.5f, 1.25f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SvgCache::mismatch(c.raster, c.wanted), c.ratio)
            << c.raster << " " << c.wanted;
}

class SvgCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }
    static int widthOf(SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }

    // The member order matters: the cache takes the canvas's renderer and its callback writes to
    // the logs, so both must be built before it and destroyed after it.
    testing::OffscreenCanvas canvas{"software", 64, 64};
    std::vector<std::string> logs;
    SvgCache cache{canvas.renderer(), kFixtures,
                   [this](const std::string& l) { logs.push_back(l); }};
};

TEST_F(SvgCacheTest, RastersAtTheDrawnSize) {
    struct Case {
        float w, h;
        int minWidth, maxWidth;  // at least the drawn pixels, at most one step more
    };
    // Each upper bound is the needed width times 1.15, rounded up: 50 gives 57.5, so 58. In the
    // last case the width needs scale 0.5 and the height scale 2; the larger wins, so a picture
    // 200 wide is rasterised at least 400 wide.
    const Case cases[] = {
        {200, 100, 200, 230},
        {50, 25, 50, 58},
        {600, 300, 600, 690},
        {100, 200, 400, 460},  // stretched tall: rasterised for the height
    };
    for (const Case& c : cases) {
        SDL_Texture* t = cache.texture(kHalves, c.w, c.h);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(widthOf(t), c.minWidth) << c.w << "x" << c.h;
        EXPECT_LE(widthOf(t), c.maxWidth) << c.w << "x" << c.h;
    }
}

TEST_F(SvgCacheTest, SmallSizeChangesReuseTheRasterLargeOnesMakeANewOne) {
    SDL_Texture* base = cache.texture(kHalves, 200, 100);
    // 210 / 200 is 1.05, within one 15 % step, while 300 / 200 is 1.5 and needs a raster of its
    // own.
    EXPECT_EQ(cache.texture(kHalves, 210, 105), base);
    EXPECT_NE(cache.texture(kHalves, 300, 150), base);
    EXPECT_EQ(cache.rasterCount(), 2u);
    EXPECT_EQ(cache.texture(kHalves, 200, 100), base);  // both sizes are kept
    EXPECT_EQ(cache.texture(kHalves, 176, 88), base);   // 14 % smaller
}

TEST_F(SvgCacheTest, AGrowingSpriteIsRasterisedEveryFifteenPercentNotEveryFrame) {
    SDL_Texture* last = nullptr;
    int changes = 0;
    // Growing by 1 % a frame, the sprite takes about 140 frames to reach 400, so a raster per
    // frame would far exceed the limit below.
    for (float w = 100; w <= 400; w *= 1.01f) {
        SDL_Texture* t = cache.texture(kHalves, w, w / 2);
        ASSERT_NE(t, nullptr);
        EXPECT_LE(SvgCache::mismatch(float(widthOf(t)) / 200, w / 200), 1.16f) << w;
        // The first texture counts as a change too, because last starts as null.
        changes += t != last;
        last = t;
        cache.endFrame();
    }
    // 1.15 to the tenth power is about 4.05, just over the fourfold growth; one change either way
    // is allowed.
    EXPECT_GE(changes, 9);  // 100 to 400 px is ten steps of 15 %
    EXPECT_LE(changes, 11);
}

TEST_F(SvgCacheTest, RastersNotDrawnForAWhileAreLetGo) {
    cache.texture(kHalves, 200, 100);
    // Runs one frame more than kKeepFrames, so the 200 x 100 raster, drawn only before the loop,
    // passes the limit.
    for (uint64_t f = 0; f <= SvgCache::kKeepFrames; ++f) {
        cache.texture(kHalves, 400, 200);  // still drawn every frame
        cache.endFrame();
    }
    // Counted before the next texture call, which could make a raster again and hide a wrong drop.
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_NE(cache.texture(kHalves, 400, 200), nullptr);
}

TEST_F(SvgCacheTest, PictureWithoutAGivenSizeUsesItsOwn) {
    // With no size given, the scale must come from the picture itself; the drawn width of 100 then
    // allows up to 115.
    const SpriteAsset unsized{"halves.svg", 0, 0, true};
    SDL_Texture* t = cache.texture(unsized, 100, 50);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(widthOf(t), 100);
    EXPECT_LE(widthOf(t), 115);
}

TEST_F(SvgCacheTest, NothingToDrawGivesNoTexture) {
    EXPECT_EQ(cache.texture(kHalves, 0, 100), nullptr);
    EXPECT_EQ(cache.texture(kHalves, 100, -1), nullptr);
    EXPECT_EQ(cache.texture({"missing.svg", 10, 10, true}, 10, 10), nullptr);
    EXPECT_EQ(cache.texture({"missing.svg", 10, 10, true}, 10, 10), nullptr);
    // Four refused requests leave one line: empty sizes are not reported, and the missing file is
    // reported only the first time.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(SvgCacheTest, APictureIsOpaqueOrOnePlainColourByWhatItShows) {
    struct Case {
        const SpriteAsset* asset;
        bool opaque, plain;
    };
    // Opaque and plain are separate answers: the halves cover their whole area but have more than
    // one colour. A picture that cannot be read answers no to both.
    const Case cases[] = {{&kHalves, true, false},
                          {&kWhite, true, true},
                          {&kDisc, false, false},
                          {&kBroken, false, false}};
    cache.load({&kHalves, &kWhite, &kDisc, &kBroken});
    for (const Case& c : cases) {
        EXPECT_EQ(cache.opaque(*c.asset), c.opaque) << c.asset->path;
        EXPECT_EQ(cache.plainColour(*c.asset) != nullptr, c.plain) << c.asset->path;
    }
    const Color* white = cache.plainColour(kWhite);
    ASSERT_NE(white, nullptr);
    EXPECT_FLOAT_EQ(white->r, 1);
    EXPECT_FLOAT_EQ(white->g, 1);
    EXPECT_FLOAT_EQ(white->b, 1);
    EXPECT_EQ(cache.rasterCount(), 0u);  // looking is not rasterising
}

TEST_F(SvgCacheTest, PrepareRastersEveryPictureShownNowAndNoPlainOne) {
    // Halves make one raster, the discs share one since 52 / 50 is 1.04, and plain white makes
    // none, which gives two. Pictures shown now are finished when prepare returns, so no job is
    // left.
    cache.prepare({{&kHalves, 200, 100, true},
                   {&kDisc, 50, 50, true},
                   {&kDisc, 52, 52, true},
                   {&kWhite, 300, 300, true}});
    // The two discs are within one raster's reach: one raster for both.
    EXPECT_EQ(cache.rasterCount(), 2u);
    EXPECT_EQ(cache.backgroundJobs(), 0u);
    SDL_Texture* disc = cache.texture(kDisc, 50, 50);
    EXPECT_NE(disc, nullptr);
    EXPECT_EQ(cache.texture(kDisc, 52, 52), disc);
    EXPECT_EQ(cache.rasterCount(), 2u);  // drawing them made nothing new
}

TEST_F(SvgCacheTest, PicturesNotShownYetAreRasterisedInTheBackground) {
    cache.prepare({{&kHalves, 400, 200, false}});
    EXPECT_EQ(cache.backgroundJobs(), 1u);
    // 410 / 400 is 1.025, so the pending job already covers this size; prepare must compare with
    // jobs under way, not just finished rasters.
    cache.prepare({{&kHalves, 410, 205, false}});  // on its way already
    EXPECT_EQ(cache.backgroundJobs(), 1u);
    cache.finishBackground();
    EXPECT_EQ(cache.backgroundJobs(), 0u);
    EXPECT_EQ(cache.rasterCount(), 1u);
    SDL_Texture* t = cache.texture(kHalves, 400, 200);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(widthOf(t), 400);
    // Still one: the draw found the background raster instead of making its own.
    EXPECT_EQ(cache.rasterCount(), 1u);
}

TEST_F(SvgCacheTest, APictureShownWhileItsBackgroundRasterIsOnItsWayIsMadeOnce) {
    cache.prepare({{&kHalves, 400, 200, false}});
    // The same picture is now needed at once. When this call returns the job is no longer pending,
    // and there is one raster, not a second copy.
    cache.prepare({{&kHalves, 400, 200, true}});
    EXPECT_EQ(cache.backgroundJobs(), 0u);
    EXPECT_EQ(cache.rasterCount(), 1u);
}

TEST_F(SvgCacheTest, AHiddenPictureKeptInTheListKeepsItsRaster) {
    cache.prepare({{&kHalves, 400, 200, false}});
    cache.finishBackground();
    // Being listed counts as use, although texture is never called here; otherwise the raster
    // would expire within these frames.
    for (uint64_t f = 0; f <= SvgCache::kKeepFrames + 1; ++f) {
        cache.prepare({{&kHalves, 400, 200, false}});
        cache.endFrame();
    }
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_EQ(cache.backgroundJobs(), 0u);
}

// A picture that will not be seen while the stage lasts (under another picture, far out of
// view) costs no memory: it is not made, and a raster it had is let go as if not drawn.
TEST_F(SvgCacheTest, APictureNotToBeSeenIsNotRasterisedAndItsRasterIsLetGo) {
    // The last false marks a picture that will not be seen. Entries that leave it out are treated
    // as to be seen, as the hidden pictures above show.
    cache.prepare({{&kHalves, 400, 200, false, false}});
    EXPECT_EQ(cache.backgroundJobs(), 0u);
    EXPECT_EQ(cache.rasterCount(), 0u);
    cache.prepare({{&kHalves, 400, 200, true}});
    ASSERT_EQ(cache.rasterCount(), 1u);
    for (uint64_t f = 0; f <= SvgCache::kKeepFrames; ++f) {
        // Unlike a hidden picture that may still appear, this entry does not renew the raster, so
        // it expires after kKeepFrames.
        cache.prepare({{&kHalves, 400, 200, false, false}});
        cache.endFrame();
    }
    EXPECT_EQ(cache.rasterCount(), 0u);
    EXPECT_EQ(cache.backgroundJobs(), 0u);
}

TEST_F(SvgCacheTest, ABrokenPictureIsNamedOnceAndNeverRasterised) {
    // Two sizes, a repeated list and a direct draw all meet the same broken file, yet it is logged
    // once: the failure belongs to the picture, not to the size.
    cache.prepare({{&kBroken, 100, 100, true}, {&kBroken, 300, 300, true}});
    cache.prepare({{&kBroken, 100, 100, true}});
    EXPECT_EQ(cache.texture(kBroken, 100, 100), nullptr);
    EXPECT_EQ(cache.rasterCount(), 0u);
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
}  // namespace pw
