/*
 * Feeds a frame clock hand-picked times in seconds and checks the step each tick returns, so no
 * test waits on real time.
 */
#include <gtest/gtest.h>

#include "backends/common/FrameClock.h"

namespace pw {
namespace {

TEST(FrameClock, StepsByTheRealTimeBetweenFrames) {
    FrameClock clock;
    clock.restart(10.0);
    EXPECT_FLOAT_EQ(clock.tick(10.016), 0.016f);
    EXPECT_FLOAT_EQ(clock.tick(10.050), 0.034f);
}

TEST(FrameClock, AStallIsCappedNotAJump) {
    FrameClock clock(0.1f);
    clock.restart(0.0);
    EXPECT_FLOAT_EQ(clock.tick(3.0), 0.1f);
    EXPECT_FLOAT_EQ(clock.tick(3.02), 0.02f);  // measured from the stalled frame, not before
}

TEST(FrameClock, RestartAfterAPauseForgetsTheTimeAway) {
    FrameClock clock;
    clock.restart(0.0);
    clock.tick(0.016);
    clock.restart(60.0);  // back after a minute minimised
    EXPECT_FLOAT_EQ(clock.tick(60.016), 0.016f);
}

TEST(FrameClock, FixedStepIgnoresTheClock) {
    FrameClock clock(0.1f, 1.0f / 30);
    clock.restart(0.0);
    // The same time is passed twice: a measured step would be the 0.1 cap and then 0, so two
    // results of 1/30 show that neither the times nor the gap between them matter.
    EXPECT_FLOAT_EQ(clock.tick(5.0), 1.0f / 30);
    EXPECT_FLOAT_EQ(clock.tick(5.0), 1.0f / 30);
}

TEST(FrameClock, FirstFrameAndABackwardsClockStepSafely) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.tick(100.0), FrameClock::kNominalStep);
    EXPECT_FLOAT_EQ(clock.tick(99.0), 0.0f);
}

}  // namespace
}  // namespace pw
