// The random player's fingers: finger events on the window (fractions of it, y down, several
// fingers at once), handed to the same pointer tracker a window's touch screen feeds, so a second
// finger and drags off the picture go through the rules a real hand meets. Like the
// autoplay's hand, each queued event takes one beat of 1/60 s of game time whatever the frame
// rate, so a gesture is as fast on every screen.
#pragma once

#include <cstdint>
#include <deque>

#include "backends/common/Letterbox.h"
#include "backends/common/PointerTracker.h"
#include "engine/Engine.h"

namespace pw::monkey {

class Fingers {
public:
    struct Event {
        enum Type { Down, Move, Up, Idle } type = Idle;
        int64_t finger = 0;
        float nx = 0, ny = 0;  // fraction of the window, y down
    };

    explicit Fingers(Engine& e);

    bool busy() const { return !queue_.empty(); }
    void push(Event e) { queue_.push_back(e); }
    void wait(int beats);
    // Called once per frame before the engine steps: hands over the events due by then.
    void feed();
    // The window the fingers touch: the engine's screen, filled whole as every shape from a 4:3
    // tablet to a 7:3 phone is.
    const Letterbox& window() const { return box_; }
    // A screen pixel of the engine (origin lower left, y up) as a fraction of that window.
    Vec2 toWindow(Vec2 screen) const;

    static constexpr double kBeat = 1.0 / 60;

private:
    void deliver(const Event& e);
    void fitWindow();

    Engine& engine_;
    PointerTracker tracker_;
    Letterbox box_;
    std::deque<Event> queue_;
    double now_ = 0, due_ = 0;
    bool idle_ = true;
};

}  // namespace pw::monkey
