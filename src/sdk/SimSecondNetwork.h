// Our simulated second ad network, behind platform/second_ads.h: a start-up that fails when
// the device is offline, placements loaded and shown once each through listeners, and one
// banner. Its ads live on the run's second SimAdNetwork, so they take time to load, fail for
// the units given to --ads-fail, are drawn by its own overlay with a close button, and reach
// the game at frame starts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/second_ads.h"
#include "sdk/AdSlot.h"

namespace pw::sdk {

class SimSecondNetwork {
public:
    // This run's second network, started on first use.
    static SimSecondNetwork& current();
    // Whether a listener is still alive (the listener bases keep the books).
    static bool alive(const void* listener);
    static void enlist(const void* listener);
    static void discharge(const void* listener);

    explicit SimSecondNetwork(std::shared_ptr<SimAdNetwork> net);

    bool initialised() const { return ready_; }
    void initialize(const std::string& gameId, bool testMode,
                    second_ads::InitializationListener* listener);
    void load(const std::string& placementId, second_ads::LoadListener* listener);
    void show(const std::string& placementId, second_ads::ShowListener* listener);
    bool showing() const;

    void loadBanner(const std::string& placementId, second_ads::banner::LoadOptions options);
    void showBanner(const std::string& placementId, second_ads::banner::ShowOptions options);
    void hideBanner(bool destroy);

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    // Every request the game made of this network, answered or refused, in order: "initialize",
    // "load <placement>", "show <placement>", "banner load <placement>", "banner show
    // <placement>", "banner hide". A refused request leaves no "ad" trace line, only its
    // failure callback.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void later(std::function<void()> job);
    void onLoadEvent(const std::string& placement, second_ads::LoadListener* l, AdEvent e,
                     const AdEventData& d);
    void onShowEvent(AdSlot& slot, second_ads::ShowListener* l, AdEvent e, const AdEventData& d);
    void failShow(const std::string& placement, second_ads::ShowListener* l,
                  second_ads::ShowError error, const std::string& message);

    std::weak_ptr<SimAdNetwork> net_;
    bool starting_ = false, ready_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, std::unique_ptr<AdSlot>> placements_;  // loading or loaded, by id
    std::unique_ptr<AdSlot> onScreen_;                           // the full-screen ad up
    std::unique_ptr<AdSlot> banner_;
    second_ads::banner::ShowOptions bannerShow_;
    std::vector<std::string> calls_;
};

}  // namespace pw::sdk
