/*
 * Connects the app-open ad the game holds to its slot. Loading goes straight to the network with a
 * completion, while showing and destroying go through the slot, whose events come back to the
 * object's callbacks.
 */
#include "sdk/AdSlot.h"
#include "sdk/SimAdNetwork.h"

namespace pw::ads {

using sdk::AdEvent;
using sdk::fire;

void AppOpenAd::load(const std::string& unitId, Orientation orientation, const AdRequest& request,
                     Completion done) {
    sdk::SimAdNetwork::current()->loadAppOpen(unitId, orientation, request, std::move(done));
}

AppOpenAd::AppOpenAd(const std::string& unitId, Orientation orientation)
    : slot_(std::make_unique<sdk::AdSlot>(Format::AppOpen, unitId)), orientation_(orientation) {
    // Captures `this`, so the ad must stay at one address while its slot can deliver. Loaded,
    // FailedToLoad and EarnedReward have no callback here and are ignored.
    slot_->deliver = [this](AdEvent e, const sdk::AdEventData& d) {
        switch (e) {
            case AdEvent::Opening:
                return fire(onPresented);
            case AdEvent::FailedToShow:
                return fire(onFailedToPresent, d.showError);
            case AdEvent::Impression:
                return fire(onImpression);
            case AdEvent::Closed:
                return fire(onDismissed);
            case AdEvent::Paid:
                return fire(onPaid, d.value);
            default:
                return;
        }
    };
}

AppOpenAd::~AppOpenAd() = default;

void AppOpenAd::show() { slot_->show(); }

void AppOpenAd::destroy() { slot_->destroy(); }

const std::string& AppOpenAd::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
