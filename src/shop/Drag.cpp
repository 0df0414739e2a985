#include "shop/Drag.h"

#include "shop/PointerWorld.h"

PW_TYPE(Drag)

// Everything here is runtime state: a scene only attaches the component.
void Drag::describe(pw::TypeBuilder<Drag>&) {}

void Drag::onStart() { posmop = transform().position(); }

void Drag::onPointerDown() {
    const pw::Vec3 p = transform().position();
    offset = p - pointerWorld(screenPoint.z);
    ActionDownEvent.raise();
}

void Drag::onPointerDrag() {
    const pw::Vec3 w = pointerWorld(screenPoint.z);
    // Dragged pieces always sit at depth 0, in front of the stage they are dragged over.
    transform().setPosition({w.x + offset.x, w.y + offset.y, 0});
    ActionMoveEvent.raise();
}

void Drag::onPointerUp() {
    pw::Input::setCursorVisible(true);
    // Nobody took it: back to the rest spot, depth included.
    transform().setPosition(posmop);
    ActionUpEvent.raise();
}
