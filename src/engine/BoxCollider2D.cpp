/*
 * Gives the collider a world rectangle, worked out anew on each call from the current transform,
 * and tests points against it.
 */
#include "platform/BoxCollider2D.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(BoxCollider2D)

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.setting("size", &BoxCollider2D::size_, ranges::kWorldSize)
        .setting("offset", &BoxCollider2D::offset_, ranges::kWorldOffset)
        .setting("isTrigger", &BoxCollider2D::isTrigger_);
}

Rect BoxCollider2D::bounds() const {
    if (size_.x == 0 && size_.y == 0) {
        // No size of its own: the collider fits the object's picture.
        if (auto* r = getComponent<SpriteRenderer>()) {
            Rect b = r->bounds();
            // The picture's bounds are in world units already, so only the offset is scaled: 0.5
            // at scale 2 shifts them by 1.
            Vec3 s = transform().lossyScale();
            return {b.x + offset_.x * s.x, b.y + offset_.y * s.y, b.w, b.h};
        }
    }
    return transform().worldBounds(
        {offset_.x - size_.x / 2, offset_.y - size_.y / 2, size_.x, size_.y});
}

bool BoxCollider2D::overlapPoint(Vec2 world) const { return bounds().contains(world); }

}  // namespace pw
