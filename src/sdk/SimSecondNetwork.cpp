/*
 * Turns the game's ad requests into AdSlot loads and shows, and turns the slots' AdEvents back
 * into second_ads callbacks. A successful initialize() has to be answered before load() or show()
 * does more than queue a failure. load() then parks a slot in placements_, and show() moves it to
 * onScreen_ and swaps its deliver handler from the load listener to the show listener. The banner
 * has its own slot and plain callbacks instead of listeners. Answers can come well after the
 * request, so each raw listener pointer is looked up in a shared set of live addresses just before
 * it is called.
 */
#include "sdk/SimSecondNetwork.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "sdk/SimAdNetwork.h"
#include "sdk/SimAds.h"

namespace pw::sdk {

namespace {
using namespace pw::second_ads;

// Addresses are only compared here, never followed, so asking about a listener that is already
// gone does no harm.
std::set<const void*>& listeners() {
    static std::set<const void*> s;
    return s;
}

std::unique_ptr<SimSecondNetwork>& held() {
    static std::unique_ptr<SimSecondNetwork> n;
    return n;
}

const ads::AdRequest& plainRequest() {
    static const ads::AdRequest r = ads::AdRequest::Builder().build();
    return r;
}

// The placement id alone decides the format: ids listed in secondRewardedPlacements are rewarded,
// and an unlisted one falls back to interstitial.
ads::Format formatOf(const std::string& placement) {
    const auto& rewarded = SimAds::config().secondRewardedPlacements;
    bool isRewarded = std::find(rewarded.begin(), rewarded.end(), placement) != rewarded.end();
    return isRewarded ? ads::Format::Rewarded : ads::Format::Interstitial;
}

LoadError loadErrorOf(const ads::LoadError& e) {
    switch (e.code) {
        case ads::LoadError::kNoFill:
            return LoadError::NoFill;
        case ads::LoadError::kInvalidRequest:
            return LoadError::InvalidArgument;
        default:
            return LoadError::InternalError;
    }
}
}  // namespace

// Null counts as not alive, so a request made without a listener still runs and just calls nobody.
bool SimSecondNetwork::alive(const void* l) { return l && listeners().count(l) > 0; }
void SimSecondNetwork::enlist(const void* l) { listeners().insert(l); }
void SimSecondNetwork::discharge(const void* l) { listeners().erase(l); }

SimSecondNetwork& SimSecondNetwork::current() {
    auto net = SimAdNetwork::existing(Network::Second);
    auto& n = held();
    // Rebuilds the wrapper when there is none yet, when no network exists, or when the run's
    // network is no longer the one it was built on. Start-up state, placements and recorded calls
    // all go with the old wrapper.
    if (!n || !net || n->net_.lock() != net)
        n = std::make_unique<SimSecondNetwork>(SimAdNetwork::current(Network::Second));
    return *n;
}

SimSecondNetwork::SimSecondNetwork(std::shared_ptr<SimAdNetwork> net) : net_(net) {}

// Queues the job on the network instead of running it, so a listener is not called from inside its
// own request. If the network has gone, the job is dropped unanswered.
void SimSecondNetwork::later(std::function<void()> job) {
    if (auto n = net_.lock()) n->after(0, std::move(job));
}

// ---- start-up ------------------------------------------------------------------------------

void SimSecondNetwork::initialize(const std::string& gameId, bool testMode,
                                  InitializationListener* listener) {
    calls_.push_back("initialize");
    auto n = net_.lock();
    // Like the real network, it starts once; later calls are not answered.
    if (!n || starting_ || ready_) return;
    n->engine().trace("ad", "init second");
    gameId_ = gameId;
    testMode_ = testMode;
    // The network holds this job, so it captures a plain pointer; an owning one would let the
    // network keep itself alive from its own queue.
    auto answer = [this, listener, n = n.get()] {
        starting_ = false;
        // Connectivity is judged when the answer is due, after initLatency, not when the request
        // was made. As starting_ is already cleared, a start that failed offline can be tried
        // again.
        if (!n->online()) {
            n->engine().trace("ad", "failed init second");
            if (alive(listener))
                listener->OnInitializationFailed(InitializationError::InternalError,
                                                 "no network connection");
            return;
        }
        ready_ = true;
        n->engine().trace("ad", "ready second");
        if (alive(listener)) listener->OnInitializationComplete();
    };
    // Returns before starting_ is set, so a later call with a real id can still start the network.
    if (gameId.empty()) {
        return later([listener] {
            if (alive(listener))
                listener->OnInitializationFailed(InitializationError::InvalidArgument,
                                                 "no game id");
        });
    }
    starting_ = true;
    n->after(SimAds::config().initLatency, answer);
}

// ---- placements ----------------------------------------------------------------------------

void SimSecondNetwork::load(const std::string& placement, LoadListener* listener) {
    calls_.push_back("load " + placement);
    if (!ready_) {
        return later([placement, listener] {
            if (alive(listener))
                listener->OnAdsFailedToLoad(placement, LoadError::InitializeFailed,
                                            "the network is not initialised");
        });
    }
    // A fresh ad each load: the one on screen (often this placement's) stays until closed.
    auto slot = std::make_unique<AdSlot>(formatOf(placement), placement, Network::Second);
    slot->deliver = [this, placement, listener](AdEvent e, const AdEventData& d) {
        onLoadEvent(placement, listener, e, d);
    };
    // Taken before the move, which leaves slot null; the AdSlot itself stays at the same heap
    // address.
    AdSlot& s = *slot;
    placements_[placement] = std::move(slot);
    s.load(plainRequest());
}

void SimSecondNetwork::onLoadEvent(const std::string& placement, LoadListener* l, AdEvent e,
                                   const AdEventData& d) {
    // Only the callback is skipped: the slot stays in placements_ and can still be shown.
    if (!alive(l)) return;
    if (e == AdEvent::Loaded) l->OnAdsAdLoaded(placement);
    if (e == AdEvent::FailedToLoad)
        l->OnAdsFailedToLoad(placement, loadErrorOf(d.loadError), d.loadError.message);
}

void SimSecondNetwork::failShow(const std::string& placement, ShowListener* l, ShowError error,
                                const std::string& message) {
    later([placement, l, error, message] {
        if (alive(l)) l->OnShowFailure(placement, error, message);
    });
}

void SimSecondNetwork::show(const std::string& placement, ShowListener* listener) {
    calls_.push_back("show " + placement);
    if (!ready_) return failShow(placement, listener, ShowError::NotInitialized, "not initialised");
    auto it = placements_.find(placement);
    // A placement that is still loading is refused too, but keeps its slot and can be shown once
    // loaded.
    if (it == placements_.end() || !it->second->loaded())
        return failShow(placement, listener, ShowError::NotReady, "the placement is not ready");
    if (SimAds::fullScreenAdShowing())
        return failShow(placement, listener, ShowError::AlreadyShowing, "an ad is showing");
    // Leaving the map uses the placement up: a second show() gets NotReady until it is loaded
    // again. The previous full-screen slot is freed here.
    onScreen_ = std::move(it->second);
    placements_.erase(it);
    AdSlot& slot = *onScreen_;
    slot.deliver = [this, &slot, listener](AdEvent e, const AdEventData& d) {
        onShowEvent(slot, listener, e, d);
    };
    slot.show();
}

void SimSecondNetwork::onShowEvent(AdSlot& slot, ShowListener* l, AdEvent e, const AdEventData& d) {
    auto n = net_.lock();
    if (!n) return;
    // Copied, because the failure below is reported after the slot has been destroyed.
    std::string placement = slot.unitId;
    const SimAdsConfig& c = SimAds::config();
    switch (e) {
        case AdEvent::Opening:
            if (alive(l)) l->OnShowStart(placement);
            // With this setting the listener hears OnShowStart first and OnShowFailure later, from
            // the queue.
            if (c.secondFailsAfterStart) {
                n->destroy(slot);
                failShow(placement, l, ShowError::VideoPlayerError, "the video stopped");
            }
            return;
        case AdEvent::FailedToShow:
            if (alive(l))
                l->OnShowFailure(placement, ShowError::AlreadyShowing, d.showError.message);
            return;
        case AdEvent::Closed: {
            if (c.secondLosesCompletion || !alive(l)) return;
            // The small tolerance absorbs float rounding: with a length of 5, closing after
            // 4.999995 seconds counts as completed, after 4.9 as skipped.
            bool watched = n->now() - slot.shownAt >= c.secondVideoLength - 1e-5f;
            l->OnShowComplete(
                placement, watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
            return;
        }
        default:
            return;
    }
}

bool SimSecondNetwork::showing() const {
    auto n = net_.lock();
    return n && n->fullScreenAd();
}

// ---- the banner ----------------------------------------------------------------------------

void SimSecondNetwork::loadBanner(const std::string& placement, banner::LoadOptions options) {
    calls_.push_back("banner load " + placement);
    if (banner_) banner_->destroy();
    banner_ = std::make_unique<AdSlot>(ads::Format::Banner, placement, Network::Second);
    banner_->position = ads::BannerPosition::Bottom;
    banner_->hidden = true;  // it waits for show()
    banner_->deliver = [options](AdEvent e, const AdEventData& d) {
        if (e == AdEvent::Loaded) fire(options.loadCallback);
        if (e == AdEvent::FailedToLoad) fire(options.errorCallback, d.loadError.message);
    };
    banner_->load(plainRequest());
}

void SimSecondNetwork::showBanner(const std::string& placement, banner::ShowOptions options) {
    calls_.push_back("banner show " + placement);
    // Does nothing, and calls no callback, unless this very placement is the loaded banner.
    if (!banner_ || banner_->unitId != placement || !banner_->loaded()) return;
    // Kept beyond this call because hideBanner() takes its hideCallback from here.
    bannerShow_ = std::move(options);
    banner_->setHidden(false);
    later([cb = bannerShow_.showCallback] { fire(cb); });
}

void SimSecondNetwork::hideBanner(bool destroy) {
    calls_.push_back("banner hide");
    if (!banner_) return;
    // Read before hiding, so hideCallback fires only for a banner that was really up. The callback
    // is copied into the job, so later changes to bannerShow_ don't affect it.
    bool wasUp = banner_->onScreen;
    banner_->setHidden(true);
    if (wasUp) later([cb = bannerShow_.hideCallback] { fire(cb); });
    if (destroy) banner_.reset();
}

}  // namespace pw::sdk
