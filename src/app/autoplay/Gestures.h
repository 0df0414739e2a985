// The autoplay player's hand: taps and drags at screen points, fed to the engine one pointer
// event per frame, exactly as a finger would arrive.
#pragma once

#include <deque>
#include <vector>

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
    void stroke(const std::vector<Vec2>& points);
    void wait(int frames);
    // Called once per frame before the engine steps.
    void feed();

private:
    struct Event {
        enum Type { Down, Move, Up, Idle } type;
        Vec2 at;
    };
    Engine& engine_;
    std::deque<Event> queue_;
};

}  // namespace pw::autoplay
