#include "platform/ScreenCover.h"

#include <algorithm>

#include "engine/Engine.h"

namespace pw {

PW_TYPE(ScreenCover)

void ScreenCover::describe(TypeBuilder<ScreenCover>& t) {
    t.setting("backdrop", &ScreenCover::backdrop_);
}

ScreenCover* ScreenCover::active() {
    for (ScreenCover* cover : Engine::current().screenCovers())
        if (cover->isActiveAndEnabled()) return cover;
    return nullptr;
}

bool ScreenCover::covers(const GameObject& o) {
    // Each object counts with its first cover; the engine's list has them in that order.
    const auto& all = Engine::current().screenCovers();
    for (const GameObject* p = &o; p; p = p->parent()) {
        auto first = std::find_if(all.begin(), all.end(), [&](const ScreenCover* c) {
            return !c->removed() && &c->gameObject() == p;
        });
        if (first != all.end() && (*first)->enabled()) return true;
    }
    return false;
}

}  // namespace pw
