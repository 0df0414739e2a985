/*
 * Turns the events of one ad slot into the game's handlers for a rewarded ad. The public calls go
 * straight to the slot, which reports back through `deliver`, and the switch passes on the part of
 * the event data that the handler needs.
 */
#include "sdk/AdSlot.h"

namespace pw::ads {

using sdk::AdEvent;
using sdk::fire;

RewardedAd::RewardedAd(const std::string& unitId)
    : slot_(std::make_unique<sdk::AdSlot>(Format::Rewarded, unitId)) {
    // Reads the handler when the event arrives, so one set after construction is still found.
    slot_->deliver = [this](AdEvent e, const sdk::AdEventData& d) {
        switch (e) {
            case AdEvent::Loaded:
                return fire(onLoaded);
            case AdEvent::FailedToLoad:
                return fire(onFailedToLoad, d.loadError);
            case AdEvent::Opening:
                return fire(onOpening);
            case AdEvent::FailedToShow:
                return fire(onFailedToShow, d.showError);
            case AdEvent::EarnedReward:
                return fire(onEarnedReward, d.reward);
            case AdEvent::Closed:
                return fire(onClosed);
            default:
                return;
        }
    };
}

// Defined where AdSlot is complete, as deleting it through unique_ptr requires.
RewardedAd::~RewardedAd() = default;

void RewardedAd::load(const AdRequest& request) { slot_->load(request); }

bool RewardedAd::isLoaded() const { return slot_->loaded(); }

void RewardedAd::show() { slot_->show(); }

void RewardedAd::destroy() { slot_->destroy(); }

const std::string& RewardedAd::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
