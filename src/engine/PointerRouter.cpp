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
    engine_.touchLooks().beginFrame();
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
            pressWorld({w.x, w.y});
        }
    } else if (pointer_.held && pressTarget_) {
        sendPointer(pressTarget_.get(), &Component::onPointerDrag);
    }
    if (pointer_.released && pressTarget_) {
        GameObject* dropped = pressTarget_.get();
        sendPointer(dropped, &Component::onPointerUp);
        if (dropped && takesPointer(*dropped)) engine_.touchLooks().released(*dropped);
        pressTarget_.reset();
    }
}

void PointerRouter::pressWorld(Vec2 world) {
    BoxCollider2D* hit = topColliderAt(world);
    if (hit) {
        pressTarget_ = &hit->gameObject();
        sendPointer(pressTarget_.get(), &Component::onPointerDown);
        // Told after the hooks: the game's answer sees what the press did.
        const bool takes = takesPointer(hit->gameObject());
        if (GameObject* o = pressTarget_.get(); o && takes)
            engine_.touchLooks().pressed(*o, false, false);
        if (takes) return;
    }
    // Nothing here takes the press; something the game has switched off for now (a jug that
    // waits for the flour) is told to refuse it, so the child still sees the press arrive.
    if (GameObject* waiting = switchedOffAt(world))
        engine_.touchLooks().pressed(*waiting, false, true);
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

bool PointerRouter::hasPointerTaker(const GameObject& o, bool evenSwitchedOff) {
    if (!o.activeInHierarchy()) return false;
    for (Component* c : o.components()) {
        const bool on = evenSwitchedOff ? !c->removed() : c->isActiveAndEnabled();
        if (on && c->type().takesPointer) return true;
    }
    return false;
}

GameObject* PointerRouter::switchedOffAt(Vec2 world) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (BoxCollider2D* b : engine_.colliders()) {
        if (b->removed() || b->enabled() || !b->gameObject().activeInHierarchy()) continue;
        auto* r = b->getComponent<SpriteRenderer>();
        // Only what the child can see, and what would answer the press once switched on.
        if (!r || !r->isActiveAndEnabled() || r->color().a <= 0 || !b->overlapPoint(world))
            continue;
        if (!hasPointerTaker(b->gameObject(), true)) continue;
        if (!best || r->sortingOrder() > bestOrder)
            best = &b->gameObject(), bestOrder = r->sortingOrder();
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
