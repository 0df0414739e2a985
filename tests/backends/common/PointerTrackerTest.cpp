/*
 * Sends finger events to a pointer tracker and compares the calls it makes on its sink, in order.
 * Positions go in as fractions of the window with y down and come out as screen pixels with y up,
 * mapped through the letterbox passed with each event. One finger at a time is the pointer, and
 * what the others do depends on the multi-touch flag given with a press. The fixture is built anew
 * for each test, so no held finger carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/common/PointerTracker.h"

namespace pw {
namespace {

// Records the pointer calls as "down 640 360" lines.
class Recorder : public PointerSink {
public:
    void pointerDown(Vec2 p) override { add("down", p); }
    void pointerMove(Vec2 p) override { add("move", p); }
    void pointerUp(Vec2 p) override { add("up", p); }
    std::vector<std::string> calls;

private:
    // The cast drops fractions, so the tests use points that land on whole pixels, or a hair
    // above.
    void add(const char* what, Vec2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + " " +
                        std::to_string(int(p.y)));
    }
};

using Calls = std::vector<std::string>;

class PointerTrackerTest : public ::testing::Test {
protected:
    // Must stay above the tracker: members are built in declaration order, and the tracker is
    // handed this sink when it is built.
    Recorder rec;
    PointerTracker tracker{rec};
    Letterbox window{1280, 720};  // no bars
    Letterbox tall{1000, 1000};   // view 1000 x 750, 125 px bars above and below
    // The two fingers share their first number and differ only in the second, so telling them
    // apart takes both.
    const FingerId mouse{-1, 0}, first{7, 1}, second{7, 2};
};

TEST_F(PointerTrackerTest, PressDragReleaseInScreenPixels) {
    tracker.fingerDown(mouse, 0.25f, 0.75f, window, false);
    EXPECT_TRUE(tracker.held());
    tracker.fingerMotion(mouse, 0.5f, 0.5f, window);
    tracker.fingerUp(mouse, 0.5f, 0.25f, window);
    EXPECT_FALSE(tracker.held());
    EXPECT_EQ(rec.calls, (Calls{"down 320 180", "move 640 360", "up 640 540"}));
}

TEST_F(PointerTrackerTest, PressOnABarIsIgnoredWithItsMovesAndRelease) {
    tracker.fingerDown(mouse, 0.5f, 0.05f, tall, false);
    // This point is inside the picture, yet a finger whose press was refused does not become the
    // pointer by moving there.
    tracker.fingerMotion(mouse, 0.5f, 0.5f, tall);
    tracker.fingerUp(mouse, 0.5f, 0.5f, tall);
    EXPECT_TRUE(rec.calls.empty());
    // The next press inside the picture counts.
    tracker.fingerDown(mouse, 0.5f, 0.5f, tall, false);
    EXPECT_EQ(rec.calls, (Calls{"down 500 375"}));
}

TEST_F(PointerTrackerTest, DragOntoABarStaysOnTheEdge) {
    tracker.fingerDown(mouse, 0.5f, 0.5f, tall, false);
    // 0.01 of 1000 is 10 pixels down, inside the 125-pixel top bar, so y is held at the view's
    // top, 750.
    tracker.fingerMotion(mouse, 0.5f, 0.01f, tall);
    tracker.fingerUp(mouse, 1.5f, 0.99f, tall);
    EXPECT_EQ(rec.calls, (Calls{"down 500 375", "move 500 750", "up 1000 0"}));
}

TEST_F(PointerTrackerTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    tracker.fingerDown(first, 0.25f, 0.5f, window, false);
    tracker.fingerDown(second, 0.75f, 0.5f, window, false);
    tracker.fingerMotion(second, 0.8f, 0.5f, window);
    // Lifting an ignored finger must not end the press of the first, whose next move still counts.
    tracker.fingerUp(second, 0.8f, 0.5f, window);
    tracker.fingerMotion(first, 0.3f, 0.5f, window);
    tracker.fingerUp(first, 0.3f, 0.5f, window);
    EXPECT_EQ(rec.calls, (Calls{"down 320 360", "move 384 360", "up 384 360"}));
    // Once the first lifts, any finger may press again.
    tracker.fingerDown(second, 0.75f, 0.5f, window, false);
    EXPECT_EQ(rec.calls.back(), "down 960 360");
}

TEST_F(PointerTrackerTest, WithMultiTouchTheNewestFingerTakesThePointerOver) {
    tracker.fingerDown(first, 0.25f, 0.5f, window, true);
    tracker.fingerMotion(first, 0.3f, 0.5f, window);
    // The old press is first released at its last place, 384, and only then does the new one
    // begin, so the sink never sees two presses at once.
    tracker.fingerDown(second, 0.75f, 0.5f, window, true);
    tracker.fingerMotion(first, 0.35f, 0.5f, window);  // no longer the pointer
    tracker.fingerUp(first, 0.35f, 0.5f, window);
    tracker.fingerUp(second, 0.75f, 0.5f, window);
    EXPECT_EQ(rec.calls,
              (Calls{"down 320 360", "move 384 360", "up 384 360", "down 960 360", "up 960 360"}));
}

TEST_F(PointerTrackerTest, CancelReleasesWhereThePointerLastWas) {
    tracker.fingerDown(mouse, 0.25f, 0.5f, window, false);
    tracker.fingerMotion(mouse, 0.5f, 0.5f, window);
    tracker.cancel();
    tracker.cancel();  // nothing held any more
    // The cancel has already sent the release, so the finger's real one must add no second "up".
    tracker.fingerUp(mouse, 0.6f, 0.5f, window);
    EXPECT_EQ(rec.calls, (Calls{"down 320 360", "move 640 360", "up 640 360"}));
}

}  // namespace
}  // namespace pw
