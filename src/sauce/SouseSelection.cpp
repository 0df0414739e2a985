#include "sauce/SouseSelection.h"

#include <algorithm>

#include "effects/fadeinout.h"
#include "flow/SoundManager_Own.h"
#include "sauce/SouseMake.h"
#include "sauce/Whisk.h"
#include "shop/Drag.h"

bool SouseSelection::backpepperisdone = false;
bool SouseSelection::saltisdone = false;
bool SouseSelection::oilisdone = false;

PW_TYPE(SouseSelection)

void SouseSelection::describe(pw::TypeBuilder<SouseSelection>& t) {
    using S = SouseSelection;
    t.requiredSetting("btns", &S::btns)
        .field("temp", &S::temp)
        .requiredSetting("blackpepper", &S::blackpepper)
        .requiredSetting("salt", &S::salt)
        .requiredSetting("oil", &S::oil)
        .requiredSetting("tomato", &S::tomato)
        .requiredSetting("garlic", &S::garlic)
        .requiredSetting("whisk", &S::whisk)
        .requiredSetting("mint", &S::mint)
        .classField("backpepperisdone", &S::backpepperisdone, false)
        .classField("saltisdone", &S::saltisdone, false)
        .classField("oilisdone", &S::oilisdone, false)
        .wire(checkRow)
        .wire(checkObjects)
        .op("OnClickOil", &S::OnClickOil)
        .op("OnClickSalt", &S::OnClickSalt)
        .op("OnClickMint", &S::OnClickMint)
        .op("ONClickBlackPepper", &S::ONClickBlackPepper)
        .op("OnClickTomato", &S::OnClickTomato)
        .op("OnClickGarlic", &S::OnClickGarlic)
        .op("Interactable_true", &S::Interactable_true)
        .op("Intra_oil_true", &S::Intra_oil_true)
        .op("Animator_object_false", &S::Animator_object_false)
        .op("PlayAudio", &S::PlayAudio);
}

// A row the child could get stuck in is a load fault, not a silent stage.
void SouseSelection::checkRow(const SouseSelection& s, pw::WireReport& r) {
    // Each position is one ingredient: a shorter row leaves presses with no button.
    if (s.btns.size() != kIngredients)
        r.fault("/btns", "expected " + std::to_string(kIngredients) +
                             " buttons (oil, salt, mint, black pepper, tomato, garlic), got " +
                             std::to_string(s.btns.size()));
}

void SouseSelection::checkObjects(const SouseSelection& s, pw::WireReport& r) {
    // The shakers and the bottle go in by their own clips, whose events reach the SouseMake
    // on the same object.
    const std::pair<const char*, const pw::Ref<pw::GameObject>*> animated[] = {
        {"/blackpepper", &s.blackpepper}, {"/salt", &s.salt}, {"/oil", &s.oil}};
    for (auto [at, ref] : animated) {
        const pw::GameObject* o = ref->get();
        if (o && (!o->getComponent<pw::Animator>() || !o->getComponent<SouseMake>()))
            r.fault(at, "object \"" + o->name() + "\" needs an Animator and a SouseMake");
    }
    // Only a finishing object of this name opens the five other buttons.
    if (const pw::GameObject* o = s.oil.get(); o && o->name() != "Oil")
        r.fault("/oil", "the oil bottle must be named \"Oil\", not \"" + o->name() + "\"");
    if (const pw::GameObject* o = s.mint.get())
        for (const pw::GameObject* leaf : o->children())
            if (!leaf->getComponent<pw::Animator>())
                r.fault("/mint", "mint leaf \"" + leaf->name() + "\" needs an Animator");
    if (const pw::GameObject* o = s.whisk.get(); o && !o->getComponent<Whisk>())
        r.fault("/whisk", "object \"" + o->name() + "\" has no Whisk");
}

// ---- stage start --------------------------------------------------------------------------

void SouseSelection::onStart() {
    temp.clear();
    counter_whisk = 0;
    backpepperisdone = false;
    saltisdone = false;
    oilisdone = false;
    raisedFor_.clear();
    // Only the oil can go in first.
    for (size_t i = 0; i < btns.size(); ++i)
        if (i != kOil) btns[i]->setInteractable(false);
}

// ---- blocking the row ---------------------------------------------------------------------

bool SouseSelection::isUsed(const pw::Button* b) const {
    return std::any_of(temp.begin(), temp.end(), [b](const auto& u) { return u.get() == b; });
}

void SouseSelection::use(int index) {
    counter_whisk += 1;
    pw::Button& b = *btns.at(index);
    b.setInteractable(false);
    temp.push_back(&b);
}

void SouseSelection::Interactable_true() {
    for (auto& b : btns)
        if (!isUsed(b.get())) b->setEnabled(true);
}

void SouseSelection::Interactable_False() {
    if (counter_whisk == kIngredients) armWhisk();
    for (auto& b : btns)
        if (!isUsed(b.get())) b->setEnabled(false);
}

void SouseSelection::Intra_oil_true() {
    for (size_t i = 0; i < btns.size(); ++i)
        if (i != kOil) btns[i]->setInteractable(true);
}

void SouseSelection::armWhisk() {
    // The sixth press arms it; the whisk is pressed and dragged from then on.
    whisk->addComponent<Drag>();
    whisk->addComponent<fadeinout>()->StartItween();
}

// ---- the presses --------------------------------------------------------------------------

void SouseSelection::OnClickOil() {
    oil->setActive(true);
    use(kOil);
    oilisdone = true;
    pw::Ref<pw::Animator> pour = oil->getComponent<pw::Animator>();
    pour->setEnabled(true);
    // The other five wait for Intra_oil_true, at the end of the bottle's part.
    Interactable_true();
}

void SouseSelection::OnClickSalt() { pressShaker(kSalt, saltisdone, salt); }

void SouseSelection::ONClickBlackPepper() {
    pressShaker(kBlackPepper, backpepperisdone, blackpepper);
}

void SouseSelection::pressShaker(int index, bool& flag, const pw::Ref<pw::GameObject>& shaker) {
    use(index);
    flag = true;
    shaker->setActive(true);
    pw::Ref<pw::Animator> shake = shaker->getComponent<pw::Animator>();
    shake->setEnabled(true);
    // The pan side opens the row again once the seasoning shows in the pan.
    Interactable_False();
}

void SouseSelection::OnClickTomato() { pressPieces(kTomato, tomato, kTomatoStart, true); }

void SouseSelection::OnClickGarlic() { pressPieces(kGarlic, garlic, kGarlicStart, true); }

void SouseSelection::OnClickMint() { pressPieces(kMint, mint, kMintStart, false); }

void SouseSelection::pressPieces(int index, const pw::Ref<pw::GameObject>& pieces, float start,
                                 bool pops) {
    use(index);
    Interactable_False();
    const std::vector<pw::GameObject*> children = pieces->children();
    for (size_t k = 0; k < children.size(); ++k) {
        pw::Ref<pw::GameObject> piece = children[k];
        const float after = static_cast<float>(k) * kPieceGap;
        piece->setActive(true);
        if (pops) invoke("PlayAudio", after + kPopSoundStart);
        auto grown = pw::tween::scale(piece->transform(), {1, 1, 1}, kPopSeconds)
                         .ease(pw::Ease::InOutElastic)
                         .delay(after + start);
        if (pops)
            grown.onComplete([] { SoundManager_Own::Instance->StopSound(); });
        else
            // A mint leaf's own animation takes it down into the pan once it has popped in.
            grown.onComplete([piece] {
                pw::Ref<pw::Animator> drop = piece->getComponent<pw::Animator>();
                drop->setEnabled(true);
            });
    }
    // The pieces go in by themselves: the row opens again at once, also for an ingredient
    // that has no pieces at all.
    Interactable_true();
}

void SouseSelection::PlayAudio() { SoundManager_Own::Instance->pop_up(); }

// ---- the pan side's calls -----------------------------------------------------------------

void SouseSelection::turnOff(const pw::Ref<pw::GameObject>& o, bool& flag) {
    flag = false;
    o->setActive(false);
    if (auto* animator = o->getComponent<pw::Animator>()) animator->setEnabled(false);
}

void SouseSelection::Animator_object_false() {
    if (backpepperisdone)
        turnOff(blackpepper, backpepperisdone);
    else if (saltisdone)
        turnOff(salt, saltisdone);
    else if (oilisdone)
        turnOff(oil, oilisdone);
}

void SouseSelection::layerShown(pw::GameObject& layer) {
    const pw::Ref<pw::GameObject> shown = &layer;
    if (std::find(raisedFor_.begin(), raisedFor_.end(), shown) != raisedFor_.end()) return;
    raisedFor_.push_back(shown);
    Interactable_true();
    // Raises that overlap add up: each one goes kRaise above where the last one is heading,
    // not above where the row happens to be in the middle of a slide.
    const float from = raise_.active() ? rowTarget_ : transform().localPosition().y;
    rowTarget_ = from + kRaise;
    raise_.kill();
    raise_ = pw::tween::localMoveY(transform(), rowTarget_, kRaiseSeconds).ease(pw::Ease::Linear);
}
