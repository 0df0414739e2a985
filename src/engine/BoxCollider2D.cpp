#include "platform/BoxCollider2D.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(BoxCollider2D)

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.setting("size", &BoxCollider2D::size_)
        .setting("offset", &BoxCollider2D::offset_)
        .setting("isTrigger", &BoxCollider2D::isTrigger_);
}

Rect BoxCollider2D::bounds() const {
    if (size_.x == 0 && size_.y == 0) {
        // No size of its own: the collider fits the object's picture.
        if (auto* r = getComponent<SpriteRenderer>()) {
            Rect b = r->bounds();
            Vec3 s = transform().lossyScale();
            return {b.x + offset_.x * s.x, b.y + offset_.y * s.y, b.w, b.h};
        }
    }
    float x0 = offset_.x - size_.x / 2, y0 = offset_.y - size_.y / 2;
    Vec3 corners[4] = {{x0, y0, 0}, {x0 + size_.x, y0, 0}, {x0, y0 + size_.y, 0},
                       {x0 + size_.x, y0 + size_.y, 0}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : corners) {
        Vec3 w = transform().transformPoint(c);
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool BoxCollider2D::overlapPoint(Vec2 world) const { return bounds().contains(world); }

}  // namespace pw
