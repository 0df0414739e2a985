// One step of a pan layer's fade-in, as the sauce stage's animation events make them.
#pragma once

#include <algorithm>

#include "platform/SpriteRenderer.h"

namespace sauce {

// Raises the alpha by `step` (never past 1) and shows the sprite untinted, while it is below
// `full`; false, untouched, once it has reached `full`. The step that crosses `full` only
// writes the value: the next call is the one that finds the layer shown.
inline bool fadeStep(pw::SpriteRenderer& sprite, float step, float full) {
    const float alpha = sprite.color().a;
    if (alpha >= full) return false;
    sprite.setColor({1, 1, 1, std::min(alpha + step, 1.0f)});
    return true;
}

}  // namespace sauce
