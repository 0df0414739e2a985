#include "app/autoplay/DoughPlayer.h"

#include <cmath>

#include "dough/Doughfunctions.h"
#include "dough/Doughmaking.h"
#include "dough/handleRotation.h"

namespace pw::autoplay {

namespace {

// One stroke of the crank: two turns in steps of 6 degrees, about a turn a second at 60 Hz.
constexpr int kStepsPerStroke = 120;
constexpr float kStepDegrees = 6;

GameObject* spoon() {
    auto* any = findComponent<Doughfunctions>();
    return any ? any->spon.get() : nullptr;
}

}  // namespace

bool DoughPlayer::act(const Look& look, Gestures& hand, const Choices&) {
    auto* bowl = findComponent<Doughmaking>();
    if (!bowl || look.loadingPanelCovers()) return false;
    if (GameObject* ingredient = nextIngredient(*bowl)) {
        hand.drag(look.screenPoint(*ingredient), look.screenPoint(bowl->gameObject()), 30);
        hand.wait(10);
        return true;
    }
    if (auto* crank = findComponent<handleRotation>()) {
        turn(look, hand, *crank);
        return true;
    }
    return false;  // an ingredient is pouring, or the spoon is on its way in
}

GameObject* DoughPlayer::nextIngredient(const Doughmaking& bowl) {
    for (GameObject* o : {bowl.flour.get(), bowl.jug.get(), spoon()})
        if (Look::canDrag(o)) return o;
    return nullptr;
}

void DoughPlayer::turn(const Look& look, Gestures& hand, const handleRotation& crank) {
    Camera* camera = look.engine().mainCamera();
    if (!camera) return;
    const Transform& t = crank.transform();
    const Vec3 centre = camera->worldToScreen(t.position());
    // The finger takes the knob, a third of the crank's width out from its centre, where the
    // crank's own x axis points now.
    auto* box = crank.getComponent<BoxCollider2D>();
    const float width = box ? box->size().x * t.lossyScale().x : 1;
    const float radius = width / 3 * camera->pixelsPerUnit();
    const Vec3 right = t.right();
    const float start = std::atan2(right.y, right.x);
    std::vector<Vec2> path;
    for (int i = 0; i <= kStepsPerStroke; ++i) {
        const float a = start + i * kStepDegrees * kDeg2Rad;
        path.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    hand.stroke(path);
}

std::string DoughPlayer::waitingFor(const Look& look) const {
    auto* bowl = findComponent<Doughmaking>();
    if (!bowl) return "";
    if (look.loadingPanelCovers()) return "the loading panel to go";
    if (nextIngredient(*bowl)) return "the bowl to take the ingredient";
    if (findComponent<handleRotation>()) return "the crank to mix the dough";
    return "the flour sack, the jug or the spoon to become draggable";
}

}  // namespace pw::autoplay
