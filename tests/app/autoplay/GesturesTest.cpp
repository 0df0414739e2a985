// The autoplay hand keeps time, not frames: at every frame rate its presses, moves and
// releases come as many seconds apart as on a 60 Hz screen (within one frame), so a quick swipe
// stays quick and a wait for a page to turn lasts as long.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

struct Edges {
    std::vector<float> presses, releases;  // the game time at the start of those frames
    float idleAt = -1;                     // when the hand had nothing left to do
};

Edges play(int hz, const std::function<void(autoplay::Gestures&)>& gestures, float seconds) {
    TestWorld world;
    EXPECT_TRUE(world.load("flow/plain.json"));
    Engine& engine = world.engine();
    autoplay::Gestures hand(engine);
    gestures(hand);
    Edges out;
    const float step = 1.0f / float(hz);
    while (engine.time() < seconds) {
        const float at = engine.time();
        hand.feed();
        engine.step(step);
        if (engine.pointer().pressed) out.presses.push_back(at);
        if (engine.pointer().released) out.releases.push_back(at);
        if (!hand.busy() && out.idleAt < 0) out.idleAt = at;
    }
    return out;
}

class GesturesAtRate : public ::testing::TestWithParam<int> {
protected:
    // An edge `beats` sixtieths of a second after `from`, no later than the frame that follows.
    void expectAfter(float from, float edge, int beats) const {
        const float want = float(beats) / 60.0f;
        EXPECT_GE(edge - from, want - 1e-4f) << GetParam() << " Hz";
        EXPECT_LE(edge - from, want + 1.0f / float(GetParam()) + 1e-4f) << GetParam() << " Hz";
    }
};

TEST_P(GesturesAtRate, ATapReleasesTwoBeatsAfterItsPressAndTheNextTapFollowsTwoLater) {
    const Edges e = play(
        GetParam(),
        [](autoplay::Gestures& hand) {
            hand.tap({100, 100});
            hand.tap({300, 100});
        },
        0.5f);
    ASSERT_EQ(e.presses.size(), 2u);
    ASSERT_EQ(e.releases.size(), 2u);
    EXPECT_EQ(e.presses[0], 0.0f);  // at once, on the first frame
    expectAfter(e.presses[0], e.releases[0], 2);
    expectAfter(e.presses[0], e.presses[1], 4);
    expectAfter(e.presses[1], e.releases[1], 2);
}

TEST_P(GesturesAtRate, ADragAndAWaitLastAsLongAsOnASixtyHertzScreen) {
    // Press, a beat's hold, 20 moves and two beats' hold: the release comes 24 beats after the
    // press. Its own beat and 30 beats of waiting follow: the last is due 55 beats after it.
    const Edges e = play(
        GetParam(),
        [](autoplay::Gestures& hand) {
            hand.drag({100, 100}, {600, 100}, 20);
            hand.wait(30);
        },
        1.5f);
    ASSERT_EQ(e.presses.size(), 1u);
    ASSERT_EQ(e.releases.size(), 1u);
    expectAfter(e.presses[0], e.releases[0], 24);
    expectAfter(e.presses[0], e.idleAt, 55);
}

INSTANTIATE_TEST_SUITE_P(Rates, GesturesAtRate, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
