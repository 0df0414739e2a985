// Plays the cutting board: once the loading panel has gone, and while no piece is ready, taps
// the first grid button that takes a press (the item of that kind shows with its first piece
// ready); while a piece is ready and the knife is armed, drags the knife from where it lies
// onto that piece, a fresh press each time, as the board wants a new stroke for every cut.
// Between the two it waits: for the cut animation, the hop and the slide, and the end piece's
// hop that opens the grid again. The level's next button is pressed by PressLevelNext.
#pragma once

#include "app/autoplay/StagePlayer.h"

class ItemsSlice;

namespace pw::autoplay {

class CuttingPlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    std::string waitingFor(const Look& look) const override;

private:
    static ItemsSlice* board();
    // The piece the knife can cut now, or nullptr.
    static GameObject* readyPiece(const ItemsSlice& board);
    static GameObject* openButton(const ItemsSlice& board);
};

}  // namespace pw::autoplay
