// A shop good's one-shot drag: like Drag, but in its parent's local coordinates (the shelf
// may be moved about), and the component removes itself at the first release. The shelf
// adds a new one the next time the good is picked up.
#pragma once

#include "platform/engine.h"
#include "shop/ActionEvent.h"

class Item_drag : public pw::Component {
    PW_COMPONENT(Item_drag)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // Never written: its depth (0) is the depth of every screen-to-world conversion here.
    pw::Vec3 screenPoint;
    // Local position minus the pointer's world point at the press.
    pw::Vec3 offset;
    ActionEvent ActionDownEvent;
    ActionEvent ActionMoveEvent;
    ActionEvent ActionUpEvent;
    // The local position on the component's first frame.
    pw::Vec3 posmop;
};
