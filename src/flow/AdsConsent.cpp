#include "flow/AdsConsent.h"

#include "ads/MobAdsNetwork.h"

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
    // Consent is recorded whenever it is not already on record, not only when the key is
    // missing: a damaged value (anything but 100) would otherwise swallow the grown-up's
    // answer and bring the panel back on every start, with the ads never allowed to start.
    // The value goes to the store before the ads are asked to start.
    if (pw::Prefs::getInt(MainMenu::kConsentKey) != MainMenu::kConsentGiven) {
        pw::Prefs::setInt(MainMenu::kConsentKey, MainMenu::kConsentGiven);
        MobAdsNetwork::instance->InitializeAds();
        MM->PlayFunction();
        MainMenu::First = false;
    }
    gameObject().setActive(false);
}
