// Turns finger events (the mouse arrives as a finger too) into the engine's one pointer:
// which finger is the pointer, presses on the letterbox bars, and what multi-touch changes.
// Knows no SDL, so its rules are tested with plain values.
#pragma once

#include <cstdint>
#include <optional>

#include "backends/common/Letterbox.h"
#include "engine/Backend.h"
#include "platform/math.h"

namespace pw {

struct FingerId {
    int64_t touch = 0;   // the device (the mouse has its own)
    int64_t finger = 0;  // the finger on that device
    friend bool operator==(FingerId, FingerId) = default;
};

// Hands its pointer to a PointerSink (engine/Backend.h): the engine in the game, a recorder in
// tests.
class PointerTracker {
public:
    explicit PointerTracker(PointerSink& sink) : sink_(sink) {}

    // Positions are fractions of the window (0 to 1, y down), as SDL's finger events give them.
    // With multi-touch off a second finger is ignored while the first is down; with it on, the
    // newest finger takes the pointer over (the old one is released where it was), so the
    // engine always sees a press, moves and one release.
    void fingerDown(FingerId id, float nx, float ny, const Letterbox& box, bool multiTouch);
    void fingerMotion(FingerId id, float nx, float ny, const Letterbox& box);
    void fingerUp(FingerId id, float nx, float ny, const Letterbox& box);
    // The window lost focus mid-press: its release may never come, so release it now.
    void cancel();

    bool held() const { return finger_.has_value(); }

private:
    PointerSink& sink_;
    std::optional<FingerId> finger_;
    Vec2 last_;
};

}  // namespace pw
