// The game's ad service: one object that survives scene loads, reached through `instance`.
// Every call returns at once and never fails, whatever the ad network's state.
//
// Ads start only once the privacy consent is on record ("PolicyOff" holds 100): before that
// InitializeAds does nothing, so a first launch shows no ad and asks the network for nothing
// until the consent panel has been accepted. A grown-up can withdraw the consent in the
// grown-ups' corner (WithdrawConsent): the key goes, the banners go, and from then on the
// service asks neither network for anything in this run. The networks' own libraries cannot
// be stopped once started; the service stops calling them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

enum class BannerStatus : int32_t { Show = 0, Hide = 1 };

class MobAdsNetwork : public pw::Component {
    PW_COMPONENT(MobAdsNetwork)
public:
    // The one ad service, kept from the main menu on. A scene reached without it (started on
    // its own) has no ads: its callers skip the call, as they would an ad that did not fill,
    // and go on with their own work.
    static pw::Ref<MobAdsNetwork> instance;

    void InitializeAds();
    void ShowBanner();
    void HideBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    void ShowInterstitial();
    void RateUs();
    void ShowRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void ShowRewardedInterstitialAd();
    void ShowAppOpenAd();
    bool IsAdAvailable() const;
    void ShowNativeAd();
    void HideNativeAd();
    void WithdrawConsent();
    // Consent was withdrawn in this run: no ad is loaded or shown any more.
    bool stopped() const { return stopped_; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // ---- the service's state, as the scene and the rest of the game know it ---------------
    // Hidden until the game asks: the box banner belongs to loading screens and panels, the top
    // one to the dish selection and the level, never to the main menu where consent is given.
    BannerStatus statusOfBanner = BannerStatus::Hide;
    BannerStatus statusOfCustomBanner = BannerStatus::Hide;
    pw::Ref<pw::Canvas> nativeAdCanvas;
    std::string BannerID = pw::ads::testUnits::kBanner;
    std::string CustomBannerID = pw::ads::testUnits::kBanner;
    std::string RewardedVideoId = pw::ads::testUnits::kRewarded;
    std::string RewardedInterstitialId = pw::ads::testUnits::kRewardedInterstitial;
    std::string AppOpenId = pw::ads::testUnits::kAppOpen;
    std::string NativeId = pw::ads::testUnits::kNative;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int32_t interstitialCounter = 0;
    std::unique_ptr<pw::ads::BannerView> bannerView;
    std::unique_ptr<pw::ads::BannerView> customBannerView;
    std::unique_ptr<pw::ads::InterstitialAd> interstitial;
    std::unique_ptr<pw::ads::RewardedAd> rewardedAd;
    std::unique_ptr<pw::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    std::unique_ptr<pw::ads::AppOpenAd> OpenAppAd;
    std::shared_ptr<pw::ads::NativeAd> nativeAd;
    bool nativeAdLoaded = false;
    std::chrono::system_clock::time_point loadTime;
    bool isShowingAd = false;
    bool initialized = false;
    bool initializedCalled = false;
    bool bannerUsed = true;
    bool customBannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;
    bool rewardedInterstitialUsed = true;
    bool appOpenAdUsed = true;
    bool nativeAdUsed = true;
    pw::Ref<pw::GameObject> adNativePanel;
    pw::Ref<pw::Image> adIcon;
    pw::Ref<pw::Image> adChoices;
    pw::Ref<pw::Text> adHeadline;
    pw::Ref<pw::Text> adCallToAction;
    pw::Ref<pw::Text> adAdvertiser;
    std::function<void()> successAction;
    std::function<void()> failAction;

    // How many interstitial requests were passed on to the second network so far.
    int secondNetworkRequests() const { return secondNetworkRequests_; }

private:
    static constexpr float kRetrySeconds = 5;
    // A native unit that does not fill is asked again after a pause, a few times at most.
    static constexpr float kNativeRetrySeconds = 10;
    static constexpr int kNativeRetries = 3;

    bool online() const;
    bool consentGiven() const;
    static pw::ads::AdRequest plainRequest();
    void InitializeWithTimeDelay();
    void onInitializationComplete();

    void RequestBanner();
    void RequestCustomBanner();
    void requestBannerView(std::unique_ptr<pw::ads::BannerView>& view, const std::string& unitId,
                           pw::ads::BannerSize size, pw::ads::BannerPosition position,
                           BannerStatus MobAdsNetwork::*status, void (MobAdsNetwork::*show)(),
                           void (MobAdsNetwork::*hide)());

    void LoadInterstitial(int id);
    void LoadNextInterstitial();
    void subscribeInterstitial(pw::ads::InterstitialAd& ad);
    static void unsubscribeInterstitial(pw::ads::InterstitialAd& ad);
    void HandleInterstitialFailedToLoad(const pw::ads::LoadError& error);
    void HandleInterstitialClosed();
    void ShowInterstitialOnSecondNetwork();

    bool canLoad() const;
    void CreateAndLoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void keepRewardedInterstitial(std::unique_ptr<pw::ads::RewardedInterstitialAd> ad);
    void unsubscribeRewardedInterstitial();
    void LoadAppOpenAd();
    void keepAppOpenAd(std::unique_ptr<pw::ads::AppOpenAd> ad);
    void RequestNativeAd();
    void retryNativeAd();
    void fillNativePanel();

    bool stopped_ = false;
    bool initRequested_ = false;  // the network was asked to start and has not answered yet
    int secondNetworkRequests_ = 0;
    int nativeRetries_ = 0;
};
