#include "topping/button.h"

#include "dough/Punch.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "platform/Camera.h"
#include "platform/tween.h"
#include "shop/Drag.h"
#include "topping/PizzaSnapshot.h"

PW_TYPE(button)

void button::describe(pw::TypeBuilder<button>& t) {
    t.requiredSetting("doorclose", &button::doorclose)
        .requiredSetting("dooropen", &button::dooropen)
        .requiredSetting("dish", &button::dish)
        .requiredSetting("oven", &button::oven)
        .requiredSetting("light", &button::light)
        .requiredSetting("next", &button::next)
        .requiredSetting("particle", &button::particle)
        .requiredSetting("icon", &button::icon)
        .requiredSetting("baked", &button::baked)
        .setting("bakedchicken", &button::bakedchicken)
        .setting("oldChicken", &button::oldChicken)
        .requiredSetting("doughShape", &button::doughShape)
        .setting("showcase", &button::showcase)
        .wire(&button::checkWiring)
        .op("funct", &button::funct);
}

namespace {

void checkShapes(const std::vector<pw::Ref<pw::GameObject>>& list, const char* at, const char* what,
                 pw::WireReport& r) {
    if (list.empty()) return;  // reported as a required setting
    if (list.size() != static_cast<size_t>(Punch::kShapes))
        r.fault(at, std::string("needs ") + std::to_string(Punch::kShapes) + " " + what +
                        ", one per shape; has " + std::to_string(list.size()));
    // Runs even when the count is wrong, so one report names the unset entries too.
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) r.fault(std::string(at) + "/" + std::to_string(i), "is not set");
}

// The entry of a shape list for the shape cut; nullptr for a shape the list lacks.
pw::GameObject* ofShape(const std::vector<pw::Ref<pw::GameObject>>& list) {
    const int shape = ForNextScene::doughshape1;
    // With three entries, shape 3 gives nullptr; callers test for that and skip the swap, so the
    // stage still ends.
    if (!Punch::isShape(shape) || static_cast<size_t>(shape) >= list.size()) return nullptr;
    return list[static_cast<size_t>(shape)].get();
}

}  // namespace

// The bake animation calls funct on its own object: this one.
void button::checkWiring(const button& b, pw::WireReport& r) {
    checkShapes(b.baked, "/baked", "baked dishes", r);
    checkShapes(b.doughShape, "/doughShape", "raw dough shapes", r);
    // Two empty lists pass, since both settings are optional.
    if (b.bakedchicken.size() != b.oldChicken.size())
        r.fault("/oldChicken", "needs one raw chicken piece per baked one (" +
                                   std::to_string(b.bakedchicken.size()) + "); has " +
                                   std::to_string(b.oldChicken.size()));
    if (!b.gameObject().getComponent<pw::Animator>())
        r.fault("", "the bake button needs the Animator whose bake animation calls funct");
}

void button::funct() {
    if (baked_) return;
    // Set before the tweens start, so a second event during the move can't start them again or run
    // out twice.
    baked_ = true;
    dooropen->setActive(true);
    doorclose->setActive(false);
    const float s = kOutScale;
    // Takes 0.7 s against the move's 1 s, so the dish has its final size before out runs.
    pw::tween::scale(dish->transform(), {s, s, s}, kOutScaleSeconds);
    if (pw::GameObject* b = ofShape(baked)) b->setActive(true);
    pw::tween::move(dish->transform(), kOut, kOutSeconds).ease(pw::Ease::Linear).onComplete([this] {
        out();
    });
}

void button::out() {
    if (pw::GameObject* raw = ofShape(doughShape)) raw->setActive(false);
    icon->setActive(true);
    light->setActive(false);
    if (ForNextScene::scene == 0) swapChicken();
    // The pizza as it came out of the oven is the child's to keep: the menu's gallery shows it.
    pw::Album::keep(PizzaSnapshot::of(*dish));
    // Nothing can be dragged or tapped any more.
    dish->removeComponent<Drag>();
    dish->removeComponent<pw::BoxCollider2D>();
    oven->removeComponent<pw::BoxCollider2D>();
    if (auto* bake = getComponent<pw::Animator>()) bake->setEnabled(false);
    showPizza();
}

void button::showPizza() {
    if (shown_) return;
    shown_ = true;
    // The next button comes after the moment to admire, whatever else the moment meets.
    pw::Ref<pw::GameObject> nextButton = next;
    startRoutine(kAdmireSeconds, [nextButton] { nextButton->setActive(true); });
    raiseDrawing(*dish, kShowRaise);
    if (showcase) showcase->setActive(true);
    pw::Camera* view = pw::mainCamera();
    const pw::Vec3 eye = view ? view->transform().position() : pw::Vec3{};
    const pw::Vec3 middle{eye.x + kShowOffset.x, eye.y + kShowOffset.y, 0};
    const float s = kShowScale;
    pw::tween::move(dish->transform(), middle, kShowSeconds);
    pw::tween::scale(dish->transform(), {s, s, s}, kShowSeconds);
    particle->transform().setPosition(middle);
    particle->setActive(true);
    PizzaShownEvent.raise();
    // The sparkles and the cheer last: a scene without its sound service still goes on.
    if (SoundManager_Own* sound = SoundManager_Own::Instance.get()) {
        sound->superb_part();
        // A scene without celebration clips (a stage on its own, in a test) only sparkles.
        if (!sound->celebrationSounds.empty()) sound->Celebration_s();
    }
}

// Everything drawn on the dish (its plate, layers and pieces) keeps its order among itself.
void button::raiseDrawing(pw::GameObject& o, int by) {
    if (auto* sprite = o.getComponent<pw::SpriteRenderer>())
        sprite->setSortingOrder(sprite->sortingOrder() + by);
    for (pw::GameObject* child : o.children()) raiseDrawing(*child, by);
}

void button::swapChicken() {
    // The baked list sets the length: with three baked and two raw pieces, the third baked one
    // still shows and no raw one is hidden for it.
    for (size_t i = 0; i < bakedchicken.size(); ++i) {
        if (bakedchicken[i]) bakedchicken[i]->setActive(true);
        if (i < oldChicken.size() && oldChicken[i]) oldChicken[i]->setActive(false);
    }
}
