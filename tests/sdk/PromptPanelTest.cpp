// The parental gate's panel, drawn frame after frame while a grown-up reads it: its texts reuse
// the buffers of earlier frames, so a gate left open for hours grows neither memory nor time.
#include <gtest/gtest.h>

#include <set>

#include "sdk/ParentalGate.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::ParentalGate;
using pw::test::TestWorld;

namespace {

TEST(PromptPanel, AnOpenGatesTextsKeepAFrameWorthOfBuffers) {
    TestWorld world;
    world.engine().setPlatform(PlatformKind::Desktop);  // someone to ask
    ASSERT_TRUE(world.load("menu/selection.json"));
    world.step();
    ParentalGate::current()->ask("To open the store, please answer:", [] {});
    world.step(2);
    // Every heap buffer a text item of the list held in these frames: with the buffers reused,
    // no more than one frame's texts (the heading, the question and the labels).
    std::set<const char*> buffers;
    size_t texts = 0;
    for (int frame = 0; frame < 300; ++frame) {
        world.step();
        texts = 0;
        for (const DrawItem& it : world.engine().drawList().items) {
            if (it.kind != DrawItem::Kind::Text) continue;
            ++texts;
            if (it.text.capacity() > std::string().capacity()) buffers.insert(it.text.data());
        }
    }
    ASSERT_TRUE(ParentalGate::existing() && ParentalGate::existing()->showing());
    EXPECT_GT(texts, 2u) << "the gate's texts are drawn";
    EXPECT_LE(buffers.size(), 2 * texts) << "buffers for 300 frames of " << texts << " texts";
}

}  // namespace
