#include "app/monkey/Fingers.h"

#include <algorithm>

namespace pw::monkey {

Fingers::Fingers(Engine& e) : engine_(e), tracker_(e) { fitWindow(); }

void Fingers::wait(int beats) {
    for (int i = 0; i < beats; ++i) queue_.push_back({});
}

void Fingers::fitWindow() {
    const int w = engine_.screenWidth(), h = engine_.screenHeight();
    if (box_.view().w == w && box_.view().h == h) return;
    // Every screen shape a child holds, 4:3 tablet to 7:3 phone, is filled whole, so the
    // fingers touch a window that is the picture.
    box_ = Letterbox(w, h);
}

Vec2 Fingers::toWindow(Vec2 screen) const {
    const PixelRect& v = box_.view();
    const float w = float(std::max(1, box_.outputWidth()));
    const float h = float(std::max(1, box_.outputHeight()));
    return {(float(v.x) + screen.x) / w, (float(v.y) + float(v.h) - screen.y) / h};
}

void Fingers::feed() {
    // Steps add up in float; a due time met within a tenth of a millisecond is met.
    constexpr double kSlack = 1e-4;
    fitWindow();
    now_ += engine_.unscaledDeltaTime();
    if (queue_.empty()) return;
    if (idle_) due_ = std::max(due_, now_);
    while (!queue_.empty() && due_ <= now_ + kSlack) {
        deliver(queue_.front());
        queue_.pop_front();
        due_ += kBeat;
    }
    idle_ = queue_.empty();
}

void Fingers::deliver(const Event& e) {
    const FingerId id{1, e.finger};
    switch (e.type) {
        case Event::Down:
            tracker_.fingerDown(id, e.nx, e.ny, box_, engine_.multiTouch());
            break;
        case Event::Move:
            tracker_.fingerMotion(id, e.nx, e.ny, box_);
            break;
        case Event::Up:
            tracker_.fingerUp(id, e.nx, e.ny, box_);
            break;
        case Event::Idle:
            break;
    }
}

}  // namespace pw::monkey
