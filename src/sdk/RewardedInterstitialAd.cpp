/*
 * Shows a rewarded interstitial that the network hands over once it has filled, so load is static
 * and goes to the network, not to an ad. The ad's slot then reports showing, reward and payment
 * through `deliver`. Load results are not among those events: they reach the game through `done`.
 */
#include "sdk/AdSlot.h"
#include "sdk/SimAdNetwork.h"

namespace pw::ads {

using sdk::AdEvent;
using sdk::fire;

void RewardedInterstitialAd::load(const std::string& unitId, const AdRequest& request,
                                  Completion done) {
    sdk::SimAdNetwork::current()->loadRewardedInterstitial(unitId, request, std::move(done));
}

RewardedInterstitialAd::RewardedInterstitialAd(const std::string& unitId)
    : slot_(std::make_unique<sdk::AdSlot>(Format::RewardedInterstitial, unitId)) {
    // The ad changes owner by unique_ptr, so the address captured here stays the same.
    slot_->deliver = [this](AdEvent e, const sdk::AdEventData& d) {
        switch (e) {
            case AdEvent::Opening:
                return fire(onPresented);
            case AdEvent::FailedToShow:
                return fire(onFailedToPresent, d.showError);
            case AdEvent::EarnedReward:
                return fire(onReward_, d.reward);
            case AdEvent::Closed:
                return fire(onDismissed);
            case AdEvent::Paid:
                return fire(onPaid, d.value);
            default:
                return;
        }
    };
}

RewardedInterstitialAd::~RewardedInterstitialAd() = default;

void RewardedInterstitialAd::show(std::function<void(const Reward&)> onReward) {
    // Stored before the slot is told to show, replacing the handler of an earlier call.
    onReward_ = std::move(onReward);
    slot_->show();
}

void RewardedInterstitialAd::destroy() { slot_->destroy(); }

const std::string& RewardedInterstitialAd::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
