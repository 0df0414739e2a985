// What each frame step walks, in creation order. A component is listed only where its type
// takes part, and only while its object is active in the hierarchy: an object going active
// lists the components of its branch, going inactive takes them out, so a frame costs what the
// scene has live of each kind, not everything it loaded (a stage group waiting inactive costs
// nothing). Removed components stay listed, skipped, until the end of the frame frees them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace pw {

// Components by the frame steps they take part in, each list in creation order.
struct ComponentKinds {
    // Animators and particle systems advance in one list, in creation order.
    struct Animated {
        Component* component;
        Animator* animator;         // or else
        ParticleSystem* particles;  // this
    };
    // World sprites and particle systems, drawn in one sorted list.
    struct Drawn {
        Component* component;
        SpriteRenderer* sprite;     // or else
        ParticleSystem* particles;  // this
    };

    std::vector<Component*> unstarted;  // not yet past their first frame
    std::vector<Component*> updating;   // types with an every-frame hook
    std::vector<Animated> animating;
    std::vector<Drawn> drawn;
    std::vector<SpriteMask*> masks;
    std::vector<BoxCollider2D*> colliders;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    std::vector<ScreenCover*> covers;
    std::vector<ScrollRect*> scrollViews;
};

class LiveLists : public ComponentKinds {
public:
    // The newest component, made on an object active in the hierarchy: it joins at the ends.
    void add(Component& c);
    // `o` has gone active or inactive in the hierarchy: its branch's components join the
    // lists or leave them.
    void relist(GameObject& o);
    // The end of the frame: what was removed goes.
    void dropRemoved();
    void clear();

    // Visits `list` in creation order, up to the component made `newest`: each item listed
    // when the walk comes to its place. A visit may list and unlist components (a hook that
    // activates a stage group): the walk then finds its place again by creation order, so it
    // neither repeats nor skips one.
    template <class T, class Visit>
    void walk(const std::vector<T>& list, uint64_t newest, Visit visit) const {
        uint64_t seen = version_, last = 0;
        for (size_t i = 0;;) {
            if (seen != version_) {
                seen = version_;
                i = size_t(std::upper_bound(list.begin(), list.end(), last,
                                            [](uint64_t o, const T& x) { return o < orderOf(x); }) -
                           list.begin());
            }
            if (i >= list.size()) return;
            const T item = list[i];  // a copy: the visit may move the list
            last = orderOf(item);
            if (last > newest) return;
            ++i;
            visit(item);
        }
    }

private:
    static uint64_t orderOf(const Component* c) { return c->order_; }
    static uint64_t orderOf(const Animated& a) { return a.component->order_; }
    static uint64_t orderOf(const Drawn& d) { return d.component->order_; }
    static bool listed(const Component* c) { return c->listed_; }
    static bool listed(const Animated& a) { return a.component->listed_; }
    static bool listed(const Drawn& d) { return d.component->listed_; }
    static bool removedOf(const Component* c) { return c->removed_; }
    static bool removedOf(const Animated& a) { return a.component->removed_; }
    static bool removedOf(const Drawn& d) { return d.component->removed_; }

    // The lists `c` takes part in, at their ends.
    static void sortInto(Component& c, ComponentKinds& out);
    void collect(GameObject& o, bool parentLive, bool& leaving);
    void mergeJoining();
    template <class F>
    void eraseEach(F gone);

    ComponentKinds joining_;  // kept between relists for its room
    std::vector<Component*> joined_;
    uint64_t version_ = 0;
};

}  // namespace pw
