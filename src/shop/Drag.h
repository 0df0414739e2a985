// Makes an object follow the pointer while it is pressed, keeping the grabbed spot under the
// finger. Let go anywhere and it goes back where it stood on its first frame; a target that
// wants the object removes (or disables) this component first, which leaves it where it is.
#pragma once

#include "platform/engine.h"
#include "shop/ActionEvent.h"

class Drag : public pw::Component {
    PW_COMPONENT(Drag)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // Never written: its depth (0) is the depth of every screen-to-world conversion here.
    pw::Vec3 screenPoint;
    // Object position minus the pointer's world point at the press.
    pw::Vec3 offset;
    ActionEvent ActionDownEvent;
    ActionEvent ActionMoveEvent;
    ActionEvent ActionUpEvent;
    // Where the object rests: its world position on the component's first frame.
    pw::Vec3 posmop;
};
