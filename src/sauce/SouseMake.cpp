/*
 * Fades ingredient layers in the pan and reports back to the SouseSelection row, which onStart has
 * to find before any event reaches it. Pepper, salt and mint advance one step per animation event,
 * and the call that finds the layer full switches this object off and hands the layer to the row.
 * Oil differs: its event only sets a flag, and onUpdate then fades by frame time until full.
 */
#include "sauce/SouseMake.h"

#include "sauce/LayerFade.h"
#include "sauce/SouseSelection.h"

PW_TYPE(SouseMake)

void SouseMake::describe(pw::TypeBuilder<SouseMake>& t) {
    using M = SouseMake;
    t.field("oB", &M::oB)
        .setting("placeBlackPepper", &M::placeBlackPepper)
        .setting("Salt", &M::Salt)
        .setting("Tomato", &M::Tomato)
        .setting("oil", &M::oil)
        .setting("garlic", &M::garlic)
        .setting("Mint", &M::Mint)
        .op("Func_blackPepper", &M::Func_blackPepper, {"placeBlackPepper"})
        .op("Func_Salt", &M::Func_Salt, {"Salt"})
        .op("Func_Mint", &M::Func_Mint, {"Mint"})
        .op("Func_Oil", &M::Func_Oil, {"oil"})
        .op("_Animation", &M::_Animation)
        .op("Animator_object_false", &M::Animator_object_false);
}

void SouseMake::onStart() {
    oB = pw::findComponent<SouseSelection>();
    isMaking = false;
}

// ---- stepped fades ------------------------------------------------------------------------

void SouseMake::Func_blackPepper() {
    isMaking = true;
    generic_func(placeBlackPepper);
}

void SouseMake::Func_Salt() {
    isMaking = true;
    generic_func(Salt);
}

void SouseMake::Func_Mint() {
    isMaking = true;
    generic_func(Mint);
}

void SouseMake::generic_func(const pw::Ref<pw::GameObject>& layer) {
    if (!isMaking) return;
    pw::Ref<pw::SpriteRenderer> sprite = layer->getComponent<pw::SpriteRenderer>();
    // 6 * 1/60 adds about 0.1 alpha per call, whatever the frame rate.
    if (sauce::fadeStep(*sprite, kStepRate * kTunedFrame, 1)) return;
    finish(*layer);
}

void SouseMake::finish(pw::GameObject& layer) {
    isMaking = false;
    _Animation();
    // The row remembers each layer, so a repeated finish does not raise it twice.
    oB->layerShown(layer);
}

void SouseMake::_Animation() {
    // Intra_oil_true makes the other five buttons interactable after onStart locked them; under
    // another name they would stay locked.
    const bool isOil = gameObject().name() == "Oil";
    gameObject().setActive(false);
    if (auto* animator = getComponent<pw::Animator>()) animator->setEnabled(false);
    if (isOil) oB->Intra_oil_true();
}

// A clip's events reach only its own object: this passes the end of a shaker's or the
// bottle's clip on to the row.
void SouseMake::Animator_object_false() { oB->Animator_object_false(); }

// ---- the oil ------------------------------------------------------------------------------

void SouseMake::Func_Oil() { ismakingoil = true; }

void SouseMake::onUpdate() {
    if (ismakingoil) fadeInOil();
}

void SouseMake::fadeInOil() {
    pw::Ref<pw::SpriteRenderer> sprite = oil->getComponent<pw::SpriteRenderer>();
    // At 0.2 alpha per second, an invisible layer needs about 5 seconds.
    if (sauce::fadeStep(*sprite, kOilRate * pw::Time::deltaTime(), 1)) return;
    ismakingoil = false;
    oB->Interactable_true();
}
