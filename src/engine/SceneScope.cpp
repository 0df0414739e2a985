/*
 * Stores the ids of one namespace and resolves slash-separated paths by descending through nested
 * instances.
 */
#include "engine/SceneScope.h"

namespace pw {

SceneScope::SceneScope(std::string file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {}

SceneScope::~SceneScope() = default;

bool SceneScope::add(const std::string& id, Entry entry, std::string& firstAt) {
    auto [it, added] = ids_.emplace(id, std::move(entry));
    if (!added) firstAt = it->second.pointer;
    return added;
}

SceneScope& SceneScope::nest(std::string file, std::string name) {
    // Held by pointer so that returned references stay valid when the vector grows.
    nested_.push_back(std::make_unique<SceneScope>(std::move(file), std::move(name)));
    return *nested_.back();
}

// For "level/cam", finds "level" here, then "cam" in its instance. It never clears `broken`, so
// callers start it at false.
const SceneScope::Entry* SceneScope::find(const std::string& path, bool& broken) const {
    if (broken_) {
        broken = true;
        return nullptr;
    }
    size_t slash = path.find('/');
    auto it = ids_.find(path.substr(0, slash));
    if (it == ids_.end()) return nullptr;
    if (slash == std::string::npos) return &it->second;
    if (!it->second.instance) return nullptr;
    return it->second.instance->find(path.substr(slash + 1), broken);
}

}  // namespace pw
