// The orthographic camera: looks down +z; its orthographic size is half the view's height in
// world units.
#pragma once

#include "platform/object.h"

namespace pw {

class Camera : public Component {
    PW_COMPONENT(Camera)
public:
    float orthographicSize() const { return orthoSize_; }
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
