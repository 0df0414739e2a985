#include "topping/Oven.h"

#include "effects/fadeinout.h"
#include "platform/tween.h"
#include "shop/Drag.h"
#include "topping/button.h"

PW_TYPE(Oven)

void Oven::describe(pw::TypeBuilder<Oven>& t) {
    t.requiredSetting("DoorOpen", &Oven::DoorOpen)
        .requiredSetting("DoorClose", &Oven::DoorClose)
        .requiredSetting("Light", &Oven::Light)
        .requiredSetting("button", &Oven::button)
        .requiredSetting("dish", &Oven::dish)
        .wire(&Oven::checkWiring);
}

// The child taps the oven and drags the dish into it: both need the oven's box, and only a
// dish tagged "Dish" goes in. The bake button's animation waits, switched off, for the dish.
void Oven::checkWiring(const Oven& o, pw::WireReport& r) {
    if (!o.gameObject().getComponent<pw::BoxCollider2D>())
        r.fault("", "the oven needs a BoxCollider2D to be tapped and to take the dish");
    if (const pw::GameObject* d = o.dish.get(); d && !d->compareTag(kDishTag))
        r.fault("/dish", "the dish \"" + d->name() + "\" must have the tag \"Dish\" to go in");
    if (const pw::GameObject* d = o.dish.get();
        d && !d->getComponent<pw::SpriteRenderer>() && !d->getComponent<pw::BoxCollider2D>())
        r.fault("/dish", "the dish \"" + d->name() +
                             "\" needs a SpriteRenderer (or its own BoxCollider2D) to be dragged");
    if (const pw::GameObject* b = o.button.get()) {
        const pw::Animator* bake = b->getComponent<pw::Animator>();
        if (!b->getComponent<::button>() || !bake)
            r.fault("/button", "the bake button \"" + b->name() +
                                   "\" needs a button and an Animator with the bake");
        else if (bake->enabled())
            r.fault("/button",
                    "the bake button's Animator must start switched off "
                    "(\"enabled\": false)");
    }
}

// ---- taps --------------------------------------------------------------------------------

void Oven::onPointerDown() {
    // Until the toppings are done the door does not blink and the oven stays shut; while the
    // dish can be dragged the door is already open; and once the dish is in, the door stays
    // shut until the bake is over.
    if (dishIn_ || !DoorClose->getComponent<fadeinout>() || dish->getComponent<Drag>()) return;
    if (DoorClose->activeInHierarchy())
        open();
    else
        shut();
}

void Oven::open() {
    dish->addComponent<Drag>();
    if (!dish->getComponent<pw::BoxCollider2D>()) dish->addComponent<pw::BoxCollider2D>();
    DoorClose->setActive(false);
    DoorOpen->setActive(true);
}

void Oven::shut() {
    DoorClose->setActive(true);
    DoorOpen->setActive(false);
}

// ---- the dish goes in --------------------------------------------------------------------

void Oven::onTriggerEnter(pw::BoxCollider2D& other) {
    if (dishIn_ || !other.gameObject().compareTag(kDishTag)) return;
    dishIn_ = true;
    // The finger lets go of it: it stays where it touched the oven and slides in from there.
    other.gameObject().removeComponent<Drag>();
    pw::Transform& t = other.gameObject().transform();
    pw::tween::scale(t, kInScale, kInScaleSeconds);
    pw::tween::move(t, kInside, kInSeconds).ease(pw::Ease::Linear).onComplete([this] {
        startBaking();
    });
}

void Oven::startBaking() {
    DoorClose->setActive(true);
    fadeinout::stopOn(*DoorClose);
    DoorOpen->setActive(false);
    Light->setActive(true);
    pw::Ref<pw::Animator> bake = button->getComponent<pw::Animator>();
    bake->setEnabled(true);
}
