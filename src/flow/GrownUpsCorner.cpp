/*
 * Runs a settings panel whose labels and buttons are redrawn from stored state rather than from
 * copies kept here. Opening goes through the gate, which is handed the step that shows the panel.
 * Each handler that changes a setting first lets the owner of that state act, then calls
 * refresh(), which reads everything back; refreshing earlier would show the old values.
 */
#include "flow/GrownUpsCorner.h"

#include "ads/MobAdsNetwork.h"
#include "flow/BgSoundController.h"
#include "flow/MainMenu.h"
#include "flow/PizzaGallery.h"
#include "flow/SoundManager_Own.h"
#include "platform/album.h"
#include "platform/gate.h"
#include "platform/rating.h"

PW_TYPE(GrownUpsCorner)

void GrownUpsCorner::describe(pw::TypeBuilder<GrownUpsCorner>& t) {
    using C = GrownUpsCorner;
    // The corner shows its state on every one of these each time it changes: none can be left
    // out.
    t.requiredSetting("musicLabel", &C::musicLabel)
        .requiredSetting("soundsLabel", &C::soundsLabel)
        .requiredSetting("consentLabel", &C::consentLabel)
        .requiredSetting("withdrawButton", &C::withdrawButton)
        .requiredSetting("rateButton", &C::rateButton)
        .requiredSetting("policyPanel", &C::policyPanel)
        .requiredSetting("pizzasButton", &C::pizzasButton)
        .requiredSetting("pizzasLabel", &C::pizzasLabel)
        .setting("gallery", &C::gallery)
        .op("Open", &C::Open)
        .op("Close", &C::Close)
        .op("ToggleMusic", &C::ToggleMusic)
        .op("ToggleSounds", &C::ToggleSounds)
        .op("WithdrawConsent", &C::WithdrawConsent)
        .op("RateUs", &C::RateUs)
        .op("ClearPizzas", &C::ClearPizzas)
        .op("OpenPolicy", &C::OpenPolicy);
}

void GrownUpsCorner::Open() {
    pw::GrownUpGate::ask(*this, kGateReason, [this] { show(); });
}

void GrownUpsCorner::show() {
    gameObject().setActive(true);
    refresh();
}

void GrownUpsCorner::Close() { gameObject().setActive(false); }

void GrownUpsCorner::OpenPolicy() { policyPanel->setActive(true); }

void GrownUpsCorner::ToggleMusic() {
    // With "MusicOff" stored as 1, musicOn() is false, so this passes true: the key is deleted,
    // the music plays, and the label then reads "Music: on".
    BgSoundController::setMusicOn(!BgSoundController::musicOn());
    refresh();
}

void GrownUpsCorner::ToggleSounds() {
    SoundManager_Own::setSoundsOn(!SoundManager_Own::soundsOn());
    refresh();
}

void GrownUpsCorner::WithdrawConsent() {
    MobAdsNetwork::instance->WithdrawConsent();
    refresh();
}

void GrownUpsCorner::RateUs() {
    pw::Rating::showDue();
    refresh();
}

void GrownUpsCorner::ClearPizzas() {
    pw::Album::clear();
    // The gallery is an optional setting, so the album is cleared even in a scene that has none.
    if (gallery)
        if (auto* g = gallery->getComponent<PizzaGallery>()) g->Forget();
    refresh();
}

void GrownUpsCorner::refresh() {
    musicLabel->setText(BgSoundController::musicOn() ? "Music: on" : "Music: off");
    soundsLabel->setText(SoundManager_Own::soundsOn() ? "Sounds: on" : "Sounds: off");
    // Only the exact given value counts; any other stored number reads as no consent and hides the
    // withdraw button.
    bool consent = pw::Prefs::getInt(MainMenu::kConsentKey) == MainMenu::kConsentGiven;
    consentLabel->setText(consent ? kConsentGiven : kConsentNotGiven);
    withdrawButton->setActive(consent);
    rateButton->setActive(pw::Rating::due());
    const size_t pizzas = pw::Album::pizzas().size();
    // One pizza gives "Clear the 1 kept pizza", three give "Clear the 3 kept pizzas"; at zero the
    // button is hidden.
    pizzasLabel->setText(pizzas == 1 ? "Clear the 1 kept pizza"
                                     : "Clear the " + std::to_string(pizzas) + " kept pizzas");
    pizzasButton->setActive(pizzas > 0);
}
