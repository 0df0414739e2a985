/*
 * Projects the target's position plus offset through the main camera at start and on each update,
 * so camera pans are followed.
 */
#include "shop/UiFollowWorld.h"

PW_TYPE(UiFollowWorld)

void UiFollowWorld::describe(pw::TypeBuilder<UiFollowWorld>& t) {
    t.requiredSetting("target", &UiFollowWorld::target).setting("offset", &UiFollowWorld::offset);
}

void UiFollowWorld::onStart() { follow(); }

void UiFollowWorld::onUpdate() { follow(); }

void UiFollowWorld::follow() {
    pw::Ref<pw::Camera> camera = pw::mainCamera();
    const pw::Vec3 screen = camera->worldToScreen(target->transform().position() + offset);
    // The element keeps its own z; only x and y follow.
    const float depth = transform().position().z;
    transform().setPosition({screen.x, screen.y, depth});
}
