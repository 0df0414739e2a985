#include "ads/MarloAdsManager2020.h"

PW_TYPE(MarloAdsManager2020)

pw::Ref<MarloAdsManager2020> MarloAdsManager2020::instance;

void MarloAdsManager2020::describe(pw::TypeBuilder<MarloAdsManager2020>& t) {
    using M = MarloAdsManager2020;
    t.classField("instance", &M::instance, pw::Ref<M>());
    t.setting("_testMode", &M::_testMode)
        .setting("_androidGameId", &M::_androidGameId)
        .setting("_iOSGameId", &M::_iOSGameId)
        .setting("BannerUsed", &M::BannerUsed)
        .setting("_androidBannerId", &M::_androidBannerId)
        .setting("_iOSBannerId", &M::_iOSBannerId)
        .setting("IntersitialUsed", &M::IntersitialUsed)
        .setting("_androidInterstitialId", &M::_androidInterstitialId)
        .setting("_iOSInterstitialId", &M::_iOSInterstitialId)
        .setting("RewardedAdUsed", &M::RewardedAdUsed)
        .setting("_androidRewardedId", &M::_androidRewardedId)
        .setting("_iOSRewardedId", &M::_iOSRewardedId);
    t.op("InitializeAds", &M::InitializeAds)
        .op("ShowBanner", &M::ShowBanner)
        .op("HideBanner", &M::HideBanner)
        .op("ShowInterstitial", &M::ShowInterstitial)
        .op("ShowRewardedAd", &M::ShowRewardedAd);
}

namespace {
namespace sa = pw::second_ads;
void log(const std::string& line) { pw::Debug::log(line); }
}  // namespace

// ---- life of the manager -------------------------------------------------------------------

void MarloAdsManager2020::onCreate() {
    if (instance) {
        gameObject().destroy();
    } else {
        gameObject().keepAcrossLoads();
        instance = this;
    }
    // None of our platforms is iOS, so every placement is the Android one.
    _bannerAdUnitId = _androidBannerId;
    _interstitialAdUnitId = _androidInterstitialId;
    _rewardedAdUnitId = _androidRewardedId;
}

void MarloAdsManager2020::onStart() { InitializeAds(); }

void MarloAdsManager2020::onUpdate() {
    // However the ad left the screen (completed, failed after it started, or its end never
    // reported), the game must not stay stopped once nothing covers it.
    if (pausedTheGame_ && !sa::isShowing()) resumeTheGame();
}

bool MarloAdsManager2020::consentGiven() const {
    return !stopped_ && pw::Prefs::getInt("PolicyOff") == 100;
}

void MarloAdsManager2020::StopAds() {
    HideBanner();
    stopped_ = true;
}

void MarloAdsManager2020::resumeTheGame() {
    pausedTheGame_ = false;
    pw::Time::setTimeScale(1);
}

// ---- start-up ------------------------------------------------------------------------------

void MarloAdsManager2020::InitializeAds() {
    _gameId = _androidGameId;
    // A children's game may not talk to an ad network before the privacy consent is on record.
    if (!consentGiven()) return;
    if (sa::isInitialized() || !sa::isSupported()) return;
    // Its own first frame and the ad service both ask once consent is on record; a start that
    // failed is not tried again.
    if (initRequested_) return;
    initRequested_ = true;
    sa::initialize(_gameId, _testMode, this);
}

void MarloAdsManager2020::OnInitializationComplete() {
    log("Marlo Ads initialization complete.");
    LoadAds();
}

void MarloAdsManager2020::OnInitializationFailed(sa::InitializationError error,
                                                 const std::string& message) {
    log(std::string("Marlo Ads Initialization Failed: ") + sa::errorName(error) + " - " + message);
}

void MarloAdsManager2020::LoadAds() {
    if (!consentGiven()) return;  // withdrawn while the network was starting
    if (BannerUsed) LoadBannerAd();
    if (IntersitialUsed) LoadInterstitial();
    if (RewardedAdUsed) LoadRewardedAd();
}

// ---- banner --------------------------------------------------------------------------------

void MarloAdsManager2020::LoadBannerAd() {
    if (stopped_) return;
    sa::banner::LoadOptions options;
    options.loadCallback = [] { log("Banner loaded"); };
    options.errorCallback = [](const std::string& message) { log("Banner Error: " + message); };
    sa::banner::load(_bannerAdUnitId, std::move(options));
}

void MarloAdsManager2020::ShowBanner() {
    if (stopped_) return;
    sa::banner::ShowOptions options;
    options.clickCallback = [] {};
    options.showCallback = [] {};
    options.hideCallback = [] {};
    sa::banner::show(_bannerAdUnitId, std::move(options));
}

void MarloAdsManager2020::HideBanner() { sa::banner::hide(false); }

// ---- full-screen placements ----------------------------------------------------------------

void MarloAdsManager2020::LoadInterstitial() {
    if (!stopped_) sa::load(_interstitialAdUnitId, this);
}

void MarloAdsManager2020::LoadRewardedAd() {
    if (!stopped_) sa::load(_rewardedAdUnitId, this);
}

void MarloAdsManager2020::ShowInterstitial() {
    // Forwarded by the ad service even before consent; until then it ends here.
    if (!consentGiven()) return;
    sa::show(_interstitialAdUnitId, this);
}

void MarloAdsManager2020::ShowRewardedAd() {
    if (!consentGiven()) return;
    sa::show(_rewardedAdUnitId, this);
}

void MarloAdsManager2020::OnAdsAdLoaded(const std::string& placementId) {
    log("Ad Loaded: " + placementId);
}

void MarloAdsManager2020::OnAdsFailedToLoad(const std::string& placementId, sa::LoadError error,
                                            const std::string& message) {
    log("Error loading Ad Unit " + placementId + ": " + sa::errorName(error) + " - " + message);
}

void MarloAdsManager2020::OnShowFailure(const std::string& placementId, sa::ShowError error,
                                        const std::string& message) {
    log("Error showing Ad Unit " + placementId + ": " + sa::errorName(error) + " - " + message);
    // An ad that started and then failed has left the screen: the game goes on.
    if (pausedTheGame_ && !sa::isShowing()) resumeTheGame();
}

void MarloAdsManager2020::OnShowStart(const std::string& placementId) {
    if (placementId == _interstitialAdUnitId && IntersitialUsed) LoadInterstitial();
    if (placementId == _rewardedAdUnitId && RewardedAdUsed) LoadRewardedAd();
    pausedTheGame_ = true;
    pw::Time::setTimeScale(0);
}

void MarloAdsManager2020::OnShowClick(const std::string&) {}

void MarloAdsManager2020::OnShowComplete(const std::string& placementId,
                                         sa::ShowCompletionState state) {
    resumeTheGame();
    if (placementId == _rewardedAdUnitId && state == sa::ShowCompletionState::Completed)
        log("Marlo Ads Ad Completed");
}
