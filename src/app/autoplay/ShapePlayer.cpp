#include "app/autoplay/ShapePlayer.h"

#include "app/autoplay/StageHelpers.h"

#include "dough/BreadRoller.h"
#include "dough/Doughfunctions.h"
#include "dough/RollerMouseDownup.h"

namespace pw::autoplay {

std::optional<ShapePlayer::Stage> ShapePlayer::find() {
    auto* hook = findComponent<RollerMouseDownup>();
    if (!hook || !hook->dough) return std::nullopt;
    Stage s;
    s.pin = &hook->gameObject();
    s.dough = hook->dough.get();
    // The dough hides while the sheet grows, but keeps the roller that names the rolling.
    auto* roller = s.dough->getComponent<BreadRoller>();
    if (!roller || !roller->doughAnimator) return std::nullopt;
    s.rolling = roller->doughAnimator->getComponent<Doughfunctions>();
    if (!s.rolling) return std::nullopt;
    return s;
}

Button* ShapePlayer::shapeButton(const Stage& s, int shape) {
    const auto& buttons = s.rolling->btns;
    if (shape < 0 || static_cast<size_t>(shape) >= buttons.size()) return nullptr;
    return buttons[static_cast<size_t>(shape)].get();
}

// The cutter a shape's button shows: the one it calls with that shape.
GameObject* ShapePlayer::cutterOf(const Button& button, int shape) {
    for (const ClickBinding& b : button.bindings())
        if (b.op == "OnclickPunchButtons" && b.arg == ClickBinding::Arg::Int && b.intArg == shape)
            return b.target.get();
    return nullptr;
}

bool ShapePlayer::act(const Look& look, Gestures& hand, const Choices& choices) {
    std::optional<Stage> s = find();
    if (!s || loadingPanelCovers()) return false;
    if (canDrag(s->pin)) {
        hand.drag(look.screenPoint(*s->pin), look.screenPoint(*s->dough), 30);
        hand.wait(10);
        return true;
    }
    Button* button = shapeButton(*s, choices.shape);
    if (!button || !button->acceptsPress()) return false;  // the sheet is still growing
    GameObject* cutter = cutterOf(*button, choices.shape);
    if (!cutter) return false;
    if (!cutter->activeInHierarchy()) {
        hand.tap(look.screenPoint(button->gameObject()));
        hand.wait(10);
        return true;
    }
    GameObject* sheet = s->rolling->shapedough.get();
    if (sheet && canDrag(cutter)) {
        hand.drag(look.screenPoint(*cutter), look.screenPoint(*sheet), 30);
        hand.wait(10);
        return true;
    }
    return false;  // gliding, cutting or moving aside
}

std::string ShapePlayer::waitingFor(const Look&) const {
    std::optional<Stage> s = find();
    if (!s) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (canDrag(s->pin)) return "the dough to take the rolling pin";
    return "the sheet to grow and the shape buttons to open, or the cutter to cut";
}

}  // namespace pw::autoplay
