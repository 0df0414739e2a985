// What the stage players share: whether the loading panel still covers the stage, whether a
// thing can be dragged now, and the finger that turns a crank (the dough's and the sauce's
// are the same handle).
#pragma once

#include "app/autoplay/StagePlayer.h"

class handleRotation;

namespace pw::autoplay {

// The level's loading panel is up: a press now would only reach the panel.
bool loadingPanelCovers();

// Active, with an enabled drag and an enabled collider: a finger can take it now.
bool canDrag(const GameObject* o);

// One stroke of the crank: the finger takes the knob and goes anticlockwise round the crank's
// centre, two turns in small steps.
Move turnCrank(const Look& look, const handleRotation& crank);

}  // namespace pw::autoplay
