// Plays the topping and baking: once the loading panel has gone, taps the topping buttons in
// play as each takes a press (a piece button again for each of its pieces, the sauce once, the
// cheese once), rubs the cheese block to and fro over the grater until the cheese is on, taps
// the oven once its door blinks, and drags the dish onto it. The bake needs no hand; the
// level's next button is pressed by PressLevelNext.
#pragma once

#include "app/autoplay/StagePlayer.h"

class Topping;

namespace pw::autoplay {

class ToppingPlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* nextButton(const Topping& stage);
    static Move rub(const Look& look, const GameObject& block, const GameObject& grater);
    static GameObject* ovenToOpen(const Topping& stage);
};

}  // namespace pw::autoplay
