/*
 * Turns a press and drag on the handle into one-way rotation and switches the stirring animator on
 * and off to match. The press stores an angle offset, and each drag frame uses it to either
 * advance the handle or pause the stirring. The same frame then polls two static signals set by
 * other classes, the dough's layer count and the whisk's finished flag. Whichever is met is reset,
 * the next button is shown and the handle is deactivated.
 */
#include "dough/handleRotation.h"

#include "dough/Doughfunctions.h"
#include "flow/SoundManager_Own.h"
#include "sauce/Whisk.h"

// Static, so shared by all handles; onStart resets both for a new stage.
int handleRotation::count = 0;
bool handleRotation::rotated = false;

PW_TYPE(handleRotation)

void handleRotation::describe(pw::TypeBuilder<handleRotation>& t) {
    using H = handleRotation;
    t.classField("count", &H::count, 0)
        .classField("rotated", &H::rotated, false)
        .requiredSetting("animationObject", &H::animationObject)
        .requiredSetting("nextButton", &H::nextButton)
        .op("resetcount", &H::resetcount);
}

// ---- angles -------------------------------------------------------------------------------

float handleRotation::pointerAngle(pw::Vec3 pointer, pw::Vec3 centre) {
    return pw::atan2Deg(pointer.y - centre.y, pointer.x - centre.x);
}

float handleRotation::axisAngle(pw::Vec3 right) { return pw::atan2Deg(right.y, right.x); }

float handleRotation::turn(float current, float target) { return pw::deltaAngle(current, target); }

float handleRotation::pointerAngleNow() const {
    pw::Ref<pw::Camera> camera = pw::mainCamera();
    // The pivot is projected to the screen because the pointer position is in pixels.
    const pw::Vec3 centre = camera->worldToScreen(transform().position());
    return pointerAngle(pw::Input::pointerPosition(), centre);
}

// ---- the stirring sound -------------------------------------------------------------------

// A scene without the sound stirs in silence: a missing sound must never keep the next
// button from showing.
void handleRotation::playStirSound() {
    if (!SoundManager_Own::soundsOn()) return;
    if (pw::GameObject* o = pw::find("MixingSound"))
        if (auto* source = o->getComponent<pw::AudioSource>()) source->play();
}

// Unlike the start, this ignores the sound setting, so a sound switched off mid-stir still stops.
void handleRotation::stopStirSound() {
    if (pw::GameObject* o = pw::find("MixingSound"))
        if (auto* source = o->getComponent<pw::AudioSource>()) source->stop();
}

// ---- the crank ----------------------------------------------------------------------------

void handleRotation::onStart() {
    count = 0;
    rotated = false;
}

void handleRotation::resetcount() { count = 0; }

void handleRotation::onPointerDown() {
    // With the pointer at 100 degrees and the handle at 30, this stores 70; moving the pointer to
    // 110 then gives a target of 40.
    baseAngle = pointerAngleNow() - axisAngle(transform().right());
    playStirSound();
    ActionDownEvent.raise();
}

void handleRotation::onPointerDrag() {
    tint();
    const float target = pointerAngleNow() - baseAngle;
    const float current = transform().eulerAngles().z;
    // The shortest turn handles the wrap: from 350 to 10 is +20, forward. A still finger gives 0
    // and pauses the stirring, as does a backward move.
    if (turn(current, target) > 0)
        turnTo(target);
    else
        pauseStirring();
    if (!finishDough()) finishSauce();
    ActionMoveEvent.raise();
}

void handleRotation::onPointerUp() {
    pw::Input::setCursorVisible(true);
    // No drag frame follows the release to pause the animation, so without this it would go on
    // mixing.
    pauseStirring();
    stopStirSound();
    ActionUpEvent.raise();
}

void handleRotation::tint() {
    // One tween at a time: a fresh two-second tween on every drag frame would pile up a
    // hundred or more on the same sprite.
    if (tint_.active()) return;
    pw::Ref<pw::SpriteRenderer> sprite = getComponent<pw::SpriteRenderer>();
    tint_ = pw::tween::color(*sprite, {1, 1, 1, 1}, kTintSeconds);
}

void handleRotation::turnTo(float target) {
    count += 1;
    transform().setEulerAngles({0, 0, target});
    pw::Animator& animator = stirring();
    animator.play(animationObject->name() == "Whisk" ? "whisk" : "spoonrotation");
    animator.setEnabled(true);
}

void handleRotation::pauseStirring() { stirring().setEnabled(false); }

pw::Animator& handleRotation::stirring() const {
    pw::Ref<pw::Animator> animator = animationObject->getComponent<pw::Animator>();
    return *animator;
}

// ---- done ---------------------------------------------------------------------------------

bool handleRotation::finishDough() {
    if (Doughfunctions::ismixing < Doughfunctions::kMixLayers) return false;
    // The count is static; left at its limit, it would end the next dough on its first drag.
    Doughfunctions::ismixing = 0;
    stopStirSound();
    nextButton->setActive(true);
    SoundManager_Own::Instance->End_Particle();
    pauseStirring();
    gameObject().setActive(false);
    return true;
}

bool handleRotation::finishSauce() {
    if (!Whisk::completesouse) return false;
    // Cleared for the same reason: the next sauce must not start out finished.
    Whisk::completesouse = false;
    nextButton->setActive(true);
    SoundManager_Own::Instance->P_Star_1();
    pauseStirring();
    gameObject().removeComponent(this);
    gameObject().removeComponent<pw::BoxCollider2D>();
    gameObject().setActive(false);
    stopStirSound();
    return true;
}
