// The main menu controller (build index 0). It keeps the screen awake and the pointer to one
// finger for the whole program, starts the buttons' pulse, initialises the ads once per
// program run when the privacy consent is already on record, opens the privacy-policy panel,
// and leaves for the dish selection when play is pressed. No banner shows over the menu: the
// menu is where a grown-up gives consent, and the store rules for family apps keep ads off the
// screen a child starts from.
#pragma once

#include <vector>

#include "platform/engine.h"

class MainMenu : public pw::Component {
    PW_COMPONENT(MainMenu)
public:
    // The menu buttons that pulse; each carries a ScaleBtnEffect, disabled in the scene.
    std::vector<pw::Ref<pw::GameObject>> btns;
    // The privacy-policy panel, inactive until opened.
    pw::Ref<pw::GameObject> pP;
    // True when the program starts; cleared once the ads have been initialised in this run.
    static bool First;

    static constexpr float kSceneDelay = 0.6f;
    static constexpr int kDishSelectionScene = 1;
    static constexpr int kConsentGiven = 100;
    static constexpr const char* kConsentKey = "PolicyOff";
    static constexpr const char* kAdsMarker = "MainMenu: consent on record, initialising ads";

    void onCreate() override;
    void onStart() override;
    // Starts the pulse of every button (idempotent); the consent panel calls it too.
    void PlayFunction();
    void OnClickPP();
    void onclicknext();
};
