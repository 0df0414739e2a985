/*
 * Maps between screen pixels and world units around the camera's position, with one scale for both
 * axes and both directions, so each conversion undoes the other; the camera's rotation plays no
 * part.
 */
#include "platform/Camera.h"

#include "engine/Engine.h"

namespace pw {

PW_TYPE(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
    t.setting("orthographicSize", &Camera::orthoSize_, ranges::kCameraSize)
        .setting("background", &Camera::background_);
}

float Camera::orthographicSize() const {
    const Engine& e = Engine::current();
    const float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
    if (w <= 0 || h <= 0 || w >= h * kLayoutAspect) return orthoSize_;
    // On a screen narrower than the layout the half height grows, so that the visible width stays
    // 2 * orthoSize_ * kLayoutAspect: at half the layout's aspect, size 5 becomes 10.
    return orthoSize_ * kLayoutAspect * h / w;
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(Engine::current().screenHeight()) / (2.0f * orthographicSize());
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
