/*
 * Fades a cheese layer in while its block is rubbed on the grater. onTriggerStay turns the block's
 * movement into the static flag, and onUpdate turns the flag into alpha over time. Both read the
 * layer's alpha: once it is full, the update drops the flag and the next contact calls the
 * Topping, which counts the cheese as done.
 */
#include "topping/Cheese.h"

#include <algorithm>
#include <cmath>

#include "topping/Topping.h"

bool Cheese::taskCompelete = false;

PW_TYPE(Cheese)

void Cheese::describe(pw::TypeBuilder<Cheese>& t) {
    t.field("oldposition", &Cheese::oldposition)
        .requiredSetting("layer", &Cheese::layer)
        .classField("taskCompelete", &Cheese::taskCompelete, false)
        .field("obj", &Cheese::obj)
        .wire([](const Cheese& c, pw::WireReport& r) {
            if (const pw::GameObject* l = c.layer.get();
                l && !l->getComponent<pw::SpriteRenderer>())
                r.fault("/layer", "the cheese layer \"" + l->name() + "\" has no SpriteRenderer");
            if (!c.gameObject().getComponent<pw::BoxCollider2D>())
                r.fault("", "the cheese block needs a BoxCollider2D to touch the grater");
        });
}

void Cheese::onStart() {
    // The first contact is measured from here, so a block dragged further than 0.1 to reach the
    // grater counts a step on arrival.
    oldposition = transform().position();
    obj = pw::findComponent<Topping>();
}

void Cheese::onTriggerStay(pw::BoxCollider2D& other) {
    const pw::Vec3 now = transform().position();
    const pw::Vec3 d = now - oldposition;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    pw::Ref<pw::SpriteRenderer> cheese = layer->getComponent<pw::SpriteRenderer>();
    if (cheese->color().a >= 1) {
        // The Topping puts the block away: no further contact reports it again.
        obj->close_cheese_crusher();
        return;
    }
    // Short moves add up, since oldposition stays until a step counts: at 0.04 a frame the
    // distances 0.04 and 0.08 lower the flag and 0.12 raises it.
    if (distance > kStepDistance) {
        oldposition = now;
        if (other.gameObject().compareTag(kGraterTag)) {
            taskCompelete = true;
            playFallingCheese(other.gameObject());
        }
    } else {
        taskCompelete = false;
    }
}

void Cheese::playFallingCheese(pw::GameObject& grater) {
    const auto& below = grater.children();
    pw::Ref<pw::ParticleSystem> falling =
        below.empty() ? nullptr : below.front()->getComponent<pw::ParticleSystem>();
    falling->play();
}

void Cheese::onUpdate() {
    if (!taskCompelete) return;
    pw::Ref<pw::SpriteRenderer> cheese = layer->getComponent<pw::SpriteRenderer>();
    const float alpha = cheese->color().a;
    // A colour stops at 1: the frame that fills the layer shows it full, not past it.
    if (alpha < 1)
        cheese->setColor({1, 1, 1, std::min(alpha + pw::Time::deltaTime() * kFillRate, 1.0f)});
    else
        taskCompelete = false;
}
