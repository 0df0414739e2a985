// Lets the player pan the level camera sideways over the kitchen background by dragging on
// empty background, never showing past the background's left or right edge. Used in the
// shopping stage; the stage sequencer switches it off with the first next press, and the shop
// switches it off while an item is held. The bounds follow the screen's shape: a phone sees
// more of the shop at once and pans less far, and a window resized or a device turned gets its
// bounds anew.
#pragma once

#include "platform/engine.h"

class CameraController : public pw::Component {
    PW_COMPONENT(CameraController)
public:
    static pw::Ref<CameraController> instance;  // the last one created
    bool isTouchEnabled = false;
    pw::Ref<pw::Camera> myCamera;
    static bool stop;  // while true, presses and drags don't pan
    float minimum_CameraX = 0;
    float maximum_CameraX = 0;
    pw::Vec3 TouchStartingPosition;  // screen pixels
    pw::Vec3 currentTouchPosition;   // screen pixels
    pw::Vec3 CameraStartingPostion;  // world
    pw::Ref<pw::Transform> bgTransform;
    bool onTouchMove = false;
    int32_t currentFingerID = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void SetCameraRelatedSettings();
    // The argument is not used: the press position is read from the pointer itself.
    void OnTouchBegin(pw::Vec3 mousePosition);
    void OnTouchMoved();
    void OnTouchEnded();

private:
    float clampX(float x) const;
    // Brings the camera inside its bounds, should the screen's shape have left it outside.
    void keepViewInside();

    int boundsWidth_ = 0, boundsHeight_ = 0;  // the screen the bounds were computed for
};
