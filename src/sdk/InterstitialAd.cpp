/*
 * Wraps an interstitial slot: loading and showing are separate requests, and results arrive
 * through the four shared callbacks.
 */
#include "sdk/AdSlot.h"

namespace pw::ads {

InterstitialAd::InterstitialAd(const std::string& unitId)
    : slot_(std::make_unique<sdk::AdSlot>(Format::Interstitial, unitId)) {
    slot_->deliver = sdk::basicEvents(onLoaded, onFailedToLoad, onOpening, onClosed);
}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::load(const AdRequest& request) { slot_->load(request); }

// True only in the Loaded state, so it is false while the ad is showing or spent.
bool InterstitialAd::isLoaded() const { return slot_->loaded(); }

void InterstitialAd::show() { slot_->show(); }

void InterstitialAd::destroy() { slot_->destroy(); }

const std::string& InterstitialAd::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
