#include "shop/Item_drag.h"

#include "shop/PointerWorld.h"

PW_TYPE(Item_drag)

// Everything here is runtime state: the shelf adds the component at run time.
void Item_drag::describe(pw::TypeBuilder<Item_drag>&) {}

void Item_drag::onStart() { posmop = transform().localPosition(); }

void Item_drag::onPointerDown() {
    const pw::Vec3 p = transform().localPosition();
    offset = p - pointerWorld(screenPoint.z);
    ActionDownEvent.raise();
}

void Item_drag::onPointerDrag() {
    // The pointer's world point is used as it is: the local position moves by the
    // pointer's world displacement since the press.
    const pw::Vec3 w = pointerWorld(screenPoint.z);
    transform().setLocalPosition({w.x + offset.x, w.y + offset.y, 0});
    ActionMoveEvent.raise();
}

void Item_drag::onPointerUp() {
    pw::Input::setCursorVisible(true);
    transform().setLocalPosition(posmop);
    // One drag per component. Removal only marks it (freed at the end of the frame), so
    // finishing this handler afterwards is safe.
    gameObject().removeComponent(this);
    ActionUpEvent.raise();
}
