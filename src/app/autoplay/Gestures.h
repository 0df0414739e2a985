// The autoplay player's hand: taps and drags at screen points, fed to the engine as pointer
// events, exactly as a finger would arrive. Each queued event (a press, a move, a release or a
// pause) takes one beat of 1/60 s of game time whatever the frame rate: one a frame at 60 Hz,
// two a frame at 30 Hz, one every two or three frames at 144 Hz. So a gesture is as fast on
// every screen, and the counts below ("frames") are beats.
#pragma once

#include <deque>
#include <vector>

#include "app/autoplay/Move.h"
#include "engine/Engine.h"

namespace pw::autoplay {

class Gestures {
public:
    explicit Gestures(Engine& e) : engine_(e) {}

    bool busy() const { return !queue_.empty(); }
    void tap(Vec2 at);
    // Press at `from`, move to `to` over `frames` frames, hold a moment, release there.
    void drag(Vec2 from, Vec2 to, int frames = 20);
    // Press at the first point, move through the others one a frame, hold a moment, release
    // at the last.
    void stroke(const Path& points);
    void wait(int frames);
    // The move as its kind says, then its pause.
    void perform(const Move& move);
    // Called once per frame before the engine steps: hands over the events due by then.
    void feed();

    static constexpr double kBeat = 1.0 / 60;

private:
    struct Event {
        enum Type { Down, Move, Up, Idle } type;
        Vec2 at;
    };
    void deliver(const Event& e);

    Engine& engine_;
    std::deque<Event> queue_;
    double now_ = 0;    // unscaled game seconds stepped so far
    double due_ = 0;    // when the front event is due
    bool idle_ = true;  // the queue has run empty since the front event was timed
};

}  // namespace pw::autoplay
