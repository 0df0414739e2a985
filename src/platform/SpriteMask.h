// Clips sprites that ask for it (MaskInteraction) to its own sprite's shape.
#pragma once

#include "platform/assets.h"
#include "platform/object.h"

namespace pw {

class SpriteMask : public Component {
    PW_COMPONENT(SpriteMask)
public:
    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = s; }
    Rect bounds() const;

private:
    Sprite sprite_;
};

}  // namespace pw
