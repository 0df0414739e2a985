// Control and inspection of our simulated ad network, for the command line (--ads-fail),
// the tests and the autoplay player. Game code never includes this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/math.h"

namespace pw::sdk {

struct SimAdsConfig {
    std::vector<std::string> failUnits;  // loads of these unit ids never fill
    float latency = 0.5f;                // unscaled seconds from a load to its result
    float initLatency = 0.25f;           // unscaled seconds from initialize to ready
    float closeDelay = 1.0f;             // a full-screen ad's close button shows after this
    // The second network.
    bool secondSupported = true;         // the device can run it
    float secondVideoLength = 2.0f;      // an ad closed sooner ends as skipped, else completed
    bool secondLosesCompletion = false;  // it never says how a shown ad ended
    bool secondFailsAfterStart = false;  // a shown ad starts, then fails and leaves the screen
    // The second network learns a placement's format from its makers' settings on the
    // network's side, not from the game: these are its rewarded placements, every other one is
    // an interstitial.
    std::vector<std::string> secondRewardedPlacements = {"Rewarded_Android", "Rewarded_iOS"};
};

class SimAds {
public:
    // Process-wide; applies to every program run from then on.
    static void configure(SimAdsConfig config);
    static const SimAdsConfig& config();
    // The close button never takes longer than this to show, whatever the configuration.
    static constexpr float kMaxCloseDelay = 5.0f;
    static float closeDelay();

    // This run's network (all false / empty when nothing has used it yet).
    static bool initialised();
    static bool pauseOnFullScreen();
    static bool childDirected();
    static bool onScreen(const std::string& unitId);
    // Where an ad of that unit is drawn, in screen pixels; nullopt when it is not on screen.
    static std::optional<Rect> screenRect(const std::string& unitId);
    static std::optional<ads::AdRequest> lastRequest(const std::string& unitId);
    static bool clickBanner(const std::string& unitId);

    // For the autoplay player: a full-screen ad of either network covers the game and takes
    // every press, until a press and release on its close button.
    static bool fullScreenAdShowing();
    static Rect closeButtonRect();  // screen pixels; empty while no close button shows
};

}  // namespace pw::sdk
