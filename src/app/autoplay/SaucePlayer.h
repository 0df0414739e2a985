// Plays the sauce making: once the loading panel has gone, taps the ingredient buttons in the
// row's order as each one takes presses (the oil first, then the other five once the oil is
// in, each after the one before has gone into the pan), drags the whisk into the pan once it
// can be dragged, and turns the crank that then appears until it has gone (the sauce is
// whisked). The level's next button is pressed by PressLevelNext.
#pragma once

#include "app/autoplay/StagePlayer.h"

class SouseSelection;

namespace pw::autoplay {

class SaucePlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* nextButton(const SouseSelection& row);
    static GameObject* panTarget();
};

}  // namespace pw::autoplay
