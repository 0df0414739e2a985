// Plays the shop: drags each blinking good into the basket (panning the shop by dragging the
// floor when the good is out of view), once drops a good beside the basket to show that it
// goes back to its shelf, and presses the buy button whenever it takes a press again. The
// level's next button, shown after the receipt, is pressed by PressLevelNext.
#pragma once

#include "app/autoplay/StagePlayer.h"

class Shopping;
class ItemsMouseDownUp;

namespace pw::autoplay {

class ShopPlayer : public StagePlayer {
public:
    bool act(const Look& look, Gestures& hand, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* goodToBuy(const Look& look, const Shopping& shop);
    void pick(const Look& look, Gestures& hand, const ItemsMouseDownUp& anyGood, GameObject& good);
    static void panTowards(const Look& look, Gestures& hand, const GameObject& good);
    static bool pressBuy(const Look& look, Gestures& hand, const ItemsMouseDownUp& anyGood);

    bool showedReturn_ = false;
};

}  // namespace pw::autoplay
