// The page's pointer events (touch, mouse and pen alike: web/js/pointer.js queues them as
// they come) handed to the engine's one pointer once per frame, through the same rules the
// desktop follows: which finger is the pointer, presses on the letterbox bars, multi-touch.
#pragma once

#include "backends/common/Letterbox.h"
#include "backends/common/PointerTracker.h"

namespace pw {
class Engine;
}

namespace pw::web {

class WebPointer {
public:
    explicit WebPointer(Engine& engine);
    ~WebPointer();

    // Feeds every event queued since the last frame; positions are fractions of the canvas.
    void poll(const Letterbox& box);
    // The page was hidden mid-press: its release may never come.
    void cancel();

private:
    // One queued event: kind, device, pointer id, x, y.
    void deliver(const float* event, const Letterbox& box);

    Engine& engine_;
    PointerTracker tracker_;
};

}  // namespace pw::web
