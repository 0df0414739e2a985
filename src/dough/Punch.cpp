#include "dough/Punch.h"

#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "platform/tween.h"
#include "shop/Drag.h"

PW_TYPE(Punch)

void Punch::describe(pw::TypeBuilder<Punch>& t) {
    t.requiredSetting("punches", &Punch::punches)
        .requiredSetting("punch", &Punch::punch)
        .requiredSetting("shapedoughMask", &Punch::shapedoughMask)
        .requiredSetting("shapedough", &Punch::shapedough)
        .requiredSetting("olddough", &Punch::olddough)
        .requiredSetting("next", &Punch::next)
        .op("OnclickPunchButtons", &Punch::OnclickPunchButtons)
        .op("addingMask", &Punch::addingMask)
        .op("punchback", &Punch::punchback)
        .wire(&Punch::checkWiring);
}

// ---- scene wiring -------------------------------------------------------------------------

// Every list holds one entry per shape, and each cutter's own Punch is the one its button
// calls with its shape: the contact and the end of the cut arrive there, so a button wired to
// another cutter's instance would leave the child with a cutter that never cuts.
void Punch::checkWiring(const Punch& p, pw::WireReport& r) {
    checkShapes(p.punches, "/punches", "cutters", r);
    checkShapes(p.punch, "/punch", "shape buttons", r);
    checkShapes(p.shapedoughMask, "/shapedoughMask", "masks", r);
    checkShapes(p.shapedough, "/shapedough", "cut shapes", r);
    int own = kNoShape;
    for (int j = 0; j < static_cast<int>(p.punches.size()); ++j)
        if (p.punches[static_cast<size_t>(j)].get() == &p.gameObject()) own = j;
    if (!isShape(own)) {
        r.fault("/punches", "the cutter \"" + p.gameObject().name() +
                                "\" that carries this Punch is not one of its punches");
        return;
    }
    checkCutter(p.gameObject(), "/punches/" + std::to_string(own), r);
    checkSheet(p.olddough.get(), r);
    if (static_cast<size_t>(own) >= p.punch.size()) return;
    const pw::Button* button = p.punch[static_cast<size_t>(own)].get();
    if (!button) return;
    for (const pw::ClickBinding& b : button->bindings())
        if (b.op == "OnclickPunchButtons" && b.arg == pw::ClickBinding::Arg::Int &&
            b.intArg == own && b.target.get() == &p.gameObject())
            return;
    r.fault("/punch/" + std::to_string(own),
            "the button of shape " + std::to_string(own) + " must call OnclickPunchButtons(" +
                std::to_string(own) + ") on \"" + p.gameObject().name() + "\"");
}

// The cutter is pressed and touches the sheet through its box; its cutting animation waits,
// switched off, for the glide to end (playing on its own it would cut before the drop).
void Punch::checkCutter(const pw::GameObject& cutter, const std::string& at, pw::WireReport& r) {
    if (!cutter.getComponent<pw::BoxCollider2D>()) r.fault(at, "the cutter has no BoxCollider2D");
    const pw::Animator* cutting = cutter.getComponent<pw::Animator>();
    if (!cutting)
        r.fault(at, "the cutter has no Animator for its cutting animation");
    else if (cutting->enabled())
        r.fault(at, "the cutter's Animator must start switched off (\"enabled\": false)");
}

// The cutter cuts when it touches the object named "ShapeDough", which is the sheet that
// gives up its box after the cut.
void Punch::checkSheet(const pw::GameObject* sheet, pw::WireReport& r) {
    if (!sheet) return;  // reported as a required setting
    if (sheet->name() != "ShapeDough")
        r.fault("/olddough", "the rolled dough is \"" + sheet->name() +
                                 "\"; cutters cut only an object named \"ShapeDough\"");
    if (!sheet->getComponent<pw::BoxCollider2D>())
        r.fault("/olddough", "the rolled dough has no BoxCollider2D for the cutters to touch");
}

template <class T>
void Punch::checkShapes(const std::vector<pw::Ref<T>>& list, const std::string& at,
                        const char* what, pw::WireReport& r) {
    if (list.empty()) return;  // reported as a required setting
    if (list.size() != kShapes)
        r.fault(at, std::string("needs ") + std::to_string(kShapes) + " " + what +
                        ", one per shape; has " + std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) r.fault(at + "/" + std::to_string(i), "is not set");
}

// A list that lacks the shape abandons the step with one log line naming the list, instead of
// reading past its end.
template <class T>
T& Punch::at(const std::vector<pw::Ref<T>>& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) throw pw::EmptyHandle(&list);
    return *list[static_cast<size_t>(i)];
}

// ---- the choice ---------------------------------------------------------------------------

void Punch::OnclickPunchButtons(int punchnum) {
    // Later stages index their lists with the stored shape: anything else changes nothing.
    if (!isShape(punchnum)) return;
    ForNextScene::doughshape1 = punchnum;
    temp = punchnum;
    choose(punchnum);
}

void Punch::choose(int shape) {
    for (int j = 0; j < static_cast<int>(punches.size()); ++j) {
        if (j == shape)
            showChosen(at(punches, j));
        else
            putAway(j);
    }
}

void Punch::showChosen(pw::GameObject& cutter) {
    cutter.setActive(true);
    // The chosen button stays pressable; pressing it again must not give the cutter a second
    // drag, which would keep it on the finger after the dough took the first one away. Nor
    // may a press give a drag back to a cutter that has touched the dough (it has lost its
    // box): it is gliding or cutting and must not follow the finger again.
    if (cutter.getComponent<Drag>() || !cutter.getComponent<pw::BoxCollider2D>()) return;
    cutter.addComponent<Drag>();
}

void Punch::putAway(int shape) {
    at(punches, shape).setActive(false);
    at(punch, shape).setInteractable(false);
}

// ---- the cut ------------------------------------------------------------------------------

void Punch::onTriggerEnter(pw::BoxCollider2D& other) {
    if (other.gameObject().name() != "ShapeDough" || !isShape(temp)) return;
    pw::GameObject& cutter = at(punches, temp);
    // Taking the drag away mid-drag leaves the cutter where it touched the dough; without its
    // collider it can no longer be pressed.
    cutter.removeComponent<Drag>();
    cutter.removeComponent<pw::BoxCollider2D>();
    pw::tween::move(transform(), kCutSpot, kGlideSeconds).ease(pw::Ease::Linear).onComplete([this] {
        startCutting();
    });
}

void Punch::startCutting() {
    pw::Ref<pw::Animator> cutting = at(punches, temp).getComponent<pw::Animator>();
    cutting->setEnabled(true);
}

void Punch::addingMask() {
    if (!isShape(temp)) return;
    olddough->removeComponent<pw::BoxCollider2D>();
    at(shapedoughMask, temp).setActive(true);
    pw::Ref<pw::Animator> cutting = at(punches, temp).getComponent<pw::Animator>();
    cutting->setEnabled(false);
    at(shapedough, temp).setActive(true);
    punchback();
}

// ---- the cutter goes aside ----------------------------------------------------------------

void Punch::punchback() {
    if (!isShape(temp)) return;
    pw::tween::localMove(at(punches, temp).transform(), kAside, kAsideSeconds)
        .ease(pw::Ease::Linear)
        .onComplete([this] { aside(); });
}

void Punch::aside() {
    pw::tween::scale(at(punches, temp).transform(), kShrunk, kShrinkSeconds);
    // The button first, in the same frame as the sparkles: a scene without its sound service
    // or its sparkle effect cuts without sparkles, but the child must be able to go on.
    next->setActive(true);
    if (SoundManager_Own::Instance) SoundManager_Own::Instance->superb_part();
}
