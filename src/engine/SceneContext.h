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
    // `checkPictures`: a picture the game could not draw is a fault of the setting naming it
    // (a check for `--validate`); otherwise it is only logged, as the game does.
    SceneContext(Assets& assets, bool checkPictures)
        : assets_(assets), checkPictures_(checkPictures) {}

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
    std::string pictureFault(const std::string& path) override;

private:
    Assets& assets_;
    bool checkPictures_;
    const SceneScope* scope_ = nullptr;
    bool hitBroken_ = false;
};

}  // namespace pw
