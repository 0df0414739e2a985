// The pointer's way through a frame. It owns the pointer events a backend queued and the one
// PointerFrame they become each frame (frame step 2), and who gets that frame (step 5): the
// overlays first, then an active screen cover, then the UI, then the world's top-most collider
// under a press; drag frames and the release follow the press to the object that took it.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace pw {

class PointerRouter {
public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void pointerDown(Vec2 p) { queue_.push_back({PointerEvent::Down, p}); }
    void pointerMove(Vec2 p) { queue_.push_back({PointerEvent::Move, p}); }
    void pointerUp(Vec2 p) { queue_.push_back({PointerEvent::Up, p}); }

    // Step 2: the queued events so far, reduced to this frame's pointer.
    void read();
    // Step 5: the frame's pointer to whoever takes it; the overlays are offered it last to first.
    void route(const std::vector<Overlay*>& overlays);
    const PointerFrame& frame() const { return pointer_; }

    // The object going inactive or away gets no more of the gesture it took.
    void objectDeactivated(const GameObject& o) {
        if (pressTarget_.get() == &o) pressTarget_.reset();
    }
    // A gesture in progress belongs to the scene that is going away.
    void forgetPress() { pressTarget_.reset(); }

private:
    struct PointerEvent {
        enum Type { Down, Move, Up } type;
        Vec2 pos;
    };

    void coverPointer();
    BoxCollider2D* topColliderAt(Vec2 world) const;
    void pressWorld(Vec2 world);
    GameObject* switchedOffAt(Vec2 world) const;
    void sendPointer(GameObject* target, void (Component::*hook)());
    // An active object with a component that answers presses (Drag, a good, a sprite button),
    // switched on; or, `evenSwitchedOff`, switched on or not: the knife in the middle of a cut
    // has its drag off as well as its box.
    static bool hasPointerTaker(const GameObject& o, bool evenSwitchedOff);
    static bool takesPointer(const GameObject& o) { return hasPointerTaker(o, false); }

    Engine& engine_;
    // Pointer events as they came in; reduced to one PointerFrame per frame.
    std::vector<PointerEvent> queue_;
    PointerFrame pointer_;
    Vec2 pointerPos_;
    bool pointerIsDown_ = false;
    Ref<GameObject> pressTarget_;  // the world object that received the press
};

}  // namespace pw
