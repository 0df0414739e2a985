#include "engine/TouchLooks.h"

#include <algorithm>
#include <cmath>

namespace pw {

void TouchLooks::pressed(GameObject& target, bool ui, bool refused) {
    touch_.kind = Input::Touch::Kind::Press;
    touch_.target = &target;
    touch_.ui = ui;
    touch_.refused = refused;
}

void TouchLooks::released(GameObject& target) {
    // A press and its release never share a frame (the pointer's reading keeps them apart).
    touch_.kind = Input::Touch::Kind::Release;
    touch_.target = &target;
    touch_.ui = false;
    touch_.refused = false;
}

void TouchLooks::show(GameObject& o, Input::Look look) {
    const float seconds = look == Input::Look::Wiggle ? kWiggleSeconds : kTapSeconds;
    // A second look on the same object starts afresh rather than stacking.
    for (Shown& s : looks_)
        if (s.object.get() == &o) {
            s.look = look, s.left = seconds;
            return;
        }
    looks_.push_back({Ref<GameObject>(&o), look, seconds});
}

void TouchLooks::advance(float unscaledDt) {
    std::erase_if(looks_, [&](Shown& s) {
        s.left -= unscaledDt;
        return s.left <= 0 || !s.object;
    });
}

void TouchLooks::apply(const Shown& s, Drawn& out) {
    out.pivot = s.object->transform().position();
    if (s.look != Input::Look::Wiggle) {
        // Full size at once, back to plain by the end: the answer is there in its frame.
        const float grow = kTapGrow * (s.left / kTapSeconds);
        out.scale = s.look == Input::Look::Tap ? 1 + grow : 1 - grow;
        return;
    }
    constexpr float kSwings = 3;
    const float done = 1 - s.left / kWiggleSeconds;
    // It starts at full reach and swings back slowly enough that the press's own frame
    // shows it well off its place.
    out.shift = kWiggleReach * (1 - done) * std::cos(done * kSwings * 2 * 3.14159265f);
}

bool TouchLooks::lookOf(const GameObject& o, Drawn& out) const {
    for (const GameObject* p = &o; p; p = p->parent())
        for (const Shown& s : looks_)
            if (s.object.get() == p) {
                apply(s, out);
                return true;
            }
    return false;
}

void TouchLooks::clear() {
    touch_ = {};
    looks_.clear();
}

}  // namespace pw
