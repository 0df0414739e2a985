// The ad service's formats that only scene buttons reach: rewarded, rewarded-interstitial,
// app-open and native ads. Each is loaded when the network has started (after consent), never
// before: a button pressed earlier gets the "not ready" line and nothing is asked of the
// network.
#include "ads/MobAdsNetwork.h"

namespace {
// Runs the cycle of load, keep, show and reload for three full-screen formats, in which closing
// one ad asks for the next. The native format differs: its answer only raises a flag, onUpdate
// then fills the panel, and showing or hiding switches a canvas. Network answers arrive through
// callbacks that write the service's members, and a Show call goes by what they have left there.
// The loaders test stopped_ themselves, because a closing ad or a delayed retry can reach them
// without a button press, after consent has been withdrawn.
void log(const std::string& line) { pw::Debug::log(line); }
// The public Show and Hide calls below write this line before any check, so the trace also holds
// calls that were then refused.
void traceCall(const char* op) { pw::trace("ad", std::string("call MobAdsNetwork.") + op); }
// Runs a callback that may be given once: the reward's callbacks belong to one show.
void callOnce(std::function<void()>& fn) {
    // The callback leaves the member before it runs, so it may itself start another show and store
    // new callbacks there without having them wiped afterwards.
    auto copy = std::move(fn);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    fn = nullptr;
    if (copy) copy();
}
}  // namespace

bool MobAdsNetwork::canLoad() const { return initialized && online() && !stopped_; }

// ---- rewarded ------------------------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    // onClosed calls this without going through canLoad, so withdrawn consent has to be caught
    // here.
    if (stopped_) return;
    // The old ad is destroyed, not left behind holding the network's attention.
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = std::make_unique<pw::ads::RewardedAd>(RewardedVideoId);
    auto& ad = *rewardedAd;
    ad.onLoaded = [] { log("RewardedAdLoaded event received"); };
    ad.onOpening = [] { log("RewardedAdOpening event received"); };
    // Success is dropped before the fail callback runs, so a show that never went up can end only
    // in failure.
    ad.onFailedToShow = [this](const pw::ads::ShowError& e) {
        successAction = nullptr;
        callOnce(failAction);
        log("RewardedAdFailedToShow event received with message: " + e.message);
    };
    // The fail callback is cleared first: once the reward is earned, no later event of this show
    // can report a failure.
    ad.onEarnedReward = [this](const pw::ads::Reward&) {
        failAction = nullptr;
        callOnce(successAction);
    };
    ad.onClosed = [this] {
        // A reward that was not earned by the close is lost with it.
        successAction = nullptr;
        failAction = nullptr;
        CreateAndLoadRewardedAd();
        log("RewardedAdClosed event received");
    };
    // The load starts only after the handlers are attached, so an early answer finds them in
    // place.
    ad.load(plainRequest());
}

void MobAdsNetwork::ShowRewardedAd() {
    traceCall("ShowRewardedAd");
    if (stopped_) return;
    if (rewardedAd && rewardedAd->isLoaded()) return rewardedAd->show();
    log("Rewarded ad is not ready yet");
    if (canLoad()) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    traceCall("ShowRewardedAd");
    // The ad's handlers read these members, not the arguments, so both are stored before show()
    // can raise an event. They replace whatever an earlier call left.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd && rewardedAd->isLoaded() && !stopped_) return rewardedAd->show();
    // An ad requested here serves a later press. This call still ends in failure just below.
    if (canLoad() && rewardedAdUsed) CreateAndLoadRewardedAd();
    // Cleared so that the ad now loading cannot pay out for a request already answered with Fail.
    successAction = nullptr;
    callOnce(failAction);
    if (rewardedAd) log("Rewarded ad is not ready yet");
}

// ---- rewarded interstitial -----------------------------------------------------------------

void MobAdsNetwork::LoadRewardedInterstitialAd() {
    if (stopped_) return;
    if (rewardedInterstitialAd) {
        // Destroyed and then reset, so the pointer stays null while the next ad loads.
        // ShowRewardedInterstitialAd relies on that: it tests only the pointer and has no isLoaded
        // check.
        rewardedInterstitialAd->destroy();
        rewardedInterstitialAd.reset();
    }
    pw::ads::RewardedInterstitialAd::load(
        RewardedInterstitialId, plainRequest(),
        [self = pw::Ref<MobAdsNetwork>(this)](std::unique_ptr<pw::ads::RewardedInterstitialAd> ad,
                                              const pw::ads::LoadError* e) {
            // The answer can come long after the request, so the component is checked before it is
            // touched.
            if (!self) return;
            if (e || !ad) return log("Rewarded Interstitial Ad Not Loaded");
            self->keepRewardedInterstitial(std::move(ad));
        });
}

// Takes ownership of the ad, which must not be null because it is dereferenced at once; the load
// callback has already turned away an empty one.
void MobAdsNetwork::keepRewardedInterstitial(std::unique_ptr<pw::ads::RewardedInterstitialAd> ad) {
    rewardedInterstitialAd = std::move(ad);
    auto& a = *rewardedInterstitialAd;
    a.onFailedToPresent = [this](const pw::ads::ShowError&) {
        unsubscribeRewardedInterstitial();
        log("Rewarded interstitial ad has failed to present.");
    };
    a.onPresented = [] { log("Rewarded interstitial ad has presented."); };
    a.onDismissed = [this] {
        unsubscribeRewardedInterstitial();
        LoadRewardedInterstitialAd();
        log("Rewarded interstitial ad has dismissed presentation.");
    };
    a.onPaid = [](const pw::ads::AdValue&) {
        log("Rewarded interstitial ad has received a paid event.");
    };
}

void MobAdsNetwork::unsubscribeRewardedInterstitial() {
    if (!rewardedInterstitialAd) return;
    rewardedInterstitialAd->onFailedToPresent = nullptr;
    rewardedInterstitialAd->onPresented = nullptr;
    rewardedInterstitialAd->onDismissed = nullptr;
    rewardedInterstitialAd->onPaid = nullptr;
}

void MobAdsNetwork::ShowRewardedInterstitialAd() {
    traceCall("ShowRewardedInterstitialAd");
    if (stopped_) return;
    if (rewardedInterstitialAd) {
        // The reward is only logged here; successAction and failAction belong to the rewarded
        // format.
        rewardedInterstitialAd->show([](const pw::ads::Reward&) { log("Reward Interstitial"); });
        return;
    }
    log("Rewarded Interstitial ad is not ready yet");
    // The ad requested here is kept when it arrives, not shown, so it takes another call to
    // present it.
    if (canLoad()) LoadRewardedInterstitialAd();
}

// ---- app-open ------------------------------------------------------------------------------

void MobAdsNetwork::LoadAppOpenAd() {
    if (stopped_) return;
    if (OpenAppAd) {
        OpenAppAd->destroy();
        OpenAppAd.reset();
    }
    pw::ads::AppOpenAd::load(
        AppOpenId, pw::ads::Orientation::Portrait, plainRequest(),
        [self = pw::Ref<MobAdsNetwork>(this)](std::unique_ptr<pw::ads::AppOpenAd> ad,
                                              const pw::ads::LoadError* e) {
            if (!self) return;
            // An ad can be missing without an error object; the reason in the log line is then
            // empty.
            if (e || !ad)
                return log("Failed to load the ad. (reason: " + (e ? e->message : "") + ")");
            self->keepAppOpenAd(std::move(ad));
        });
}

void MobAdsNetwork::keepAppOpenAd(std::unique_ptr<pw::ads::AppOpenAd> ad) {
    OpenAppAd = std::move(ad);
    auto& a = *OpenAppAd;
    a.onDismissed = [this] {
        log("Closed app open ad");
        isShowingAd = false;
        LoadAppOpenAd();
    };
    a.onFailedToPresent = [this](const pw::ads::ShowError& e) {
        log("Failed to present the ad (reason: " + e.message + ")");
        isShowingAd = false;  // it never went up, so nothing is showing
    };
    // The flag goes up when the ad is really on screen, not when show() is called, and it blocks a
    // second ShowAppOpenAd until then cleared.
    a.onPresented = [this] {
        log("Displayed app open ad");
        isShowingAd = true;
    };
    a.onImpression = [] { log("Recorded ad impression"); };
    // The age is counted from delivery, not from the request.
    loadTime = std::chrono::system_clock::now();
}

// An ad counts for less than four hours after delivery: one kept at 10:00 is available at 13:59
// and no longer at 14:00.
bool MobAdsNetwork::IsAdAvailable() const {
    return OpenAppAd && std::chrono::system_clock::now() - loadTime < std::chrono::hours(4);
}

void MobAdsNetwork::ShowAppOpenAd() {
    traceCall("ShowAppOpenAd");
    // IsAdAvailable also proves the pointer is not null, which the show() below depends on.
    if (!IsAdAvailable() || isShowingAd || stopped_) return;
    OpenAppAd->show();
}

// ---- native --------------------------------------------------------------------------------

void MobAdsNetwork::RequestNativeAd() {
    if (stopped_) return;
    pw::ads::NativeAdLoader loader(NativeId);
    auto self = pw::Ref<MobAdsNetwork>(this);
    loader.onLoaded = [self](std::shared_ptr<pw::ads::NativeAd> ad) {
        if (!self) return;
        log("Native ad loaded.");
        self->nativeAd = std::move(ad);
        // The panel is not touched in the callback; the next onUpdate sees the flag and fills it.
        self->nativeAdLoaded = true;
        // A fill gives the next request its full number of retries again.
        self->nativeRetries_ = 0;
    };
    loader.onFailedToLoad = [self](const pw::ads::LoadError& e) {
        if (!self) return;
        log("Native ad failed to load: " + e.toString());
        self->retryNativeAd();
    };
    loader.load(plainRequest());
}

void MobAdsNetwork::retryNativeAd() {
    // Not at once and not forever: a unit that never fills would ask again every frame.
    if (!canLoad() || nativeRetries_ >= kNativeRetries) return;
    ++nativeRetries_;
    startRoutine(
        kNativeRetrySeconds, [this] { RequestNativeAd(); }, true);
}

void MobAdsNetwork::onUpdate() {
    // Reset a lost dismissal: once nothing covers the game, no app-open ad is showing.
    if (isShowingAd && !pw::ads::fullScreenAdShowing()) isShowingAd = false;
    if (!nativeAdLoaded) return;
    // Lowered before filling, so each delivered ad fills the panel once rather than every frame.
    nativeAdLoaded = false;
    fillNativePanel();
}

void MobAdsNetwork::fillNativePanel() {
    if (!nativeAd) return;
    auto& ad = *nativeAd;
    // Every widget is optional: a missing one skips both its content and its registration, which
    // ties the scene object to that part of the ad.
    if (adIcon) {
        adIcon->setSprite(ad.icon());
        ad.registerIconObject(adIcon->gameObject());
    }
    if (adChoices) {
        adChoices->setSprite(ad.adChoicesLogo());
        ad.registerAdChoicesObject(adChoices->gameObject());
    }
    if (adHeadline) {
        adHeadline->setText(ad.headline());
        ad.registerHeadlineObject(adHeadline->gameObject());
    }
    if (adAdvertiser) {
        adAdvertiser->setText(ad.advertiser());
        ad.registerAdvertiserObject(adAdvertiser->gameObject());
    }
    if (adCallToAction) {
        adCallToAction->setText(ad.callToAction());
        ad.registerCallToActionObject(adCallToAction->gameObject());
    }
    // Activated last, so the panel comes up with its content already set. It is seen only if the
    // canvas that ShowNativeAd enables is on as well.
    if (adNativePanel) adNativePanel->setActive(true);
}

void MobAdsNetwork::ShowNativeAd() {
    traceCall("ShowNativeAd");
    if (stopped_) return;
    if (nativeAdCanvas) nativeAdCanvas->setEnabled(true);
}

// Unlike ShowNativeAd this does not test stopped_, so the canvas can still be switched off after
// consent is withdrawn.
void MobAdsNetwork::HideNativeAd() {
    traceCall("HideNativeAd");
    if (nativeAdCanvas) nativeAdCanvas->setEnabled(false);
}
