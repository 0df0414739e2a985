#include "engine/PointerRouter.h"

#include "engine/UiSystem.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ScreenCover.h"
#include "platform/SpriteRenderer.h"

namespace pw {

void PointerRouter::read() {
    // A press and its release never share a frame, and a press is read where it happened:
    // moves that came after it in the same frame wait for the next one. So every component
    // sees both edges, at the spots the finger touched.
    pointer_.pressed = pointer_.released = false;
    size_t used = 0;
    while (used < queue_.size()) {
        const PointerEvent& ev = queue_[used];
        if (ev.type == PointerEvent::Down) {
            if (pointerIsDown_) {  // a second press without a release: treat it as a move
                pointerPos_ = ev.pos;
                ++used;
                continue;
            }
            pointerIsDown_ = pointer_.pressed = true;
            pointerPos_ = ev.pos;
            ++used;
            break;
        }
        if (ev.type == PointerEvent::Up) {
            ++used;
            if (!pointerIsDown_) continue;
            pointerIsDown_ = false;
            pointer_.released = true;
            pointerPos_ = ev.pos;
            break;
        }
        pointerPos_ = ev.pos;
        ++used;
    }
    queue_.erase(queue_.begin(), queue_.begin() + used);
    pointer_.held = pointerIsDown_;
    pointer_.position = pointerPos_;
}

void PointerRouter::route(const std::vector<Overlay*>& overlays) {
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        if ((*it)->routePointer(pointer_)) {
            pressTarget_.reset();
            return;
        }
    }
    if (ScreenCover::active()) {
        coverPointer();
        return;
    }
    engine_.ui().refresh();
    bool uiTook = engine_.ui().routePointer(pointer_);
    if (pointer_.pressed) {
        pressTarget_.reset();
        Camera* cam = engine_.mainCamera();
        if (!uiTook && cam) {
            Vec3 w = cam->screenToWorld({pointer_.position.x, pointer_.position.y, 0});
            if (BoxCollider2D* hit = topColliderAt({w.x, w.y})) {
                pressTarget_ = &hit->gameObject();
                sendPointer(pressTarget_.get(), &Component::onPointerDown);
            }
        }
    } else if (pointer_.held && pressTarget_) {
        sendPointer(pressTarget_.get(), &Component::onPointerDrag);
    }
    if (pointer_.released && pressTarget_) {
        sendPointer(pressTarget_.get(), &Component::onPointerUp);
        pressTarget_.reset();
    }
}

void PointerRouter::coverPointer() {
    engine_.ui().coverPointer();
    // A gesture the cover cuts short ends as if the finger had been lifted: a dragged piece
    // goes home instead of hanging where the cover found it.
    if (GameObject* held = pressTarget_.get()) {
        pressTarget_.reset();
        sendPointer(held, &Component::onPointerUp);
    }
}

BoxCollider2D* PointerRouter::topColliderAt(Vec2 world) const {
    BoxCollider2D* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (BoxCollider2D* b : engine_.colliders()) {
        if (!b->isActiveAndEnabled() || !b->overlapPoint(world)) continue;
        auto* r = b->getComponent<SpriteRenderer>();
        int order = r ? r->sortingOrder() : 0;
        float z = b->transform().position().z;
        // Later objects win ties: they are drawn over the earlier ones.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = b, bestOrder = order, bestZ = z;
        }
    }
    return best;
}

void PointerRouter::sendPointer(GameObject* target, void (Component::*hook)()) {
    if (!target || !target->activeInHierarchy()) return;
    for (Component* c : target->components()) {
        if (!c->isActiveAndEnabled()) continue;
        engine_.guard(c, [&] { (c->*hook)(); });
    }
}

}  // namespace pw
