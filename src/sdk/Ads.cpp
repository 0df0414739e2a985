// The network-wide calls of platform/ads.h, answered by this run's simulated network.
#include "platform/ads.h"

#include "sdk/SimAdNetwork.h"

namespace pw::ads {

const char* formatName(Format f) {
    switch (f) {
        case Format::Banner:
            return "banner";
        case Format::Interstitial:
            return "interstitial";
        case Format::Rewarded:
            return "rewarded";
        case Format::RewardedInterstitial:
            return "rewarded-interstitial";
        case Format::AppOpen:
            return "app-open";
        case Format::Native:
            return "native";
    }
    // Reached only by a value outside the listed formats.
    return "?";
}

// A message "no fill" with code 3 reads "no fill (code 3)".
std::string LoadError::toString() const { return message + " (code " + std::to_string(code) + ")"; }

void initialize(std::function<void()> onComplete) {
    sdk::SimAdNetwork::current()->initialize(std::move(onComplete));
}

bool fullScreenAdShowing() {
    // Asks for an existing network rather than the current one, and answers false when there is
    // none.
    auto n = sdk::SimAdNetwork::existing();
    return n && n->fullScreenAd();
}

// Goes to the current network, so the setting covers the network as a whole and not a single ad.
void setPauseOnFullScreen(bool on) { sdk::SimAdNetwork::current()->setPauseOnFullScreen(on); }

}  // namespace pw::ads
