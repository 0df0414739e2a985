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
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    void made(const Move& move) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* goodToBuy(const Look& look, const Shopping& shop);
    std::optional<Move> pick(const Look& look, const ItemsMouseDownUp& anyGood, GameObject& good,
                             bool showReturn) const;
    static std::optional<Move> panTowards(const Look& look, const GameObject& good,
                                          const GameObject& basket);
    static std::optional<Move> pressBuy(const Look& look, const ItemsMouseDownUp& anyGood);

    bool showedReturn_ = false;
};

}  // namespace pw::autoplay
