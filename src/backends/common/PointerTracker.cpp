#include "backends/common/PointerTracker.h"

namespace pw {

void PointerTracker::fingerDown(FingerId id, float nx, float ny, const Letterbox& box,
                                bool multiTouch) {
    if (finger_ && !multiTouch) return;
    // A press on a bar is not a press on the game; that finger stays ignored until it lifts.
    const std::optional<Vec2> p = box.screenPoint(nx, ny);
    if (!p) return;
    if (finger_) sink_.pointerUp(last_);
    finger_ = id;
    last_ = *p;
    sink_.pointerDown(*p);
}

void PointerTracker::fingerMotion(FingerId id, float nx, float ny, const Letterbox& box) {
    if (!finger_ || !(*finger_ == id)) return;
    last_ = box.clampedScreenPoint(nx, ny);
    sink_.pointerMove(last_);
}

void PointerTracker::fingerUp(FingerId id, float nx, float ny, const Letterbox& box) {
    if (!finger_ || !(*finger_ == id)) return;
    last_ = box.clampedScreenPoint(nx, ny);
    finger_.reset();
    sink_.pointerUp(last_);
}

void PointerTracker::cancel() {
    if (!finger_) return;
    finger_.reset();
    sink_.pointerUp(last_);
}

}  // namespace pw
