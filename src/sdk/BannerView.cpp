#include "sdk/AdSlot.h"
#include "sdk/SimAdNetwork.h"

namespace pw::ads {

using sdk::AdEvent;
using sdk::fire;

BannerView::BannerView(const std::string& unitId, BannerSize size, BannerPosition position)
    : slot_(std::make_unique<sdk::AdSlot>(Format::Banner, unitId)) {
    slot_->size = size;
    slot_->position = position;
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

BannerView::~BannerView() = default;

void BannerView::load(const AdRequest& request) {
    if (auto n = slot_->net()) n->load(*slot_, request);
}

void BannerView::show() {
    if (auto n = slot_->net()) n->setHidden(*slot_, false);
}

void BannerView::hide() {
    if (auto n = slot_->net()) n->setHidden(*slot_, true);
}

void BannerView::destroy() {
    if (auto n = slot_->net()) n->destroy(*slot_);
}

const std::string& BannerView::unitId() const { return slot_->unitId; }

}  // namespace pw::ads
