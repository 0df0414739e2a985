// Our simulated ad network for one program run: start-up, loads that fill or fail after a
// delay, full-screen ads that stay up until closed, and the events, all delivered at frame
// starts through the engine's queue. Its clock is the engine's unscaled time, so a headless
// run gives the same trace every time.
//
// Two networks per run can be simulated: the main one (platform/ads.h) and the second one
// (platform/second_ads.h), each with its own ads, clock of jobs and overlay; their trace lines
// say "second" for the second one.
//
// One network of each kind per run: it keeps itself alive through a call it posts to the engine at
// every frame start, so it ends with the run's engine and the next run starts with a fresh one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdSlot.h"
#include "sdk/JobQueue.h"

namespace pw {
class Engine;
}

namespace pw::sdk {

class SimAdNetwork : public std::enable_shared_from_this<SimAdNetwork> {
public:
    // This run's network, started on first use.
    static std::shared_ptr<SimAdNetwork> current(Network which = Network::Main);
    // This run's network if anything has used it, else nullptr (no engine: nullptr too).
    static std::shared_ptr<SimAdNetwork> existing(Network which = Network::Main);

    SimAdNetwork(Engine& engine, Network which);
    ~SimAdNetwork();
    SimAdNetwork(const SimAdNetwork&) = delete;
    SimAdNetwork& operator=(const SimAdNetwork&) = delete;

    // ---- start-up -------------------------------------------------------------------------
    void initialize(std::function<void()> done);
    bool initialised() const { return ready_; }
    void setPauseOnFullScreen(bool on) { pauseOnFullScreen_ = on; }
    bool pauseOnFullScreen() const { return pauseOnFullScreen_; }
    // Set once when the network starts and never changed: the players are children.
    bool childDirected() const { return childDirected_; }

    // ---- the ads --------------------------------------------------------------------------
    uint64_t attach(AdSlot& slot);
    void detach(AdSlot& slot);
    void load(AdSlot& slot, const ads::AdRequest& request);
    void setHidden(AdSlot& slot, bool hidden);  // banners
    void show(AdSlot& slot);                    // full-screen formats
    void close(AdSlot& slot);                   // its close button was used
    void destroy(AdSlot& slot);
    void loadRewardedInterstitial(const std::string& unitId, const ads::AdRequest& request,
                                  ads::RewardedInterstitialAd::Completion done);
    void loadAppOpen(const std::string& unitId, ads::Orientation orientation,
                     const ads::AdRequest& request, ads::AppOpenAd::Completion done);
    void loadNative(const std::string& unitId, const ads::AdRequest& request,
                    std::function<void(std::shared_ptr<ads::NativeAd>)> onLoaded,
                    std::function<void(const ads::LoadError&)> onFailed);
    // A child's tap on a banner that is on screen: it opens, then closes. False if none is.
    bool clickBanner(const std::string& unitId);

    // ---- what tests and the autoplay player read ------------------------------------------
    const std::vector<AdSlot*>& slots() const { return slots_; }
    AdSlot* fullScreenAd() const;  // the one on screen, or nullptr
    std::optional<ads::AdRequest> lastRequest(const std::string& unitId) const;
    const AdOverlay& overlay() const { return overlay_; }
    Engine& engine() const { return *engine_; }
    float now() const;
    Network which() const { return which_; }
    // Runs `job` at the first frame start `delay` unscaled seconds from now (never at once).
    void after(float delay, std::function<void()> job) { schedule(delay, std::move(job)); }
    bool online() const;

private:
    void postBeat();
    void beat();
    void schedule(float delay, std::function<void()> job);
    void answerStartUp();
    std::optional<ads::LoadError> outcomeFor(const std::string& unitId) const;
    uint64_t beginLoad(AdSlot& slot, const ads::AdRequest& request);
    void finishLoad(uint64_t serial, uint64_t ticket, const std::optional<ads::LoadError>& error);
    void queueEvent(const AdSlot& slot, AdEvent event, AdEventData data = {});
    void deliver(uint64_t serial, AdEvent event, const AdEventData& data);
    AdSlot* bySerial(uint64_t serial) const;
    void refresh(AdSlot& slot);
    void setOnScreen(AdSlot& slot, bool on);
    void trace(const char* verb, ads::Format format, const std::string& unitId) const;

    Engine* engine_;
    Network which_;
    AdOverlay overlay_;
    JobQueue jobs_;
    std::vector<AdSlot*> slots_;  // every live ad object, oldest first
    uint64_t nextSerial_ = 1;
    bool starting_ = false, ready_ = false;
    std::vector<std::function<void()>> startUpWaiting_;
    bool pauseOnFullScreen_ = false;
    bool childDirected_ = true;
    std::map<std::string, ads::AdRequest> lastRequests_;
    // Ads that are handed to the game only when they fill, held here until then.
    std::map<uint64_t, std::function<void(const ads::LoadError*)>> handovers_;
};

}  // namespace pw::sdk
