#include "app/autoplay/StageHelpers.h"

#include <cmath>
#include <utility>
#include <vector>

#include "dough/handleRotation.h"
#include "flow/ForNextScene.h"
#include "shop/Drag.h"

namespace pw::autoplay {

namespace {

// Two turns in steps of 6 degrees, about a turn a second.
constexpr int kStepsPerStroke = 120;
constexpr float kStepDegrees = 6;

}  // namespace

bool loadingPanelCovers() {
    auto* seq = findComponent<ForNextScene>();
    return seq && seq->loadingPanel && seq->loadingPanel->activeInHierarchy();
}

bool canDrag(const GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    auto* drag = o->getComponent<Drag>();
    auto* box = o->getComponent<BoxCollider2D>();
    return drag && drag->enabled() && box && box->enabled();
}

Move turnCrank(const Look& look, const handleRotation& crank) {
    Camera* camera = look.engine().mainCamera();
    if (!camera) return Move::wait(0);
    const Transform& t = crank.transform();
    const Vec3 centre = camera->worldToScreen(t.position());
    // The finger takes the knob, a third of the crank's width out from its centre, where the
    // crank's own x axis points now.
    auto* box = crank.getComponent<BoxCollider2D>();
    const float width = box ? box->size().x * t.lossyScale().x : 1;
    const float radius = width / 3 * camera->pixelsPerUnit();
    const Vec3 right = t.right();
    const float start = std::atan2(right.y, right.x);
    Path path;
    for (int i = 0; i <= kStepsPerStroke; ++i) {
        const float a = start + i * kStepDegrees * kDeg2Rad;
        path.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return Move::stroke(Move::Kind::Turn, path, &crank.gameObject());
}

}  // namespace pw::autoplay
