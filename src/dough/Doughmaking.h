// The mixing bowl, the drop target of the dough stage. It points the child at the flour bag
// first and keeps the jug out of reach until the flour is in; whatever ingredient enters it
// stays there (its drag, collider and blink go) and starts pouring.
#pragma once

#include "platform/engine.h"

class Doughmaking : public pw::Component {
    PW_COMPONENT(Doughmaking)
public:
    void onStart() override;
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    pw::Ref<pw::GameObject> flour;  // the flour bag
    pw::Ref<pw::GameObject> jug;    // the water jug

private:
    static void takeIn(pw::GameObject& ingredient);
};
