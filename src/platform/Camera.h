// The orthographic camera: looks down +z; its orthographic size is half the view's height in
// world units.
//
// Scenes are laid out for a 16:9 screen. A wider screen (a phone) sees more at the sides; a
// narrower one (a 4:3 tablet) keeps the width a 16:9 screen sees and sees more above and below,
// so nothing of the layout is cut off at the sides. The scene's setting is the size on a 16:9
// screen; orthographicSize() is the size on this one.
#pragma once

#include "platform/object.h"

namespace pw {

class Camera : public Component {
    PW_COMPONENT(Camera)
public:
    static constexpr float kLayoutAspect = 16.0f / 9.0f;

    // Half the view's height on the current screen.
    float orthographicSize() const;
    // Half the view's height on a screen of the layout's shape or wider.
    float layoutOrthographicSize() const { return orthoSize_; }
    void setOrthographicSize(float s) { orthoSize_ = s; }
    Color background() const { return background_; }

    // Screen pixels (origin lower left, y up; z = depth from the camera) to world, and back.
    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    float pixelsPerUnit() const;

private:
    float orthoSize_ = 5.0f;
    Color background_{0.98f, 0.93f, 0.84f, 1};
};

}  // namespace pw
