/*
 * Checks the cache that turns text into textures, on a small software canvas. A text is looked up
 * by what it says and how it is drawn, here mostly its font size and wrap width; a repeated
 * request gives the same texture, and endFrame() ages out those no longer asked for. Failures give
 * a null texture, and log lines are collected to count the complaints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/OffscreenCanvas.h"
#include "backends/sdl/TextCache.h"

namespace pw {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.ok()) << canvas.error(); }
    // The canvas outlives the caches, which are locals of each test and draw with its renderer.
    testing::OffscreenCanvas canvas{"software", 64, 64};
    std::vector<std::string> logs;
    TextCache::Logger logger = [this](const std::string& l) { logs.push_back(l); };
};

TEST_F(TextCacheTest, SameTextIsRenderedOnceAndLetGoWhenNoLongerDrawn) {
    TextCache texts(canvas.renderer(), TextCache::kDefaultFont, logger);
    const TextCache::Rendered a = texts.text("Yummy!", 30, 0, HAlign::Center);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_EQ(texts.text("Yummy!", 30, 0, HAlign::Center).texture, a.texture);
    EXPECT_NE(texts.text("Yummy!", 40, 0, HAlign::Center).texture, a.texture);
    EXPECT_EQ(texts.textCount(), 2u);
    // Only the new text is asked for during kKeepFrames + 1 frames, so both sizes of the old one
    // go and a single entry is left.
    for (uint64_t f = 0; f <= TextCache::kKeepFrames; ++f) {
        texts.text("Superb!", 30, 0, HAlign::Center);
        texts.endFrame();
    }
    EXPECT_EQ(texts.textCount(), 1u);
}

TEST_F(TextCacheTest, BiggerFontsMakeBiggerTextsAndWrappingMakesTallerOnes) {
    TextCache texts(canvas.renderer(), TextCache::kDefaultFont, logger);
    const auto small = texts.text("one two three", 20, 0, HAlign::Left);
    const auto big = texts.text("one two three", 40, 0, HAlign::Left);
    // A wrap width of 0 in the calls above means one line. At 60 pixels the words break over
    // lines, so the height must be more than two of the small text's.
    const auto wrapped = texts.text("one two three", 20, 60, HAlign::Left);
    EXPECT_GT(big.w, small.w * 3 / 2);
    EXPECT_GT(big.h, small.h * 3 / 2);
    EXPECT_LE(wrapped.w, 60);
    EXPECT_GT(wrapped.h, small.h * 2);
}

TEST_F(TextCacheTest, NothingToDrawAndAMissingFont) {
    TextCache texts(canvas.renderer(), TextCache::kDefaultFont, logger);
    EXPECT_EQ(texts.text("", 30, 0, HAlign::Center).texture, nullptr);
    EXPECT_EQ(texts.text("x", 0, 0, HAlign::Center).texture, nullptr);
    // Both caches share the logger. The empty text and the zero size above must log nothing, or
    // the count of one below would not hold.
    TextCache noFont(canvas.renderer(), "/no/such/font.ttf", logger);
    EXPECT_EQ(noFont.text("a", 30, 0, HAlign::Center).texture, nullptr);
    EXPECT_EQ(noFont.text("b", 20, 0, HAlign::Center).texture, nullptr);
    ASSERT_EQ(logs.size(), 1u);  // once for the run, not per text
    EXPECT_NE(logs[0].find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace pw
