/*
 * Ends whichever drag a piece carries as it enters the probe's collider, then notes the spot and
 * counts the entry.
 */
#include "shop/DragTakerProbe.h"

#include "shop/Drag.h"
#include "shop/Item_drag.h"

PW_TYPE(DragTakerProbe)

void DragTakerProbe::describe(pw::TypeBuilder<DragTakerProbe>&) {}

namespace {
template <class T>
void takeDrag(pw::GameObject& piece, DragTakerProbe::Mode mode) {
    T* drag = piece.getComponent<T>();
    // Lets the caller try both drag kinds in turn; a piece with neither is still counted.
    if (!drag) return;
    if (mode == DragTakerProbe::Mode::Remove)
        piece.removeComponent(drag);
    else
        drag->setEnabled(false);
}
}  // namespace

void DragTakerProbe::onTriggerEnter(pw::BoxCollider2D& other) {
    pw::GameObject& piece = other.gameObject();
    takeDrag<Drag>(piece, mode);
    takeDrag<Item_drag>(piece, mode);
    takenAt = piece.transform().position();
    ++taken;
}
