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

bool DoughPlayer::act(const Look& look, Gestures& hand, const Choices&) {
    auto* bowl = findComponent<Doughmaking>();
    if (!bowl || loadingPanelCovers()) return false;
    if (GameObject* ingredient = nextIngredient(*bowl)) {
        hand.drag(look.screenPoint(*ingredient), look.screenPoint(bowl->gameObject()), 30);
        hand.wait(10);
        return true;
    }
    if (auto* crank = findComponent<handleRotation>()) {
        turnCrank(look, hand, *crank);
        return true;
    }
    return false;  // an ingredient is pouring, or the spoon is on its way in
}

GameObject* DoughPlayer::nextIngredient(const Doughmaking& bowl) {
    for (GameObject* o : {bowl.flour.get(), bowl.jug.get(), spoon()})
        if (canDrag(o)) return o;
    return nullptr;
}

std::string DoughPlayer::waitingFor(const Look&) const {
    auto* bowl = findComponent<Doughmaking>();
    if (!bowl) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (nextIngredient(*bowl)) return "the bowl to take the ingredient";
    if (findComponent<handleRotation>()) return "the crank to mix the dough";
    return "the flour sack, the jug or the spoon to become draggable";
}

}  // namespace pw::autoplay
