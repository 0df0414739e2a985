// Plays the dough making: once the loading panel has gone, drags the flour sack, the jug and
// the spoon onto the bowl, each as soon as it can be dragged, then turns the crank
// anticlockwise, a finger going round the crank's centre in small steps, until the crank has
// gone (the dough is mixed). The level's next button is pressed by PressLevelNext.
#pragma once

#include "app/autoplay/StagePlayer.h"

class Doughmaking;

namespace pw::autoplay {

class DoughPlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static GameObject* nextIngredient(const Doughmaking& bowl);
};

}  // namespace pw::autoplay
