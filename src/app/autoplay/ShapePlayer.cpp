/*
 * Works out the next move of the dough shaping from the live scene alone, keeping nothing between
 * calls. Each call looks the stage up again, then tries the steps in order: pin onto dough, tap on
 * a shape's button, cutter onto sheet. A step that can't be taken now gives no move, so the caller
 * simply asks again later.
 */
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
    // With three buttons, shapes 0 to 2 pass; -1 or 3 gives nullptr, and next then makes no move.
    if (shape < 0 || static_cast<size_t>(shape) >= buttons.size()) return nullptr;
    return buttons[static_cast<size_t>(shape)].get();
}

// The cutter a shape's button shows: the one it calls with that shape.
GameObject* ShapePlayer::cutterOf(const Button& button, int shape) {
    // The index must match too, so a binding that passes another shape's number is skipped.
    for (const ClickBinding& b : button.bindings())
        if (b.op == "OnclickPunchButtons" && b.arg == ClickBinding::Arg::Int && b.intArg == shape)
            return b.target.get();
    return nullptr;
}

std::optional<Move> ShapePlayer::next(const Look& look, const Choices& choices) {
    std::optional<Stage> s = find();
    if (!s || loadingPanelCovers()) return std::nullopt;
    if (canDrag(s->pin))
        return Move::drag(look.screenPoint(*s->pin), look.screenPoint(*s->dough), s->pin, s->dough,
                          30, 10);
    // With no choice made, following the cutter that shows keeps a child's pick: if shape 2's
    // cutter is out, the move drags it instead of tapping button 0.
    const int shape = choices.shape ? *choices.shape : shownShape(*s);
    Button* button = shapeButton(*s, shape);
    if (!button || !button->acceptsPress()) return std::nullopt;  // the sheet is still growing
    GameObject* cutter = cutterOf(*button, shape);
    if (!cutter) return std::nullopt;
    // Tapping only while the cutter is hidden keeps the button from being pressed again once its
    // cutter is out.
    if (!cutter->activeInHierarchy())
        return Move::tap(look.screenPoint(button->gameObject()), &button->gameObject(), 10);
    GameObject* sheet = s->rolling->shapedough.get();
    if (sheet && canDrag(cutter))
        return Move::drag(look.screenPoint(*cutter), look.screenPoint(*sheet), cutter, sheet, 30,
                          10);
    return std::nullopt;  // gliding, cutting or moving aside
}

// The shape a child has picked: the one whose cutter shows, else the first.
int ShapePlayer::shownShape(const Stage& s) {
    const auto& buttons = s.rolling->btns;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int shape = static_cast<int>(i);
        GameObject* cutter = buttons[i] ? cutterOf(*buttons[i], shape) : nullptr;
        if (cutter && cutter->activeInHierarchy()) return shape;
    }
    // An empty row also ends here; shapeButton then refuses 0.
    return 0;
}

// Tests the stage in the same order as next, so the message names the step that is holding it up.
std::string ShapePlayer::waitingFor(const Look&) const {
    std::optional<Stage> s = find();
    if (!s) return "";
    if (loadingPanelCovers()) return "the loading panel to go";
    if (canDrag(s->pin)) return "the dough to take the rolling pin";
    return "the sheet to grow and the shape buttons to open, or the cutter to cut";
}

}  // namespace pw::autoplay
