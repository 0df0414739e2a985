/*
 * Keeps the per-frame component lists in step with what is active. A new component is appended
 * directly, while a change of activity goes through the object's branch, flips listed_ where it
 * disagrees, then erases what left and merges what joined. The lists are sorted by order_, which
 * walk() relies on to find its place again, and version_ goes up when they change so that a
 * running walk notices.
 */
#include "engine/LiveLists.h"

#include "platform/Canvas.h"
#include "platform/ScrollRect.h"

namespace pw {

// One component can land in several lists: an unstarted particle system goes to unstarted,
// animating and drawn, with the animator and sprite pointers null.
void LiveLists::sortInto(Component& c, ComponentKinds& out) {
    if (!c.started_) out.unstarted.push_back(&c);
    if (c.type().updates) out.updating.push_back(&c);
    auto* animator = dynamic_cast<Animator*>(&c);
    auto* particles = dynamic_cast<ParticleSystem*>(&c);
    if (animator || particles) out.animating.push_back({&c, animator, particles});
    auto* sprite = dynamic_cast<SpriteRenderer*>(&c);
    if (sprite || particles) out.drawn.push_back({&c, sprite, particles});
    if (auto* m = dynamic_cast<SpriteMask*>(&c)) out.masks.push_back(m);
    if (auto* b = dynamic_cast<BoxCollider2D*>(&c)) out.colliders.push_back(b);
    if (auto* cam = dynamic_cast<Camera*>(&c)) out.cameras.push_back(cam);
    if (auto* cv = dynamic_cast<Canvas*>(&c)) out.canvases.push_back(cv);
    if (auto* sc = dynamic_cast<ScreenCover*>(&c)) out.covers.push_back(sc);
    if (auto* s = dynamic_cast<ScrollRect*>(&c)) out.scrollViews.push_back(s);
}

void LiveLists::add(Component& c) {
    c.listed_ = true;
    ++version_;
    sortInto(c, *this);
}

void LiveLists::relist(GameObject& o) {
    const bool parentLive = !o.parent() || o.parent()->activeInHierarchy();
    bool leaving = false;
    joined_.clear();
    collect(o, parentLive, leaving);
    if (leaving) {
        ++version_;
        eraseEach([](const auto& x) { return !listed(x); });
    }
    if (!joined_.empty()) {
        ++version_;
        mergeJoining();
    }
}

// An object that is itself switched off keeps its whole branch out, even under a live parent.
// Components whose flag already matches are left alone, so none is listed twice.
void LiveLists::collect(GameObject& o, bool parentLive, bool& leaving) {
    const bool live = parentLive && o.activeSelf() && !o.destroyed();
    for (Component* c : o.components()) {
        if (live && !c->listed_) {
            c->listed_ = true;
            joined_.push_back(c);
        } else if (!live && c->listed_) {
            c->listed_ = false;
            leaving = true;
        }
    }
    for (GameObject* k : o.children()) collect(*k, live, leaving);
}

namespace {
// With orders 2, 5, 9 in the list and 3, 7 joining, mid is 3 and the merge gives 2, 3, 5, 7, 9.
// Both inputs must already be sorted.
template <class T, class Order>
void mergeInto(std::vector<T>& list, std::vector<T>& more, Order order) {
    if (more.empty()) return;
    const auto mid = std::ptrdiff_t(list.size());
    list.insert(list.end(), more.begin(), more.end());
    more.clear();
    std::inplace_merge(list.begin(), list.begin() + mid, list.end(),
                       [&](const T& a, const T& b) { return order(a) < order(b); });
}
}  // namespace

// A branch's components come in the order of its hierarchy, not of their making: they are
// sorted first, then merged into each list, which stays in creation order.
void LiveLists::mergeJoining() {
    std::sort(joined_.begin(), joined_.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (Component* c : joined_) sortInto(*c, joining_);
    auto order = [](const auto& x) { return orderOf(x); };
    mergeInto(unstarted, joining_.unstarted, order);
    mergeInto(updating, joining_.updating, order);
    mergeInto(animating, joining_.animating, order);
    mergeInto(drawn, joining_.drawn, order);
    mergeInto(masks, joining_.masks, order);
    mergeInto(colliders, joining_.colliders, order);
    mergeInto(cameras, joining_.cameras, order);
    mergeInto(canvases, joining_.canvases, order);
    mergeInto(covers, joining_.covers, order);
    mergeInto(scrollViews, joining_.scrollViews, order);
}

// Erasing keeps the order of what remains, so nothing is sorted again. A new list in
// ComponentKinds needs a line here, in sortInto and in mergeJoining.
template <class F>
void LiveLists::eraseEach(F gone) {
    std::erase_if(unstarted, gone);
    std::erase_if(updating, gone);
    std::erase_if(animating, gone);
    std::erase_if(drawn, gone);
    std::erase_if(masks, gone);
    std::erase_if(colliders, gone);
    std::erase_if(cameras, gone);
    std::erase_if(canvases, gone);
    std::erase_if(covers, gone);
    std::erase_if(scrollViews, gone);
}

void LiveLists::dropRemoved() {
    ++version_;
    eraseEach([](const auto& x) { return removedOf(x); });
}

// The assignment empties the lists, but version_ counts on, so a running walk sees the change.
void LiveLists::clear() {
    static_cast<ComponentKinds&>(*this) = {};
    ++version_;
}

}  // namespace pw
