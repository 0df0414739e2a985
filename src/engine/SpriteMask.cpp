/*
 * Gives a mask its sprite setting and a world rectangle centred on the object's position, sized by
 * the sprite and the accumulated scale.
 */
#include "platform/SpriteMask.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(SpriteMask)

void SpriteMask::describe(TypeBuilder<SpriteMask>& t) { t.setting("sprite", &SpriteMask::sprite_); }

Rect SpriteMask::bounds() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    float w = sprite_.worldWidth() * s.x, h = sprite_.worldHeight() * s.y;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace pw
