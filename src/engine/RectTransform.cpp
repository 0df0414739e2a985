// Anchor layout: the same few lines of maths serve the layout pass, hit testing and drawing.
#include "platform/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UiSystem.h"
#include "platform/Canvas.h"
#include "platform/describe.h"

namespace pw {

// The macro stands at namespace scope and ties in with describe() below, whose names are the keys
// a scene file uses for these settings.
PW_TYPE(RectTransform)

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.setting("anchorMin", &RectTransform::anchorMin_, ranges::kFraction)
        .setting("anchorMax", &RectTransform::anchorMax_, ranges::kFraction)
        .setting("pivot", &RectTransform::pivot_, ranges::kFraction)
        .setting("anchoredPosition", &RectTransform::anchoredPos_, ranges::kPixels)
        .setting("sizeDelta", &RectTransform::sizeDelta_, ranges::kPixels);
}

namespace {

// A Canvas that is not the root gives null too, so its object is laid out from its anchors like
// any other rectangle.
Canvas* rootCanvasOn(const GameObject& o) {
    Canvas* c = o.getComponent<Canvas>();
    return c && c->isRoot() ? c : nullptr;
}

// The two anchor points inside the parent's rectangle.
struct AnchorBox {
    Vec2 lo, hi;
};

// A parent {-50, -50, 100, 100} with anchors (0, 0) and (1, 1) gives lo (-50, -50) and hi (50,
// 50). Equal anchors give one point, which leaves the size to sizeDelta_ alone.
AnchorBox anchorBox(const Rect& parent, Vec2 aMin, Vec2 aMax) {
    return {{parent.x + parent.w * aMin.x, parent.y + parent.h * aMin.y},
            {parent.x + parent.w * aMax.x, parent.y + parent.h * aMax.y}};
}

}  // namespace

void RectTransform::changed() {
    if (Engine::exists()) Engine::current().ui().markChanged();
}

// In the parent's local space. Empty when there is no parent, or it has neither component; the
// anchors then all fall on the parent's origin.
Rect RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    if (!p) return {};
    if (auto* prt = p->getComponent<RectTransform>()) return prt->rect();
    if (auto* c = p->getComponent<Canvas>()) return c->rect();
    return {};
}

// In local space, with the pivot at the origin: a size of 200 by 100 and a pivot of (0.5, 0.5)
// give {-100, -50, 200, 100}. The anchored position moves the transform, not this rectangle.
Rect RectTransform::rect() const {
    if (Canvas* c = rootCanvasOn(gameObject())) return c->rect();
    AnchorBox box = anchorBox(parentRect(), anchorMin_, anchorMax_);
    Vec2 size = box.hi - box.lo + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::applyLayout() {
    if (rootCanvasOn(gameObject())) return;  // the canvas places itself
    Transform& t = transform();
    Vec3 now = t.localPosition();
    // A local position changed since the last pass is taken over into anchoredPos_ instead of
    // being overwritten: written at x 10 and found at 15, it adds 5. Before the first pass
    // written_ holds no result to compare with.
    if (synced_ && (now.x != written_.x || now.y != written_.y))
        anchoredPos_ = anchoredPos_ + Vec2{now.x - written_.x, now.y - written_.y};
    AnchorBox box = anchorBox(parentRect(), anchorMin_, anchorMax_);
    Vec2 ref{lerp(box.lo.x, box.hi.x, pivot_.x), lerp(box.lo.y, box.hi.y, pivot_.y)};
    written_ = {ref.x + anchoredPos_.x, ref.y + anchoredPos_.y, now.z};
    t.setLocalPosition(written_);
    synced_ = true;
}

// Ancestors go first, because the screen position is worked out through their transforms. The
// climb ends at a parent with neither component.
void RectTransform::syncChain() {
    if (GameObject* p = gameObject().parent()) {
        if (auto* prt = p->getComponent<RectTransform>())
            prt->syncChain();
        else if (auto* c = p->getComponent<Canvas>())
            c->applyLayout();
    }
    if (Canvas* c = rootCanvasOn(gameObject()))
        c->applyLayout();
    else
        applyLayout();
}

Vec2 RectTransform::screenPoint(Vec2 local) const {
    Vec3 w = transform().transformPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

// The box around the four transformed corners, so a rotated rectangle gets a larger one. It reads
// the transforms as they stand; screenRect() lays out the chain first.
Rect RectTransform::laidOutScreenRect() const {
    Rect r = rect();
    Vec2 c[4] = {screenPoint({r.x, r.y}), screenPoint({r.x + r.w, r.y}),
                 screenPoint({r.x, r.y + r.h}), screenPoint({r.x + r.w, r.y + r.h})};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::screenRect() {
    syncChain();
    return laidOutScreenRect();
}

bool RectTransform::containsScreenPoint(Vec2 p, const Rect& rect) const {
    // A rectangle scaled flat to nothing covers nothing (the inverse would map every point
    // onto its pivot).
    Vec3 s = transform().lossyScale();
    if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return false;
    // The point is brought into local space, so rotation is tested exactly and not by the screen
    // box.
    Vec3 local = transform().inverseTransformPoint({p.x, p.y, 0});
    return rect.contains({local.x, local.y});
}

// The walk goes on to the top, so the outermost Canvas wins over nearer ones.
Canvas* RectTransform::canvas() const {
    Canvas* top = nullptr;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) top = c;
    return top;
}

}  // namespace pw
