// Plays the dough shaping: once the loading panel has gone, drags the rolling pin onto the
// dough, waits while it rolls and the sheet grows until the shape buttons open, taps the
// button of the chosen shape, and drags the cutter that shows onto the sheet (again, should it
// come back). The cut and the cutter's move aside need no hand; the level's next button is
// pressed by PressLevelNext.
#pragma once

#include <optional>

#include "app/autoplay/StagePlayer.h"

class Doughfunctions;
class RollerMouseDownup;

namespace pw::autoplay {

class ShapePlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    // What the stage is made of, found from the pin: the dough it rolls, and the dough
    // functions that grow the sheet and open the shape buttons.
    struct Stage {
        GameObject* pin = nullptr;
        GameObject* dough = nullptr;
        Doughfunctions* rolling = nullptr;
    };
    static std::optional<Stage> find();
    static Button* shapeButton(const Stage& s, int shape);
    static GameObject* cutterOf(const Button& button, int shape);
    static int shownShape(const Stage& s);
};

}  // namespace pw::autoplay
