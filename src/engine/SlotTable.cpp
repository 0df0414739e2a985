#include "engine/SlotTable.h"

#include <atomic>
#include <stdexcept>

namespace pw {

namespace {
// The high byte of a generation names its table; the rest counts the slot's uses.
constexpr uint32_t kCountBits = 24;
constexpr uint32_t kCountMask = (1u << kCountBits) - 1;
std::atomic<uint32_t> g_tables{0};
SlotTable* g_inUse = nullptr;
}  // namespace

SlotTable::SlotTable() : tag_((g_tables.fetch_add(1) & 0xFFu) << kCountBits), slots_(1) {}

uint32_t SlotTable::nextGen(uint32_t gen) const {
    uint32_t count = (gen + 1) & kCountMask;
    return tag_ | (count == 0 ? 1u : count);
}

SlotId SlotTable::acquire(void* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({nullptr, firstGen()});
    }
    slots_[index].target = target;
    return {index, slots_[index].gen};
}

void SlotTable::release(SlotId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.gen != id.gen) return;
    s.target = nullptr;
    s.gen = nextGen(s.gen);
    free_.push_back(id.index);
}

void* SlotTable::lookup(SlotId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.gen == id.gen ? s.target : nullptr;
}

void SlotTable::use(SlotTable* table) { g_inUse = table; }
SlotTable* SlotTable::inUse() { return g_inUse; }

namespace slots {

SlotId acquire(void* target) {
    // Objects are made only by an engine, which is in use while it makes them.
    if (!g_inUse) throw std::logic_error("no engine is running");
    return g_inUse->acquire(target);
}

void release(SlotId id) {
    if (g_inUse) g_inUse->release(id);
}

void* lookup(SlotId id) { return g_inUse ? g_inUse->lookup(id) : nullptr; }

}  // namespace slots

}  // namespace pw
