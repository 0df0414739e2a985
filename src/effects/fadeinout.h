// Blinks the object's sprite between its colour and grey: the hint that points the child at
// the thing to use next. It blinks from its first frame on; the stages stop and restart it.
#pragma once

#include "platform/engine.h"

class fadeinout : public pw::Component {
    PW_COMPONENT(fadeinout)
public:
    void onStart() override;
    // Adds another blink loop; it does not replace one already running.
    void StartItween();
    // Ends every blink (and any other colour tween) of the sprite, and shows it plain white.
    void StopItween();

    // The same on whatever blink an object has: one without (it lost its blink when it reached
    // its target, or never had one) has nothing to start or stop.
    static void startOn(pw::GameObject& o);
    static void stopOn(pw::GameObject& o);

    static constexpr pw::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kSeconds = 1;

private:
    void blink();
    pw::Ref<pw::SpriteRenderer> sprite() const;
};
