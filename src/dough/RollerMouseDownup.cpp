#include "dough/RollerMouseDownup.h"

#include "effects/fadeinout.h"

PW_TYPE(RollerMouseDownup)

void RollerMouseDownup::describe(pw::TypeBuilder<RollerMouseDownup>& t) {
    t.requiredSetting("dough", &RollerMouseDownup::dough);
}

bool RollerMouseDownup::isPin() const { return gameObject().name() == "BreadRoller"; }

// Only the pin blinks at first: the dough waits to be pointed at.
void RollerMouseDownup::onStart() { fadeinout::stopOn(*dough); }

void RollerMouseDownup::onPointerDown() {
    if (!isPin()) return;
    fadeinout::stopOn(gameObject());
    fadeinout::startOn(*dough);
}

void RollerMouseDownup::onPointerUp() {
    if (!isPin()) return;
    // A pin that reached the dough has lost its blink and stays there.
    if (!getComponent<fadeinout>()) return;
    fadeinout::startOn(gameObject());
    fadeinout::stopOn(*dough);
}
