// The cheese block of the topping stage. The Topping makes it draggable and shows it with the
// grater (tagged "cheese", its first child the falling-cheese burst); rubbing the block over
// the grater fades the cheese layer in on the dish, and a full layer hands back to the
// Topping, which puts the grater and the block away.
//
// Grating is a flag, and the layer fills with time while it is up (kFillRate a second, about
// 3.3 seconds of steady grating from nothing). Each contact frame measures how far the block
// has come since the last step it counted: more than kStepDistance over the grater counts a
// step, raises the flag and lets cheese fall; less, against anything, lowers the flag. So a
// block held still on the grater fills nothing, and one long flick is one step, not a layer.
// Leaving the grater does not lower the flag; the full layer is handed back at the block's
// next contact.
#pragma once

#include "platform/engine.h"
#include "topping/Topping.h"

class Cheese : public pw::Component {
    PW_COMPONENT(Cheese)
public:
    void onStart() override;
    void onTriggerStay(pw::BoxCollider2D& other) override;
    void onUpdate() override;

    pw::Vec3 oldposition;           // where the block was at the last step counted
    pw::Ref<pw::GameObject> layer;  // the cheese layer on the dish; its alpha grows to 1
    // Grating is going on: the layer keeps filling while it is set.
    static bool taskCompelete;
    pw::Ref<Topping> obj;  // the stage's Topping, found on the first frame

    static constexpr float kFillRate = 0.3f;      // alpha a second while grating
    static constexpr float kStepDistance = 0.1f;  // a move longer than this counts a step
    static constexpr const char* kGraterTag = "cheese";

private:
    static void playFallingCheese(pw::GameObject& grater);
};
