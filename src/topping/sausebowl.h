// The pouring sauce bowl of the topping stage. The Topping shows it and starts its pouring
// animation; the bowl then fades in the sauce layer of the dough shape the child cut
// (ForNextScene::doughshape1), puts the finished layer under the dish so it goes into the oven
// with it, stops its animation and tells the Topping.
//
// taskCompelete is true while the bowl is idle and false while it fills; the Topping clears it
// as it starts a pour, so every level pours alike. The pouring animation's Drop_Sause clears
// it too: the pour has reached the dish.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "topping/Topping.h"

class sausebowl : public pw::Component {
    PW_COMPONENT(sausebowl)
public:
    void onStart() override;
    void onUpdate() override;

    // Animation event: the pour has reached the dish.
    void Drop_Sause();
    // Stops the bowl's own animation.
    void animation_stop();

    std::vector<pw::Ref<pw::GameObject>> sause;  // the sauce layer of each dough shape
    pw::Ref<pw::GameObject> dish;                // the finished layer goes under it
    static bool taskCompelete;                   // the sauce is on the dish; false while pouring
    pw::Ref<Topping> obj;                        // the stage's Topping, found on the first frame

    static constexpr float kFadeRate = 0.2f;  // alpha per second

private:
    static void checkWiring(const sausebowl& s, pw::WireReport& r);
    void finish(pw::GameObject* layer);
};
