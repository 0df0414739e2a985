// The level's stage sequencer, on the level camera. It holds what the stage components share
// (the dish kind, the stage counter, the dough shape cut), and on each press of the level's
// next button it swaps the stage groups under a loading panel whose bar fills for about five
// seconds while the custom banner shows; a full bar asks for an interstitial. The sixth press
// goes back to the dish selection.
//
// Stage components never call it: each one ends its stage by making the next button active.
#pragma once

#include <cstdint>

#include "platform/engine.h"

class ForNextScene : public pw::Component {
    PW_COMPONENT(ForNextScene)
public:
    static int32_t scene_counter;  // next presses so far in this level, 0 to 6
    pw::Ref<pw::GameObject> basket;
    pw::Ref<pw::GameObject> shopping;
    pw::Ref<pw::GameObject> doughmaking;
    pw::Ref<pw::GameObject> doughshape;
    pw::Ref<pw::GameObject> doughshapegrid;
    pw::Ref<pw::GameObject> MakeSause;
    pw::Ref<pw::GameObject> MakeSauseid;
    pw::Ref<pw::GameObject> Cutting;
    pw::Ref<pw::GameObject> Cuttingid;
    pw::Ref<pw::GameObject> topping;
    pw::Ref<pw::GameObject> toppingcanvas;
    pw::Ref<pw::GameObject> oven;
    pw::Ref<pw::GameObject> next;
    static int32_t doughshape1;  // index 0 to 2 of the dough shape the player cut
    static int32_t scene;        // dish kind of the level, 0, 1 or 2
    pw::Ref<pw::GameObject> loadingPanel;
    pw::Ref<pw::SpriteRenderer> fillingBar;
    bool isFilling = false;

    // The bar's drawn height, and the width at which it counts as full (world units).
    static constexpr float kBarHeight = 0.57f;
    static constexpr float kBarFull = 4.87f;

    void onStart() override;
    void onUpdate() override;
    void OnClickNext();

private:
    void readDishKind();
    void openStage(int32_t counter);
    void startLoadingPanel();
};
