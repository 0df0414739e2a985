// An app-open ad kept outside the ad service, made on first use of `Instance`; the demo
// component beside it loads one on its first frame and shows it from its button. Unlike the
// service's own, a failed presentation drops the ad and loads another.
#pragma once

#include <chrono>
#include <memory>

#include "platform/ads.h"
#include "platform/engine.h"

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    static constexpr const char* AD_UNIT_ID = pw::ads::testUnits::kAppOpen;

    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();

    std::unique_ptr<pw::ads::AppOpenAd> ad;
    bool isShowingAd = false;
    std::chrono::system_clock::time_point loadTime;

    // Back to a fresh manager (each program run starts from one).
    static void reset();

private:
    void subscribe();
};

class OpenAppDemoScript : public pw::Component {
    PW_COMPONENT(OpenAppDemoScript)
public:
    void onStart() override;
    void onUpdate() override;
    void ShowOpenAppAd();

private:
    bool waiting_ = false;  // for the ad service to start the network, after consent
};
