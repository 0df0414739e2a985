/*
 * Wraps a banner slot whose size and position are set once, at construction, and whose events go
 * to the view's own callbacks.
 */
#include "sdk/AdSlot.h"

namespace pw::ads {

BannerView::BannerView(const std::string& unitId, BannerSize size, BannerPosition position)
    : slot_(std::make_unique<sdk::AdSlot>(Format::Banner, unitId)) {
    slot_->size = size;
    slot_->position = position;
    slot_->deliver = sdk::basicEvents(onLoaded, onFailedToLoad, onOpening, onClosed);
}

BannerView::~BannerView() = default;

void BannerView::load(const AdRequest& request) { slot_->load(request); }

// Only lifts the hidden request; it does not start a load.
void BannerView::show() { slot_->setHidden(false); }

void BannerView::hide() { slot_->setHidden(true); }

void BannerView::destroy() { slot_->destroy(); }

const std::string& BannerView::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
