#include "sdk/AdSlot.h"

#include "sdk/SimAdNetwork.h"

namespace pw::sdk {

AdSlot::AdSlot(ads::Format f, std::string unit) : format(f), unitId(std::move(unit)) {
    auto n = SimAdNetwork::current();
    network = n;
    serial = n->attach(*this);
}

AdSlot::~AdSlot() {
    if (auto n = network.lock()) n->detach(*this);
}

}  // namespace pw::sdk
