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
    oldposition = transform().position();
    obj = pw::findComponent<Topping>();
    sinceBurst_ = 0;
    reported_ = false;
}

void Cheese::onTriggerStay(pw::BoxCollider2D& other) {
    pw::Ref<pw::SpriteRenderer> cheese = layer->getComponent<pw::SpriteRenderer>();
    // A layer already full (the block put back on the grater) is handed back at once.
    if (cheese->color().a >= 1) {
        finish();
        return;
    }
    if (other.gameObject().compareTag(kGraterTag)) grater_ = &other.gameObject();
}

// Triggers run before the pointer moves the block, so this frame's move starts where the
// contact was seen: a move that begins on the grater is a rub.
void Cheese::onUpdate() {
    const pw::Vec3 now = transform().position();
    const pw::Vec3 moved = now - oldposition;
    oldposition = now;
    const pw::Ref<pw::GameObject> grater = grater_;
    grater_.reset();
    // Off the grater nothing changes: leaving it does not end the grating.
    if (!grater) return;
    // The block springs back to its place when let go: only a move under the finger rubs.
    const float distance = pw::Input::held() ? std::hypot(moved.x, moved.y) : 0.0f;
    taskCompelete = distance > 0;
    if (taskCompelete) rub(*grater, distance);
}

void Cheese::rub(pw::GameObject& grater, float distance) {
    pw::Ref<pw::SpriteRenderer> cheese = layer->getComponent<pw::SpriteRenderer>();
    const float alpha = cheese->color().a;
    if (alpha >= 1) {
        taskCompelete = false;
        finish();
        return;
    }
    cheese->setColor({1, 1, 1, std::min(alpha + distance * kFillPerUnit, 1.0f)});
    sinceBurst_ += distance;
    if (sinceBurst_ >= kBurstEvery) {
        sinceBurst_ = std::fmod(sinceBurst_, kBurstEvery);
        const auto& below = grater.children();
        if (auto* falling =
                below.empty() ? nullptr : below.front()->getComponent<pw::ParticleSystem>())
            falling->play();
    }
    // The rub that fills the layer hands it back too: the child may let go at once, and the
    // block springs back off the grater.
    if (cheese->color().a >= 1) {
        taskCompelete = false;
        finish();
    }
}

void Cheese::finish() {
    if (reported_) return;
    Topping& stage = *obj;
    reported_ = true;
    stage.close_cheese_crusher();
}
