// The scroll view follows the finger while dragged, then glides: the speed measured while
// dragging decays by decelerationRate per second once the finger lets go.
#include "platform/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace pw {

PW_TYPE(ScrollRect)

void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.setting("content", &ScrollRect::content_)
        .setting("horizontal", &ScrollRect::horizontal_)
        .setting("vertical", &ScrollRect::vertical_)
        .setting("inertia", &ScrollRect::inertia_)
        .setting("decelerationRate", &ScrollRect::decelerationRate_, ranges::kFraction)
        .op("stopMovement", &ScrollRect::stopMovement);
}

// A small finger wobbles by a few millimetres while it taps; 50 reference pixels is about
// 3 mm on a phone held sideways. Anything shorter stays a tap of whatever is under it.
float ScrollRect::dragThreshold() {
    return 50.0f * static_cast<float>(Engine::current().screenHeight()) / 1080.0f;
}

void ScrollRect::notifyOthers(void (Component::*hook)(const PointerData&), const PointerData& d) {
    for (Component* c : gameObject().components()) {
        if (c == this || !c->isActiveAndEnabled()) continue;
        Engine::current().guard(c, [&] { (c->*hook)(d); });
    }
}

void ScrollRect::beginDrag(const PointerData& d) {
    Engine::current().guard(this, [&] {
        contentStart_ = content_->anchoredPosition();
        pointerStart_ = d.position;
        dragging_ = true;
    });
    notifyOthers(&Component::onBeginDrag, d);
}

void ScrollRect::drag(const PointerData& d) {
    if (dragging_) {
        Engine::current().guard(this, [&] {
            Vec2 s = parentScale();
            Vec2 moved = d.position - pointerStart_;
            Vec2 target = contentStart_;
            Vec2 now = content_->anchoredPosition();
            target.x = horizontal_ && s.x != 0 ? target.x + moved.x / s.x : now.x;
            target.y = vertical_ && s.y != 0 ? target.y + moved.y / s.y : now.y;
            moveContent(target);
        });
    }
    notifyOthers(&Component::onDrag, d);
}

void ScrollRect::endDrag(const PointerData& d) {
    dragging_ = false;
    notifyOthers(&Component::onEndDrag, d);
}

Vec2 ScrollRect::parentScale() const {
    Transform* p = content_->transform().parent();
    if (!p) return {1, 1};
    Vec3 s = p->lossyScale();
    return {std::abs(s.x), std::abs(s.y)};
}

namespace {

// How far the content must shift on one axis to cover the view again. A content smaller than
// the view counts as the view's size around its own pivot, so it rests where it is placed.
float axisOffset(float viewMin, float viewSize, float min, float size, float pivot) {
    float max = min + size;
    if (size < viewSize) {
        float excess = viewSize - size;
        min -= excess * pivot;
        max += excess * (1 - pivot);
    }
    const float slack = 0.01f;  // screen pixels: rounding is not a move
    if (viewMin - min < -slack) return viewMin - min;
    if (viewMin + viewSize - max > slack) return viewMin + viewSize - max;
    return 0;
}

}  // namespace

Vec2 ScrollRect::clampOffset(RectTransform& content) {
    RectTransform* view = getComponent<RectTransform>();
    if (!view) return {};
    Rect v = view->screenRect();
    Rect c = content.screenRect();
    Vec2 s = parentScale();
    Vec2 off;
    if (horizontal_ && s.x != 0) off.x = axisOffset(v.x, v.w, c.x, c.w, content.pivot().x) / s.x;
    if (vertical_ && s.y != 0) off.y = axisOffset(v.y, v.h, c.y, c.h, content.pivot().y) / s.y;
    return off;
}

void ScrollRect::moveContent(Vec2 position) {
    RectTransform& c = *content_;
    c.setAnchoredPosition(position);
    Vec2 off = clampOffset(c);
    if (off.x == 0 && off.y == 0) return;
    c.setAnchoredPosition(position + off);
    // Against an edge the glide is over on that axis.
    if (off.x != 0) velocity_.x = 0;
    if (off.y != 0) velocity_.y = 0;
}

void ScrollRect::advance(float dt) {
    RectTransform* c = content_.get();
    if (!c || dt <= 0) return;
    Vec2 pos = c->anchoredPosition();
    if (dragging_) {
        if (inertia_ && hasPrev_) {
            // Smoothed, so one jerky frame at the end of a swipe does not decide the glide.
            Vec2 measured = (pos - prevPosition_) * (1 / dt);
            float k = std::min(dt * 10, 1.0f);
            velocity_ = {lerp(velocity_.x, measured.x, k), lerp(velocity_.y, measured.y, k)};
        }
    } else {
        Vec2 next = pos;
        if (inertia_) {
            float keep = std::pow(decelerationRate_, dt);
            velocity_ = velocity_ * keep;
            if (std::abs(velocity_.x) < 1) velocity_.x = 0;
            if (std::abs(velocity_.y) < 1) velocity_.y = 0;
            if (horizontal_) next.x += velocity_.x * dt;
            if (vertical_) next.y += velocity_.y * dt;
        } else {
            velocity_ = {};
        }
        moveContent(next);
    }
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

}  // namespace pw
