#include "flow/AdsConsent.h"

#include "ads/MobAdsNetwork.h"
#include "flow/SoundManager_Own.h"
#include "platform/gate.h"

PW_TYPE(AdsConsent)

void AdsConsent::describe(pw::TypeBuilder<AdsConsent>& t) {
    t.field("MM", &AdsConsent::MM).op("OnclickPrivacyBtn", &AdsConsent::OnclickPrivacyBtn);
}

void AdsConsent::onStart() {
    MM = pw::findComponent<MainMenu>();
    pw::Prefs::setInt(kPanelStartedKey, 1);
    if (pw::Prefs::getInt(MainMenu::kConsentKey) == MainMenu::kConsentGiven)
        gameObject().setActive(false);
}

void AdsConsent::OnclickPrivacyBtn() {
    // Consent is a grown-up's to give: the gate's question first, and nothing is recorded
    // (the panel stays) unless it is answered right.
    if (pw::Prefs::getInt(MainMenu::kConsentKey) == MainMenu::kConsentGiven)
        gameObject().setActive(false);
    else
        pw::GrownUpGate::ask(*this, kGateReason, [this] { recordConsent(); });
    // Last, so that a scene without a sound service still gets the press handled.
    SoundManager_Own::Instance->btn_sound();
}

void AdsConsent::recordConsent() {
    // Consent is recorded whenever it is not already on record, not only when the key is
    // missing: a damaged value (anything but 100) would otherwise swallow the grown-up's
    // answer and bring the panel back on every start, with the ads never allowed to start.
    // The value goes to the store before the ads are asked to start.
    if (pw::Prefs::getInt(MainMenu::kConsentKey) != MainMenu::kConsentGiven) {
        pw::Prefs::setInt(MainMenu::kConsentKey, MainMenu::kConsentGiven);
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
        MM->PlayFunction();
        MainMenu::First = false;
    }
    gameObject().setActive(false);
}
