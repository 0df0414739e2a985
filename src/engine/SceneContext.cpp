/*
 * Answers what a setting asks while its value is read: object ids go to the scope last given to
 * use(), while pictures, sounds and data files go straight to the assets.
 */
#include "engine/SceneContext.h"

#include "engine/Assets.h"
#include "engine/SceneScope.h"

namespace pw {

GameObject* SceneContext::object(const std::string& id) {
    if (!scope_) return nullptr;
    bool broken = false;
    const SceneScope::Entry* e = scope_->find(id, broken);
    // Stays set until the next use(), so a later good reference in the same setting cannot hide a
    // broken one.
    hitBroken_ = hitBroken_ || broken;
    return e ? e->object : nullptr;
}

Sprite SceneContext::sprite(const std::string& path) { return assets_.sprite(path); }

std::string SceneContext::pictureFault(const std::string& path) {
    return checkPictures_ ? assets_.spriteFault(path) : std::string();
}

AudioClip SceneContext::clip(const std::string& path) { return assets_.clip(path); }

const Value* SceneContext::dataFile(const std::string& path, std::string& err) {
    return assets_.data(path, err);
}

}  // namespace pw
