// Scenes by build index: finding a build index's file, unloading what the last scene left and
// loading the next, with the trace's line for each scene that loaded.
#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/PointerRouter.h"
#include "engine/SceneLoader.h"
#include "engine/UiSystem.h"

namespace pw {

std::string Engine::sceneFile(int buildIndex) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(config_.assetsDir) / "scenes";
    std::string prefix = std::to_string(buildIndex) + "_";
    std::vector<std::string> found;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        std::string n = entry.path().filename().string();
        if (n.rfind(prefix, 0) == 0 && entry.path().extension() == ".json")
            found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

void Engine::unloadScene() {
    // A gesture in progress belongs to the scene that is going away.
    ui_->clear();
    router_->forgetPress();
    touchLooks_.clear();
    for (auto& o : objects_)
        if (!o->parent_ && !o->kept_) o->destroy();
    freeDestroyed();
}

bool Engine::loadScene(int buildIndex) {
    std::string file = sceneFile(buildIndex);
    if (file.empty()) {
        ++faults_.loadFaults;
        log("no scene file for build index " + std::to_string(buildIndex));
        return false;
    }
    return loadSceneFile(file, buildIndex);
}

bool Engine::loadSceneFile(const std::string& path, int buildIndex) {
    Use use(*this);
    unloadScene();
    std::vector<std::string> errors;
    if (!SceneLoader::load(*this, path, errors)) {
        ++faults_.loadFaults;
        for (auto& e : errors) log(e);
        return false;
    }
    currentScene_ = buildIndex;
    trace("scene", std::to_string(buildIndex));
    return true;
}

}  // namespace pw
