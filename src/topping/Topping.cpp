#include "topping/Topping.h"

#include <algorithm>

#include "dough/Punch.h"
#include "effects/fadeinout.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "shop/Drag.h"
#include "topping/Cheese.h"
#include "topping/sausebowl.h"

int32_t Topping::counter = 0;

PW_TYPE(Topping)

void Topping::describe(pw::TypeBuilder<Topping>& t) {
    using T = Topping;
    t.setting("GreenCaps", &T::GreenCaps)
        .setting("GreenCaps_items", &T::GreenCaps_items)
        .setting("RedCaps", &T::RedCaps)
        .setting("RedCaps_items", &T::RedCaps_items)
        .requiredSetting("Chicken", &T::Chicken)
        .requiredSetting("Chicken_tems", &T::Chicken_tems)
        .requiredSetting("Dish", &T::Dish)
        .requiredSetting("Btns", &T::Btns)
        .setting("Carrot", &T::Carrot)
        .setting("Carrot_items", &T::Carrot_items)
        .requiredSetting("totalBtns", &T::totalBtns)
        .setting("GreenCapText", &T::GreenCapText)
        .setting("RedCapText", &T::RedCapText)
        .requiredSetting("ChickenText", &T::ChickenText)
        .requiredSetting("SauseText", &T::SauseText)
        .requiredSetting("CheeseText", &T::CheeseText)
        .setting("Carrot_text", &T::Carrot_text)
        .setting("GreenCapbtn", &T::GreenCapbtn)
        .setting("RedCapbtn", &T::RedCapbtn)
        .requiredSetting("Chickenbtn", &T::Chickenbtn)
        .requiredSetting("Sausebtn", &T::Sausebtn)
        .requiredSetting("Cheesebtn", &T::Cheesebtn)
        .setting("CarrotBtn", &T::CarrotBtn)
        .requiredSetting("sausebowll", &T::sausebowll)
        .requiredSetting("oldbowl", &T::oldbowl)
        .requiredSetting("crusher", &T::crusher)
        .requiredSetting("Cheese_toCrush", &T::Cheese_toCrush)
        .requiredSetting("DoorClose", &T::DoorClose)
        .requiredSetting("dish", &T::dish)
        .classField("counter", &T::counter, 0)
        .wire(checkPieces)
        .wire(checkButtons)
        .wire(checkObjects)
        .op("OnClickGreenCap", &T::OnClickGreenCap)
        .op("OnClickRedCap", &T::OnClickRedCap)
        .op("OnclickCHicken", &T::OnclickCHicken)
        .op("OnclickCarrot", &T::OnclickCarrot)
        .op("OnClickSause", &T::OnClickSause)
        .op("OnclickCheese", &T::OnclickCheese)
        .op("OffSausebowl", &T::OffSausebowl)
        .op("close_cheese_crusher", &T::close_cheese_crusher)
        .op("itemsDisable", &T::itemsDisable);
}

int Topping::toppingsOf(int dishKind) {
    // Kind 0: both capsicums, chicken, sauce, cheese. Kind 1: chicken, sauce, cheese. Kind 2:
    // kind 0's and the carrot.
    switch (dishKind) {
        case 1:
            return 3;
        case 2:
            return 6;
        default:
            return 5;
    }
}

// ---- the pieces, one description each ------------------------------------------------------

Topping::Piece Topping::greenCap() {
    return {&GreenCaps,   &GreenCaps_items, &x,   &a,   &GreenCapText,
            &GreenCapbtn, kGreenCaps,       0.7f, 0.5f, kGreenCapName};
}

Topping::Piece Topping::redCap() {
    return {&RedCaps,   &RedCaps_items, &y,   &b, &RedCapText,
            &RedCapbtn, kRedCaps,       0.7f, 1,  kRedCapName};
}

Topping::Piece Topping::chicken() {
    // Dish kind 2's chicken pieces are drawn larger and end smaller.
    const float scale = ForNextScene::scene == 2 ? 0.5f : 0.8f;
    return {&Chicken,    &Chicken_tems, &z,    &c, &ChickenText,
            &Chickenbtn, kChickens,     scale, 1,  kChickenName};
}

Topping::Piece Topping::carrot() {
    return {&Carrot,    &Carrot_items, &z1,  &f, &Carrot_text,
            &CarrotBtn, kCarrots,      0.4f, 1,  kCarrotName};
}

// ---- stage start -------------------------------------------------------------------------

void Topping::onStart() {
    counter = 0;
    complete_ = false;
    showDish();
    x = y = z = 0;
    const int kind = ForNextScene::scene;
    if (kind != 1) {
        a = kGreenCaps;
        b = kRedCaps;
        show(GreenCapText, a);
        show(RedCapText, b);
        if (kind == 2) {
            z1 = 0;
            f = kCarrots;
            show(Carrot_text, f);
        }
    }
    c = kChickens;
    d = 1;
    e = 1;
    show(ChickenText, c);
    show(SauseText, d);
    show(CheeseText, e);
}

void Topping::showDish() {
    // Only a cut shape has a dish base; the stage goes on without one rather than read past
    // the list.
    const int shape = ForNextScene::doughshape1;
    if (!Punch::isShape(shape) || static_cast<size_t>(shape) >= Dish.size()) return;
    Dish[static_cast<size_t>(shape)]->setActive(true);
}

// A count the scene leaves out (a topping the dish kind has no button for) shows nothing; the
// counts themselves are kept all the same, so the stage starts whole.
void Topping::show(const pw::Ref<pw::Text>& text, int32_t count) {
    if (text) text->setText(std::to_string(count));
}

// ---- piece toppings ----------------------------------------------------------------------

void Topping::OnClickGreenCap() { place(greenCap()); }
void Topping::OnClickRedCap() { place(redCap()); }
void Topping::OnclickCarrot() { place(carrot()); }

void Topping::OnclickCHicken() {
    pw::Debug::log("I am In Scene" + std::to_string(ForNextScene::scene) + "::");
    place(chicken());
}

void Topping::place(const Piece& p) {
    // A topping this dish kind does not use has no button in its scene (the level's common
    // bindings still name it): a call for it places nothing. A topping that has its button
    // has its pieces and count too, which the scene's load checks.
    if (!*p.button) return;
    const int32_t i = *p.placed;
    if (i > p.total - 1) return;
    pw::Button& btn = **p.button;
    // The button is off while a piece is on its way: a second press places nothing until that
    // piece has landed, however the press arrives.
    if (!btn.enabled()) return;
    // Resolved before anything changes, so a short list abandons the press with the button
    // still on.
    pw::Ref<pw::GameObject> waiting = entry(*p.waiting, i);
    pw::Ref<pw::GameObject> piece = entry(*p.onDish, i);
    waiting->setActive(false);
    btn.setEnabled(false);
    *p.remaining -= 1;
    show(*p.text, *p.remaining);
    const float s = p.scale;
    pw::tween::scale(piece->transform(), {s, s, s}, p.seconds)
        .delay(kPopDelay)
        .ease(pw::Ease::InOutElastic)
        .onComplete([this, p, piece] { placed(p, piece); });
    // The pop after the piece is on its way: a scene without its sound still places it.
    if (SoundManager_Own::Instance) SoundManager_Own::Instance->pop_up();
}

// A list short of the piece abandons the press with one log line naming the list.
pw::GameObject* Topping::entry(const std::vector<pw::Ref<pw::GameObject>>& list, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size() || !list[static_cast<size_t>(i)])
        throw pw::EmptyHandle(&list);
    return list[static_cast<size_t>(i)].get();
}

void Topping::placed(const Piece& p, pw::Ref<pw::GameObject> piece) {
    piece->setParent(dish.get());
    pw::Button& btn = **p.button;
    btn.setEnabled(true);
    *p.placed += 1;
    if (*p.placed >= p.total) finished(btn, p.name);
}

void Topping::finished(pw::Button& btn, const char* name) {
    removeBtn(name);
    btn.setInteractable(false);
    ++counter;
    itemsDisable();
}

void Topping::removeBtn(const std::string& name) {
    auto it = std::find_if(totalBtns.begin(), totalBtns.end(),
                           [&](const auto& o) { return o && o->name() == name; });
    if (it != totalBtns.end()) totalBtns.erase(it);
}

void Topping::setAllInteractable(bool on) {
    for (const auto& o : totalBtns)
        if (auto* btn = o ? o->getComponent<pw::Button>() : nullptr) btn->setInteractable(on);
}

// ---- sauce -------------------------------------------------------------------------------

void Topping::OnClickSause() {
    if (d <= 0) return;
    d -= 1;
    show(SauseText, d);
    if (d == 0) removeBtn(kSauseName);
    // The sauce flag is left as it is: in the run's first level the bowl fades at once, in a
    // later one (the flag still up from the last sauce) it waits for its pour to reach the dish.
    sausebowll->setActive(true);
    oldbowl->setActive(false);
    pw::Ref<pw::Animator> pour = sausebowll->getComponent<pw::Animator>();
    pour->setEnabled(true);
}

void Topping::OffSausebowl() {
    if (!sausebowl::taskCompelete) return;
    Sausebtn->setInteractable(false);
    sausebowll->setActive(false);
    oldbowl->setActive(true);
    // The bowl put back down looks as the pour left it: empty.
    auto* poured = sausebowll->getComponent<pw::SpriteRenderer>();
    auto* resting = oldbowl->getComponent<pw::SpriteRenderer>();
    if (poured && resting) resting->setSprite(poured->sprite());
    ++counter;
    itemsDisable();
}

// ---- cheese ------------------------------------------------------------------------------

void Topping::OnclickCheese() {
    if (e <= 0) return;
    // Nothing else goes on the dish while the cheese is grated.
    setAllInteractable(false);
    e -= 1;
    removeBtn(kCheeseName);
    Cheesebtn->setInteractable(false);
    show(CheeseText, e);
    crusher->setActive(true);
    Cheese_toCrush->setActive(true);
    if (!Cheese_toCrush->getComponent<Drag>()) Cheese_toCrush->addComponent<Drag>();
}

void Topping::close_cheese_crusher() {
    setAllInteractable(true);
    crusher->setActive(false);
    Cheese_toCrush->setActive(false);
    ++counter;
    itemsDisable();
}

// ---- completion --------------------------------------------------------------------------

void Topping::itemsDisable() {
    // Reaching the count completes the stage, once; a count that overshoots still does.
    if (complete_ || counter < toppingsOf(ForNextScene::scene)) return;
    complete_ = true;
    DoorClose->addComponent<fadeinout>()->StartItween();
    shrinkButtons();
}

void Topping::shrinkButtons() {
    for (size_t i = 0; i < Btns.size(); ++i) {
        if (!Btns[i]) continue;
        pw::tween::scale(Btns[i]->transform(), {0, 0, 0}, kShrinkSeconds)
            .delay(kShrinkDelay + static_cast<float>(i) * kShrinkStagger)
            .ease(pw::Ease::InOutElastic);
    }
}

// ---- scene wiring ------------------------------------------------------------------------

namespace {

struct PieceWiring {
    const char* name;
    const std::vector<pw::Ref<pw::GameObject>>& onDish;
    const char* onDishAt;
    const std::vector<pw::Ref<pw::GameObject>>& waiting;
    const char* waitingAt;
    const pw::Ref<pw::Text>& text;
    const char* textAt;
    const pw::Ref<pw::Button>& btn;
    const char* btnAt;
    int total;
    const char* op;
};

void checkList(const std::vector<pw::Ref<pw::GameObject>>& list, const char* at, int total,
               pw::WireReport& r) {
    if (static_cast<int>(list.size()) < total)
        r.fault(at, "needs at least " + std::to_string(total) + " pieces, one per press; has " +
                        std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) r.fault(std::string(at) + "/" + std::to_string(i), "is not set");
}

// A button in the scene is a topping the child can press: it must call its own handler here
// and be named as the list of buttons in play names it.
void checkButton(const pw::Button& btn, const char* at, const char* name, const char* op,
                 const pw::GameObject& self, pw::WireReport& r) {
    if (btn.gameObject().name() != name)
        r.fault(at, "the button is \"" + btn.gameObject().name() + "\"; it must be named \"" +
                        name + "\"");
    for (const pw::ClickBinding& b : btn.bindings())
        if (b.op == op && b.arg == pw::ClickBinding::Arg::None && b.target.get() == &self) return;
    r.fault(at, std::string("the button must call ") + op + " on \"" + self.name() + "\"");
}

}  // namespace

// Piece toppings are optional (dish kind 1 has no capsicum or carrot); one whose button is in
// the scene needs all its pieces and its count, or the child presses a button that never
// comes back on.
void Topping::checkPieces(const Topping& t, pw::WireReport& r) {
    const PieceWiring pieces[] = {
        {kGreenCapName, t.GreenCaps, "/GreenCaps", t.GreenCaps_items, "/GreenCaps_items",
         t.GreenCapText, "/GreenCapText", t.GreenCapbtn, "/GreenCapbtn", kGreenCaps,
         "OnClickGreenCap"},
        {kRedCapName, t.RedCaps, "/RedCaps", t.RedCaps_items, "/RedCaps_items", t.RedCapText,
         "/RedCapText", t.RedCapbtn, "/RedCapbtn", kRedCaps, "OnClickRedCap"},
        {kChickenName, t.Chicken, "/Chicken", t.Chicken_tems, "/Chicken_tems", t.ChickenText,
         "/ChickenText", t.Chickenbtn, "/Chickenbtn", kChickens, "OnclickCHicken"},
        {kCarrotName, t.Carrot, "/Carrot", t.Carrot_items, "/Carrot_items", t.Carrot_text,
         "/Carrot_text", t.CarrotBtn, "/CarrotBtn", kCarrots, "OnclickCarrot"},
    };
    for (const PieceWiring& p : pieces) {
        const pw::Button* btn = p.btn.get();
        if (!btn) continue;
        checkList(p.onDish, p.onDishAt, p.total, r);
        checkList(p.waiting, p.waitingAt, p.total, r);
        if (!p.text) r.fault(p.textAt, std::string("the ") + p.name + " button needs its count");
        checkButton(*btn, p.btnAt, p.name, p.op, t.gameObject(), r);
    }
}

void Topping::checkButtons(const Topping& t, pw::WireReport& r) {
    if (const pw::Button* btn = t.Sausebtn.get())
        checkButton(*btn, "/Sausebtn", kSauseName, "OnClickSause", t.gameObject(), r);
    if (const pw::Button* btn = t.Cheesebtn.get())
        checkButton(*btn, "/Cheesebtn", kCheeseName, "OnclickCheese", t.gameObject(), r);
    const char* names[] = {kSauseName,  kCheeseName,  kGreenCapName,
                           kRedCapName, kChickenName, kCarrotName};
    for (size_t i = 0; i < t.totalBtns.size(); ++i) {
        const pw::GameObject* o = t.totalBtns[i].get();
        const std::string at = "/totalBtns/" + std::to_string(i);
        if (!o) {
            r.fault(at, "is not set");
            continue;
        }
        if (std::none_of(std::begin(names), std::end(names),
                         [&](const char* n) { return o->name() == n; }))
            r.fault(at, "\"" + o->name() +
                            "\" is no topping button: a finished topping leaves the list by its "
                            "name (Sause, Cheese, GreenCap, RedCap, Chicken or Carrot)");
        else if (!o->getComponent<pw::Button>())
            r.fault(at, "\"" + o->name() + "\" has no Button");
    }
}

void Topping::checkObjects(const Topping& t, pw::WireReport& r) {
    if (t.Dish.size() != static_cast<size_t>(Punch::kShapes) && !t.Dish.empty())
        r.fault("/Dish", "needs " + std::to_string(Punch::kShapes) +
                             " dish bases, one per shape; has " + std::to_string(t.Dish.size()));
    for (size_t i = 0; i < t.Dish.size(); ++i)
        if (!t.Dish[i]) r.fault("/Dish/" + std::to_string(i), "is not set");
    if (const pw::GameObject* bowl = t.sausebowll.get();
        bowl && (!bowl->getComponent<sausebowl>() || !bowl->getComponent<pw::Animator>()))
        r.fault("/sausebowll", "the pouring bowl \"" + bowl->name() +
                                   "\" needs a sausebowl and an Animator with its pour");
    // The block grates by touching the grater: both need their boxes.
    if (const pw::GameObject* block = t.Cheese_toCrush.get();
        block && (!block->getComponent<pw::BoxCollider2D>() || !block->getComponent<Cheese>()))
        r.fault("/Cheese_toCrush",
                "the cheese block \"" + block->name() + "\" needs a BoxCollider2D and a Cheese");
    if (const pw::GameObject* grater = t.crusher.get()) {
        if (!grater->compareTag(Cheese::kGraterTag) || !grater->getComponent<pw::BoxCollider2D>())
            r.fault("/crusher", "the grater \"" + grater->name() +
                                    "\" needs the tag \"cheese\" and a BoxCollider2D");
        if (grater->children().empty() ||
            !grater->children().front()->getComponent<pw::ParticleSystem>())
            r.fault("/crusher",
                    "the grater's first child must be its falling-cheese "
                    "ParticleSystem");
    }
    if (const pw::GameObject* door = t.DoorClose.get()) {
        if (!door->getComponent<pw::SpriteRenderer>())
            r.fault("/DoorClose", "the closed door needs a SpriteRenderer to blink");
        if (door->getComponent<fadeinout>())
            r.fault("/DoorClose",
                    "the closed door must not blink from the start: its blink opens the oven");
    }
}
