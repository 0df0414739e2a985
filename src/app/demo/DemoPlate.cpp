/*
 * Catches a draggable item on contact, makes it undraggable and hops it onto the plate, with the
 * burst and bounce held back until the hop completes.
 */
#include "app/demo/DemoPlate.h"

#include "app/demo/DemoDragItem.h"
#include "platform/tween.h"

int DemoPlate::placed = 0;

PW_TYPE(DemoPlate)

void DemoPlate::describe(pw::TypeBuilder<DemoPlate>& t) {
    t.setting("burst", &DemoPlate::burst_)
        .setting("animator", &DemoPlate::animator_)
        .classField("placed", &DemoPlate::placed, 0)
        .op("OnBounce", &DemoPlate::OnBounce);
}

void DemoPlate::onTriggerEnter(pw::BoxCollider2D& other) {
    pw::GameObject& item = other.gameObject();
    // Anything without the drag component is ignored, including items already placed.
    if (!item.getComponent<DemoDragItem>()) return;
    // Taking the drag component away ends the drag where the item is.
    item.removeComponent<DemoDragItem>();
    item.removeComponent<pw::BoxCollider2D>();
    settle(item);
}

void DemoPlate::settle(pw::GameObject& item) {
    // Counted at contact, before the hop has finished.
    ++placed;
    pw::Debug::log(item.name() + " is on the plate");
    pw::Vec3 spot = transform().position();
    pw::tween::jump(item.transform(), {spot.x, spot.y + 0.1f, 0}, 0.8f, 1, 0.5f)
        .onComplete([this] {
            burst_->play();
            animator_->play("bounce");
        });
}

void DemoPlate::OnBounce() { pw::Debug::log("the plate bounced"); }
