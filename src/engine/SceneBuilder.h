// Builds the objects of one scene file, and of the prefabs it instantiates, into an engine
// that is loading. It reports every fault it finds with the file and JSON pointer, and goes
// on building so that one pass names them all; the caller then commits or discards the
// roots it made. Settings are assigned last, once every object of the file exists, so a
// reference may point forward.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/SceneScope.h"
#include "platform/describe.h"

namespace pw {

class Engine;

class SceneBuilder {
public:
    // `checkPictures`: a picture the game could not draw is a fault too (see SceneContext).
    SceneBuilder(Engine& e, std::vector<std::string>& errors, bool checkPictures = false);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Reads `file`, or takes `text` as its contents when given.
    void build(const std::string& file, const std::string* text);
    bool failed() const { return failed_; }
    // Every object made without a parent, faulty or not: what to commit or discard.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    // A setting read after all objects exist.
    struct Pending {
        Component* component;
        const FieldInfo* field;
        const Value* value;
        const SceneScope* scope;  // where its references resolve, and whose file it is in
        std::string pointer;
    };
    // A component this load made, and where the file declares it.
    struct Built {
        Component* component;
        const SceneScope* scope;
        std::string pointer;
        std::string instance;  // "FILE: /pointer" of the outermost prefab instance, if any
    };
    struct Prefab {
        bool missing = false;
        bool unreadable = false;  // there, but no regular file of a readable size
        std::unique_ptr<Value> doc;
        std::string err;
    };
    using Made = std::vector<GameObject*>;

    void error(const std::string& file, const std::string& pointer, const std::string& what);
    // Counts one more object, component or setting; false (reported once) past the cap.
    bool spend(const SceneScope& s, const std::string& at);
    void buildFile(const std::string& file, const std::string* text);
    void buildDocument(const Value& doc, SceneScope& s, GameObject* parent, Made* made);
    void buildList(const Value& list, GameObject* parent, SceneScope& s, const std::string& at,
                   Made* made);
    void buildEntry(const Value& v, GameObject* parent, SceneScope& s, const std::string& at,
                    Made* made);
    GameObject* buildObject(const Value& v, GameObject* parent, SceneScope& s,
                            const std::string& at);
    void buildInstance(const Value& v, GameObject* parent, SceneScope& s, const std::string& at,
                       Made* made);
    void instantiate(const std::string& rel, GameObject* parent, SceneScope& inner,
                     const SceneScope& outer, const std::string& at, Made& roots);
    const Value* prefabDoc(const std::string& rel, const SceneScope& outer, const std::string& at);
    void buildComponents(const Value& list, GameObject& o, SceneScope& s, const std::string& at);
    void buildComponent(const Value& v, GameObject& o, SceneScope& s, const std::string& at);
    void queueSettings(const Value& v, Component& c, const TypeInfo& t, const SceneScope& s,
                       const std::string& at, bool skipType);
    void applyObjectKeys(const Value& v, GameObject& o, const SceneScope& s, const std::string& at);
    bool applyObjectKey(const std::string& key, const Value& v, GameObject& o, std::string& err);
    void applyOverrides(const Value& list, SceneScope& inner, SceneScope& outer,
                        const std::string& at);
    void applyOverride(const Value& v, SceneScope& inner, SceneScope& outer, const std::string& at);
    void overrideComponent(const Value& v, GameObject& o, const SceneScope& outer,
                           const std::string& at);
    void registerId(const Value& v, GameObject* o, SceneScope* instance, SceneScope& s,
                    const std::string& at);
    void checkKeys(const Value& v, const std::vector<std::string>& allowed, const SceneScope& s,
                   const std::string& at);
    void checkDuplicateKeys(const Value& v, const std::string& file, const std::string& at);
    void resolvePending();
    void checkWiring();
    void checkComponent(const Built& b);
    // The last place the file set this setting of the component (overrides come later).
    const Pending* settingAt(const Component* c, const std::string& field) const;

    Engine& engine_;
    std::vector<std::string>& errors_;
    bool failed_ = false;
    bool checkPictures_ = false;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
    std::unordered_set<const Pending*> unreadable_;  // settings whose value was reported as bad
    // The last setting of each component and name (overrides come later): its index in pending_.
    std::map<std::pair<const Component*, std::string>, size_t> lastSetting_;
    std::unordered_set<std::string> reported_;      // error lines of this load
    std::unordered_set<const Value*> keysChecked_;  // documents checked for repeated keys
    size_t parts_ = 0;                              // objects, components and settings made
    bool overflow_ = false;                         // past the cap: stop building
    std::vector<Built> built_;
    std::string instanceAt_;  // while building the outermost prefab instance
    std::unique_ptr<SceneScope> top_;
    std::unique_ptr<Value> doc_;
    std::map<std::string, Prefab> prefabs_;  // by full path, read once per load
    std::vector<std::string> including_;     // prefabs being built, outermost first
};

}  // namespace pw
