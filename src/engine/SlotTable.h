// The slot table behind the weak handles of one engine. Slot 0 is never handed out, so a
// default handle is always empty. Each table marks the generations it hands out with a tag of
// its own, so a handle taken in one engine reads as empty in another instead of reaching
// whatever that one keeps in the same slot.
//
// platform/handle.h's slots:: functions answer from the table in use: the table of the engine
// that is current (Engine::current()).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/handle.h"

namespace pw {

class SlotTable {
public:
    SlotTable();
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    SlotId acquire(void* target);
    void release(SlotId id);
    void* lookup(SlotId id) const;

    // The table slots:: answers from; nullptr: none (every handle reads as empty).
    static void use(SlotTable* table);
    static SlotTable* inUse();

private:
    struct Slot {
        void* target = nullptr;
        uint32_t gen = 1;
    };
    uint32_t firstGen() const { return tag_ | 1u; }
    uint32_t nextGen(uint32_t gen) const;

    uint32_t tag_;  // the generation's high bits, this table's own
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace pw
