#include "effects/fadeinout.h"

#include "platform/tween.h"

PW_TYPE(fadeinout)

void fadeinout::describe(pw::TypeBuilder<fadeinout>& t) {
    t.op("StartItween", &fadeinout::StartItween).op("StopItween", &fadeinout::StopItween);
}

// An object without a sprite abandons the call with one log line.
pw::Ref<pw::SpriteRenderer> fadeinout::sprite() const { return getComponent<pw::SpriteRenderer>(); }

void fadeinout::onStart() { blink(); }

void fadeinout::StartItween() { blink(); }

void fadeinout::blink() {
    // Restart loops: every blink fades from the starting colour again, rather than back.
    pw::tween::color(*sprite(), kGrey, kSeconds).loops(-1, pw::LoopType::Restart);
}

void fadeinout::StopItween() {
    pw::SpriteRenderer& r = *sprite();
    // Ended, not paused: nothing ever plays a stopped blink again, and the shop stops and
    // restarts every good's blink on each press, so paused loops would pile up for as long as
    // the child plays and every frame would walk them all.
    pw::tween::kill(r);
    r.setColor({1, 1, 1, 1});
}

void fadeinout::startOn(pw::GameObject& o) {
    if (auto* blink = o.getComponent<fadeinout>()) blink->StartItween();
}

void fadeinout::stopOn(pw::GameObject& o) {
    if (auto* blink = o.getComponent<fadeinout>()) blink->StopItween();
}
