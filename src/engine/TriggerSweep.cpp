#include "engine/TriggerSweep.h"

#include <algorithm>

#include "engine/Engine.h"

namespace pw {

namespace {
uint64_t pairKey(SlotId a, SlotId b) {
    uint32_t lo = std::min(a.index, b.index), hi = std::max(a.index, b.index);
    return (uint64_t(hi) << 32) | lo;
}

void sendTrigger(BoxCollider2D* self, BoxCollider2D* other,
                 void (Component::*hook)(BoxCollider2D&)) {
    if (!self || !other || !self->isActiveAndEnabled()) return;
    for (Component* c : self->gameObject().components()) {
        if (!c->isActiveAndEnabled()) continue;
        Engine::current().guard(c, [&] { (c->*hook)(*other); });
    }
}

bool hasNaN(const Rect& r) { return r.x != r.x || r.y != r.y || r.w != r.w || r.h != r.h; }
// A box's extent along the sweep's axis, low end first, whatever the sign of its size.
struct Span {
    float lo, hi;
};
Span span(const Rect& r, bool alongY) {
    float from = alongY ? r.y : r.x, size = alongY ? r.h : r.w;
    return {std::min(from, from + size), std::max(from, from + size)};
}
}  // namespace

// Sweep and prune: with the boxes in order of their low edges along one axis, a box can only
// touch those whose low edge comes before its high one, so the work grows with the colliders
// and the pairs that touch, not with every pair there is. The axis is the one the boxes are
// spread wider along, where fewer of them share a stretch. The pairs come out in the
// colliders' creation order, as comparing each with every later one would give them.
void TriggerSweep::findTouchingPairs() {
    TriggerScratch& t = triggerScratch_;
    t.byLeft.clear();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (uint32_t i = 0; i < t.live.size(); ++i) {
        const Rect& b = t.boxes[i];
        if (hasNaN(b)) continue;  // a box of NaN touches nothing
        Vec2 c = b.center();
        if (t.byLeft.empty()) minX = maxX = c.x, minY = maxY = c.y;
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        t.byLeft.push_back(i);
    }
    const bool alongY = maxY - minY > maxX - minX;
    std::sort(t.byLeft.begin(), t.byLeft.end(), [&](uint32_t a, uint32_t b) {
        float la = span(t.boxes[a], alongY).lo, lb = span(t.boxes[b], alongY).lo;
        return la != lb ? la < lb : a < b;
    });
    t.touching.clear();
    for (size_t a = 0; a < t.byLeft.size(); ++a) {
        uint32_t i = t.byLeft[a];
        float edge = span(t.boxes[i], alongY).hi;
        for (size_t b = a + 1; b < t.byLeft.size() && span(t.boxes[t.byLeft[b]], alongY).lo <= edge;
             ++b) {
            uint32_t j = t.byLeft[b];
            uint32_t lo = std::min(i, j), hi = std::max(i, j);
            BoxCollider2D *p = t.live[lo], *q = t.live[hi];
            if ((p->isTrigger() || q->isTrigger()) && &p->gameObject() != &q->gameObject() &&
                t.boxes[lo].overlaps(t.boxes[hi]))
                t.touching.emplace_back(lo, hi);
        }
    }
    std::sort(t.touching.begin(), t.touching.end());
}

namespace {
using PairIndex = std::vector<std::pair<uint64_t, uint32_t>>;

// Every pair of the list by its key, so looking one up costs a binary search.
void indexPairs(const std::vector<std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>>& list,
                PairIndex& index) {
    index.clear();
    for (uint32_t i = 0; i < list.size(); ++i)
        index.emplace_back(pairKey(list[i].first.id(), list[i].second.id()), i);
    std::sort(index.begin(), index.end());
}

bool holds(const std::vector<std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>>& list,
           const PairIndex& index, const std::pair<Ref<BoxCollider2D>, Ref<BoxCollider2D>>& p) {
    uint64_t k = pairKey(p.first.id(), p.second.id());
    auto at = std::lower_bound(index.begin(), index.end(), std::pair<uint64_t, uint32_t>{k, 0});
    // More than one entry has this key only when a slot has since been reused.
    for (; at != index.end() && at->first == k; ++at) {
        const auto& q = list[at->second];
        if (q.first.id() == p.first.id() && q.second.id() == p.second.id()) return true;
    }
    return false;
}
}  // namespace

void TriggerSweep::run(const std::vector<BoxCollider2D*>& colliders) {
    TriggerScratch& t = triggerScratch_;
    t.live.clear();
    for (BoxCollider2D* b : colliders)
        if (b->isActiveAndEnabled()) t.live.push_back(b);
    t.boxes.resize(t.live.size());
    for (size_t i = 0; i < t.live.size(); ++i) t.boxes[i] = t.live[i]->bounds();

    // Only a pair with a trigger in it can touch; pairs go in the colliders' creation order.
    findTouchingPairs();
    t.now.clear();
    for (auto [i, j] : t.touching) t.now.emplace_back(t.live[i], t.live[j]);

    indexPairs(overlaps_, t.indexBefore);
    indexPairs(t.now, t.indexNow);
    for (auto& p : t.now)
        if (!holds(overlaps_, t.indexBefore, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerEnter);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerEnter);
        }
    for (auto& p : t.now)
        if (holds(overlaps_, t.indexBefore, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerStay);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerStay);
        }
    for (auto& p : overlaps_)
        if (!holds(t.now, t.indexNow, p)) {
            sendTrigger(p.first.get(), p.second.get(), &Component::onTriggerExit);
            sendTrigger(p.second.get(), p.first.get(), &Component::onTriggerExit);
        }
    overlaps_.swap(t.now);
}

}  // namespace pw
