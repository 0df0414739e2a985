// A rewarded ad of its own, beside the ad service: the first such component of the app's life
// loads one, and its button shows it. The reward is only logged, by the scene it sits in.
//
// It asks the network for nothing before the ad service has started it (after the privacy
// consent): until then its first frame only waits.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"

enum class ActiveScene : int32_t { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

class RewardedVideo : public pw::Component {
    PW_COMPONENT(RewardedVideo)
public:
    // Which scene it sits in, for its reward line; scene files cannot set enumerations yet,
    // so it is the main menu unless code sets it.
    ActiveScene activeScene = ActiveScene::MainMenu;

    static std::string VexadRewardedVideoID;
    static std::string RewardedInterstitialFinal;
    static std::string adUnitId;
    static std::unique_ptr<pw::ads::RewardedAd> rewardedAd;
    static bool FirstTimeFlag;

    void onStart() override;
    void onUpdate() override;
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();

private:
    void startLoading();
    bool waiting_ = false;  // for the ad service to start the network
};
