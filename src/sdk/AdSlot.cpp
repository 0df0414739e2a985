/*
 * Ties an ad's state to its network: the slot attaches on construction, detaches on destruction
 * and forwards requests in between. Each forward locks the weak pointer first, which keeps the
 * network alive for the length of the call.
 */
#include "sdk/AdSlot.h"

#include "sdk/SimAdNetwork.h"

namespace pw::sdk {

AdSlot::AdSlot(ads::Format f, std::string unit, Network which)
    : format(f), unitId(std::move(unit)) {
    auto n = SimAdNetwork::current(which);
    network = n;
    serial = n->attach(*this);
}

AdSlot::~AdSlot() {
    if (auto n = network.lock()) n->detach(*this);
}

void AdSlot::load(const ads::AdRequest& request) {
    if (auto n = net()) n->load(*this, request);
}

void AdSlot::show() {
    if (auto n = net()) n->show(*this);
}

void AdSlot::setHidden(bool hide) {
    if (auto n = net()) n->setHidden(*this, hide);
}

void AdSlot::destroy() {
    if (auto n = net()) n->destroy(*this);
}

std::function<void(AdEvent, const AdEventData&)> basicEvents(
    std::function<void()>& onLoaded, std::function<void(const ads::LoadError&)>& onFailedToLoad,
    std::function<void()>& onOpening, std::function<void()>& onClosed) {
    // Captures the four callbacks by reference, so ones assigned later are still used, but they
    // must outlive the returned function. Events outside these four are dropped.
    return [&](AdEvent e, const AdEventData& d) {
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

}  // namespace pw::sdk
