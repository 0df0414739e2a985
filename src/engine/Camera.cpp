#include "platform/Camera.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
    t.setting("orthographicSize", &Camera::orthoSize_).setting("background", &Camera::background_);
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Engine::current().screenHeight()) / (2.0f * orthoSize_);
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    Engine& e = Engine::current();
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {c.x + (screen.x - e.screenWidth() * 0.5f) / ppu,
            c.y + (screen.y - e.screenHeight() * 0.5f) / ppu, c.z + screen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    Engine& e = Engine::current();
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + e.screenWidth() * 0.5f,
            (world.y - c.y) * ppu + e.screenHeight() * 0.5f, world.z - c.z};
}

}  // namespace pw
