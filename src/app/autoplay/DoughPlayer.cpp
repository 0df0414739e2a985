/*
 * Chooses the next dough-making move from the scene's present state, with no step counter of its
 * own: a draggable ingredient goes onto the bowl, and when none can be dragged the crank, if there
 * is one, is turned.
 */
#include "app/autoplay/DoughPlayer.h"

#include "app/autoplay/StageHelpers.h"
#include "dough/Doughfunctions.h"
#include "dough/Doughmaking.h"
#include "dough/handleRotation.h"

namespace pw::autoplay {

namespace {

GameObject* spoon() {
    auto* any = findComponent<Doughfunctions>();
    return any ? any->spon.get() : nullptr;
}

}  // namespace

std::optional<Move> DoughPlayer::next(const Look& look, const Choices&) {
    auto* bowl = findComponent<Doughmaking>();
    if (!bowl || loadingPanelCovers()) return std::nullopt;
    // With 30 moves, the drag takes 36 beats including press, holds and release; the pause of 10
    // makes 46, about 0.77 s.
    if (GameObject* ingredient = nextIngredient(*bowl))
        return Move::drag(look.screenPoint(*ingredient), look.screenPoint(bowl->gameObject()),
                          ingredient, &bowl->gameObject(), 30, 10);
    if (auto* crank = findComponent<handleRotation>()) return turnCrank(look, *crank);
    return std::nullopt;  // an ingredient is pouring, or the spoon is on its way in
}

GameObject* DoughPlayer::nextIngredient(const Doughmaking& bowl) {
    // The first draggable one in this order wins. spoon() may give null, which canDrag is handed
    // as it is.
    for (GameObject* o : {bowl.flour.get(), bowl.jug.get(), spoon()})
        if (canDrag(o)) return o;
    return nullptr;
}

std::string DoughPlayer::waitingFor(const Look&) const {
    auto* bowl = findComponent<Doughmaking>();
    // Empty text lets stuckMessage() go on to the next player.
    if (!bowl) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (nextIngredient(*bowl)) return "the bowl to take the ingredient";
    if (findComponent<handleRotation>()) return "the crank to mix the dough";
    return "the flour sack, the jug or the spoon to become draggable";
}

}  // namespace pw::autoplay
