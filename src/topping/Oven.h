// The oven of the topping stage. Once every topping is on, the closed door blinks (the
// Topping gives it its fadeinout); a tap on the oven then opens the door and lets the dish be
// dragged. The dish (tagged "Dish") dragged onto the oven slides inside and shrinks, the door
// shuts, the light goes on and the bake button's animation starts; its end is the bake
// button's own business (`button`).
//
// Once the dish is in, the oven ignores taps: the door stays shut and the dish inside until
// the bake is over.
#pragma once

#include "platform/engine.h"

class Oven : public pw::Component {
    PW_COMPONENT(Oven)
public:
    void onPointerDown() override;
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    pw::Ref<pw::GameObject> DoorOpen;
    pw::Ref<pw::GameObject> DoorClose;  // the door the Topping makes blink
    pw::Ref<pw::GameObject> Light;
    pw::Ref<pw::GameObject> button;  // the bake button: a `button` and its bake animation
    pw::Ref<pw::GameObject> dish;

    // Where the dish goes inside (world), and how small it gets there.
    static constexpr pw::Vec3 kInside{2.95f, 1.96f, 0};
    static constexpr float kInSeconds = 1;
    static constexpr pw::Vec3 kInScale{0.3f, 0.3f, 0.5f};
    static constexpr float kInScaleSeconds = 1;
    static constexpr const char* kDishTag = "Dish";

private:
    static void checkWiring(const Oven& o, pw::WireReport& r);
    void open();
    void shut();
    void startBaking();

    bool dishIn_ = false;  // the dish has gone in: taps and further contacts do nothing
};
