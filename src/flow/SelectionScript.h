// The dish selection (build index 1): shows the top banner, and its dish buttons record the
// chosen dish in `Counter` and open the loading screen; the home button goes back to the menu.
// Each dish press also gives the rating prompt its chance and counts towards it.
#pragma once

#include <cstdint>

#include "platform/engine.h"

class SelectionScript : public pw::Component {
    PW_COMPONENT(SelectionScript)
public:
    // The chosen dish, 0 to dishes::kCount - 1; kept across scene loads for the loading screen.
    static int32_t Counter;

    static constexpr float kSceneDelay = 0.6f;
    static constexpr int kMenuScene = 0;
    static constexpr int kLoadingScene = 2;

    void onStart() override;
    // Bound to each dish button with its dish number.
    void OnClickButton(int num);
    void OnClickHome();
};
