// The pan side of one animated ingredient (a shaker, the oil bottle, a mint leaf): the
// object's own animation calls it at points of its timeline. Each Func_ call fades the
// ingredient's layer in the pan one step further; once the layer shows, the object switches
// itself off, the remaining ingredient buttons open again and the ingredient row slides up.
// The oil layer also fades in by itself, frame by frame, once the bottle starts pouring.
//
// A step is a fixed amount per call, not the frame's time: a clip has a fixed number of
// events, and a step that shrank with the frame would leave a fast screen's layer short of
// full and the buttons closed. From invisible a layer takes kStepsToShow calls.
#pragma once

#include "platform/engine.h"
#include "sauce/SouseSelection.h"

class SouseMake : public pw::Component {
    PW_COMPONENT(SouseMake)
public:
    void onStart() override;
    void onUpdate() override;

    // Animation events.
    void Func_blackPepper();
    void Func_Salt();
    void Func_Mint();
    void Func_Oil();
    void _Animation();
    // The shaker's or bottle's clip has ended: the ingredient row turns off the first
    // flagged one (SouseSelection::Animator_object_false).
    void Animator_object_false();

    bool isMaking = false;
    bool ismakingoil = false;
    pw::Ref<SouseSelection> oB;
    pw::Ref<pw::GameObject> placeBlackPepper;
    pw::Ref<pw::GameObject> Salt;
    pw::Ref<pw::GameObject> Tomato;  // not faded: the pieces show the tomato
    pw::Ref<pw::GameObject> oil;
    pw::Ref<pw::GameObject> garlic;  // likewise
    pw::Ref<pw::GameObject> Mint;

    static constexpr float kStepRate = 6;            // alpha per second of a 60 Hz frame, per call
    static constexpr float kOilRate = 0.2f;          // alpha per second
    static constexpr float kTunedFrame = 1.0f / 60;  // the frame the steps were tuned at
    static constexpr int kStepsToShow = 11;          // 10 steps to full, then the finishing call

private:
    void generic_func(const pw::Ref<pw::GameObject>& layer);
    void finish(pw::GameObject& layer);
    void fadeInOil();
};
