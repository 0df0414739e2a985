/*
 * Starts the ad network once privacy consent is on record and the device is online, then requests
 * the ad formats switched on in the settings. Control runs from InitializeAds through the
 * network's completion callback to the first loads; after that, button presses and ad events drive
 * the work. A banner press is remembered as a wanted state and applied again when the banner
 * arrives. An interstitial that is not ready is passed to the second network while another id is
 * requested here. The flag stopped_, set when consent is withdrawn, blocks later starts, banner
 * requests and interstitials.
 */
#include "ads/MobAdsNetwork.h"

#include "ads/MarloAdsManager2020.h"
#include "platform/store.h"

PW_TYPE(MobAdsNetwork)

pw::Ref<MobAdsNetwork> MobAdsNetwork::instance;

void MobAdsNetwork::describe(pw::TypeBuilder<MobAdsNetwork>& t) {
    using M = MobAdsNetwork;
    t.classField("instance", &M::instance, pw::Ref<M>());
    t.setting("nativeAdCanvas", &M::nativeAdCanvas)
        .setting("BannerID", &M::BannerID)
        .setting("CustomBannerID", &M::CustomBannerID)
        .setting("RewardedVideoId", &M::RewardedVideoId)
        .setting("RewardedInterstitialId", &M::RewardedInterstitialId)
        .setting("AppOpenId", &M::AppOpenId)
        .setting("NativeId", &M::NativeId)
        .setting("PackageName", &M::PackageName)
        .setting("InterstitialIds", &M::InterstitialIds)
        .setting("bannerUsed", &M::bannerUsed)
        .setting("customBannerUsed", &M::customBannerUsed)
        .setting("intersitialUsed", &M::intersitialUsed)
        .setting("rewardedAdUsed", &M::rewardedAdUsed)
        .setting("rewardedInterstitialUsed", &M::rewardedInterstitialUsed)
        .setting("appOpenAdUsed", &M::appOpenAdUsed)
        .setting("nativeAdUsed", &M::nativeAdUsed)
        .setting("adNativePanel", &M::adNativePanel)
        .setting("adIcon", &M::adIcon)
        .setting("adChoices", &M::adChoices)
        .setting("adHeadline", &M::adHeadline)
        .setting("adCallToAction", &M::adCallToAction)
        .setting("adAdvertiser", &M::adAdvertiser);
    // ShowRewardedAd is overloaded, so the cast picks the form without arguments; the compiler
    // could not choose one from the bare name.
    t.op("InitializeAds", &M::InitializeAds)
        .op("ShowBanner", &M::ShowBanner)
        .op("HideBanner", &M::HideBanner)
        .op("ShowCustomBanner", &M::ShowCustomBanner)
        .op("HideCustomBanner", &M::HideCustomBanner)
        .op("ShowInterstitial", &M::ShowInterstitial)
        .op("RateUs", &M::RateUs)
        .op("ShowRewardedAd", static_cast<void (M::*)()>(&M::ShowRewardedAd))
        .op("ShowRewardedInterstitialAd", &M::ShowRewardedInterstitialAd)
        .op("ShowAppOpenAd", &M::ShowAppOpenAd)
        .op("ShowNativeAd", &M::ShowNativeAd)
        .op("HideNativeAd", &M::HideNativeAd)
        .op("WithdrawConsent", &M::WithdrawConsent);
}

namespace {
void traceCall(const char* op) { pw::trace("ad", std::string("call MobAdsNetwork.") + op); }
void log(const std::string& line) { pw::Debug::log(line); }
}  // namespace

// ---- life of the service ---------------------------------------------------------------------

void MobAdsNetwork::onCreate() {
    // Every scene carries the service, so any scene can be the first one opened; the copies
    // that come with later scenes remove themselves.
    if (instance) {
        gameObject().destroy();
        return;
    }
    // Only the first copy gets this far. The early return above keeps a later copy from taking
    // over `instance`, which holds the started network and its loaded ads.
    gameObject().keepAcrossLoads();
    instance = this;
}

// A missing package name is only logged; the start goes on. The native panel is optional and stays
// hidden until there is something to show in it.
void MobAdsNetwork::onStart() {
    if (!instance->initialized) {
        if (PackageName.empty())
            log("Enter a valid package name in inspector view!");
        else
            log("Package Name IS :" + PackageName);
    }
    interstitialCounter = 0;
    if (adNativePanel) adNativePanel->setActive(false);
    InitializeAds();
}

bool MobAdsNetwork::online() const {
    return pw::Application::reachability() != pw::Reachability::NotReachable;
}

// Only the exact value 100 counts as consent. The key is read afresh on each call, so a change
// takes effect at the next check.
bool MobAdsNetwork::consentGiven() const { return pw::Prefs::getInt("PolicyOff") == 100; }

pw::ads::AdRequest MobAdsNetwork::plainRequest() { return pw::ads::AdRequest::Builder().build(); }

// ---- initialisation ------------------------------------------------------------------------

void MobAdsNetwork::InitializeAds() {
    traceCall("InitializeAds");
    if (initialized || stopped_) return;
    // A children's game may not talk to an ad network before the privacy consent is on
    // record; the menu and the consent button call again once it is.
    if (!consentGiven()) return;
    // The second network starts from the same moment; it does nothing if it has started.
    if (MarloAdsManager2020::instance) MarloAdsManager2020::instance->InitializeAds();
    // Offline, the start is put off rather than dropped. The retry comes back through
    // InitializeAds, so consent and stopped_ are checked again before anything is sent.
    if (!online()) return InitializeWithTimeDelay();
    // The menu and this service's own first frame both ask at start-up; one start is enough.
    if (initRequested_) return;
    // Set before the call, so that a completion arriving at once would still clear it. Set
    // afterwards, it could stay true with no start under way.
    initRequested_ = true;
    // The callback holds a bare `this`, which relies on the object being kept across scene loads.
    pw::ads::initialize([this] { onInitializationComplete(); });
    pw::ads::setPauseOnFullScreen(true);
}

void MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) return;  // one retry pending at a time
    initializedCalled = true;
    // Real time: a paused game (time scale 0) keeps trying to reach the network.
    startRoutine(
        kRetrySeconds,
        [this] {
            // Cleared before the new attempt: if the device is still offline, InitializeAds asks
            // for another delay, and a flag left set would turn that down and end the retries.
            initializedCalled = false;
            InitializeAds();
        },
        true);
}

void MobAdsNetwork::onInitializationComplete() {
    // Marked as started even when consent has been withdrawn meanwhile; the stopped_ check below
    // then keeps the first loads from being requested.
    initialized = true;
    initRequested_ = false;
    if (stopped_) return;  // withdrawn while the network was starting
    if (bannerUsed) RequestBanner();
    if (customBannerUsed) RequestCustomBanner();
    if (intersitialUsed) LoadInterstitial(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    if (rewardedInterstitialUsed) LoadRewardedInterstitialAd();
    if (appOpenAdUsed) LoadAppOpenAd();
    if (nativeAdUsed) RequestNativeAd();
}

// ---- banners -------------------------------------------------------------------------------

void MobAdsNetwork::requestBannerView(std::unique_ptr<pw::ads::BannerView>& view,
                                      const std::string& unitId, pw::ads::BannerSize size,
                                      pw::ads::BannerPosition position,
                                      BannerStatus MobAdsNetwork::*status,
                                      void (MobAdsNetwork::*show)(),
                                      void (MobAdsNetwork::*hide)()) {
    if (stopped_) return;
    // The old view is taken down before its pointer is replaced, so one slot never holds two
    // banners.
    if (view) view->destroy();
    view = std::make_unique<pw::ads::BannerView>(unitId, size, position);
    // A banner that finishes loading obeys the last request the game made.
    view->onLoaded = [this, status, show, hide] {
        // The wanted state is read when the ad arrives, not when it was requested. If ShowBanner
        // requests a view and HideBanner follows before it loads, the status is Hide by now and
        // the banner is hidden. The member pointers let both banners share this code.
        log("HandleAdLoaded event received");
        (this->*status) == BannerStatus::Hide ? (this->*hide)() : (this->*show)();
    };
    view->onFailedToLoad = [](const pw::ads::LoadError& e) {
        log("HandleFailedToReceiveAd event received with message: " + e.toString());
    };
    view->onOpening = [] { log("HandleAdOpened event received"); };
    view->onClosed = [] { log("HandleAdClosed event received"); };
    // Loading comes last, so that all four handlers are in place before an event can arrive.
    view->load(plainRequest());
}

void MobAdsNetwork::RequestBanner() {
    requestBannerView(bannerView, BannerID, pw::ads::BannerSize::SmartBanner,
                      pw::ads::BannerPosition::Top, &MobAdsNetwork::statusOfBanner,
                      &MobAdsNetwork::ShowBanner, &MobAdsNetwork::HideBanner);
}

void MobAdsNetwork::RequestCustomBanner() {
    requestBannerView(customBannerView, CustomBannerID, pw::ads::BannerSize::MediumRectangle,
                      pw::ads::BannerPosition::BottomLeft, &MobAdsNetwork::statusOfCustomBanner,
                      &MobAdsNetwork::ShowCustomBanner, &MobAdsNetwork::HideCustomBanner);
}

void MobAdsNetwork::ShowBanner() {
    traceCall("ShowBanner");
    // Recorded before the checks, so a press made before the network has started still counts when
    // a banner loads later.
    statusOfBanner = BannerStatus::Show;
    if (!initialized || stopped_) return;
    if (bannerView)
        bannerView->show();
    else
        RequestBanner();
}

void MobAdsNetwork::HideBanner() {
    traceCall("HideBanner");
    // Recorded even with no view to hide, which keeps a banner still on its way from appearing.
    statusOfBanner = BannerStatus::Hide;
    if (initialized && bannerView) bannerView->hide();
}

void MobAdsNetwork::ShowCustomBanner() {
    traceCall("ShowCustomBanner");
    statusOfCustomBanner = BannerStatus::Show;
    if (!initialized || stopped_) return;
    if (customBannerView)
        customBannerView->show();
    else
        RequestCustomBanner();
}

void MobAdsNetwork::HideCustomBanner() {
    traceCall("HideCustomBanner");
    statusOfCustomBanner = BannerStatus::Hide;
    if (initialized && customBannerView) customBannerView->hide();
}

// ---- the interstitial waterfall ------------------------------------------------------------

void MobAdsNetwork::LoadInterstitial(int id) {
    if (stopped_) return;
    // An id outside the list falls back to the counter's choice. The two methods call each other,
    // but this ends: LoadNextInterstitial returns on an empty list and otherwise passes an index
    // that is in range.
    if (id < 0 || size_t(id) >= InterstitialIds.size()) return LoadNextInterstitial();
    if (interstitial) interstitial->destroy();
    interstitial = std::make_unique<pw::ads::InterstitialAd>(InterstitialIds[size_t(id)]);
    subscribeInterstitial(*interstitial);
    interstitial->load(plainRequest());
}

void MobAdsNetwork::LoadNextInterstitial() {
    if (InterstitialIds.empty()) return;
    if (interstitialCounter >= 0 && size_t(interstitialCounter) < InterstitialIds.size())
        return LoadInterstitial(interstitialCounter);
    // The counter can point past a short list. With two ids and a counter of 2, it goes back to 0
    // and the first id is loaded.
    interstitialCounter = 0;
    LoadInterstitial(0);
}

void MobAdsNetwork::subscribeInterstitial(pw::ads::InterstitialAd& ad) {
    ad.onLoaded = [this] {
        log("HandleInterstitialLoaded event received");
        // After a fill the next load starts again from the first id.
        if (interstitialCounter == 1 || interstitialCounter == 2) interstitialCounter = 0;
    };
    ad.onFailedToLoad = [this](const pw::ads::LoadError& e) { HandleInterstitialFailedToLoad(e); };
    ad.onOpening = [] { log("HandleInterstitialOpened event received"); };
    ad.onClosed = [this] { HandleInterstitialClosed(); };
}

void MobAdsNetwork::unsubscribeInterstitial(pw::ads::InterstitialAd& ad) {
    ad.onLoaded = nullptr;
    ad.onFailedToLoad = nullptr;
    ad.onOpening = nullptr;
    ad.onClosed = nullptr;
}

void MobAdsNetwork::HandleInterstitialFailedToLoad(const pw::ads::LoadError& error) {
    log("HandleInterstitialFailedToLoad event received with message: " + error.toString());
    // The failed ad is detached first, so it cannot move the counter a second time. With three
    // ids, a failure of id 0 sets the counter to 1, the next request tries id 1, its failure sets
    // 2, and a failure there returns to 0.
    if (interstitial) unsubscribeInterstitial(*interstitial);
    // Down the waterfall, but only on the next request: no reload from here.
    interstitialCounter = interstitialCounter == 0 ? 1 : interstitialCounter == 1 ? 2 : 0;
}

void MobAdsNetwork::HandleInterstitialClosed() {
    log("HandleInterstitialClosed event received");
    if (interstitial) unsubscribeInterstitial(*interstitial);
    // The next ad is requested as soon as this one closes, to have it ready for a later press.
    LoadNextInterstitial();
}

void MobAdsNetwork::ShowInterstitial() {
    traceCall("ShowInterstitial");
    if (stopped_) return;  // not the second network either
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    // This load is for a later press; the present one goes to the second network whether or not
    // the load was started.
    if (online() && initialized) LoadNextInterstitial();
    ShowInterstitialOnSecondNetwork();
}

void MobAdsNetwork::ShowInterstitialOnSecondNetwork() {
    // Counted before the manager is looked up, so requests that find no second network are
    // included.
    ++secondNetworkRequests_;
    if (MarloAdsManager2020::instance) MarloAdsManager2020::instance->ShowInterstitial();
}

// ---- consent withdrawn ---------------------------------------------------------------------

void MobAdsNetwork::WithdrawConsent() {
    traceCall("WithdrawConsent");
    // Both networks' managers read this key, so deleting it withdraws the stored consent for both.
    pw::Prefs::deleteKey("PolicyOff");
    // The banners go before the stop, which would keep them from being touched at all.
    HideBanner();
    HideCustomBanner();
    HideNativeAd();
    // Separate from the stored key: while this is set, InitializeAds returns at once even if
    // consent is recorded again.
    stopped_ = true;
    if (MarloAdsManager2020::instance) MarloAdsManager2020::instance->StopAds();
}

// ---- the store page ------------------------------------------------------------------------

void MobAdsNetwork::RateUs() {
    // Needs neither consent nor a started network, since it opens the store page and requests no
    // ad.
    traceCall("RateUs");
    pw::Store::open("market://details?id=" + PackageName);
}
