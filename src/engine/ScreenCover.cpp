#include "platform/ScreenCover.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(ScreenCover)

void ScreenCover::describe(TypeBuilder<ScreenCover>& t) {
    t.setting("backdrop", &ScreenCover::backdrop_);
}

ScreenCover* ScreenCover::active() {
    ScreenCover* found = nullptr;
    Engine::current().forEachComponent([&](Component& c) {
        auto* cover = dynamic_cast<ScreenCover*>(&c);
        if (cover && cover->isActiveAndEnabled()) found = cover;
        return found == nullptr;
    });
    return found;
}

bool ScreenCover::covers(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* cover = p->getComponent<ScreenCover>(); cover && cover->enabled()) return true;
    return false;
}

}  // namespace pw
