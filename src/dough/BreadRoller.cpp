#include "dough/BreadRoller.h"

#include "dough/Doughfunctions.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"

PW_TYPE(BreadRoller)

void BreadRoller::describe(pw::TypeBuilder<BreadRoller>& t) {
    t.requiredSetting("doughAnimator", &BreadRoller::doughAnimator);
}

void BreadRoller::onTriggerEnter(pw::BoxCollider2D& other) {
    pw::GameObject& pin = other.gameObject();
    if (!pin.compareTag("roller")) return;
    Doughfunctions::isMaking = true;
    fadeinout::stopOn(gameObject());
    fadeinout::stopOn(pin);
    gameObject().removeComponent<pw::BoxCollider2D>();
    // Taking the drag away mid-drag leaves the pin on the dough, with no snap back.
    pin.removeComponent<Drag>();
    pin.removeComponent<pw::BoxCollider2D>();
    pw::Ref<pw::Animator> rolling = doughAnimator->getComponent<pw::Animator>();
    rolling->setEnabled(true);
    pin.removeComponent<fadeinout>();
    gameObject().removeComponent<fadeinout>();
}
