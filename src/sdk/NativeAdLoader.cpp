/*
 * Passes a native load to this run's ad network, with the loader's handlers as they stand at the
 * call.
 */
#include "sdk/SimAdNetwork.h"

namespace pw::ads {

void NativeAdLoader::load(const AdRequest& request) {
    sdk::SimAdNetwork::current()->loadNative(unitId_, request, onLoaded, onFailedToLoad);
}

}  // namespace pw::ads
