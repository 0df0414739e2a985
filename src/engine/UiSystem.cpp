// Pointer routing follows desktop UIs: a button clicks when the press is released over the
// same button, and a drag that starts on a scroll view takes the gesture from the button.
#include "engine/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/UiPainter.h"

namespace pw {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

// ---- layout -------------------------------------------------------------------------------

void UiSystem::layout() {
    laying_ = true;
    order_.clear();
    // Root canvases by sorting order, then in the order their objects were made; an object
    // counts with its first canvas only.
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    for (Canvas* c : Engine::current().canvases())
        if (c->isActiveAndEnabled() && c->isRoot() && c->gameObject().getComponent<Canvas>() == c)
            roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return Engine::creationOrder(a->gameObject()) < Engine::creationOrder(b->gameObject());
    });
    for (Canvas* c : roots) {
        // A canvas placed under a world object follows it: a move of any of them counts.
        for (Transform* t = &c->transform(); t; t = t->parent())
            t->layoutReads_ = Transform::LayoutReads::Everything;
        c->applyLayout();
        if (auto* rt = c->getComponent<RectTransform>()) order_.push_back({rt, {}});
        for (GameObject* k : c->gameObject().children()) layoutBranch(*k);
    }
    listPainted();
    laying_ = false;
    changed_ = false;
}

void UiSystem::listPainted() {
    painted_.clear();
    for (Laid& laid : order_) {
        RectTransform* rt = laid.rt.get();
        if (!rt) continue;
        Ref<Button> button = rt->getComponent<Button>();
        Rect r = laid.rect = rt->rect();
        for (Component* c : rt->gameObject().components()) {
            if (auto* img = dynamic_cast<Image*>(c))
                painted_.push_back({rt, img, nullptr, button, r});
            if (auto* txt = dynamic_cast<Text*>(c))
                painted_.push_back({rt, nullptr, txt, button, r});
        }
    }
}

void UiSystem::layoutBranch(GameObject& o) {
    if (o.destroyed() || !o.activeSelf()) return;
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return;
    Transform& t = rt->transform();
    t.layoutReads_ = std::max(t.layoutReads_, Transform::LayoutReads::Position);
    rt->applyLayout();
    order_.push_back({rt, {}});
    for (GameObject* k : o.children()) layoutBranch(*k);
}

// ---- hit testing --------------------------------------------------------------------------

namespace {
bool takesPresses(const GameObject& o) {
    for (Component* c : o.components())
        if (c->isActiveAndEnabled() && c->raycastTarget()) return true;
    return false;
}
}  // namespace

GameObject* UiSystem::hitTest(Vec2 screen) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        RectTransform* rt = it->rt.get();
        if (!rt || !rt->gameObject().activeInHierarchy() || !takesPresses(rt->gameObject()))
            continue;
        // A click may have changed the layout since; then the rect is read afresh.
        if (rt->containsScreenPoint(screen, changed_ ? rt->rect() : it->rect))
            return &rt->gameObject();
    }
    return nullptr;
}

// A disabled button is passed over, so the press reaches whatever holds it.
Button* UiSystem::buttonFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

Button* UiSystem::switchedOffFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* b = o->getComponent<Button>(); b && !b->enabled()) return b;
    return nullptr;
}

ScrollRect* UiSystem::scrollFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* s = o->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// ---- the pointer --------------------------------------------------------------------------

bool UiSystem::routePointer(const PointerFrame& p) {
    overUi_ = hitTest(p.position) != nullptr;
    if (p.pressed) press(p.position);
    bool took = g_.active;
    if (!p.pressed && (p.held || p.released)) move(p.position);
    if (p.released) release(p.position);
    showPressed(p.position, p.held && !p.released);
    return took;
}

void UiSystem::coverPointer() {
    overUi_ = true;
    g_ = {};
    showPressed({}, false);
}

void UiSystem::press(Vec2 pos) {
    g_ = {};
    GameObject* hit = hitTest(pos);
    if (!hit) {
        selected_.reset();
        return;
    }
    g_.active = true;
    g_.pressPos = g_.lastPos = pos;
    Button* b = buttonFor(hit);
    TouchLooks& touches = Engine::current().touchLooks();
    // A button that is not interactable still takes the press, but it neither clicks nor
    // becomes the selected element.
    if (b && b->acceptsPress()) {
        g_.button = b;
        selected_ = &b->gameObject();
        b->press();
        if (Button* still = g_.button.get()) touches.pressed(still->gameObject(), true, false);
    } else {
        selected_.reset();
        // Not interactable, or switched off for a moment (a topping's button while its piece
        // is on its way): it shakes "not now", from this frame's drawing on.
        if (!b) b = switchedOffFor(hit);
        if (b) {
            if (!b->shaking()) shaking_.emplace_back(b);
            b->shakeLeft_ = Button::kShakeSeconds;
            touches.pressed(b->gameObject(), true, true);
        }
    }
    if (ScrollRect* s = scrollFor(hit)) {
        g_.scroll = s;
        s->stopMovement();  // a finger put down stops the glide
    }
}

void UiSystem::move(Vec2 pos) {
    if (!g_.active) return;
    ScrollRect* s = g_.scroll.get();
    if (s && !s->isActiveAndEnabled()) {
        s->cancelDrag();
        g_.scroll.reset();
        g_.dragging = false;
        s = nullptr;
    }
    if (s && !g_.dragging) {
        Vec2 d = pos - g_.pressPos;
        if (std::hypot(d.x, d.y) >= ScrollRect::dragThreshold()) {
            g_.dragging = true;
            g_.button.reset();  // a drag is not a click
            s->beginDrag(data(pos));
            s->drag(data(pos));
        }
    } else if (s && g_.dragging && !(pos == g_.lastPos)) {
        s->drag(data(pos));
    }
    g_.lastPos = pos;
}

void UiSystem::release(Vec2 pos) {
    if (!g_.active) return;
    if (ScrollRect* s = g_.scroll.get(); s && g_.dragging) s->endDrag(data(pos));
    Button* b = g_.button.get();
    g_ = {};
    GameObject* hit = hitTest(pos);
    if (b && hit && buttonFor(hit) == b && b->acceptsPress()) b->click();
}

void UiSystem::showPressed(Vec2 pos, bool held) {
    Button* now = nullptr;
    if (held && g_.button) {
        GameObject* hit = hitTest(pos);
        if (hit && buttonFor(hit) == g_.button.get()) now = g_.button.get();
    }
    if (Button* before = pressedLook_.get(); before && before != now) before->pressedLook_ = false;
    if (now) now->pressedLook_ = true;
    pressedLook_ = now;
}

PointerData UiSystem::data(Vec2 pos) const { return {pos, g_.pressPos, pos - g_.lastPos}; }

// ---- the rest of the frame ----------------------------------------------------------------

void UiSystem::advance(float, float unscaledDt) {
    Engine& e = Engine::current();
    std::erase_if(shaking_, [&](Ref<Button>& r) {
        Button* b = r.get();
        if (!b) return true;
        b->shakeLeft_ = std::max(0.0f, b->shakeLeft_ - unscaledDt);
        return !b->shaking();
    });
    std::vector<Ref<ScrollRect>>& views = views_;
    views.clear();
    for (ScrollRect* s : e.scrollViews())
        if (s->isActiveAndEnabled()) views.emplace_back(s);
    // Handles, not pointers: a glide may reach a hook that destroys another view.
    for (auto& v : views)
        if (ScrollRect* s = v.get()) e.guard(s, [&] { s->advance(unscaledDt); });
}

void UiSystem::appendDraw(DrawList& out) const {
    UiPainter::paint(painted_, !shaking_.empty(), out);
}

void UiSystem::clear() {
    order_.clear();
    painted_.clear();
    changed_ = true;
    overUi_ = false;
    selected_.reset();
    g_ = {};
    pressedLook_.reset();
    shaking_.clear();
}

}  // namespace pw
