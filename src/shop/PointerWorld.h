// Where the pointer is in the world, for the drag components.
#pragma once

#include "platform/engine.h"

// The pointer's screen position converted by the main camera at the given depth. A scene
// without a camera abandons the calling hook (with one log line) instead of crashing.
inline pw::Vec3 pointerWorld(float depth) {
    const pw::Vec3 screen = pw::Input::pointerPosition();
    const pw::Ref<pw::Camera> camera = pw::mainCamera();
    return camera->screenToWorld({screen.x, screen.y, depth});
}
