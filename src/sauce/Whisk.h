// The sauce stage's whisk. The ingredient row makes it draggable and blinking once all six
// ingredients are in; pressing it stops the blink. Dropped on the pan's target (tagged
// "shape") it stays there, plays its move into the pan ("Whiskmove") and, at that clip's end,
// shows the crank. The crank's turning plays its "whisk" clip, whose events fade the finished
// sauce in; when the sauce shows, the whisk raises `completesouse` for the crank.
//
// The object must be named "Whisk": the crank plays the whisking clip only on an object of
// that name.
#pragma once

#include "platform/engine.h"

class Whisk : public pw::Component {
    PW_COMPONENT(Whisk)
public:
    void onStart() override;
    void onPointerDown() override;
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    // Animation events.
    void OnComplete();
    void makesouse();

    bool ismixed = false;  // the sauce is still being whisked
    // The whisked sauce is complete. Cleared by the handle that sees it, and at every level
    // start, so a sauce finished in one level never ends the next level's first crank.
    static bool completesouse;
    pw::Ref<pw::GameObject> souse;  // the finished sauce in the pan, faded in
    pw::Ref<pw::GameObject> layer;  // shown once the whisk is in the pan

    static constexpr float kMixRate = 10;  // alpha per second of a 60 Hz frame, per call
    static constexpr float kMixed = 0.99f;
    static constexpr const char* kMoveState = "Whiskmove";
    static constexpr const char* kWhiskState = "whisk";
};
