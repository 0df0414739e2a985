/*
 * Turns moves into a queue of pointer events and hands them to the engine at one event a beat.
 * perform() only appends; feed() advances the clock by each frame's unscaled time and delivers
 * what has come due, in order. Idle entries send nothing but still take their beat, which is how
 * holds and pauses last.
 */
#include "app/autoplay/Gestures.h"

#include <algorithm>

namespace pw::autoplay {

void Gestures::tap(Vec2 at) {
    queue_.push_back({Event::Down, at});
    queue_.push_back({Event::Idle, at});
    queue_.push_back({Event::Up, at});
    queue_.push_back({Event::Idle, at});
}

void Gestures::drag(Vec2 from, Vec2 to, int frames) {
    queue_.push_back({Event::Down, from});
    queue_.push_back({Event::Idle, from});
    for (int i = 1; i <= frames; ++i) {
        // Over 20 frames from x 100 to 300, the first move lands at 110 and the last at 300.
        float t = static_cast<float>(i) / frames;
        queue_.push_back(
            {Event::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    queue_.push_back({Event::Idle, to});
    queue_.push_back({Event::Idle, to});
    queue_.push_back({Event::Up, to});
    queue_.push_back({Event::Idle, to});
}

void Gestures::stroke(const Path& points) {
    if (points.empty()) return;
    const Vec2 from = points.front(), to = points.back();
    queue_.push_back({Event::Down, from});
    queue_.push_back({Event::Idle, from});
    for (size_t i = 1; i < points.size(); ++i) queue_.push_back({Event::Move, points[i]});
    queue_.push_back({Event::Idle, to});
    queue_.push_back({Event::Idle, to});
    queue_.push_back({Event::Up, to});
    queue_.push_back({Event::Idle, to});
}

void Gestures::wait(int frames) {
    for (int i = 0; i < frames; ++i) queue_.push_back({Event::Idle, {}});
}

void Gestures::perform(const Move& m) {
    switch (m.kind) {
        case Move::Kind::Tap:
            if (!m.path.empty()) tap(m.path[0]);
            break;
        case Move::Kind::Drag:
            // A drag without exactly two points is skipped, yet its pause below is still queued.
            if (m.path.size() == 2) drag(m.path[0], m.path[1], m.frames);
            break;
        case Move::Kind::Turn:
        case Move::Kind::Rub:
            stroke(m.path);
            break;
        case Move::Kind::Wait:
            break;
    }
    wait(m.pause);
}

void Gestures::feed() {
    // Steps add up in float; a due time met within a tenth of a millisecond is met.
    constexpr double kSlack = 1e-4;
    now_ += engine_.unscaledDeltaTime();
    if (queue_.empty()) return;
    // A gesture queued on an empty hand starts at once, unless the last one's final beat is
    // still running.
    if (idle_) due_ = std::max(due_, now_);
    // At 30 Hz a frame adds 0.0333 s and each event 0.0167 s, so a running gesture has two events
    // due a frame; at 144 Hz some frames have none. After a long frame several go out together, in
    // order, and none is dropped.
    while (!queue_.empty() && due_ <= now_ + kSlack) {
        deliver(queue_.front());
        queue_.pop_front();
        due_ += kBeat;
    }
    idle_ = queue_.empty();
}

void Gestures::deliver(const Event& e) {
    switch (e.type) {
        case Event::Down:
            engine_.pointerDown(e.at);
            break;
        case Event::Move:
            engine_.pointerMove(e.at);
            break;
        case Event::Up:
            engine_.pointerUp(e.at);
            break;
        case Event::Idle:
            break;
    }
}

}  // namespace pw::autoplay
