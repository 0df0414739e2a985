// Frame step 4: which collider pairs with a trigger in them touch, compared with the last
// frame, and the enter, stay and exit hooks that follow, in that order. It owns the pairs that
// overlapped at the end of the last sweep and its working lists, kept between frames for their
// room.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/handle.h"

namespace pw {

class TriggerSweep {
public:
    // Compares the colliders' overlaps with the last run's and sends the hooks; those not
    // active and enabled take no part.
    void run(const std::vector<BoxCollider2D*>& colliders);

private:
    void findTouchingPairs();

    // Trigger pairs overlapping at the end of the last trigger step, by slot of the colliders,
    // and the trigger step's working lists, kept between frames for their room.
    using TriggerPair = std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>;
    std::vector<TriggerPair> overlaps_;
    struct TriggerScratch {
        std::vector<BoxCollider2D*> live;
        std::vector<Rect> boxes;
        std::vector<uint32_t> byLeft;  // indices into live, by the boxes' low edges on the axis
        std::vector<std::pair<uint32_t, uint32_t>> touching;
        std::vector<TriggerPair> now;
        // The pairs of last frame and of this one by pair key, sorted: key, place in the list.
        std::vector<std::pair<uint64_t, uint32_t>> indexBefore, indexNow;
    } triggerScratch_;
};

}  // namespace pw
