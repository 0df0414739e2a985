// The ad network as game code sees it: start-up, banner views, interstitials, rewarded,
// rewarded-interstitial, app-open and native ads, and the request builder.
//
// How it behaves (src/sdk/ holds our own network behind this header):
// - Loads take time and then fill or fail; every result and every ad event reaches the game
//   at the start of a frame, on the main thread, never from inside the call that caused it.
// - Every request is child-directed and asks for non-personalised ads; nothing here can ask
//   otherwise, because every player of this game is a child.
// - The owner of an ad object owns it: deleting the object (or calling destroy()) takes its
//   ad off the screen and drops its pending events. Event callbacks may delete or replace
//   the object they belong to.
// - Callbacks are plain members: assign one to subscribe, clear it to unsubscribe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace pw {
class GameObject;
}

namespace pw::sdk {
struct AdSlot;
class SimAdNetwork;
}  // namespace pw::sdk

namespace pw::ads {

// Unit ids the network publishes for trying it out: they fill like any other id.
namespace testUnits {
inline constexpr const char* kBanner = "test-banner";
inline constexpr const char* kInterstitial = "test-interstitial";
inline constexpr const char* kRewarded = "test-rewarded";
inline constexpr const char* kRewardedInterstitial = "test-rewarded-interstitial";
inline constexpr const char* kAppOpen = "test-app-open";
inline constexpr const char* kNative = "test-native";
}  // namespace testUnits

enum class Format { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native };
// "banner", "interstitial", "rewarded", "rewarded-interstitial", "app-open", "native"
const char* formatName(Format f);

// Why a load did not fill.
struct LoadError {
    static constexpr int kInternal = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetwork = 2;
    static constexpr int kNoFill = 3;
    int code = kInternal;
    std::string message;
    // The text form the game logs, e.g. "no fill (code 3)".
    std::string toString() const;
};

// Why a full-screen ad could not be shown.
struct ShowError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// What an ad earned: the value in millionths of the currency unit.
struct AdValue {
    std::string currencyCode;
    int64_t valueMicros = 0;
};

class AdRequest {
public:
    class Builder {
    public:
        Builder& addKeyword(std::string keyword);
        AdRequest build() const;

    private:
        std::vector<std::string> keywords_;
    };

    const std::vector<std::string>& keywords() const { return keywords_; }
    bool childDirected() const { return true; }
    bool personalised() const { return false; }

private:
    std::vector<std::string> keywords_;
};

// Starts the network; `onComplete` runs once it is ready (a second call while it is starting
// is answered with the same start-up).
void initialize(std::function<void()> onComplete);
// Pause the app while a full-screen ad covers it (only phones that ask for it do so).
void setPauseOnFullScreen(bool on);
// A full-screen ad of this network covers the game now.
bool fullScreenAdShowing();

enum class BannerSize { SmartBanner, MediumRectangle };  // full-width strip; 300 x 250
enum class BannerPosition { Top, BottomLeft, Bottom };  // Bottom: centred on the bottom edge

// A banner that stays on screen once loaded until hidden; it shows by itself when its load
// fills unless hide() was called before.
class BannerView {
public:
    BannerView(const std::string& unitId, BannerSize size, BannerPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void load(const AdRequest& request);
    void show();
    void hide();
    void destroy();
    const std::string& unitId() const;

    std::function<void()> onLoaded;
    std::function<void(const LoadError&)> onFailedToLoad;
    std::function<void()> onOpening;  // the child opened the ad
    std::function<void()> onClosed;   // and came back to the game

private:
    std::unique_ptr<sdk::AdSlot> slot_;
};

// A full-screen ad, shown once per load; it covers the game until its close button is used.
class InterstitialAd {
public:
    explicit InterstitialAd(const std::string& unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void load(const AdRequest& request);
    bool isLoaded() const;
    void show();
    void destroy();
    const std::string& unitId() const;

    std::function<void()> onLoaded;
    std::function<void(const LoadError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;

private:
    std::unique_ptr<sdk::AdSlot> slot_;
};

// A full-screen ad that earns a reward when watched until its close button is used.
class RewardedAd {
public:
    explicit RewardedAd(const std::string& unitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void load(const AdRequest& request);
    bool isLoaded() const;
    void show();
    void destroy();
    const std::string& unitId() const;

    std::function<void()> onLoaded;
    std::function<void(const LoadError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const ShowError&)> onFailedToShow;
    std::function<void(const Reward&)> onEarnedReward;
    std::function<void()> onClosed;

private:
    std::unique_ptr<sdk::AdSlot> slot_;
};

// A rewarded full-screen ad that is handed over only once it has filled.
class RewardedInterstitialAd {
public:
    // `done` gets the ad, or nullptr and the error.
    using Completion =
        std::function<void(std::unique_ptr<RewardedInterstitialAd>, const LoadError*)>;
    static void load(const std::string& unitId, const AdRequest& request, Completion done);
    ~RewardedInterstitialAd();
    RewardedInterstitialAd(const RewardedInterstitialAd&) = delete;
    RewardedInterstitialAd& operator=(const RewardedInterstitialAd&) = delete;

    void show(std::function<void(const Reward&)> onReward);
    void destroy();
    const std::string& unitId() const;

    std::function<void(const ShowError&)> onFailedToPresent;
    std::function<void()> onPresented;
    std::function<void()> onDismissed;
    std::function<void(const AdValue&)> onPaid;

private:
    friend class sdk::SimAdNetwork;
    explicit RewardedInterstitialAd(const std::string& unitId);
    std::unique_ptr<sdk::AdSlot> slot_;
    std::function<void(const Reward&)> onReward_;
};

enum class Orientation { Portrait, Landscape };

// A full-screen ad for the moment the app comes to the front; handed over once filled.
class AppOpenAd {
public:
    using Completion = std::function<void(std::unique_ptr<AppOpenAd>, const LoadError*)>;
    static void load(const std::string& unitId, Orientation orientation, const AdRequest& request,
                     Completion done);
    ~AppOpenAd();
    AppOpenAd(const AppOpenAd&) = delete;
    AppOpenAd& operator=(const AppOpenAd&) = delete;

    void show();
    void destroy();
    const std::string& unitId() const;
    Orientation orientation() const { return orientation_; }

    std::function<void()> onDismissed;
    std::function<void(const ShowError&)> onFailedToPresent;
    std::function<void()> onPresented;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;

private:
    friend class sdk::SimAdNetwork;
    AppOpenAd(const std::string& unitId, Orientation orientation);
    std::unique_ptr<sdk::AdSlot> slot_;
    Orientation orientation_;
};

// The parts of a native ad that the game lays out in its own panel. Registering the panel's
// objects lets the network count the ad as seen and its clicks.
class NativeAd {
public:
    NativeAd(std::string unitId, std::string headline, std::string advertiser,
             std::string callToAction);
    const std::string& unitId() const { return unitId_; }
    const std::string& headline() const { return headline_; }
    const std::string& advertiser() const { return advertiser_; }
    const std::string& callToAction() const { return callToAction_; }
    // Pictures of the icon and of the ad-choices mark; our network sends none (empty).
    Sprite icon() const { return {}; }
    Sprite adChoicesLogo() const { return {}; }

    bool registerIconObject(GameObject& o);
    bool registerAdChoicesObject(GameObject& o);
    bool registerHeadlineObject(GameObject& o);
    bool registerCallToActionObject(GameObject& o);
    bool registerAdvertiserObject(GameObject& o);
    // How many of the panel's objects were registered with this ad.
    int registeredObjects() const { return static_cast<int>(registered_.size()); }

private:
    std::string unitId_, headline_, advertiser_, callToAction_;
    std::vector<const GameObject*> registered_;
};

// Requests native ads. Its callbacks are taken at load(), so a loader need not be kept while
// its request is out: capture handles, not raw pointers, in them.
class NativeAdLoader {
public:
    explicit NativeAdLoader(std::string unitId) : unitId_(std::move(unitId)) {}
    void load(const AdRequest& request);
    const std::string& unitId() const { return unitId_; }

    std::function<void(std::shared_ptr<NativeAd>)> onLoaded;
    std::function<void(const LoadError&)> onFailedToLoad;

private:
    std::string unitId_;
};

}  // namespace pw::ads
