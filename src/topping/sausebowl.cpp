#include "topping/sausebowl.h"

#include "dough/Punch.h"
#include "flow/ForNextScene.h"
#include "sauce/LayerFade.h"
#include "topping/Topping.h"

bool sausebowl::taskCompelete = false;

PW_TYPE(sausebowl)

void sausebowl::describe(pw::TypeBuilder<sausebowl>& t) {
    t.requiredSetting("sause", &sausebowl::sause)
        .requiredSetting("dish", &sausebowl::dish)
        .classField("taskCompelete", &sausebowl::taskCompelete, false)
        .field("obj", &sausebowl::obj)
        .wire(&sausebowl::checkWiring)
        .op("Drop_Sause", &sausebowl::Drop_Sause)
        .op("animation_stop", &sausebowl::animation_stop);
}

// One sauce layer per shape, each a sprite to fade in; the pour is the bowl's own animation.
void sausebowl::checkWiring(const sausebowl& s, pw::WireReport& r) {
    if (!s.sause.empty() && s.sause.size() != static_cast<size_t>(Punch::kShapes))
        r.fault("/sause", "needs " + std::to_string(Punch::kShapes) +
                              " sauce layers, one per shape; has " +
                              std::to_string(s.sause.size()));
    for (size_t i = 0; i < s.sause.size(); ++i) {
        const pw::GameObject* layer = s.sause[i].get();
        const std::string at = "/sause/" + std::to_string(i);
        if (!layer)
            r.fault(at, "is not set");
        else if (!layer->getComponent<pw::SpriteRenderer>())
            r.fault(at, "the sauce layer \"" + layer->name() + "\" has no SpriteRenderer");
    }
    if (!s.gameObject().getComponent<pw::Animator>())
        r.fault("", "the sauce bowl needs the Animator with its pour");
}

void sausebowl::onStart() { obj = pw::findComponent<Topping>(); }

void sausebowl::Drop_Sause() { taskCompelete = false; }

void sausebowl::animation_stop() {
    if (auto* pour = getComponent<pw::Animator>()) pour->setEnabled(false);
}

void sausebowl::onUpdate() {
    if (taskCompelete) return;
    const int shape = ForNextScene::doughshape1;
    // A shape without its layer shows no sauce, but the pour still ends: the child must be
    // able to go on with the other toppings.
    if (!Punch::isShape(shape) || static_cast<size_t>(shape) >= sause.size() ||
        !sause[static_cast<size_t>(shape)]) {
        finish(nullptr);
        return;
    }
    pw::GameObject& layer = *sause[static_cast<size_t>(shape)];
    pw::Ref<pw::SpriteRenderer> sauce = layer.getComponent<pw::SpriteRenderer>();
    if (sauce::fadeStep(*sauce, kFadeRate * pw::Time::deltaTime(), 1)) return;
    finish(&layer);
}

void sausebowl::finish(pw::GameObject* layer) {
    taskCompelete = true;
    // The sauce goes into the oven with the dish.
    if (layer) layer->setParent(dish.get());
    animation_stop();
    obj->OffSausebowl();
}
