// What a component setting may ask of the scene loader while it reads its value: objects by
// id within the namespace the setting was written in, and the pictures, sounds and data
// files of the assets folder.
#pragma once

#include "platform/describe.h"

namespace pw {

class Assets;
class SceneScope;

class SceneContext : public LoadContext {
public:
    explicit SceneContext(Assets& assets) : assets_(assets) {}

    // The namespace the next setting resolves its references in.
    void use(const SceneScope& scope) {
        scope_ = &scope;
        hitBroken_ = false;
    }
    // A reference went into a prefab that could not be built: its error is reported already.
    bool hitBroken() const { return hitBroken_; }

    GameObject* object(const std::string& id) override;
    Sprite sprite(const std::string& path) override;
    AudioClip clip(const std::string& path) override;
    const Value* dataFile(const std::string& path, std::string& err) override;

private:
    Assets& assets_;
    const SceneScope* scope_ = nullptr;
    bool hitBroken_ = false;
};

}  // namespace pw
