/*
 * Works out one move at a time from what the scene shows now: a button tap first, then the whisk
 * drag, then a stroke of the crank. No progress is stored here, so each call searches the scene
 * afresh and offers the same move again while its conditions still hold. When no move comes,
 * waitingFor reads the same state to name what is holding things up.
 */
#include "app/autoplay/SaucePlayer.h"

#include "app/autoplay/StageHelpers.h"
#include "dough/handleRotation.h"
#include "sauce/SouseSelection.h"

namespace pw::autoplay {

namespace {

// The pan's target: the whisk is let go over it.
constexpr const char* kPanTag = "shape";

}  // namespace

std::optional<Move> SaucePlayer::next(const Look& look, const Choices&) {
    auto* row = findComponent<SouseSelection>();
    if (!row || loadingPanelCovers()) return std::nullopt;
    if (GameObject* button = nextButton(*row))
        return Move::tap(look.screenPoint(*button), button, 10);
    GameObject* whisk = row->whisk.get();
    GameObject* target = panTarget();
    if (canDrag(whisk) && target)
        return Move::drag(look.screenPoint(*whisk), look.screenPoint(*target), whisk, target, 30,
                          10);
    if (auto* crank = findComponent<handleRotation>()) return turnCrank(look, *crank);
    return std::nullopt;  // an ingredient is going in, or the whisk is on its way into the pan
}

// Goes through btns in order, skipping empty entries, and gives the first that accepts a press;
// null lets next go on to the whisk.
GameObject* SaucePlayer::nextButton(const SouseSelection& row) {
    for (auto& b : row.btns)
        if (b && b->acceptsPress()) return &b->gameObject();
    return nullptr;
}

GameObject* SaucePlayer::panTarget() {
    GameObject* found = nullptr;
    detail::forEachComponent([&](Component& c) {
        GameObject& o = c.gameObject();
        if (dynamic_cast<BoxCollider2D*>(&c) && o.activeInHierarchy() && o.compareTag(kPanTag)) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

std::string SaucePlayer::waitingFor(const Look&) const {
    auto* row = findComponent<SouseSelection>();
    if (!row) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (row->counter_whisk < SouseSelection::kIngredients)
        return "an ingredient button to take a press (" + std::to_string(row->counter_whisk) +
               " of 6 in)";
    // Given a draggable whisk, next fails only when panTarget finds no active tagged collider.
    if (canDrag(row->whisk.get())) return "the pan's target to take the whisk";
    if (findComponent<handleRotation>()) return "the crank to whisk the sauce";
    return "the whisk to become draggable or to move into the pan";
}

}  // namespace pw::autoplay
