// Scene buttons for every ad format of the ad service: each operation passes its press on to
// the service in MobAdsNetwork.instance (nothing happens while there is none).
#pragma once

#include <string>

#include "platform/engine.h"

class AdsCallingScript : public pw::Component {
    PW_COMPONENT(AdsCallingScript)
public:
    // Our scenes are loaded by build index: a name that starts with one ("0_main_menu") loads
    // that scene.
    void ChangeScene(const std::string& sceneName);
    void ShowBanner();
    void HideBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowRewawrdedInterstitialAd();
    void ShowAppOpenAd();
    void ShowNativeAd();
    void HideNativeAd();
};
