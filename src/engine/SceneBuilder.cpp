/*
 * Turns a scene's JSON, and the prefabs it names, into game objects and components. A first walk
 * over the document creates the objects and registers their ids in a scope per prefab instance,
 * but only queues the component settings. Once everything exists, the queue is assigned in order,
 * so a reference may name an object further down the file, and then the wiring between components
 * is checked. The queue points into the parsed documents, the scopes and the components, so these
 * must stay alive until the checks are done. Faults are collected and the walk goes on, except
 * past the limit on parts, which ends it.
 */
#include "engine/SceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <string_view>
#include <unordered_set>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/ReadFile.h"
#include "engine/SceneContext.h"
#include "engine/SceneLoader.h"

namespace pw {

namespace {

// Deep enough for any layout; a prefab chain longer than this is a mistake, not a design.
constexpr size_t kMaxPrefabDepth = 16;
// What one scene may expand to: the game's biggest level builds about 3000 objects, components
// and settings. Prefabs used many times over, nested, multiply; without a cap a file of a
// kilobyte could ask for more objects than the machine has memory.
constexpr size_t kMaxParts = 100000;
// Scene and prefab files are tens of kilobytes; one of this size is no scene.
constexpr size_t kMaxSceneBytes = 16 * 1024 * 1024;

// checkKeys reports whatever is not in the list for its place, so a new key must be added here as
// well as handled in the code.
const std::vector<std::string> kObjectKeys = {
    "id", "name", "tag", "active", "position", "rotation", "scale", "components", "children"};
// No "components" or "children" here: an instance adds to its prefab through "addComponents" and
// "addChildren" in an override.
const std::vector<std::string> kInstanceKeys = {"prefab", "id",       "overrides", "name", "tag",
                                                "active", "position", "rotation",  "scale"};
const std::vector<std::string> kOverrideKeys = {
    "target", "name",      "tag", "active",        "position",   "rotation",
    "scale",  "component", "set", "addComponents", "addChildren"};
// The keys that set an object's own state, in an object, an instance or an override alike.
const std::vector<std::string> kOwnKeys = {"name",     "tag",      "active",
                                           "position", "rotation", "scale"};

bool listed(const std::vector<std::string>& keys, const std::string& k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// JSON pointers (RFC 6901): "~" and "/" inside a key are escaped.
std::string ptr(const std::string& base, const std::string& key) {
    // One pass over the key, so the "~" of an escape just written is not escaped again: base
    // "/objects/0" and key "a/b" give "/objects/0/a~1b".
    std::string out;
    out.reserve(base.size() + 1 + key.size());
    out += base;
    out += '/';
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string ptr(const std::string& base, size_t index) {
    return base + "/" + std::to_string(index);
}

// A prefab is a file of the assets folder: a path may not leave it, nor name a file anywhere
// else on the machine.
bool insideAssets(const std::string& rel) {
    std::filesystem::path p(rel);
    // On Windows "C:x" and "/x" are not absolute, yet both leave the folder; the root name and
    // root directory tests catch them.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared: "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Two numbers set x and y and keep z: flat scenes write flat positions and scales.
bool readXYZ(const Value& v, Vec3& out, const Range& range, std::string& err) {
    bool two = v.isArray() && v.items().size() == 2;
    if (!v.isArray() || (!two && v.items().size() != 3))
        return err = "expected an array of 2 or 3 numbers", false;
    // Starting from the old value is what keeps z: (1, 2, 5) read with [3, 4] becomes (3, 4, 5).
    // readFloats fills r as an array from x on, so Vec3 must keep x, y and z side by side as
    // floats.
    Vec3 r = out;
    if (!readFloats(v, &r.x, two ? 2 : 3, err, range)) return false;
    out = r;
    return true;
}

}  // namespace

SceneBuilder::SceneBuilder(Engine& e, std::vector<std::string>& errors, bool checkPictures)
    : engine_(e), errors_(errors), checkPictures_(checkPictures) {}

SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::error(const std::string& file, const std::string& pointer,
                         const std::string& what) {
    // Set before the duplicate test, so a repeated fault still counts as a failure.
    failed_ = true;
    // A prefab used twice would report the same fault twice.
    std::string line = file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
    // The set takes its own copy first; only then is the line moved into errors_.
    if (reported_.insert(line).second) errors_.push_back(std::move(line));
}

// Called before each object, component or setting is made or queued, and a false return means it
// must not be. Part 100000 still passes and part 100001 does not. The fault is reported once, and
// overflow_ then ends the list loops so that the recursion unwinds quickly.
bool SceneBuilder::spend(const SceneScope& s, const std::string& at) {
    if (++parts_ <= kMaxParts) return true;
    if (!overflow_) {
        overflow_ = true;
        std::string in =
            instanceAt_.empty() ? "" : " (in the prefab instance at " + instanceAt_ + ")";
        error(s.file(), at,
              "the scene expands to more than " + std::to_string(kMaxParts) +
                  " objects, components and settings" + in);
    }
    return false;
}

void SceneBuilder::build(const std::string& file, const std::string* text) {
    try {
        buildFile(file, text);
    } catch (const std::bad_alloc&) {
        // Unwinding has given back what the failed step asked for; what was built is
        // discarded by the caller, as for any faulty file.
        error(file, "", "out of memory while building the objects");
    }
}

void SceneBuilder::buildFile(const std::string& file, const std::string* given) {
    top_ = std::make_unique<SceneScope>(file, file);
    std::string read, err;
    // With text given, the file is not opened and its path serves just to name the scope and the
    // faults.
    if (!given && !readRegularFile(file, kMaxSceneBytes, read, err))
        return error(file, "", "cannot read the file (" + err + ")");
    // A member and not a local, because the queued settings point at values inside it until
    // resolvePending has run.
    doc_ = std::make_unique<Value>();
    if (!SceneLoader::parseJson(given ? *given : read, *doc_, err)) return error(file, "", err);
    buildDocument(*doc_, *top_, nullptr, nullptr);
    // The tree is cut short at this point: resolving would report references to objects that were
    // simply never reached.
    if (overflow_) return;
    resolvePending();
    checkWiring();
}

// Serves the scene and its prefabs alike. For a prefab, `made` collects the root objects, which
// the instance needs to apply its own keys; for the scene it is null. Prefab documents are cached,
// so the address of `doc` is enough to tell that its keys were checked before.
void SceneBuilder::buildDocument(const Value& doc, SceneScope& s, GameObject* parent, Made* made) {
    if (!doc.isObject())
        return error(s.file(), "", "expected a JSON object with an \"objects\" array");
    // Once per file, however many instances of a prefab the scene has.
    if (keysChecked_.insert(&doc).second) checkDuplicateKeys(doc, s.file(), "");
    checkKeys(doc, {"objects"}, s, "");
    const Value* objects = doc.find("objects");
    if (!objects) return error(s.file(), "", "no \"objects\" array");
    buildList(*objects, parent, s, "/objects", made);
}

void SceneBuilder::buildList(const Value& list, GameObject* parent, SceneScope& s,
                             const std::string& at, Made* made) {
    if (!list.isArray()) return error(s.file(), at, "expected an array of objects");
    for (size_t i = 0; i < list.items().size() && !overflow_; ++i)
        buildEntry(list.items()[i], parent, s, ptr(at, i), made);
}

// The presence of "prefab" alone decides between an instance and a plain object, so an entry with
// both "prefab" and "children" is an instance with an unknown key.
void SceneBuilder::buildEntry(const Value& v, GameObject* parent, SceneScope& s,
                              const std::string& at, Made* made) {
    if (!v.isObject()) return error(s.file(), at, "expected an object");
    if (v.find("prefab")) return buildInstance(v, parent, s, at, made);
    GameObject* o = buildObject(v, parent, s, at);
    if (o && made) made->push_back(o);
}

GameObject* SceneBuilder::buildObject(const Value& v, GameObject* parent, SceneScope& s,
                                      const std::string& at) {
    checkKeys(v, kObjectKeys, s, at);
    // Null tells buildEntry that nothing was made, so no null lands in the list of roots.
    if (!spend(s, at)) return nullptr;
    // Room first: out of memory, a root made but not listed would outlive the failed load.
    if (!parent) roots_.reserve(roots_.size() + 1);
    GameObject* o = engine_.createObject("GameObject", parent);
    if (!parent) roots_.push_back(o);
    // Registered before the children are built, so if a child repeats this id, the fault is
    // reported at the child.
    registerId(v, o, nullptr, s, at);
    applyObjectKeys(v, *o, s, at);
    if (const Value* comps = v.find("components"))
        buildComponents(*comps, *o, s, ptr(at, "components"));
    // Null for `made`: children do not count as roots, so a prefab with one root and many children
    // still takes a position on its instance.
    if (const Value* kids = v.find("children"))
        buildList(*kids, o, s, ptr(at, "children"), nullptr);
    return o;
}

void SceneBuilder::buildInstance(const Value& v, GameObject* parent, SceneScope& s,
                                 const std::string& at, Made* made) {
    checkKeys(v, kInstanceKeys, s, at);
    const Value& prefab = *v.find("prefab");
    if (!prefab.isString() || prefab.asString().empty())
        return error(s.file(), ptr(at, "prefab"), "expected the path of a prefab file");
    const std::string& rel = prefab.asString();
    if (!insideAssets(rel))
        return error(
            s.file(), ptr(at, "prefab"),
            "prefab path \"" + rel +
                "\" leaves the assets folder (write it relative to the folder, no \"..\")");
    // Each instance has a scope of its own, so a prefab used twice does not clash with itself over
    // its ids.
    SceneScope& inner = s.nest(engine_.assets().fullPath(rel), rel);
    Made roots;
    // Only the outermost instance is noted, as it is the place in the scene file where the author
    // can set an override. Nested instances leave it alone, and only the one that set it clears
    // it.
    bool outermost = instanceAt_.empty();
    if (outermost) instanceAt_ = s.file() + ": " + at;
    instantiate(rel, parent, inner, s, ptr(at, "prefab"), roots);
    if (outermost) instanceAt_.clear();
    // With no root or several, the id stands for no single object, but it is still registered with
    // its scope, so that lookups can go through it into the prefab.
    registerId(v, roots.size() == 1 ? roots[0] : nullptr, &inner, s, at);
    // The roots of a prefab nested at the top level of another count as roots of the outer one as
    // well.
    if (made) made->insert(made->end(), roots.begin(), roots.end());
    // A prefab that could not be loaded has no roots, and going on would add the "one root object"
    // fault to the one already reported.
    if (inner.broken() || overflow_) return;
    // Runs after the prefab is built, so the instance's values replace those in the prefab file.
    for (auto& [key, value] : v.members()) {
        if (!listed(kOwnKeys, key)) continue;
        std::string err;
        if (roots.size() != 1)
            error(s.file(), ptr(at, key),
                  "\"" + key +
                      "\" on a prefab instance needs a prefab with one root object; "
                      "use an override");
        else if (!applyObjectKey(key, value, *roots[0], err))
            error(s.file(), ptr(at, key), err);
    }
    // Overrides inside the prefab have been handled while it was built, so where both set the same
    // thing the outer file has the last word.
    if (const Value* overrides = v.find("overrides"))
        applyOverrides(*overrides, inner, s, ptr(at, "overrides"));
}

void SceneBuilder::instantiate(const std::string& rel, GameObject* parent, SceneScope& inner,
                               const SceneScope& outer, const std::string& at, Made& roots) {
    const std::string& full = inner.file();
    // including_ holds the prefabs being built at this moment, outermost first. Using one twice
    // side by side is fine; with A open, then B, a further A is found here and would otherwise
    // recurse without end.
    if (std::find(including_.begin(), including_.end(), full) != including_.end()) {
        inner.markBroken();
        return error(outer.file(), at, "prefab \"" + rel + "\" includes itself");
    }
    // The scene itself is not in the list, so sixteen prefabs may be open inside each other and
    // the seventeenth is refused.
    if (including_.size() >= kMaxPrefabDepth) {
        inner.markBroken();
        return error(outer.file(), at,
                     "prefabs nested deeper than " + std::to_string(kMaxPrefabDepth));
    }
    const Value* doc = prefabDoc(rel, outer, at);
    if (!doc) return inner.markBroken();
    including_.push_back(full);
    buildDocument(*doc, inner, parent, &roots);
    including_.pop_back();
}

// Each file is read and parsed once, and a failure is kept too, so later uses do not try the disk
// again. Null means the document could not be had, and the fault has then been passed to error().
const Value* SceneBuilder::prefabDoc(const std::string& rel, const SceneScope& outer,
                                     const std::string& at) {
    std::string full = engine_.assets().fullPath(rel);
    auto it = prefabs_.find(full);
    if (it == prefabs_.end()) {
        Prefab p;
        std::string text;
        if (!readRegularFile(full, kMaxSceneBytes, text, p.err)) {
            std::error_code ec;
            p.missing = !std::filesystem::exists(full, ec);
            p.unreadable = !p.missing;
        } else {
            // Held by pointer, so the values that queued settings refer to stay put when the entry
            // is moved into prefabs_.
            p.doc = std::make_unique<Value>();
            if (!SceneLoader::parseJson(text, *p.doc, p.err)) p.doc.reset();
        }
        it = prefabs_.emplace(full, std::move(p)).first;
    }
    // A file that cannot be read is reported at the place that asked for it, once for each such
    // place. A parse fault is reported against the prefab file itself, where it has to be mended,
    // and error() drops the repeats.
    if (it->second.missing || it->second.unreadable)
        error(outer.file(), at,
              (it->second.missing ? "missing prefab file \"" : "cannot read prefab file \"") + rel +
                  "\" (" + it->second.err + ")");
    else if (!it->second.doc)
        error(full, "", it->second.err);
    return it->second.doc.get();
}

void SceneBuilder::buildComponents(const Value& list, GameObject& o, SceneScope& s,
                                   const std::string& at) {
    if (!list.isArray()) return error(s.file(), at, "expected an array of components");
    for (size_t i = 0; i < list.items().size() && !overflow_; ++i)
        buildComponent(list.items()[i], o, s, ptr(at, i));
}

void SceneBuilder::buildComponent(const Value& v, GameObject& o, SceneScope& s,
                                  const std::string& at) {
    if (!v.isObject()) return error(s.file(), at, "expected an object");
    const Value* type = v.find("type");
    if (!type) return error(s.file(), at, "no \"type\" for the component");
    if (!type->isString())
        return error(s.file(), ptr(at, "type"), "expected a component type name");
    const std::string& name = type->asString();
    // Caught before the registry is asked, so the author is told where these values go instead of
    // getting a second transform or an unknown type.
    if (name == "Transform")
        return error(s.file(), ptr(at, "type"),
                     "Transform is implicit: give position, rotation and scale on the object");
    const TypeInfo* t = registry::find(name);
    if (!t) return error(s.file(), ptr(at, "type"), "unknown component type \"" + name + "\"");
    if (!spend(s, at)) return;
    Component* c = o.addComponent(std::unique_ptr<Component>(t->create()));
    // instanceAt_ is copied because it is cleared long before checkWiring needs it.
    built_.push_back({c, &s, at, instanceAt_});
    queueSettings(v, *c, *t, s, at, true);
}

// Checks the names now and leaves the values for resolvePending, since a reference may name an
// object not built yet. "enabled" is the exception, applied at once. With skipType false, "type"
// is looked up like any other setting.
void SceneBuilder::queueSettings(const Value& v, Component& c, const TypeInfo& t,
                                 const SceneScope& s, const std::string& at, bool skipType) {
    for (auto& [key, value] : v.members()) {
        if (skipType && key == "type") continue;
        const FieldInfo* f = t.field(key);
        // A type that describes an "enabled" setting of its own takes the ordinary path through
        // the queue.
        if (key == "enabled" && (!f || !f->setting)) {
            // Every component can be switched off in the file, described or not.
            if (!value.isBool()) error(s.file(), ptr(at, key), "expected a boolean");
            // A value that is no boolean sets the state the component already has, so nothing
            // changes.
            c.setEnabled(value.isBool() ? value.asBool() : c.enabled());
        } else if (!f || !f->setting) {
            error(s.file(), ptr(at, key), "unknown setting \"" + key + "\" of " + t.name);
        } else if (!f->assign) {
            error(s.file(), ptr(at, key),
                  "setting \"" + key + "\" of " + t.name + " cannot be read from a scene file");
        } else if (spend(s, at)) {
            // An override queues the same setting again: first at 3, then at 40, say. Both are
            // assigned in that order, so the later wins, and the map now leads to 40, where a
            // wiring fault should point. An index is kept because pending_ still grows and may
            // move its elements.
            lastSetting_[{&c, f->name}] = pending_.size();
            pending_.push_back({&c, f, &value, &s, ptr(at, key)});
        }
    }
}

// Other keys are passed over, as the caller has checked them. One bad value does not keep the rest
// from being applied.
void SceneBuilder::applyObjectKeys(const Value& v, GameObject& o, const SceneScope& s,
                                   const std::string& at) {
    for (auto& [key, value] : v.members()) {
        std::string err;
        if (listed(kOwnKeys, key) && !applyObjectKey(key, value, o, err))
            error(s.file(), ptr(at, key), err);
    }
}

// `err` must come in empty, as the rotation branch tells by it whether readFloats gave a reason. A
// key outside kOwnKeys would return true with nothing done, so callers filter first.
bool SceneBuilder::applyObjectKey(const std::string& key, const Value& v, GameObject& o,
                                  std::string& err) {
    Transform& t = o.transform();
    if (key == "name" || key == "tag") {
        if (!v.isString()) return err = "expected a string", false;
        key == "name" ? o.setName(v.asString()) : o.setTag(v.asString());
    } else if (key == "active") {
        if (!v.isBool()) return err = "expected a boolean", false;
        o.setActive(v.asBool());
    } else if (key == "position" || key == "scale") {
        Vec3 p = key == "position" ? t.localPosition() : t.localScale();
        if (!readXYZ(v, p, key == "position" ? Range{} : ranges::kScale, err)) return false;
        key == "position" ? t.setLocalPosition(p) : t.setLocalScale(p);
    } else if (key == "rotation") {
        Vec3 r = t.localEulerAngles();
        // A single number turns about z and keeps x and y: (10, 20, 0) with 90 becomes (10, 20,
        // 90).
        if (v.isNumber()) {
            if (!inRange(v.asNumber(), Range{}, err)) return false;
            r.z = static_cast<float>(v.asNumber());
        } else if (!v.isArray() || v.items().size() != 3 || !readFloats(v, &r.x, 3, err)) {
            // Still empty when the value was neither a number nor an array of three; otherwise
            // readFloats has named the faulty element.
            if (err.empty()) err = "expected degrees about z, or an array of 3 numbers";
            return false;
        }
        t.setLocalEulerAngles(r);
    }
    return true;
}

void SceneBuilder::applyOverrides(const Value& list, SceneScope& inner, SceneScope& outer,
                                  const std::string& at) {
    if (!list.isArray()) return error(outer.file(), at, "expected an array of overrides");
    for (size_t i = 0; i < list.items().size() && !overflow_; ++i)
        applyOverride(list.items()[i], inner, outer, ptr(at, i));
}

void SceneBuilder::applyOverride(const Value& v, SceneScope& inner, SceneScope& outer,
                                 const std::string& at) {
    if (!v.isObject()) return error(outer.file(), at, "expected an object");
    checkKeys(v, kOverrideKeys, outer, at);
    const Value* target = v.find("target");
    if (!target) return error(outer.file(), at, "no \"target\" for the override");
    if (!target->isString())
        return error(outer.file(), ptr(at, "target"), "expected the id of an object of the prefab");
    bool broken = false;
    // Looked up among the prefab's ids, not those of the file that holds the override.
    const SceneScope::Entry* e = inner.find(target->asString(), broken);
    if (broken) return;  // the nested prefab's own fault is reported already
    if (!e || !e->object)
        return error(
            outer.file(), ptr(at, "target"),
            "no object with id \"" + target->asString() + "\" in prefab \"" + inner.name() + "\"");
    GameObject& o = *e->object;
    applyObjectKeys(v, o, outer, at);
    // Done before "addComponents", so "set" reaches a component the object already had, not one
    // that this same override adds.
    if (v.find("component") || v.find("set")) overrideComponent(v, o, outer, at);
    // Built in the outer scope: the ids and references written in an override belong to its own
    // file, and so do the pointers in its faults. The same goes for "addChildren".
    if (const Value* comps = v.find("addComponents"))
        buildComponents(*comps, o, outer, ptr(at, "addComponents"));
    if (const Value* kids = v.find("addChildren"))
        buildList(*kids, &o, outer, ptr(at, "addChildren"), nullptr);
}

void SceneBuilder::overrideComponent(const Value& v, GameObject& o, const SceneScope& outer,
                                     const std::string& at) {
    const Value* comp = v.find("component");
    const Value* set = v.find("set");
    if (!comp) return error(outer.file(), ptr(at, "set"), "\"set\" needs a \"component\"");
    if (!comp->isString())
        return error(outer.file(), ptr(at, "component"), "expected a component type name");
    const std::string& name = comp->asString();
    const TypeInfo* t = registry::find(name);
    if (!t)
        return error(outer.file(), ptr(at, "component"), "unknown component type \"" + name + "\"");
    // The first component of that type is taken, so with two of a kind on one object an override
    // cannot reach the second.
    Component* c = findComponentByName(o, name);
    if (!c)
        return error(outer.file(), ptr(at, "component"),
                     "object \"" + o.name() + "\" has no " + name);
    if (!set) return error(outer.file(), at, "\"component\" needs a \"set\" of settings");
    if (!set->isObject())
        return error(outer.file(), ptr(at, "set"), "expected an object of settings");
    queueSettings(*set, *c, *t, outer, ptr(at, "set"), false);
}

void SceneBuilder::registerId(const Value& v, GameObject* o, SceneScope* instance, SceneScope& s,
                              const std::string& at) {
    const Value* id = v.find("id");
    if (!id) return;
    std::string where = ptr(at, "id"), firstAt;
    if (!id->isString() || id->asString().empty())
        return error(s.file(), where, "expected a non-empty string");
    const std::string& name = id->asString();
    // With "/" allowed, "a/b" could mean either one id or the object b inside the instance a.
    if (name.find('/') != std::string::npos)
        return error(s.file(), where, "an id may not contain \"/\" (it reaches into prefabs)");
    // `where` is stored with the entry so that a later duplicate can name the place of the first.
    if (!s.add(name, {o, instance, where}, firstAt))
        error(s.file(), where, "duplicate id \"" + name + "\" (first at " + firstAt + ")");
}

void SceneBuilder::checkKeys(const Value& v, const std::vector<std::string>& allowed,
                             const SceneScope& s, const std::string& at) {
    for (auto& [key, value] : v.members())
        if (!listed(allowed, key)) error(s.file(), ptr(at, key), "unknown key \"" + key + "\"");
}

void SceneBuilder::checkDuplicateKeys(const Value& v, const std::string& file,
                                      const std::string& at) {
    // The parser keeps both of a repeated key; which one would win is better not guessed.
    // Only objects hold keys: a plain value is not visited, nor its pointer written out (a
    // scene has thousands of them).
    const auto nested = [](const Value& x) { return x.isArray() || x.isObject(); };
    if (v.isArray())
        for (size_t i = 0; i < v.items().size(); ++i)
            if (nested(v.items()[i])) checkDuplicateKeys(v.items()[i], file, ptr(at, i));
    if (!v.isObject()) return;
    // Most objects have a handful of keys: those are compared with the ones before them, the
    // few big ones go through a set.
    const auto& members = v.members();
    // Sixteen keys take at most 120 comparisons, and the set stays empty. The work grows with the
    // square of the count, hence the limit.
    constexpr size_t kFewKeys = 16;
    // The views point at the keys inside `members`, which outlives the set.
    std::unordered_set<std::string_view> seen;
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& key = members[i].first;
        bool repeated = false;
        if (members.size() <= kFewKeys)
            for (size_t j = 0; j < i && !repeated; ++j) repeated = members[j].first == key;
        else
            repeated = !seen.insert(key).second;
        // A key given three times is found twice, with the same pointer and text, and so is
        // reported once.
        if (repeated) error(file, ptr(at, key), "duplicate key \"" + key + "\"");
        if (nested(members[i].second)) checkDuplicateKeys(members[i].second, file, ptr(at, key));
    }
}

// Needs the finished tree and runs through the queue in order, which is what lets an override's
// value replace the prefab's.
void SceneBuilder::resolvePending() {
    SceneContext ctx(engine_.assets(), checkPictures_);
    for (const Pending& p : pending_) {
        // Ids are looked up from the scope of the file that wrote the setting: the prefab's for
        // its own values, the outer file's for an override.
        ctx.use(*p.scope);
        std::string err;
        // A failure caused by a broken prefab is passed over, as the prefab's own fault is in the
        // list already.
        if (p.field->assign(*p.component, *p.value, ctx, err) || ctx.hitBroken()) continue;
        // A list's codec puts the element's index in front ("/1: ..."): it belongs to the
        // pointer.
        std::string where = p.pointer;
        // Nested lists leave several prefixes. "/1: /0: expected a number" at ".../points" becomes
        // ".../points/1/0" with "expected a number" left over.
        for (size_t colon; !err.empty() && err[0] == '/' && (colon = err.find(": ")) != err.npos;) {
            where += err.substr(0, colon);
            err.erase(0, colon + 2);
        }
        error(p.scope->file(), where, err);
        // The address of an element of pending_, so nothing may be queued from here on.
        unreadable_.insert(&p);
    }
}

// ---- wiring: what the settings connect must be there ---------------------------------------

namespace {
// Reports a setting's wiring faults below its own pointer.
class FieldReport : public WireReport {
public:
    FieldReport(std::function<void(const std::string&, const std::string&)> sink)
        : sink_(std::move(sink)) {}
    void fault(const std::string& below, const std::string& what) override { sink_(below, what); }

private:
    // The callbacks given here borrow locals of checkComponent, so a check must not keep the
    // report after it returns.
    std::function<void(const std::string&, const std::string&)> sink_;
};
}  // namespace

// Must follow resolvePending: until the values are assigned, required settings would look empty.
void SceneBuilder::checkWiring() {
    for (const Built& b : built_) checkComponent(b);
}

// The last place that set the field, be it the component or an override; null if no file set it.
const SceneBuilder::Pending* SceneBuilder::settingAt(const Component* c,
                                                     const std::string& field) const {
    auto it = lastSetting_.find({c, field});
    return it == lastSetting_.end() ? nullptr : &pending_[it->second];
}

void SceneBuilder::checkComponent(const Built& b) {
    const TypeInfo& t = b.component->type();
    // A fault in a prefab is the instance's to mend when the instance could have set it.
    auto report = [&](const std::string& field, const std::string& below, const std::string& what) {
        // No field: the fault is the component's own (a type's check of its object).
        const Pending* set = field.empty() ? nullptr : settingAt(b.component, field);
        // An unreadable setting may still be empty and would otherwise be reported a second time
        // as not set.
        if (set && unreadable_.count(set)) return;  // its value was reported as unreadable already
        const std::string& file = set ? set->scope->file() : b.scope->file();
        // A setting that no file gives has no pointer of its own, so one is made from the
        // component's: "/objects/2/components/0" and field "target" give
        // "/objects/2/components/0/target".
        std::string at = (set             ? set->pointer
                          : field.empty() ? b.pointer
                                          : ptr(b.pointer, field)) +
                         below;
        // Left out when the pointer leads into the scene file, as the author is then at the right
        // place already.
        bool inPrefab = file != top_->file() && !b.instance.empty();
        error(file, at, what + (inPrefab ? " (in the prefab instance at " + b.instance + ")" : ""));
    };
    for (const FieldInfo& f : t.fields) {
        if (!f.setting) continue;
        // A missing required setting is reported alone, without running its wiring check on an
        // empty value.
        if (f.required && f.empty && f.empty(*b.component)) {
            report(f.name, "", "required setting \"" + f.name + "\" of " + t.name + " is not set");
        } else if (f.wire) {
            FieldReport r([&](const std::string& below, const std::string& what) {
                report(f.name, below, what);
            });
            f.wire(*b.component, r);
        }
    }
    for (auto& check : t.wires) {
        FieldReport r([&](const std::string& below, const std::string& what) {
            // "/methodName/..." belongs to the setting it starts with; "" to the component.
            if (below.empty()) return report("", "", what);
            // "/onClick/1/target" has its second slash at 8, which gives the field "onClick" and
            // leaves "/1/target" to go below it. With no second slash the rest of the text is the
            // field.
            size_t end = below.find('/', 1);
            std::string field = below.substr(1, end == std::string::npos ? end : end - 1);
            report(field, end == std::string::npos ? "" : below.substr(end), what);
        });
        check(*b.component, r);
    }
}

}  // namespace pw
