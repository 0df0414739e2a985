// The one slot table behind every weak handle. Slot 0 is never handed out, so a default
// handle is always empty.
#include <vector>

#include "platform/handle.h"

namespace pw::slots {
namespace {

struct Slot {
    void* target = nullptr;
    uint32_t gen = 1;
};

struct Table {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

SlotId acquire(void* target) {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].target = target;
    return {index, t.slots[index].gen};
}

void release(SlotId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    if (s.gen != id.gen) return;
    s.target = nullptr;
    ++s.gen;
    t.free.push_back(id.index);
}

void* lookup(SlotId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.gen == id.gen ? s.target : nullptr;
}

}  // namespace pw::slots
