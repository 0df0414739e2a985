#include "dough/BreadRoller.h"

#include "dough/Doughfunctions.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"

PW_TYPE(BreadRoller)

void BreadRoller::describe(pw::TypeBuilder<BreadRoller>& t) {
    t.requiredSetting("doughAnimator", &BreadRoller::doughAnimator)
        .wire([](const BreadRoller& b, pw::WireReport& r) {
            // The pin lands only where the dough has a box, and then the rolling must start.
            if (!b.getComponent<pw::BoxCollider2D>())
                r.fault("", "the dough that takes the rolling pin has no BoxCollider2D");
            const pw::GameObject* rolling = b.doughAnimator.get();
            if (rolling && !rolling->getComponent<pw::Animator>())
                r.fault("/doughAnimator",
                        "\"" + rolling->name() + "\" has no Animator to roll the dough");
        });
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
