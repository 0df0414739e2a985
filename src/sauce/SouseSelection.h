// The sauce stage's row of six ingredient buttons. Oil goes first; once the oil bottle has
// done its part the other five open and may be added in any order, one at a time. Shakers
// and the bottle go in by their own animations (their SouseMake fades the pan layers in and
// calls back here); tomato, garlic and mint go in as pieces that pop in one after another.
// The sixth ingredient makes the whisk draggable and blinking.
//
// Two ways of blocking a button: not interactable (greyed: used up, or waiting for the oil)
// and its component disabled (normal look: a short block while an ingredient goes in).
//
// There is exactly one in the stage; the pan side finds it as the first of its kind.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

class SouseSelection : public pw::Component {
    PW_COMPONENT(SouseSelection)
public:
    void onStart() override;

    // Bound to the buttons.
    void OnClickOil();
    void OnClickSalt();
    void OnClickMint();
    void ONClickBlackPepper();
    void OnClickTomato();
    void OnClickGarlic();

    // Enables every button not used yet.
    void Interactable_true();
    // Opens the five buttons that wait for the oil.
    void Intra_oil_true();
    // Turns off one flagged shaker or bottle, the first of black pepper, salt, oil, and
    // clears its flag. A shaker's or the bottle's clip calls it at its end (through the
    // SouseMake on it); one that switched itself off when its layer showed keeps its flag.
    void Animator_object_false();
    // The pop of a tomato or garlic piece; the target of the presses' delayed calls.
    void PlayAudio();

    // The pan side reports a layer fully shown. The first report of a layer opens the
    // remaining buttons and slides the row up; an ingredient of several objects (the mint
    // leaves) reports its layer once per object, and counts once.
    void layerShown(pw::GameObject& layer);

    std::vector<pw::Ref<pw::Button>> btns;
    std::vector<pw::Ref<pw::Button>> temp;  // used in this stage, in press order
    pw::Ref<pw::GameObject> blackpepper;
    pw::Ref<pw::GameObject> salt;
    pw::Ref<pw::GameObject> oil;
    pw::Ref<pw::GameObject> tomato;
    pw::Ref<pw::GameObject> garlic;
    pw::Ref<pw::GameObject> whisk;
    pw::Ref<pw::GameObject> mint;
    static bool backpepperisdone;
    static bool saltisdone;
    static bool oilisdone;
    int counter_whisk = 0;

    // Button positions in `btns`.
    static constexpr int kOil = 0;
    static constexpr int kSalt = 1;
    static constexpr int kMint = 2;
    static constexpr int kBlackPepper = 3;
    static constexpr int kTomato = 4;
    static constexpr int kGarlic = 5;
    static constexpr int kIngredients = 6;

    // Pieces pop in this far apart, each growing for kPopSeconds after its start offset.
    static constexpr float kPieceGap = 0.1f;
    static constexpr float kPopSeconds = 1;
    static constexpr float kTomatoStart = 0.4f;
    static constexpr float kGarlicStart = 0.3f;
    static constexpr float kMintStart = 0.3f;
    static constexpr float kPopSoundStart = 0.8f;  // the first piece's pop sound

    // Each ingredient layer that comes in slides the row up this far (reference pixels).
    static constexpr float kRaise = 115;
    static constexpr float kRaiseSeconds = 0.5f;

private:
    static void checkRow(const SouseSelection& s, pw::WireReport& r);
    static void checkObjects(const SouseSelection& s, pw::WireReport& r);
    void Interactable_False();
    void use(int index);
    bool isUsed(const pw::Button* b) const;
    void pressShaker(int index, bool& flag, const pw::Ref<pw::GameObject>& shaker);
    void pressPieces(int index, const pw::Ref<pw::GameObject>& pieces, float start, bool pops);
    void armWhisk();
    static void turnOff(const pw::Ref<pw::GameObject>& o, bool& flag);

    std::vector<pw::Ref<pw::GameObject>> raisedFor_;  // layers counted in this stage
    float rowTarget_ = 0;                             // where the running raise takes the row
    pw::Tween raise_;
};
