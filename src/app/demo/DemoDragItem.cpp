/*
 * Moves an object with the pointer, using the offset taken at press, and tweens it back to its
 * starting position on release.
 */
#include "app/demo/DemoDragItem.h"

#include "platform/tween.h"

PW_TYPE(DemoDragItem)

void DemoDragItem::describe(pw::TypeBuilder<DemoDragItem>& t) {
    t.setting("returnSeconds", &DemoDragItem::returnSeconds_, pw::ranges::kSeconds);
}

pw::Vec3 DemoDragItem::pointerWorld() const {
    return pw::mainCamera()->screenToWorld(pw::Input::pointerPosition());
}

void DemoDragItem::onStart() { home_ = transform().position(); }

void DemoDragItem::onPointerDown() {
    // A slide home still running would pull against the drag.
    pw::tween::kill(transform());
    // Keeps the item from jumping to the pointer: item x 5 pressed at 4 gives 1, so pointer 6 puts
    // it at 7.
    offset_ = transform().position() - pointerWorld();
}

void DemoDragItem::onPointerDrag() {
    pw::Vec3 w = pointerWorld();
    transform().setPosition({w.x + offset_.x, w.y + offset_.y, 0});
}

void DemoDragItem::onPointerUp() { pw::tween::move(transform(), home_, returnSeconds_); }
