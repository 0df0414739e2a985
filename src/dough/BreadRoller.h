// On the dough of the dough-shaping stage: the rolling pin's drop target. When the pin (tag
// "roller") lands, the pin stays on the dough, neither blinks any more, and the rolling
// animation starts; its changeShape events grow the rolled dough and then open the shape
// buttons (Doughfunctions). The dough gives up its collider at the first contact, so the
// rolling starts once.
#pragma once

#include "platform/engine.h"

class BreadRoller : public pw::Component {
    PW_COMPONENT(BreadRoller)
public:
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    // Its animator plays the rolling; its Doughfunctions receives the animation's events.
    pw::Ref<pw::GameObject> doughAnimator;
};
