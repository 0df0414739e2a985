// Counts the presses and releases its object's collider receives: shows whether a press got
// past the ads to the game.
#pragma once

#include "platform/engine.h"

class PressProbe : public pw::Component {
    PW_COMPONENT(PressProbe)
public:
    void onPointerDown() override { ++presses; }
    void onPointerUp() override { ++releases; }

    int presses = 0;
    int releases = 0;
};
