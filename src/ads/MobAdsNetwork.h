// The game's ad service: one object that survives scene loads, reached through `instance`.
// Every call returns at once and never fails, whatever the ad network's state.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

enum class BannerStatus : int32_t { Show = 0, Hide = 1 };

class MobAdsNetwork : public pw::Component {
    PW_COMPONENT(MobAdsNetwork)
public:
    static pw::Ref<MobAdsNetwork> instance;

    void InitializeAds();
    void ShowBanner();
    void HideBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    void ShowInterstitial();
    void RateUs();
    // (the implementation adds its fields and private members below)
};
