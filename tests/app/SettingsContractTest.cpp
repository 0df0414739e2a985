// Every reference a component's code dereferences is either a required setting (a scene that
// leaves it empty does not load), a setting an operation declares it needs (a scene calling
// that operation without it does not load), or guarded in the code. This walks every
// registered type that has any other reference setting: it builds a small scene holding the
// type on an object "Subject", with every required setting filled (references point at
// stand-in objects carrying the kind they want) and every other reference left empty. It then
// runs the component: its first frames, a press, drag and release on it, a collider of each
// of the game's tags touching it, and each of its operations by name (with what that operation
// needs filled), with eight seconds of frames after each for the tweens and timed steps they
// start. An empty reference met on the way is logged by the engine as "Type.field is empty on
// ...; hook abandoned", which this test fails on. A field found that way is then filled and
// the runs repeated, so a later dereference behind the first is found too.
//
// A type whose own load checks ask for more than stand-ins (an object of a given name, an
// Animator with given states, three of a thing) is run in the first of the game's scenes that
// holds it instead, with its unrequired references emptied after the load.
//
// What it cannot reach: code behind conditions neither meets (an object's name compared at
// run time, a stage counter, a list of a given length); those paths are left to the level
// scenes' own runs (autoplay, the random player), which count every abandoned hook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/TempAssets.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// The tags the game's scenes give their objects: a collider carrying each touches the subject.
std::set<std::string> sceneTags() {
    std::set<std::string> tags;
    const std::regex tag("\"tag\"\\s*:\\s*\"([^\"]*)\"");
    const fs::path assets = fs::path(PW_TEST_FIXTURES).parent_path().parent_path() / "assets";
    for (const char* dir : {"scenes", "prefabs"}) {
        for (auto& e : fs::directory_iterator(assets / dir)) {
            std::ifstream in(e.path());
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            for (std::sregex_iterator m(text.begin(), text.end(), tag), end; m != end; ++m)
                tags.insert((*m)[1]);
        }
    }
    return tags;
}

std::string fillerId(const std::string& kind) { return "filler_" + kind; }

// The engine's own component kinds a stand-in must sit under a canvas for.
bool isUiKind(const std::string& kind) {
    static const std::set<std::string> ui = {"RectTransform", "Image",      "Text",
                                             "Button",        "ScrollRect", "Canvas"};
    return ui.count(kind) != 0;
}

class SceneMaker {
public:
    // The subject's component with its required settings and `filled` set; every stand-in it
    // needs (and theirs, in turn) is added to the scene.
    std::string scene(const TypeInfo& type, const std::set<std::string>& filled,
                      const std::string& otherTag) {
        kinds_.clear();
        kindsInOrder_.clear();
        std::string subject = component(type, filled);
        std::string objects =
            R"({"id": "cam", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographicSize": 5}]},
               {"id": "thing", "name": "Thing", "position": [3, 3, 0]},
               {"id": "subject", "name": "Subject", "position": [0, 0, 0], "components": [
                 {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "SpriteRenderer"}, )" +
            subject + "]}";
        if (!otherTag.empty()) {
            objects += R"(, {"id": "other", "name": "Other", "tag": ")" + otherTag +
                       R"(", "position": [0.2, 0, 0], "components": [
                         {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "SpriteRenderer"}]})";
        }
        std::string world, ui;
        for (size_t i = 0; i < kindsInOrder_.size(); ++i) {
            const std::string kind = kindsInOrder_[i];
            std::string obj = R"({"id": ")" + fillerId(kind) + R"(", "name": "Filler)" + kind +
                              R"(", "active": false, "components": [)";
            if (isUiKind(kind) && kind != "RectTransform") obj += R"({"type": "RectTransform"}, )";
            if (kind == "Button") obj += R"({"type": "Image"}, )";
            // Every object has its transform already.
            if (kind != "Transform") {
                const TypeInfo* t = registry::find(kind);
                obj += t ? component(*t, {}) : R"({"type": ")" + kind + "\"}";
            } else if (obj.back() == ' ') {
                obj.resize(obj.size() - 2);
            }
            obj += "]}";
            (isUiKind(kind) ? ui : world) += ", " + obj;
        }
        objects += world;
        if (!ui.empty()) {
            objects += R"(, {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"},
                {"type": "RectTransform"}], "children": [)" +
                       ui.substr(2) + "]}";
        }
        return R"({"objects": [)" + objects + "]}";
    }

private:
    std::string reference(const FieldInfo& f) {
        const std::string kind = f.refersTo;
        std::string target = "thing";
        if (kind != "GameObject") {
            if (!kinds_.count(kind)) {
                kinds_.insert(kind);
                kindsInOrder_.push_back(kind);
            }
            target = fillerId(kind);
        }
        return R"({"ref": ")" + target + "\"}";
    }

    std::string component(const TypeInfo& type, const std::set<std::string>& filled) {
        std::string out = R"({"type": ")" + type.name + "\"";
        for (const FieldInfo& f : type.fields) {
            if (!f.setting || !f.refersTo || !(f.required || filled.count(f.name))) continue;
            const std::string ref = reference(f);
            out += ", \"" + f.name + "\": " + (f.list ? "[" + ref + "]" : ref);
        }
        return out + "}";
    }

    std::set<std::string> kinds_;
    std::vector<std::string> kindsInOrder_;
};

// One program run of the subject: what it does on its own, under a finger, when a collider
// touches it, or when `op` is called; returns the unrequired references it met empty.
class Probe {
public:
    Probe(const TypeInfo& type, std::set<std::string> filled) : type_(type), filled_(filled) {}
    bool loadFailed = false;

    std::set<std::string> run(const std::string& otherTag, const OpInfo* op) {
        test::TestWorld world;
        const std::string file =
            assets_.write("scene.json", maker_.scene(type_, filled_, otherTag));
        if (!world.engine().loadSceneFile(file, 0)) {
            // Its own load checks ask for more than stand-ins: the game's scenes serve instead.
            loadFailed = true;
            return {};
        }
        world.step(2);
        world.pressOn("Subject");
        world.dragTo({1, 0.5f, 0});
        world.release();
        if (op) {
            GameObject* subject = world.object("Subject");
            Component* c = subject ? findComponentByName(*subject, type_.name) : nullptr;
            if (c) world.engine().guard(c, [&] { op->call(*c, 1, "Subject"); });
        }
        world.stepSeconds(8);
        return metEmpty(world.logs());
    }

private:
    std::set<std::string> metEmpty(const std::vector<std::string>& logs) const {
        std::set<std::string> met;
        for (const FieldInfo& f : type_.fields) {
            if (!f.setting || !f.refersTo || f.required || filled_.count(f.name)) continue;
            const std::string line = type_.name + "." + f.name + " is empty on ";
            for (const std::string& l : logs)
                if (l.find(line) != std::string::npos) met.insert(f.name);
        }
        return met;
    }

    const TypeInfo& type_;
    std::set<std::string> filled_;
    SceneMaker maker_;
    testing::TempAssets assets_;
};

// The same walk for a type whose own load checks ask for more than stand-ins give (an object
// of a given name, an Animator with given states, three of a thing): one of the game's scenes
// that holds it is loaded, and every unrequired reference of each of its components there is
// emptied before the first frame.
class SceneProbe {
public:
    SceneProbe(const TypeInfo& type, int scene, std::set<std::string> kept)
        : type_(type), scene_(scene), kept_(std::move(kept)) {}

    std::set<std::string> run(const OpInfo* op) {
        test::TestWorld world;
        if (!world.loadScene(scene_)) {
            ADD_FAILURE() << "scene " << scene_ << " does not load";
            return {};
        }
        Component* first = nullptr;
        world.engine().forEachComponent([&](Component& c) {
            if (&c.type() != &type_) return true;
            if (!first) first = &c;
            for (const FieldInfo& f : type_.fields)
                if (unrequired(f) && !kept_.count(f.name)) f.clear(c);
            return true;
        });
        world.step(2);
        if (op && first) world.engine().guard(first, [&] { op->call(*first, 1, "Subject"); });
        world.stepSeconds(8);
        std::set<std::string> met;
        for (const FieldInfo& f : type_.fields) {
            if (!unrequired(f) || kept_.count(f.name)) continue;
            const std::string line = type_.name + "." + f.name + " is empty on ";
            for (const std::string& l : world.logs())
                if (l.find(line) != std::string::npos) met.insert(f.name);
        }
        return met;
    }

    static bool unrequired(const FieldInfo& f) {
        return f.setting && f.refersTo && !f.required && f.clear;
    }

    // The first of the game's scenes holding a component of `type`; -1 when none does.
    static int sceneHolding(const TypeInfo& type) {
        for (int scene = 0; scene <= 5; ++scene) {
            test::TestWorld world;
            if (!world.loadScene(scene)) continue;
            bool found = false;
            world.engine().forEachComponent([&](Component& c) {
                found = &c.type() == &type;
                return !found;
            });
            if (found) return scene;
        }
        return -1;
    }

private:
    const TypeInfo& type_;
    int scene_;
    std::set<std::string> kept_;
};

// What a scene that calls `op` must set (a load fault otherwise), so the probe sets it too.
std::set<std::string> withNeeds(std::set<std::string> filled, const OpInfo* op) {
    if (op) filled.insert(op->needs.begin(), op->needs.end());
    return filled;
}

std::vector<std::string> gameTypeNames() {
    registerGameTypes();
    std::vector<std::string> names;
    for (const TypeInfo* t : registry::all()) names.push_back(t->name);
    return names;
}

class SettingsContract : public ::testing::TestWithParam<std::string> {};

TEST_P(SettingsContract, NoUnrequiredReferenceIsDereferencedUnguarded) {
    registerGameTypes();
    const TypeInfo* type = registry::find(GetParam());
    ASSERT_NE(type, nullptr);
    // A type whose every reference is required has nothing to find: its scenes set them all.
    bool anyUnrequired = false;
    for (const FieldInfo& f : type->fields) anyUnrequired |= SceneProbe::unrequired(f);
    if (!anyUnrequired) return;
    static const std::set<std::string> tags = sceneTags();
    std::vector<std::pair<std::string, const OpInfo*>> runs = {{"", nullptr}};
    for (const std::string& tag : tags) runs.push_back({tag, nullptr});
    for (const OpInfo& op : type->ops) runs.push_back({"", &op});

    std::map<std::string, std::string> unguarded;  // field: how it was reached
    auto note = [&](const std::set<std::string>& met, const std::string& how) {
        bool added = false;
        for (const std::string& field : met)
            if (unguarded.emplace(field, how).second) added = true;
        return added;
    };
    auto filled = [&] {
        std::set<std::string> f;
        for (auto& [field, how] : unguarded) f.insert(field);
        return f;
    };
    auto how = [](const std::string& tag, const OpInfo* op) {
        return op            ? "calling " + op->name
               : tag.empty() ? "running and pressing it"
                             : "touching a collider tagged \"" + tag + "\"";
    };
    bool found = true;
    bool standIns = true;
    while (found && standIns) {
        found = false;
        for (auto& [tag, op] : runs) {
            Probe probe(*type, withNeeds(filled(), op));
            const std::set<std::string> met = probe.run(tag, op);
            if (probe.loadFailed) {
                standIns = false;
                break;
            }
            if ((found = note(met, how(tag, op)))) break;
        }
    }
    if (!standIns) {
        const int scene = SceneProbe::sceneHolding(*type);
        ASSERT_GE(scene, 0) << type->name
                            << ": stand-ins do not satisfy its load checks, and no scene of the "
                               "game holds it";
        found = true;
        while (found) {
            found = false;
            for (auto& [tag, op] : runs) {
                if (!tag.empty()) continue;
                SceneProbe probe(*type, scene, withNeeds(filled(), op));
                if ((found =
                         note(probe.run(op), how("", op) + " in scene " + std::to_string(scene))))
                    break;
            }
        }
    }
    for (auto& [field, how] : unguarded) {
        ADD_FAILURE() << type->name << "." << field << " is dereferenced when empty (" << how
                      << "): make it a required setting or guard it";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredType, SettingsContract,
                         ::testing::ValuesIn(gameTypeNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace pw
