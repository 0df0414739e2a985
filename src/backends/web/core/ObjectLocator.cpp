/*
 * Finds where a named object lies on the screen. UI rectangles already know their screen position,
 * while world-space bounds and bare positions are projected through the main camera. The result is
 * empty when the object is missing, or when a camera is needed and there is none.
 */
#include "backends/web/core/ObjectLocator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"

namespace pw::web {

std::optional<Rect> ObjectLocator::screenRect(const std::string& name) const {
    GameObject* o = engine_.find(name);
    if (!o) return std::nullopt;
    if (auto* r = o->getComponent<RectTransform>()) return r->screenRect();
    // The order decides: an object with both a collider and a sprite is located by its collider.
    if (auto* b = o->getComponent<BoxCollider2D>()) return worldRectOnScreen(b->bounds());
    if (auto* s = o->getComponent<SpriteRenderer>()) return worldRectOnScreen(s->bounds());
    return pointOnScreen(*o);
}

std::optional<Rect> ObjectLocator::worldRectOnScreen(const Rect& world) const {
    Camera* cam = engine_.mainCamera();
    if (!cam) return std::nullopt;
    // The camera neither turns nor tilts, so two corners give the whole rectangle.
    const Vec3 a = cam->worldToScreen({world.x, world.y, 0});
    const Vec3 b = cam->worldToScreen({world.x + world.w, world.y + world.h, 0});
    // Corners projected to (300, 200) and (100, 260) give x 100, y 200, width 200, height 60, so
    // sizes stay positive whichever corner comes first.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::optional<Rect> ObjectLocator::pointOnScreen(const GameObject& o) const {
    Camera* cam = engine_.mainCamera();
    if (!cam) return std::nullopt;
    const Vec3 s = cam->worldToScreen(o.transform().position());
    return Rect{s.x, s.y, 0, 0};
}

}  // namespace pw::web
