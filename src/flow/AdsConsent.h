// The privacy consent panel of the main menu. It hides itself when consent is on record; its
// accept button asks the parental gate's question, and only a grown-up's right answer records
// consent ("PolicyOff" = 100), initialises the ads, starts the menu's button pulse and hides
// the panel. A child tapping the big button gets the question, and the panel stays. Nothing
// asks an ad network for anything before that.
#pragma once

#include "flow/MainMenu.h"
#include "platform/engine.h"

class AdsConsent : public pw::Component {
    PW_COMPONENT(AdsConsent)
public:
    // The scene's menu controller, found on the first frame.
    pw::Ref<MainMenu> MM;

    static constexpr const char* kPanelStartedKey = "ConsentSet";
    static constexpr const char* kGateReason = "To give consent, please answer:";

    void onStart() override;
    void OnclickPrivacyBtn();

private:
    void recordConsent();
};
