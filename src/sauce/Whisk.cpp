/*
 * Takes the whisk from its first press to the finished sauce. A press ends the blink, and touching
 * the pan's target swaps dragging for the move clip. OnComplete ends that clip and shows `layer`,
 * then repeated makesouse calls fade `souse` in until `completesouse` is raised. The steps share
 * the object's one Animator, which is enabled for the move and disabled after it.
 */
#include "sauce/Whisk.h"

#include "effects/fadeinout.h"
#include "sauce/LayerFade.h"
#include "sauce/SouseMake.h"
#include "shop/Drag.h"

bool Whisk::completesouse = false;

PW_TYPE(Whisk)

namespace {

bool hasState(const pw::Animator& a, const std::string& name) {
    for (auto& s : a.states())
        if (s.name == name) return true;
    return false;
}

}  // namespace

void Whisk::describe(pw::TypeBuilder<Whisk>& t) {
    t.classField("completesouse", &Whisk::completesouse, false)
        .requiredSetting("souse", &Whisk::souse)
        .requiredSetting("layer", &Whisk::layer)
        .wire([](const Whisk& w, pw::WireReport& r) {
            // The crank plays the whisking clip only on an object of this name; under another
            // name the sauce would never mix and the stage would never end.
            if (w.gameObject().name() != "Whisk")
                r.fault("", "the whisk's object must be named \"Whisk\", not \"" +
                                w.gameObject().name() + "\"");
            // The null test comes first because hasState needs a real Animator; a missing Animator
            // and a missing state give the same fault.
            const pw::Animator* a = w.gameObject().getComponent<pw::Animator>();
            if (!a || !hasState(*a, kMoveState) || !hasState(*a, kWhiskState))
                r.fault("", std::string("the whisk needs an Animator with the states \"") +
                                kMoveState + "\" and \"" + kWhiskState + "\"");
        })
        .op("OnComplete", &Whisk::OnComplete)
        .op("makesouse", &Whisk::makesouse);
}

void Whisk::onStart() {
    // The flag is static and outlives the component, so it is cleared here. Without `ismixed` set,
    // makesouse would return at once.
    completesouse = false;
    ismixed = true;
}

void Whisk::onPointerDown() {
    if (gameObject().name() != "Whisk") return;
    auto* blink = getComponent<fadeinout>();
    // No blink is there before the whisk is armed, or once an earlier press has removed it.
    if (!blink) return;
    blink->StopItween();
    gameObject().removeComponent(blink);
}

void Whisk::onTriggerEnter(pw::BoxCollider2D& other) {
    if (!other.gameObject().compareTag("shape")) return;
    // It stays where the finger let it into the pan, and nothing triggers on either again.
    gameObject().removeComponent<Drag>();
    gameObject().removeComponent<pw::BoxCollider2D>();
    pw::Ref<pw::Animator> move = getComponent<pw::Animator>();
    move->setEnabled(true);
    move->play(kMoveState);
    // `other` goes last, as it is still needed to reach its own object.
    other.gameObject().removeComponent(&other);
}

void Whisk::OnComplete() {
    pw::Ref<pw::Animator> move = getComponent<pw::Animator>();
    move->setEnabled(false);
    layer->setActive(true);
}

void Whisk::makesouse() {
    if (!ismixed) return;
    pw::Ref<pw::SpriteRenderer> sauce = souse->getComponent<pw::SpriteRenderer>();
    // A true result means the fade is still under way; the first false one ends the mixing, and
    // later calls stop at `ismixed`.
    if (sauce::fadeStep(*sauce, kMixRate * SouseMake::kTunedFrame, kMixed)) return;
    ismixed = false;
    completesouse = true;
}
