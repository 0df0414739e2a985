/*
 * Simulates an ad network on top of a job queue that beat() runs as the engine calls it back. A
 * load moves its slot to Loading and schedules finishLoad(), which settles it as Loaded or Failed;
 * show() and close() then take a full-screen ad through Showing to Spent. State changes at once,
 * but the slot's handlers hear of it from a later job. Jobs name a slot by its serial and look it
 * up again when they run, because the game may have dropped the ad in between.
 */
#include "sdk/SimAdNetwork.h"

#include <algorithm>

#include "engine/Engine.h"
#include "sdk/SimAds.h"

namespace pw::sdk {

namespace {
// Weak on purpose: the posted beat holds the owning pointer, so this static does not carry a
// network past its engine.
std::weak_ptr<SimAdNetwork>& currentNetwork(Network which) {
    static std::weak_ptr<SimAdNetwork> n[2];
    return n[which == Network::Main ? 0 : 1];
}

// The word after "ad <verb>" that names the network, empty for the main one.
std::string networkWord(Network which) { return which == Network::Main ? "" : "second "; }

// What a filled rewarded format pays and grants; our network has no real advertisers.
const ads::AdValue kPaid{"USD", 1000};
const ads::Reward kReward{"reward", 1};
}  // namespace

std::shared_ptr<SimAdNetwork> SimAdNetwork::existing(Network which) {
    if (!Engine::exists()) return nullptr;
    auto n = currentNetwork(which).lock();
    // A network whose engine is not the current one counts as absent, so current() makes a new
    // one.
    return n && n->engine_ == &Engine::current() ? n : nullptr;
}

std::shared_ptr<SimAdNetwork> SimAdNetwork::current(Network which) {
    if (auto n = existing(which)) return n;
    auto n = std::make_shared<SimAdNetwork>(Engine::current(), which);
    currentNetwork(which) = n;
    // Has to wait until make_shared has returned: postBeat() calls shared_from_this(), which does
    // not work inside the constructor.
    n->postBeat();
    return n;
}

SimAdNetwork::SimAdNetwork(Engine& engine, Network which)
    : engine_(&engine), which_(which), overlay_(*this) {
    engine_->addOverlay(&overlay_);
}

SimAdNetwork::~SimAdNetwork() {
    // At the end of a run the engine is already gone; otherwise leave it no stale overlay.
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeOverlay(&overlay_);
}

float SimAdNetwork::now() const { return engine_->unscaledTime(); }

bool SimAdNetwork::online() const { return engine_->reachability() != Reachability::NotReachable; }

void SimAdNetwork::postBeat() {
    engine_->post([self = shared_from_this()] { self->beat(); });
}

void SimAdNetwork::beat() {
    engine_->postAgain();
    // Jobs may capture a bare this, since jobs_ is a member and the posted call holds a shared
    // pointer while they run.
    jobs_.runDue(now(), [this](const std::function<void()>& job) { engine_->guard(nullptr, job); });
}

void SimAdNetwork::schedule(float delay, std::function<void()> job) {
    jobs_.schedule(now() + delay, std::move(job));
}

void SimAdNetwork::trace(const char* verb, ads::Format format, const std::string& unitId) const {
    engine_->trace("ad", std::string(verb) + " " + networkWord(which_) + ads::formatName(format) +
                             " " + unitId);
}

// ---- start-up ------------------------------------------------------------------------------

void SimAdNetwork::initialize(std::function<void()> done) {
    engine_->trace("ad", "init main");
    // Every caller is queued, whatever the stage. When ready, a zero-delay job answers; while
    // starting, the job already scheduled will answer this caller too.
    startUpWaiting_.push_back(std::move(done));
    if (ready_) {
        schedule(0, [this] { answerStartUp(); });
    } else if (!starting_) {
        starting_ = true;
        schedule(SimAds::config().initLatency, [this] {
            ready_ = true;
            answerStartUp();
        });
    }
}

void SimAdNetwork::answerStartUp() {
    // Two initialize() calls after start-up schedule two jobs; the first answers both callers and
    // the second finds the list empty.
    if (startUpWaiting_.empty()) return;
    engine_->trace("ad", "ready main");
    // The list is moved out first, so a callback that calls initialize() again adds to a fresh
    // list and does not disturb this loop.
    auto waiting = std::move(startUpWaiting_);
    startUpWaiting_.clear();
    for (auto& done : waiting)
        if (done) engine_->guard(nullptr, done);
}

// ---- the ads' lives ------------------------------------------------------------------------

uint64_t SimAdNetwork::attach(AdSlot& slot) {
    // The list holds plain pointers and owns nothing, so a slot must be detached before it goes
    // away. Serials start at 1 and are not reused.
    slots_.push_back(&slot);
    return nextSerial_++;
}

void SimAdNetwork::detach(AdSlot& slot) {
    std::erase(slots_, &slot);
    handovers_.erase(slot.serial);
}

AdSlot* SimAdNetwork::bySerial(uint64_t serial) const {
    for (AdSlot* s : slots_)
        if (s->serial == serial) return s;
    return nullptr;
}

AdSlot* SimAdNetwork::fullScreenAd() const {
    for (AdSlot* s : slots_)
        if (s->onScreen && s->fullScreen()) return s;
    return nullptr;
}

std::optional<ads::AdRequest> SimAdNetwork::lastRequest(const std::string& unitId) const {
    auto it = lastRequests_.find(unitId);
    if (it == lastRequests_.end()) return std::nullopt;
    return it->second;
}

std::optional<ads::LoadError> SimAdNetwork::outcomeFor(const std::string& unitId) const {
    // Being offline is tested first, so a unit listed in failUnits reports a network error, not no
    // fill, while there is no connection.
    if (!online()) return ads::LoadError{ads::LoadError::kNetwork, "no network connection"};
    auto& fail = SimAds::config().failUnits;
    if (std::find(fail.begin(), fail.end(), unitId) != fail.end())
        return ads::LoadError{ads::LoadError::kNoFill, "no fill"};
    return std::nullopt;
}

uint64_t SimAdNetwork::beginLoad(AdSlot& slot, const ads::AdRequest& request) {
    setOnScreen(slot, false);  // a reload takes the old ad away
    slot.state = AdSlot::State::Loading;
    lastRequests_[slot.unitId] = request;
    trace("load", slot.format, slot.unitId);
    // Each load takes a new ticket, which makes the results of earlier loads of this slot stale.
    uint64_t ticket = ++slot.loadTicket;
    // The outcome is fixed here, when the load starts: losing the connection 0.1 s into a 0.5 s
    // load does not make it fail.
    schedule(SimAds::config().latency,
             [this, serial = slot.serial, ticket, error = outcomeFor(slot.unitId)] {
                 finishLoad(serial, ticket, error);
             });
    return ticket;
}

void SimAdNetwork::load(AdSlot& slot, const ads::AdRequest& request) {
    using S = AdSlot::State;
    // An ad on screen can't be reloaded under the player; it has to be closed first. A load during
    // Loading is accepted and replaces the one under way.
    if (slot.state == S::Destroyed || slot.state == S::Showing) return;
    beginLoad(slot, request);
}

void SimAdNetwork::finishLoad(uint64_t serial, uint64_t ticket,
                              const std::optional<ads::LoadError>& error) {
    AdSlot* slot = bySerial(serial);
    // With a latency of 0.5, loads at 0 s and 0.2 s hold tickets 1 and 2. The job due at 0.5 s
    // finds ticket 2 on the slot and gives up; the one due at 0.7 s settles it.
    if (!slot || slot->loadTicket != ticket || slot->state != AdSlot::State::Loading) return;
    slot->state = error ? AdSlot::State::Failed : AdSlot::State::Loaded;
    trace(error ? "failed" : "loaded", slot->format, slot->unitId);
    if (auto h = handovers_.find(serial); h != handovers_.end()) {
        // Taken out of the map before the call, as the callback may change the map or destroy the
        // ad. The slot must not be touched after it, and no Loaded or FailedToLoad event follows.
        auto handOver = std::move(h->second);
        handovers_.erase(h);
        handOver(error ? &*error : nullptr);
        return;
    }
    AdEventData data;
    if (error) data.loadError = *error;
    deliver(serial, error ? AdEvent::FailedToLoad : AdEvent::Loaded, data);
    // A banner that filled shows unless the game hid it, whether or not its handler asked.
    if (AdSlot* again = bySerial(serial)) refresh(*again);
}

void SimAdNetwork::queueEvent(const AdSlot& slot, AdEvent event, AdEventData data) {
    // The event and its data are copied into the job, so the caller's data may change or go out of
    // scope.
    schedule(0, [this, serial = slot.serial, event, data] { deliver(serial, event, data); });
}

void SimAdNetwork::deliver(uint64_t serial, AdEvent event, const AdEventData& data) {
    AdSlot* slot = bySerial(serial);
    if (!slot || slot->state == AdSlot::State::Destroyed) return;
    fire(slot->deliver, event, data);
}

// ---- on and off the screen -----------------------------------------------------------------

void SimAdNetwork::setOnScreen(AdSlot& slot, bool on) {
    // Asking for the present state does nothing, which keeps shownAt at the first showing and the
    // trace free of repeats.
    if (slot.onScreen == on) return;
    slot.onScreen = on;
    if (on) slot.shownAt = now();
    trace(on ? "show" : "hide", slot.format, slot.unitId);
}

void SimAdNetwork::refresh(AdSlot& slot) {
    if (slot.format != ads::Format::Banner) return;
    setOnScreen(slot, slot.state == AdSlot::State::Loaded && !slot.hidden);
}

void SimAdNetwork::setHidden(AdSlot& slot, bool hidden) {
    if (slot.state == AdSlot::State::Destroyed) return;
    // Kept even while the banner is still loading, so one hidden before it fills stays hidden when
    // finishLoad() refreshes it.
    slot.hidden = hidden;
    refresh(slot);
}

void SimAdNetwork::show(AdSlot& slot) {
    if (slot.state == AdSlot::State::Destroyed) return;
    AdEventData data;
    if (!slot.loaded()) {
        data.showError = {1, "the ad is not ready"};
        return queueEvent(slot, AdEvent::FailedToShow, data);
    }
    // One full-screen ad at a time, whichever network it comes from.
    auto other = existing(which_ == Network::Main ? Network::Second : Network::Main);
    if (fullScreenAd() || (other && other->fullScreenAd())) {
        data.showError = {2, "another full-screen ad is showing"};
        return queueEvent(slot, AdEvent::FailedToShow, data);
    }
    // Set before any event goes out, so a second show() in the same frame already finds this ad on
    // screen and is refused.
    slot.state = AdSlot::State::Showing;
    setOnScreen(slot, true);
    queueEvent(slot, AdEvent::Opening);
    if (slot.format == ads::Format::AppOpen) queueEvent(slot, AdEvent::Impression);
    if (slot.format == ads::Format::AppOpen || slot.format == ads::Format::RewardedInterstitial) {
        data.value = kPaid;
        queueEvent(slot, AdEvent::Paid, data);
    }
}

void SimAdNetwork::close(AdSlot& slot) {
    if (slot.state != AdSlot::State::Showing) return;
    // Spent ads can be loaded again, while a second close() stops at the check above and grants no
    // second reward.
    slot.state = AdSlot::State::Spent;
    setOnScreen(slot, false);
    if (slot.format == ads::Format::Rewarded || slot.format == ads::Format::RewardedInterstitial) {
        AdEventData data;
        data.reward = kReward;
        // The reward is queued ahead of Closed: a rewarded interstitial gets EarnedReward and then
        // Closed, an app-open ad only Closed.
        queueEvent(slot, AdEvent::EarnedReward, data);
    }
    queueEvent(slot, AdEvent::Closed);
}

void SimAdNetwork::destroy(AdSlot& slot) {
    if (slot.state == AdSlot::State::Destroyed) return;
    setOnScreen(slot, false);
    slot.state = AdSlot::State::Destroyed;
    // Makes a load still under way stale. The slot itself stays in slots_ until detach().
    ++slot.loadTicket;
    handovers_.erase(slot.serial);
}

bool SimAdNetwork::clickBanner(const std::string& unitId) {
    for (AdSlot* s : slots_) {
        if (s->format != ads::Format::Banner || !s->onScreen || s->unitId != unitId) continue;
        queueEvent(*s, AdEvent::Opening);
        queueEvent(*s, AdEvent::Closed);
        return true;
    }
    return false;
}

// ---- formats handed over only once filled --------------------------------------------------

void SimAdNetwork::loadRewardedInterstitial(const std::string& unitId,
                                            const ads::AdRequest& request,
                                            ads::RewardedInterstitialAd::Completion done) {
    // The unique_ptr sits in a shared_ptr because std::function needs a copyable callable. The
    // handover keeps the ad alive while it loads.
    auto held = std::make_shared<std::unique_ptr<ads::RewardedInterstitialAd>>(
        new ads::RewardedInterstitialAd(unitId));
    AdSlot& slot = *(*held)->slot_;
    handovers_[slot.serial] = [held, done](const ads::LoadError* error) {
        // A failed ad is dropped before the callback, which therefore gets a null pointer along
        // with the error.
        if (error) (*held).reset();
        if (done) done(std::move(*held), error);
    };
    beginLoad(slot, request);
}

void SimAdNetwork::loadAppOpen(const std::string& unitId, ads::Orientation orientation,
                               const ads::AdRequest& request, ads::AppOpenAd::Completion done) {
    auto held =
        std::make_shared<std::unique_ptr<ads::AppOpenAd>>(new ads::AppOpenAd(unitId, orientation));
    AdSlot& slot = *(*held)->slot_;
    handovers_[slot.serial] = [held, done](const ads::LoadError* error) {
        if (error) (*held).reset();
        if (done) done(std::move(*held), error);
    };
    beginLoad(slot, request);
}

void SimAdNetwork::loadNative(const std::string& unitId, const ads::AdRequest& request,
                              std::function<void(std::shared_ptr<ads::NativeAd>)> onLoaded,
                              std::function<void(const ads::LoadError&)> onFailed) {
    lastRequests_[unitId] = request;
    trace("load", ads::Format::Native, unitId);
    auto error = outcomeFor(unitId);
    // There is no slot and no ticket here, so two requests for the same unit are both answered,
    // each with the outcome found when it was made.
    schedule(SimAds::config().latency, [this, unitId, error, onLoaded, onFailed] {
        trace(error ? "failed" : "loaded", ads::Format::Native, unitId);
        if (error) return fire(onFailed, *error);
        fire(onLoaded,
             std::make_shared<ads::NativeAd>(unitId, "Sample ad", "Sample advertiser", "Open"));
    });
}

}  // namespace pw::sdk
