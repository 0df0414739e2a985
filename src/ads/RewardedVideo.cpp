/*
 * Requests one rewarded ad per run and holds it in static fields that all copies of the component
 * share. onStart claims that request through the static flag, onUpdate holds it back until the
 * network is up and then has it made by name through invoke, and ShowRewardedAd plays the held ad
 * once it has loaded.
 */
#include "ads/RewardedVideo.h"

#include "ads/MobAdsNetwork.h"

PW_TYPE(RewardedVideo)

std::string RewardedVideo::VexadRewardedVideoID = pw::ads::testUnits::kRewarded;
std::string RewardedVideo::RewardedInterstitialFinal;
std::string RewardedVideo::adUnitId;
std::unique_ptr<pw::ads::RewardedAd> RewardedVideo::rewardedAd;
bool RewardedVideo::FirstTimeFlag = false;

void RewardedVideo::describe(pw::TypeBuilder<RewardedVideo>& t) {
    using M = RewardedVideo;
    t.classField("VexadRewardedVideoID", &M::VexadRewardedVideoID,
                 std::string(pw::ads::testUnits::kRewarded));
    t.classField("RewardedInterstitialFinal", &M::RewardedInterstitialFinal, std::string());
    t.classField("adUnitId", &M::adUnitId, std::string());
    t.classField("FirstTimeFlag", &M::FirstTimeFlag, false);
    t.op("CreateAndLoadRewardedAd", &M::CreateAndLoadRewardedAd)
        .op("ShowRewardedAd", &M::ShowRewardedAd);
}

namespace {
void log(const std::string& line) { pw::Debug::log(line); }
bool networkStarted() { return MobAdsNetwork::instance && MobAdsNetwork::instance->initialized; }
}  // namespace

void RewardedVideo::onStart() {
    if (FirstTimeFlag) return;
    FirstTimeFlag = true;
    RewardedInterstitialFinal = VexadRewardedVideoID;
    waiting_ = true;
}

void RewardedVideo::onUpdate() {
    if (!waiting_ || !networkStarted()) return;
    // Cleared before the call, so later frames do not ask for the load again.
    waiting_ = false;
    invoke("CreateAndLoadRewardedAd", 1);
}

void RewardedVideo::CreateAndLoadRewardedAd() {
    adUnitId = RewardedInterstitialFinal;
    // A repeated call replaces the ad, so the previous one is destroyed before its pointer is
    // overwritten.
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = std::make_unique<pw::ads::RewardedAd>(adUnitId);
    auto& ad = *rewardedAd;
    ad.onLoaded = [] { log("RewardedAdLoaded event received"); };
    ad.onOpening = [] { log("RewardedAdOpening event received"); };
    ad.onFailedToShow = [](const pw::ads::ShowError& e) {
        log("RewardedAdFailedToShow event received with message: " + e.message);
    };
    ad.onClosed = [] { log("RewardedAdClosed event received"); };
    // Copied so the callback does not reach through this component: the ad is static and can
    // outlive it.
    ActiveScene where = activeScene;
    ad.onEarnedReward = [where](const pw::ads::Reward&) {
        static const char* const lines[] = {"onSuccess: MM", "onSuccess: SS", "onSuccess: LS",
                                            "onSuccess: GP"};
        int i = static_cast<int>(where);
        // Gameplay is 3 and logs the GP line; a value outside 0 to 3 logs nothing rather than
        // reading past the table.
        if (i >= 0 && i < 4) log(lines[i]);
    };
    ad.load(pw::ads::AdRequest::Builder().addKeyword("game").build());
}

void RewardedVideo::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded()) return rewardedAd->show();
    log("Rewarded ad is not ready yet");
}
