#include "dough/Doughmaking.h"

#include "effects/fadeinout.h"
#include "shop/Drag.h"

PW_TYPE(Doughmaking)

void Doughmaking::describe(pw::TypeBuilder<Doughmaking>& t) {
    t.requiredSetting("flour", &Doughmaking::flour).requiredSetting("jug", &Doughmaking::jug);
}

void Doughmaking::onStart() {
    flour->addComponent<fadeinout>()->StartItween();
    // The jug waits until the bowl is full of flour: it can be neither pressed nor dropped.
    pw::Ref<pw::BoxCollider2D> jugBox = jug->getComponent<pw::BoxCollider2D>();
    jugBox->setEnabled(false);
}

void Doughmaking::onTriggerEnter(pw::BoxCollider2D& other) {
    pw::GameObject& ingredient = other.gameObject();
    const bool known = ingredient.compareTag("jug") || ingredient.compareTag("flour") ||
                       ingredient.compareTag("spoon");
    if (!known) return;
    // An ingredient without its blink has nothing to stop: it still goes in.
    if (auto* blink = ingredient.getComponent<fadeinout>()) blink->StopItween();
    if (ingredient.compareTag("spoon")) {
        // The bowl's mask hides the part of the spoon that is in the dough.
        pw::Ref<pw::SpriteRenderer> sprite = ingredient.getComponent<pw::SpriteRenderer>();
        sprite->setMaskInteraction(pw::MaskInteraction::VisibleOutsideMask);
    }
    pw::Ref<pw::Animator> pour = ingredient.getComponent<pw::Animator>();
    pour->setEnabled(true);
    takeIn(ingredient);
}

void Doughmaking::takeIn(pw::GameObject& ingredient) {
    // Taking the drag away mid-drag leaves the ingredient here, with no snap back.
    ingredient.removeComponent<Drag>();
    ingredient.removeComponent<pw::BoxCollider2D>();
    ingredient.removeComponent<fadeinout>();
}
