// The canvas scales the reference layout so that all of it fits the screen: by height on a
// screen as wide as the reference or wider (a phone), by width on a narrower one (a tablet).
// The canvas's rectangle then reaches the screen's edges, so what is anchored to an edge or a
// corner stays there, and what is anchored to the middle keeps its place around it.
#include "platform/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UiSystem.h"

namespace pw {

PW_TYPE(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.setting("sortingOrder", &Canvas::sortingOrder_, ranges::kOrder)
        .setting("referenceResolution", &Canvas::reference_, ranges::kCanvasSize);
}

void Canvas::changed() {
    if (Engine::exists()) Engine::current().ui().markChanged();
}

float Canvas::scaleFactor() const {
    if (reference_.x <= 0 || reference_.y <= 0) return 1;
    const Engine& e = Engine::current();
    return std::min(static_cast<float>(e.screenHeight()) / reference_.y,
                    static_cast<float>(e.screenWidth()) / reference_.x);
}

Rect Canvas::rect() const {
    Engine& e = Engine::current();
    float s = scaleFactor();
    float w = static_cast<float>(e.screenWidth()) / s;
    float h = static_cast<float>(e.screenHeight()) / s;
    return {-w / 2, -h / 2, w, h};
}

bool Canvas::isRoot() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::applyLayout() {
    Engine& e = Engine::current();
    Transform& t = transform();
    float s = scaleFactor();
    Vec3 centre{e.screenWidth() / 2.0f, e.screenHeight() / 2.0f, t.localPosition().z};
    t.setLocalScale({s, s, 1});
    if (t.parent())
        t.setPosition(centre);
    else
        t.setLocalPosition(centre);
}

}  // namespace pw
