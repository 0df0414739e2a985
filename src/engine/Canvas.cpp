// The canvas scales the reference layout by screen height, so a layout made for 1920 x 1080
// keeps its proportions on every screen of the game's aspect.
#include "platform/Canvas.h"

#include "engine/Engine.h"
#include "engine/UiSystem.h"

namespace pw {

PW_TYPE(Canvas)

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.setting("sortingOrder", &Canvas::sortingOrder_)
        .setting("referenceResolution", &Canvas::reference_);
}

void Canvas::changed() {
    if (Engine::exists()) Engine::current().ui().markChanged();
}

float Canvas::scaleFactor() const {
    if (reference_.y <= 0) return 1;
    return static_cast<float>(Engine::current().screenHeight()) / reference_.y;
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
