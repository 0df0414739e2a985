/*
 * A press stores the gap between object and pointer, and each move adds it back, so the background
 * slides without jumping sideways.
 */
#include "shop/Drag_Shop.h"

#include <algorithm>

#include "shop/PointerWorld.h"

PW_TYPE(Drag_Shop)

void Drag_Shop::describe(pw::TypeBuilder<Drag_Shop>& t) {
    t.setting("IspickedItem", &Drag_Shop::IspickedItem);
}

void Drag_Shop::onPointerDown() {
    const pw::Vec3 p = transform().position();
    offset = p - pointerWorld(screenPoint.z);
    ActionDownEvent.raise();
}

void Drag_Shop::onPointerDrag() {
    if (!IspickedItem) {
        const pw::Vec3 w = pointerWorld(screenPoint.z);
        // Pointer x 9 plus offset 1 gives 10, held at 8.4.
        transform().setPosition({std::clamp(w.x + offset.x, kMinX, kMaxX), 0, 0});
    }
    ActionMoveEvent.raise();
}

void Drag_Shop::onPointerUp() {
    pw::Input::setCursorVisible(true);
    ActionUpEvent.raise();
}
