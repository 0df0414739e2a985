// The frame's touch, as the pointer hooks delivered it, and the short looks the game shows
// over what was touched (Input::touch(), Input::showLook()).
//
// A look is drawn, never applied: the object's transform is left alone, so a tap's bounce or
// a refusal's wiggle cannot shift a piece the game is about to drag, measure or tween.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace pw {

class TouchLooks {
public:
    TouchLooks() { looks_.reserve(8); }

    // ---- the frame's touch ---------------------------------------------------------------
    void beginFrame() { touch_ = {}; }
    void pressed(GameObject& target, bool ui, bool refused);
    void released(GameObject& target);
    const Input::Touch& touch() const { return touch_; }

    // ---- looks -----------------------------------------------------------------------------
    void show(GameObject& o, Input::Look look);
    void advance(float unscaledDt);
    bool any() const { return !looks_.empty(); }
    // How a sprite of `o` is drawn now: scaled by `scale` about `pivot` (world) and shifted
    // sideways by `shift` reference pixels. False when no look lies on o or above it.
    struct Drawn {
        float scale = 1;
        Vec3 pivot;
        float shift = 0;
    };
    bool lookOf(const GameObject& o, Drawn& out) const;
    void clear();

    // A tap grows the thing by a tenth and lets it settle back, a thing put down is squashed
    // by as much, and a wiggle swings it sideways three times, dying away.
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kTapGrow = 0.12f;
    static constexpr float kWiggleSeconds = 0.35f;
    static constexpr float kWiggleReach = 14;  // reference pixels

private:
    struct Shown {
        Ref<GameObject> object;
        Input::Look look;
        float left;
    };
    static void apply(const Shown& s, Drawn& out);

    Input::Touch touch_;
    std::vector<Shown> looks_;
};

}  // namespace pw
