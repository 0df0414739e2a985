// The network's side of one ad object: what it is, where it stands in its life, whether it is
// on screen, and how its events reach the object the game holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads.h"

namespace pw::sdk {

class SimAdNetwork;
// Which of the run's simulated networks an ad belongs to.
enum class Network { Main, Second };

enum class AdEvent {
    Loaded,
    FailedToLoad,
    Opening,
    Closed,
    FailedToShow,
    EarnedReward,
    Impression,
    Paid
};

// Whatever an event carries; each event reads only its own part.
struct AdEventData {
    ads::LoadError loadError;
    ads::ShowError showError;
    ads::Reward reward;
    ads::AdValue value;
};

struct AdSlot {
    enum class State { Idle, Loading, Loaded, Failed, Showing, Spent, Destroyed };

    // Joins the running program's network (the main one unless told).
    AdSlot(ads::Format format, std::string unitId, Network which = Network::Main);
    ~AdSlot();
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    bool fullScreen() const {
        return format != ads::Format::Banner && format != ads::Format::Native;
    }
    bool loaded() const { return state == State::Loaded; }
    std::shared_ptr<SimAdNetwork> net() const { return network.lock(); }

    // What the game's ad objects ask of the network; nothing once the network is gone.
    void load(const ads::AdRequest& request);
    void show();
    void setHidden(bool hide);
    void destroy();

    ads::Format format;
    std::string unitId;
    ads::BannerSize size = ads::BannerSize::SmartBanner;  // banners only
    ads::BannerPosition position = ads::BannerPosition::Top;
    State state = State::Idle;
    bool hidden = false;  // banners: the game asked for it to be hidden
    bool onScreen = false;
    float shownAt = 0;        // unscaled time it went on screen
    uint64_t loadTicket = 0;  // a newer load (or destroy) makes an older result stale
    uint64_t serial = 0;
    std::function<void(AdEvent, const AdEventData&)> deliver;
    // Weak: the network lives as long as the program run, not as long as its ads.
    std::weak_ptr<SimAdNetwork> network;
};

// Runs a copy of a callback, so the callback may delete the object that holds it.
template <class... Args>
void fire(const std::function<void(Args...)>& fn, const std::decay_t<Args>&... args) {
    auto copy = fn;
    if (copy) copy(args...);
}

// The events banners and interstitials share, sent to the ad object's four callbacks.
std::function<void(AdEvent, const AdEventData&)> basicEvents(
    std::function<void()>& onLoaded, std::function<void(const ads::LoadError&)>& onFailedToLoad,
    std::function<void()>& onOpening, std::function<void()>& onClosed);

}  // namespace pw::sdk
