// The loading screen (build index 2): its bar fills by a fixed step every frame (full after
// 286 frames), one interstitial is asked for at half way, and the full bar opens the level of
// the chosen dish. A panel says whether the device is online while it fills.
#pragma once

#include "platform/engine.h"

class loading : public pw::Component {
    PW_COMPONENT(loading)
public:
    pw::Ref<pw::Image> bar;              // drawn by fill amount, 0 empty to 1 full
    pw::Ref<pw::GameObject> loadingAD;   // shown when the device is online
    pw::Ref<pw::GameObject> loadingAD_;  // shown instead when it is not
    bool isFilling = false;
    static pw::Ref<loading> instance;
    bool AdShown = false;
    static bool stop_ads_at_play;  // suppresses the interstitial; nothing sets it yet
    static bool showloadingtext;

    // Per frame, not per second: full after 286 frames.
    static constexpr float kFillStep = 0.0035f;
    static constexpr float kAdAt = 0.5f;

    void onStart() override;
    void onUpdate() override;
    void Scenechanger();
};
