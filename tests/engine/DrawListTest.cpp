// A draw list's text buffers are kept from frame to frame, so the same texts need no new
// allocation, but never more of them than one frame's items held.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace pw {
namespace {

// A text too long to live inside the string itself.
std::string longText(size_t n, char c) { return std::string(n, c); }

void drawTexts(DrawList& list, const std::vector<std::string>& texts) {
    list.reset();
    for (const std::string& t : texts) {
        DrawItem it;
        it.kind = DrawItem::Kind::Text;
        it.text = list.textOf(t);
        list.items.push_back(std::move(it));
    }
}

TEST(DrawListTexts, TheSameTextsFrameAfterFrameReuseTheirBuffers) {
    DrawList list;
    const std::vector<std::string> texts = {longText(40, 'a'), longText(200, 'b'),
                                            longText(90, 'c')};
    drawTexts(list, texts);
    drawTexts(list, texts);
    std::set<const char*> buffers;
    for (const DrawItem& it : list.items) buffers.insert(it.text.data());
    for (int frame = 0; frame < 100; ++frame) {
        drawTexts(list, texts);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(list.items[i].text, texts[i]);
            EXPECT_TRUE(buffers.count(list.items[i].text.data())) << "frame " << frame;
        }
    }
}

// A long text and a short one: the short one never takes the only buffer the long one fits.
TEST(DrawListTexts, AShortTextTakesTheSmallestBufferThatFits) {
    DrawList list;
    drawTexts(list, {longText(300, 'l'), longText(30, 's')});
    drawTexts(list, {longText(300, 'l'), longText(30, 's')});
    const char* big = list.items[0].text.data();
    drawTexts(list, {longText(30, 's'), longText(300, 'l')});
    EXPECT_EQ(list.items[1].text.data(), big);
}

TEST(DrawListTexts, ThePoolIsBoundedByWhatOneFrameDrew) {
    DrawList list;
    std::vector<std::string> many(500, longText(64, 'x'));
    drawTexts(list, many);
    drawTexts(list, {longText(64, 'y'), longText(64, 'z')});
    list.reset();
    EXPECT_LE(list.spareTexts(), 2u);
    // Texts made without the pool still leave it no larger than a frame's worth.
    for (int frame = 0; frame < 1000; ++frame) {
        list.reset();
        DrawItem it;
        it.text = longText(50 + frame % 7, 'q');
        list.items.push_back(std::move(it));
    }
    list.reset();
    EXPECT_LE(list.spareTexts(), 1u);
}

}  // namespace
}  // namespace pw
