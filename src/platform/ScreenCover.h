// Lifts a world object, with everything below it, out of the world onto the top of the
// screen. While it is active and enabled:
// - its sprites and particles are drawn after the UI, over every canvas (the ad service's
//   own screens still come last), in their usual order among themselves;
// - it takes every pointer frame: neither the UI nor the world under it hears a press, and a
//   gesture that was going on ends there, as if the finger had been lifted.
// For panels that hide the stage while it changes, like the level's loading panel. Its
// backdrop, if not clear, fills the whole screen under its sprites, so no screen shape lets
// the stage show past the panel's picture.
#pragma once

#include "platform/object.h"

namespace pw {

class ScreenCover : public Component {
    PW_COMPONENT(ScreenCover)
public:
    Color backdrop() const { return backdrop_; }
    void setBackdrop(Color c) { backdrop_ = c; }

    // The first active, enabled cover of the scene, or nullptr.
    static ScreenCover* active();
    // Whether the object is a cover's or lies below one that is active.
    static bool covers(const GameObject& o);

private:
    Color backdrop_{0, 0, 0, 0};
};

}  // namespace pw
