/*
 * Looks objects up by name and turns them into the screen points where the players' gestures land.
 */
#include "app/autoplay/StagePlayer.h"

namespace pw::autoplay {

GameObject* Look::active(std::string_view name) const { return engine_.find(name); }

Vec2 Look::screenPoint(const GameObject& o) const {
    if (auto* r = o.getComponent<RectTransform>()) return r->screenRect().center();
    Vec3 world = o.transform().position();
    // The collider's centre can lie away from the object's own position, so it is aimed at
    // instead.
    if (auto* b = o.getComponent<BoxCollider2D>()) {
        Vec2 c = b->bounds().center();
        world = {c.x, c.y, 0};
    }
    Camera* cam = engine_.mainCamera();
    if (!cam) return {};
    Vec3 s = cam->worldToScreen(world);
    return {s.x, s.y};
}

bool Look::onScreen(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= engine_.screenWidth() && p.y <= engine_.screenHeight();
}

}  // namespace pw::autoplay
