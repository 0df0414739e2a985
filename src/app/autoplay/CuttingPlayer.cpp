#include "app/autoplay/CuttingPlayer.h"

#include "app/autoplay/StageHelpers.h"
#include "cutting/ItemsSlice.h"
#include "cutting/SliceRow.h"

namespace pw::autoplay {

ItemsSlice* CuttingPlayer::board() {
    auto* knife = findComponent<ItemsSlice>();
    return knife && knife->gameObject().activeInHierarchy() ? knife : nullptr;
}

// The board arms only a piece it will cut: a shown item's entry, not its end piece, whose
// box the switching has left on.
GameObject* CuttingPlayer::readyPiece(const ItemsSlice& board) {
    for (int id = 0; id < slicing::kRows; ++id) {
        const auto& list = board.*slicing::row(id).parts;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            GameObject* piece = list[i].get();
            if (!piece || !piece->activeInHierarchy()) continue;
            auto* box = piece->getComponent<BoxCollider2D>();
            if (box && box->enabled()) return piece;
        }
    }
    return nullptr;
}

GameObject* CuttingPlayer::openButton(const ItemsSlice& board) {
    for (auto& b : board.btns)
        if (b && b->acceptsPress()) return &b->gameObject();
    return nullptr;
}

std::optional<Move> CuttingPlayer::next(const Look& look, const Choices&) {
    ItemsSlice* knife = board();
    if (!knife || loadingPanelCovers()) return std::nullopt;
    if (GameObject* piece = readyPiece(*knife)) {
        if (!knife->armed()) return std::nullopt;  // the last cut's piece is still on its way
        return Move::drag(look.screenPoint(knife->gameObject()), look.screenPoint(*piece),
                          &knife->gameObject(), piece, 30, 10);
    }
    if (GameObject* button = openButton(*knife))
        return Move::tap(look.screenPoint(*button), button, 10);
    return std::nullopt;  // a cut, a hop or the end piece's hop is under way
}

std::string CuttingPlayer::waitingFor(const Look&) const {
    ItemsSlice* knife = board();
    if (!knife) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (GameObject* piece = readyPiece(*knife))
        return knife->armed() ? "the knife to cut " + piece->name()
                              : "the knife to be armed again for " + piece->name();
    return "a grid button to take a press, or the item's end piece to land (" +
           std::to_string(ItemsSlice::task_counter) + " items done)";
}

}  // namespace pw::autoplay
