/*
 * Holds the process-wide settings of the simulated ads and answers questions about the run's
 * networks. Each query finds its network through existing(), so asking never starts one, and a
 * missing network turns into false, nullopt or an empty Rect. Start-up state, last requests and
 * banner taps concern the main network only, while screen positions and full-screen cover are
 * looked for on both.
 */
#include "sdk/SimAds.h"

#include <algorithm>

#include "sdk/SimAdNetwork.h"

namespace pw::sdk {

namespace {
SimAdsConfig& settings() {
    static SimAdsConfig c;
    return c;
}

const AdSlot* onScreenSlot(const SimAdNetwork& n, const std::string& unitId) {
    // slots() runs oldest first, so of two shown ads with the same unit id the older is returned.
    for (const AdSlot* s : n.slots())
        if (s->onScreen && s->unitId == unitId) return s;
    return nullptr;
}
}  // namespace

void SimAds::configure(SimAdsConfig config) { settings() = std::move(config); }
const SimAdsConfig& SimAds::config() { return settings(); }
// Keeps the configured delay within 0 and kMaxCloseDelay: 9 gives 5, and -1 gives 0.
float SimAds::closeDelay() { return std::clamp(settings().closeDelay, 0.0f, kMaxCloseDelay); }

bool SimAds::initialised() {
    auto n = SimAdNetwork::existing();
    return n && n->initialised();
}

bool SimAds::pauseOnFullScreen() {
    auto n = SimAdNetwork::existing();
    return n && n->pauseOnFullScreen();
}

bool SimAds::childDirected() {
    auto n = SimAdNetwork::existing();
    return n && n->childDirected();
}

bool SimAds::onScreen(const std::string& unitId) { return screenRect(unitId).has_value(); }

std::optional<Rect> SimAds::screenRect(const std::string& unitId) {
    // Main is searched first, so it wins if both networks show this unit id.
    for (Network which : {Network::Main, Network::Second}) {
        auto n = SimAdNetwork::existing(which);
        if (const AdSlot* s = n ? onScreenSlot(*n, unitId) : nullptr)
            return n->overlay().rectOf(*s);
    }
    return std::nullopt;
}

std::optional<ads::AdRequest> SimAds::lastRequest(const std::string& unitId) {
    auto n = SimAdNetwork::existing();
    return n ? n->lastRequest(unitId) : std::nullopt;
}

bool SimAds::clickBanner(const std::string& unitId) {
    auto n = SimAdNetwork::existing();
    return n && n->clickBanner(unitId);
}

namespace {
// The network whose full-screen ad is up, if any.
std::shared_ptr<SimAdNetwork> coveringNetwork() {
    for (Network which : {Network::Main, Network::Second}) {
        auto n = SimAdNetwork::existing(which);
        // Returning the shared_ptr keeps the network alive while the caller reads its overlay.
        if (n && n->fullScreenAd()) return n;
    }
    return nullptr;
}
}  // namespace

bool SimAds::fullScreenAdShowing() { return coveringNetwork() != nullptr; }

Rect SimAds::closeButtonRect() {
    auto n = coveringNetwork();
    return n ? n->overlay().closeButtonRect() : Rect{};
}

}  // namespace pw::sdk
