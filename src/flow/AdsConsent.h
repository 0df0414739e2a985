// The privacy consent panel of the main menu. It hides itself when consent is on record; its
// accept button records consent ("PolicyOff" = 100), initialises the ads and starts the
// menu's button pulse. Nothing asks an ad network for anything before that.
#pragma once

#include "flow/MainMenu.h"
#include "platform/engine.h"

class AdsConsent : public pw::Component {
    PW_COMPONENT(AdsConsent)
public:
    // The scene's menu controller, found on the first frame.
    pw::Ref<MainMenu> MM;

    static constexpr const char* kPanelStartedKey = "ConsentSet";

    void onStart() override;
    void OnclickPrivacyBtn();
};
