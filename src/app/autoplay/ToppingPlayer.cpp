#include "app/autoplay/ToppingPlayer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/autoplay/StageHelpers.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"
#include "topping/Oven.h"
#include "topping/Topping.h"

namespace pw::autoplay {

namespace {

// One rub: to and fro over the grater this many times, a fifth of a unit each beat. Grating
// goes on while the block moves more than a tenth of a unit between the steps the cheese
// counts, and the layer fills with the time grated (about 3.3 seconds): a rub lasts 2
// seconds (the hint hand shows it at the pace it showed before), so at 60 Hz two rubs fill
// the layer, on a faster screen (steps only on its frames with a move) a few more.
constexpr int kPasses = 20;
constexpr float kSpan = 0.6f;  // each side of the grater's middle, in world units
constexpr float kStep = 0.2f;

}  // namespace

std::optional<Move> ToppingPlayer::next(const Look& look, const Choices&) {
    auto* stage = findComponent<Topping>();
    if (!stage || loadingPanelCovers()) return std::nullopt;
    if (GameObject* button = nextButton(*stage))
        return Move::tap(look.screenPoint(*button), button, 10);
    GameObject* block = stage->Cheese_toCrush.get();
    GameObject* grater = stage->crusher.get();
    if (canDrag(block) && grater && grater->activeInHierarchy()) return rub(look, *block, *grater);
    if (GameObject* oven = ovenToOpen(*stage)) return Move::tap(look.screenPoint(*oven), oven, 10);
    GameObject* dish = stage->dish.get();
    auto* oven = findComponent<Oven>();
    if (canDrag(dish) && oven)
        return Move::drag(look.screenPoint(*dish), look.screenPoint(oven->gameObject()), dish,
                          &oven->gameObject(), 30, 10);
    return std::nullopt;  // a piece, the sauce or the dish is on its way, or the pizza bakes
}

GameObject* ToppingPlayer::nextButton(const Topping& stage) {
    for (auto& o : stage.totalBtns) {
        auto* b = o ? o->getComponent<Button>() : nullptr;
        if (b && b->acceptsPress()) return o.get();
    }
    return nullptr;
}

// The finger takes the block, brings it onto the grater and rubs it to and fro, then lets go
// (the block springs back to its place and is taken again, should the cheese not be on yet).
Move ToppingPlayer::rub(const Look& look, const GameObject& block, const GameObject& grater) {
    Camera* camera = look.engine().mainCamera();
    if (!camera) return Move::wait(0);
    const Vec2 from = look.screenPoint(block);
    const Vec3 middle = grater.transform().position();
    const Vec3 start = camera->screenToWorld({from.x, from.y, 0});
    Path path;
    auto at = [&](float x, float y) {
        const Vec3 s = camera->worldToScreen({x, y, 0});
        path.push_back({s.x, s.y});
    };
    constexpr int kApproach = 20;
    for (int i = 0; i <= kApproach; ++i) {
        const float t = static_cast<float>(i) / kApproach;
        at(start.x + (middle.x - start.x) * t, start.y + (middle.y - start.y) * t);
    }
    const int perSide = static_cast<int>(std::lround(kSpan / kStep));
    float x = middle.x;
    for (int pass = 0; pass < kPasses; ++pass) {
        const float dir = pass % 2 == 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 2 * perSide; ++i) {
            // The first pass starts from the middle: half the way out.
            if (pass == 0 && i >= perSide) break;
            x += dir * kStep;
            at(x, middle.y);
        }
    }
    Move m = Move::stroke(Move::Kind::Rub, path, &block, 10);
    m.goal = &grater;
    return m;
}

// The oven takes a tap once its door blinks, while the dish waits outside it.
GameObject* ToppingPlayer::ovenToOpen(const Topping& stage) {
    auto* oven = findComponent<Oven>();
    GameObject* door = stage.DoorClose.get();
    GameObject* dish = stage.dish.get();
    if (!oven || !door || !dish || !door->activeInHierarchy()) return nullptr;
    if (!door->getComponent<fadeinout>() || dish->getComponent<Drag>()) return nullptr;
    auto* box = oven->getComponent<BoxCollider2D>();
    // Lit: baking, or baked. Without its light nobody can tell, so it is left shut.
    if (!box || !oven->Light || oven->Light->activeSelf()) return nullptr;
    const Vec3 d = dish->transform().position();
    if (box->overlapPoint({d.x, d.y})) return nullptr;  // on its way in
    return &oven->gameObject();
}

std::string ToppingPlayer::waitingFor(const Look&) const {
    auto* stage = findComponent<Topping>();
    if (!stage) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (stage->Cheese_toCrush && stage->Cheese_toCrush->activeInHierarchy())
        return "the cheese block to grate the cheese on";
    if (!stage->totalBtns.empty())
        return "a topping button to take a press (" + std::to_string(Topping::counter) +
               " toppings done)";
    if (stage->dish && stage->dish->getComponent<Drag>()) return "the oven to take the dish";
    return "the oven door to blink, the dish to go in or the pizza to bake";
}

}  // namespace pw::autoplay
