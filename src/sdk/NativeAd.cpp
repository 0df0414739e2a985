/*
 * Builds a native ad from its texts and collects the game objects that show them. The five
 * register calls feed one shared list, which holds addresses and no note of which part an object
 * plays, so an object used for two parts is listed once.
 */
#include <algorithm>

#include "platform/ads.h"

namespace pw::ads {

NativeAd::NativeAd(std::string unitId, std::string headline, std::string advertiser,
                   std::string callToAction)
    : unitId_(std::move(unitId)),
      headline_(std::move(headline)),
      advertiser_(std::move(advertiser)),
      callToAction_(std::move(callToAction)) {}

namespace {
// Compares by address; a repeat leaves the list as it is and still answers true.
bool registerOnce(std::vector<const GameObject*>& list, const GameObject& o) {
    if (std::find(list.begin(), list.end(), &o) == list.end()) list.push_back(&o);
    return true;
}
}  // namespace

bool NativeAd::registerIconObject(GameObject& o) { return registerOnce(registered_, o); }
bool NativeAd::registerAdChoicesObject(GameObject& o) { return registerOnce(registered_, o); }
bool NativeAd::registerHeadlineObject(GameObject& o) { return registerOnce(registered_, o); }
bool NativeAd::registerCallToActionObject(GameObject& o) { return registerOnce(registered_, o); }
bool NativeAd::registerAdvertiserObject(GameObject& o) { return registerOnce(registered_, o); }

}  // namespace pw::ads
