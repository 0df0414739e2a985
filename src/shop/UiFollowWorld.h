// Keeps a UI element over a point of the world, so that a label can sit on a scene object
// (the price on the till's display) and pan with it. The UI is laid out in screen pixels, so
// the element is put at the screen point of its target each frame; the layout keeps the move.
#pragma once

#include "platform/engine.h"

class UiFollowWorld : public pw::Component {
    PW_COMPONENT(UiFollowWorld)
public:
    void onStart() override;
    void onUpdate() override;

    pw::Ref<pw::GameObject> target;  // scene setting: the object to stay over
    pw::Vec3 offset;                 // scene setting: from the target, in world units

private:
    void follow();
};
