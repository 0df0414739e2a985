// The crank handle that stirs: the child turns it in circles and it follows the pointer about
// its own pivot, but only forward (counterclockwise on screen). While it turns forward, the
// stirring animation of its animation object plays (the spoon in the dough bowl, or the whisk
// named "Whisk" in the sauce pan), and that animation's events do the mixing. The handle
// watches for the dough's fourth layer or the whisk's finished sauce and then shows the
// level's next button.
//
// The scene needs an object named "MixingSound" with an audio source: the stirring sound,
// which plays from press to release.
#pragma once

#include "platform/engine.h"
#include "platform/tween.h"
#include "shop/ActionEvent.h"

class handleRotation : public pw::Component {
    PW_COMPONENT(handleRotation)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void resetcount();

    // The pointer's angle about the handle's centre (both in screen pixels), in degrees.
    static float pointerAngle(pw::Vec3 pointer, pw::Vec3 centre);
    // The angle of the handle's right axis, in degrees.
    static float axisAngle(pw::Vec3 right);
    // The shortest signed turn from `current` to `target`, in (-180, 180]; above 0 is forward.
    static float turn(float current, float target);

    ActionEvent ActionDownEvent;
    ActionEvent ActionMoveEvent;
    ActionEvent ActionUpEvent;
    // Pointer angle minus handle angle at the press: the grabbed spot stays under the finger.
    float baseAngle = 0;
    static int count;  // drag frames in which the handle advanced
    static bool rotated;
    pw::Ref<pw::GameObject> animationObject;
    pw::Ref<pw::GameObject> nextButton;

    static constexpr float kTintSeconds = 2;

private:
    float pointerAngleNow() const;
    void turnTo(float target);
    void pauseStirring();
    bool finishDough();
    bool finishSauce();
    void tint();
    pw::Animator& stirring() const;
    static void playStirSound();
    static void stopStirSound();

    // The one colour tween that brings the handle back to white while it is being turned.
    pw::Tween tint_;
};
