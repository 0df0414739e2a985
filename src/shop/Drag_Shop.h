// Pans the shop background sideways with the pointer. It stays where it is let go, and the
// pan stops at the ends of the shop.
#pragma once

#include "platform/engine.h"
#include "shop/ActionEvent.h"

class Drag_Shop : public pw::Component {
    PW_COMPONENT(Drag_Shop)
public:
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The ends of the shop, in world x. Not symmetric: the shop art is not centred.
    static constexpr float kMinX = -8.7f;
    static constexpr float kMaxX = 8.4f;

    // Never written: its depth (0) is the depth of every screen-to-world conversion here.
    pw::Vec3 screenPoint;
    pw::Vec3 offset;
    ActionEvent ActionDownEvent;
    ActionEvent ActionMoveEvent;
    ActionEvent ActionUpEvent;
    // Scene setting: while true the background holds still under the pointer.
    bool IspickedItem = false;
    // Kept for the layout the drag family shares; the pan never goes back.
    pw::Vec3 posmop;
};
