// Makes a button pulse in size from its first frame on. On the main menu's play button it
// also plays the click and opens the dish selection.
#pragma once

#include "platform/engine.h"

class ScaleBtnEffect : public pw::Component {
    PW_COMPONENT(ScaleBtnEffect)
public:
    void onStart() override;
    // The play button: click sound, then the dish selection a moment later.
    void onlickplay();
    // Ends the pulse where it is and puts the button back to its plain size.
    void stopItween();

    static constexpr float kGrow = 0.2f;
    static constexpr float kSceneDelay = 0.6f;
    static constexpr int kDishSelectionScene = 1;

    // Scene setting: seconds of one growth, and of one shrink.
    float a = 0.5f;
};
