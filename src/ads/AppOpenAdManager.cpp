/*
 * Loads one app-open ad, tracks its age and shows it through a single manager object driven by a
 * demo component. The component waits in its frame updates until the ad service has started its
 * network, then asks for one load; its registered operation shows the ad. Closing the ad, or
 * failing to present it, drops it and starts the next load.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/MobAdsNetwork.h"

PW_TYPE(OpenAppDemoScript)

namespace {
void log(const std::string& line) { pw::Debug::log(line); }
std::unique_ptr<AppOpenAdManager>& held() {
    static std::unique_ptr<AppOpenAdManager> m;
    return m;
}
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    if (!held()) held() = std::make_unique<AppOpenAdManager>();
    return *held();
}

void AppOpenAdManager::reset() { held().reset(); }

void AppOpenAdManager::LoadAd() {
    pw::ads::AppOpenAd::load(
        AD_UNIT_ID, pw::ads::Orientation::Portrait, pw::ads::AdRequest::Builder().build(),
        [](std::unique_ptr<pw::ads::AppOpenAd> loaded, const pw::ads::LoadError* e) {
            if (e || !loaded)
                return log("Failed to load the ad. (reason: " + (e ? e->message : "") + ")");
            // The manager is looked up when the load ends, not captured when it starts: if `reset`
            // ran in between, the ad goes to a new manager instead of a destroyed one.
            AppOpenAdManager& m = Instance();
            m.ad = std::move(loaded);
            m.loadTime = std::chrono::system_clock::now();
        });
}

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad stays usable for less than four hours: loaded at 10:00, it can still be shown at 13:59
    // but not at 14:00.
    return ad && std::chrono::system_clock::now() - loadTime < std::chrono::hours(4);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd) return;
    subscribe();
    ad->show();
}

void AppOpenAdManager::subscribe() {
    ad->onDismissed = [] {
        log("Closed app open ad");
        AppOpenAdManager& m = Instance();
        m.ad.reset();
        m.isShowingAd = false;
        m.LoadAd();
    };
    ad->onFailedToPresent = [](const pw::ads::ShowError& e) {
        log("Failed to present the ad (reason: " + e.message + ")");
        AppOpenAdManager& m = Instance();
        m.ad.reset();
        m.isShowingAd = false;
        m.LoadAd();
    };
    ad->onPresented = [] {
        log("Displayed app open ad");
        Instance().isShowingAd = true;
    };
    ad->onImpression = [] { log("Recorded ad impression"); };
    ad->onPaid = [](const pw::ads::AdValue& v) {
        log("Received paid event. (currency: " + v.currencyCode +
            ", value: " + std::to_string(v.valueMicros));
    };
}

// ---- the demo component --------------------------------------------------------------------

void OpenAppDemoScript::describe(pw::TypeBuilder<OpenAppDemoScript>& t) {
    t.op("ShowOpenAppAd", &OpenAppDemoScript::ShowOpenAppAd);
}

void OpenAppDemoScript::onStart() { waiting_ = true; }

void OpenAppDemoScript::onUpdate() {
    // The load waits for the ad service to start the network, which it does after consent.
    if (!waiting_ || !MobAdsNetwork::instance || !MobAdsNetwork::instance->initialized) return;
    // Cleared before the load, so later frames do not ask again.
    waiting_ = false;
    AppOpenAdManager::Instance().LoadAd();
}

void OpenAppDemoScript::ShowOpenAppAd() { AppOpenAdManager::Instance().ShowAdIfAvailable(); }
