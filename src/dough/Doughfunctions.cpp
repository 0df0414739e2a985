#include "dough/Doughfunctions.h"

#include <algorithm>

#include "effects/fadeinout.h"
#include "flow/SoundManager_Own.h"
#include "shop/Drag.h"

bool Doughfunctions::isMaking = false;
int Doughfunctions::ismixing = 0;
int Doughfunctions::counter = 0;
bool Doughfunctions::sponGiven = false;

PW_TYPE(Doughfunctions)

void Doughfunctions::describe(pw::TypeBuilder<Doughfunctions>& t) {
    using D = Doughfunctions;
    t.classField("isMaking", &D::isMaking, false)
        .classField("ismixing", &D::ismixing, 0)
        .classField("counter", &D::counter, 0)
        .setting("flour", &D::flour)
        .setting("water", &D::water)
        .setting("spon", &D::spon)
        .setting("layer", &D::layer)
        .setting("dough", &D::dough)
        .setting("shapedough", &D::shapedough)
        .setting("jug", &D::jug)
        .setting("bowl", &D::bowl)
        .setting("mix", &D::mix)
        .setting("btns", &D::btns)
        .classField("sponGiven", &D::sponGiven, false)
        .op("FlourVisible", &D::FlourVisible, {"flour"})
        .op("WaterVisible", &D::WaterVisible)
        .op("Spon", &D::Spon)
        .op("changeShape", &D::changeShape)
        .op("_Animation", &D::_Animation)
        .op("ActiveTrue", &D::ActiveTrue, {"layer"})
        .op("Intracble_btns", &D::Intracble_btns);
}

// ---- blinks -------------------------------------------------------------------------------

// An empty setting, or an object without a blink, simply has nothing to stop or start: the
// rest of the step goes on.
void Doughfunctions::stopBlink(const pw::Ref<pw::GameObject>& o) {
    if (!o) return;
    if (auto* blink = o->getComponent<fadeinout>()) blink->StopItween();
}

void Doughfunctions::startBlink(const pw::Ref<pw::GameObject>& o) {
    if (!o) return;
    if (auto* blink = o->getComponent<fadeinout>()) blink->StartItween();
}

pw::SpriteRenderer& Doughfunctions::spriteOf(const pw::Ref<pw::GameObject>& o) {
    pw::Ref<pw::SpriteRenderer> sprite = o->getComponent<pw::SpriteRenderer>();
    return *sprite;
}

// ---- stage start and the child's hand -------------------------------------------------------

void Doughfunctions::onStart() {
    // The stage's objects all start on the same frame, so whichever runs first, the shared
    // progress starts from nothing.
    if (bowl && bowl->activeInHierarchy()) stopBlink(bowl);
    if (dough && dough->activeInHierarchy()) stopBlink(dough);
    isMaking = false;
    counter = 0;
    ismixing = 0;
    sponGiven = false;
    for (auto& b : btns)
        if (b) b->setInteractable(false);
}

bool Doughfunctions::isIngredient(const std::string& name) {
    return name == "Jug" || name == "floor" || name == "spoon";
}

void Doughfunctions::onPointerDown() {
    if (!isIngredient(gameObject().name())) return;
    // Only the ingredient that is to be used next still blinks.
    if (!getComponent<fadeinout>()) return;
    stopBlink(&gameObject());
    startBlink(bowl);
}

void Doughfunctions::onPointerUp() {
    if (!isIngredient(gameObject().name())) return;
    stopBlink(bowl);
    // An ingredient the bowl took has lost its blink and stays still.
    startBlink(&gameObject());
}

// ---- pouring ------------------------------------------------------------------------------

void Doughfunctions::FlourVisible() {
    counter += 1;
    spriteOf(flour).setSize({kFillWidth, 0});
    isFilling = true;
    SoundManager_Own::Instance->Flour();
}

void Doughfunctions::WaterVisible() {
    SoundManager_Own::Instance->water();
    counter += 1;
    isvisible = true;
}

void Doughfunctions::_Animation() {
    counter += 1;
    // Called from code too (the rolled dough's last step), where the object may have no
    // animator of its own; the shape buttons must open all the same.
    if (auto* animator = getComponent<pw::Animator>()) animator->setEnabled(false);
}

void Doughfunctions::ActiveTrue() { layer->setActive(true); }

void Doughfunctions::onUpdate() {
    if (isFilling) growFlour();
    if (isvisible) fadeInWater();
    handOverSpoon();
}

void Doughfunctions::growFlour() {
    pw::SpriteRenderer& fill = spriteOf(flour);
    const float height = fill.size().y;
    if (height < kFillFull) {
        fill.setSize({kFillWidth, height + kFillRate * pw::Time::deltaTime()});
        return;
    }
    // The one shared effect source is playing the flour sound; this stops it.
    SoundManager_Own::Instance->water_stop();
    isFilling = false;
    jug->addComponent<fadeinout>()->StartItween();
    pw::Ref<pw::BoxCollider2D> jugBox = jug->getComponent<pw::BoxCollider2D>();
    jugBox->setEnabled(true);
}

void Doughfunctions::fadeInWater() {
    pw::SpriteRenderer& sprite = spriteOf(water);
    const float alpha = sprite.color().a;
    if (alpha < kWaterFull) {
        sprite.setColor({1, 1, 1, alpha + kWaterRate * pw::Time::deltaTime()});
        return;
    }
    // Likewise, the shared source is playing the water sound now.
    SoundManager_Own::Instance->Flour_stop();
    isvisible = false;
}

void Doughfunctions::handOverSpoon() {
    // Four milestones or more: a pouring event that fires twice must not make the count step
    // over four and leave the spoon out of reach. Once handed over, it stays handed over.
    // An instance without a spoon leaves the hand-over to one that has it.
    if (counter < kMilestones || sponGiven || !spon) return;
    counter = 0;
    sponGiven = true;
    spon->addComponent<Drag>();
    spon->addComponent<fadeinout>()->StartItween();
}

// ---- stirring -----------------------------------------------------------------------------

void Doughfunctions::Spon() {
    if (ismixing >= kMixLayers) return;
    // A bowl with fewer layers than four is mixed once its last layer shows.
    const int layers = static_cast<int>(std::min<size_t>(mix.size(), kMixLayers));
    if (ismixing >= layers) {
        ismixing = kMixLayers;
        return;
    }
    pw::SpriteRenderer& sprite = spriteOf(mix[ismixing]);
    const float alpha = sprite.color().a;
    if (alpha < kMixFull)
        sprite.setColor({1, 1, 1, alpha + kMixRate * pw::Time::deltaTime()});
    else
        ismixing += 1;
}

// ---- the rolled dough ---------------------------------------------------------------------

void Doughfunctions::changeShape() {
    if (!isMaking) return;
    const pw::Vec3 s = shapedough->transform().localScale();
    if (s.x < kGrown) {
        growShapedDough();
        return;
    }
    isMaking = false;
    _Animation();
    Intracble_btns();
}

void Doughfunctions::growShapedDough() {
    pw::Transform& grown = shapedough->transform();
    const pw::Vec3 s = grown.localScale();
    // The lower bound is compared in double: four float steps of 0.1 make 0.4000000060, which
    // is above 0.4, so a dough grown from 0, 0.1 or 0.2 hides the flat one on that call.
    if (static_cast<double>(s.x) > kHideAbove && s.x < kHideBelow) dough->setActive(false);
    // The depth goes into the height and is then 0: a sheet laid in flat (depth 0) grows
    // evenly in width and height from its first step.
    grown.setLocalScale({s.x + kGrowStep, s.y + s.z + kGrowStep, 0});
}

void Doughfunctions::Intracble_btns() {
    for (auto& b : btns)
        if (b) b->setInteractable(true);
}
