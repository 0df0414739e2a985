// The cheese block of the topping stage. The Topping makes it draggable and shows it with the
// grater (tagged "cheese", its first child the falling-cheese burst); rubbing the block over
// the grater fades the cheese layer in on the dish, and a full layer hands back to the
// Topping, which puts the grater and the block away.
//
// The layer fills by the distance the block is rubbed over the grater, so a slow rub and a
// quick one, on a 30 Hz screen or a 144 Hz one, take the same rubbing to cover the pizza. The
// block resting on the grater fills nothing; moving it again goes on.
#pragma once

#include "platform/engine.h"
#include "topping/Topping.h"

class Cheese : public pw::Component {
    PW_COMPONENT(Cheese)
public:
    void onStart() override;
    void onTriggerStay(pw::BoxCollider2D& other) override;
    void onUpdate() override;

    pw::Vec3 oldposition;           // where the block was at the last step
    pw::Ref<pw::GameObject> layer;  // the cheese layer on the dish; its alpha grows to 1
    // Grating is going on: the block moved over the grater in the last step.
    static bool taskCompelete;
    pw::Ref<Topping> obj;  // the stage's Topping, found on the first frame

    // Alpha the layer gains per world unit the block is rubbed over the grater.
    static constexpr float kFillPerUnit = 0.1f;
    // A burst of falling cheese each time the block has been rubbed this much further.
    static constexpr float kBurstEvery = 0.1f;
    static constexpr const char* kGraterTag = "cheese";

private:
    void rub(pw::GameObject& grater, float distance);
    void finish();

    // The grater the block touched at the start of this frame, if any.
    pw::Ref<pw::GameObject> grater_;
    float sinceBurst_ = 0;   // rubbed since the last burst
    bool reported_ = false;  // the full layer has been handed back, once
};
