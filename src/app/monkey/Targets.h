// What the random player's eye falls on: the screen points of things a child would go for,
// the buttons and the things with a collider that are active and on screen now.
#pragma once

#include <vector>

#include "app/autoplay/StagePlayer.h"

namespace pw::monkey {

// Screen pixels (origin lower left, y up) of each active, enabled button and collider whose
// point is on screen, in the order the scene made them.
std::vector<Vec2> visibleTargets(const autoplay::Look& look);

}  // namespace pw::monkey
