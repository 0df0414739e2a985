#include "sdk/AdSlot.h"
#include "sdk/SimAdNetwork.h"

namespace pw::ads {

using sdk::AdEvent;
using sdk::fire;

InterstitialAd::InterstitialAd(const std::string& unitId)
    : slot_(std::make_unique<sdk::AdSlot>(Format::Interstitial, unitId)) {
    slot_->deliver = [this](AdEvent e, const sdk::AdEventData& d) {
        switch (e) {
            case AdEvent::Loaded:
                return fire(onLoaded);
            case AdEvent::FailedToLoad:
                return fire(onFailedToLoad, d.loadError);
            case AdEvent::Opening:
                return fire(onOpening);
            case AdEvent::Closed:
                return fire(onClosed);
            default:
                return;
        }
    };
}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::load(const AdRequest& request) {
    if (auto n = slot_->net()) n->load(*slot_, request);
}

bool InterstitialAd::isLoaded() const { return slot_->loaded(); }

void InterstitialAd::show() {
    if (auto n = slot_->net()) n->show(*slot_);
}

void InterstitialAd::destroy() {
    if (auto n = slot_->net()) n->destroy(*slot_);
}

const std::string& InterstitialAd::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
