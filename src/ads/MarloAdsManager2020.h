// The second ad network's manager: one object that survives scene loads, reached through
// `instance`. It loads a banner, an interstitial and a rewarded ad once its network has
// started, and stops the game's time while one of its full-screen ads covers the game. The
// game reaches it only through the ad service, which passes on the interstitials it cannot
// serve itself.
//
// Like the ad service it asks its network for nothing before the privacy consent is on record
// ("PolicyOff" holds 100): its own first frame at the main menu comes before the consent
// panel is answered, so the ad service starts it again at the moment consent is given.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/second_ads.h"

class MarloAdsManager2020 : public pw::Component,
                            public pw::second_ads::InitializationListener,
                            public pw::second_ads::LoadListener,
                            public pw::second_ads::ShowListener {
    PW_COMPONENT(MarloAdsManager2020)
public:
    static pw::Ref<MarloAdsManager2020> instance;

    bool _testMode = true;
    std::string _androidGameId;
    std::string _iOSGameId;
    std::string _gameId;
    bool BannerUsed = true;
    std::string _androidBannerId = "Banner_Android";
    std::string _iOSBannerId = "Banner_iOS";
    std::string _bannerAdUnitId;
    bool IntersitialUsed = true;
    std::string _androidInterstitialId = "Interstitial_Android";
    std::string _iOSInterstitialId = "Interstitial_iOS";
    std::string _interstitialAdUnitId;
    bool RewardedAdUsed = true;
    std::string _androidRewardedId = "Rewarded_Android";
    std::string _iOSRewardedId = "Rewarded_iOS";
    std::string _rewardedAdUnitId;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void InitializeAds();
    void LoadAds();
    void LoadBannerAd();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedAd();
    // Consent was withdrawn: its banner goes, and it loads and shows nothing more in this run.
    void StopAds();

    void OnInitializationComplete() override;
    void OnInitializationFailed(pw::second_ads::InitializationError error,
                                const std::string& message) override;
    void OnAdsAdLoaded(const std::string& placementId) override;
    void OnAdsFailedToLoad(const std::string& placementId, pw::second_ads::LoadError error,
                           const std::string& message) override;
    void OnShowFailure(const std::string& placementId, pw::second_ads::ShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId,
                        pw::second_ads::ShowCompletionState state) override;

    // The game's time was stopped by one of this network's ads and is not yet running again.
    bool pausedTheGame() const { return pausedTheGame_; }

private:
    bool consentGiven() const;
    void resumeTheGame();

    bool stopped_ = false;
    bool pausedTheGame_ = false;
    bool initRequested_ = false;
};
