/*
 * Narrows the engine's objects down to screen points, checking that each can be pressed before
 * working out where it lies.
 */
#include "app/monkey/Targets.h"

namespace pw::monkey {

namespace {

bool pressable(const GameObject& o) {
    if (!o.activeInHierarchy() || o.destroyed()) return false;
    // A button that refuses the press still counts when its object has an enabled collider.
    if (auto* b = o.getComponent<Button>(); b && b->acceptsPress()) return true;
    auto* c = o.getComponent<BoxCollider2D>();
    return c && c->enabled();
}

}  // namespace

std::vector<Vec2> visibleTargets(const autoplay::Look& look) {
    std::vector<Vec2> out;
    for (const auto& o : look.engine().objects()) {
        if (!pressable(*o)) continue;
        const Vec2 p = look.screenPoint(*o);
        if (look.onScreen(p)) out.push_back(p);
    }
    return out;
}

}  // namespace pw::monkey
