// One namespace of object ids while a scene file loads: the file itself, or one prefab
// instance inside it. Ids are unique within a namespace; a prefab instance's own ids live in
// a nested one, reached from outside as "<instance id>/<id>" ("level/cam").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pw {

class GameObject;

class SceneScope {
public:
    struct Entry {
        GameObject* object = nullptr;    // the object; for an instance, its only root
        SceneScope* instance = nullptr;  // set when the id names a prefab instance
        std::string pointer;             // where the id was given, for duplicate reports
    };

    // `file` is what error lines name; `name` is the path as the including file wrote it.
    SceneScope(std::string file, std::string name);
    ~SceneScope();
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;

    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }

    // False when the id is taken; `firstAt` then says where it was given first.
    bool add(const std::string& id, Entry entry, std::string& firstAt);
    // The namespace of a prefab instance made inside this one (owned here).
    SceneScope& nest(std::string file, std::string name);

    // "id", or "instance/.../id" through nested instances. `broken` is set when the path
    // leads into a prefab that could not be built: that fault has been reported already.
    const Entry* find(const std::string& path, bool& broken) const;

    // The prefab behind this namespace could not be read or would include itself.
    void markBroken() { broken_ = true; }
    bool broken() const { return broken_; }

private:
    std::string file_, name_;
    std::map<std::string, Entry> ids_;
    std::vector<std::unique_ptr<SceneScope>> nested_;
    bool broken_ = false;
};

}  // namespace pw
