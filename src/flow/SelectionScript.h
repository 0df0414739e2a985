// The dish selection (build index 1): shows the top banner, and its dish buttons record the
// chosen dish in `Counter` and open the loading screen; the home button goes back to the menu.
// Each dish press also gives the rating prompt its chance and counts towards it.
//
// Back from a level, the selection opens on the page of the dish just made (`madeDish`, which
// the level's sequencer sets as it leaves), not on the first one: the page whose dish button
// chooses that dish.
#pragma once

#include <cstdint>

#include "platform/engine.h"

class ScrollSnapRect;

class SelectionScript : public pw::Component {
    PW_COMPONENT(SelectionScript)
public:
    // The chosen dish, 0 to dishes::kCount - 1; kept across scene loads for the loading screen.
    static int32_t Counter;
    // The dish of the level just finished, for the page to open on; -1 for none (the first
    // opening, or one from the menu). Read and cleared when the selection opens.
    static int32_t madeDish;

    static constexpr float kSceneDelay = 0.6f;
    static constexpr int kMenuScene = 0;
    static constexpr int kLoadingScene = 2;

    void onCreate() override;
    void onStart() override;
    // Bound to each dish button with its dish number.
    void OnClickButton(int num);
    void OnClickHome();

    // The page of the view whose dish button chooses `dish`, or -1.
    static int32_t pageOfDish(const ScrollSnapRect& pages, int32_t dish);

private:
    static void openOnPage(ScrollSnapRect& pages, int32_t page);
};
