// Scene wiring is checked when a scene loads: every click binding, clip event and by-name call
// a file writes must reach an operation its target really has, with the argument it gives, and
// a reference a component cannot work without must be set. A slip is a load fault with its file
// and JSON pointer, never a child stuck at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

// A small target: operations of each argument kind, and one reference it needs.
class WireProbe : public pw::Component {
    PW_COMPONENT(WireProbe)
public:
    // Ping, Count and Say do nothing: the loader's checks turn on the names and on the argument
    // each takes, none, an integer or a string.
    void Ping() {}
    void Count(int) {}
    void Say(const std::string&) {}
    // A Ref made with no object is empty, so using it fails each time this runs. The last test
    // calls it by name to see what is logged.
    void LookUp() { pw::Ref<pw::Camera>()->orthographicSize(); }

    // Required of the whole component: a scene that leaves it out or sets it to null is refused,
    // whether or not an operation uses it.
    pw::Ref<pw::GameObject> needed;
    // May stay empty as long as nothing calls UseOptional, the one operation that lists it as
    // needed.
    std::vector<pw::Ref<pw::GameObject>> optional;
};

PW_TYPE(WireProbe)

void WireProbe::describe(pw::TypeBuilder<WireProbe>& t) {
    // Scenes call operations by the names given here, not by the C++ names. UseOptional runs the
    // same method as Ping and differs only in the settings it needs, so a fault from binding it
    // comes from that list alone.
    t.requiredSetting("needed", &WireProbe::needed)
        .setting("optional", &WireProbe::optional)
        .op("Ping", &WireProbe::Ping)
        .op("Count", &WireProbe::Count)
        .op("Say", &WireProbe::Say)
        .op("LookUp", &WireProbe::LookUp)
        .op("UseOptional", &WireProbe::Ping, {"optional"});
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

// One object "target" carrying the probe (its required reference set to itself), plus
// whatever the case adds.
std::string sceneWith(const std::string& extraObjects) {
    // The target is /objects/0, so the first object a case adds is /objects/1. `extraObjects` must
    // be empty or start with a comma, because it is pasted right after the target's closing brace.
    return R"({"objects": [
      {"id": "target", "name": "Target", "components": [
        {"type": "WireProbe", "needed": {"ref": "target"}}]})" +
           extraObjects + "]}";
}

std::string buttonCalling(const std::string& binding) {
    // The Button comes third, after RectTransform and Image, hence
    // /objects/1/children/0/components/2 in the pointers below. `binding` may hold several
    // bindings separated by commas; the second is then /onClick/1.
    return R"(,
      {"id": "ui", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": [)" +
           binding + "]}]}]}";
}

// The probe shares the object with the Animator so that clip events find their operations there,
// and the child "Bowl" is what the fixture's clip track looks for. The Animator is /components/1.
std::string animatorWith(const std::string& defaultState) {
    return R"(,
      {"name": "Spoon", "components": [{"type": "WireProbe", "needed": {"ref": "target"}},
        {"type": "Animator", "defaultState": ")" +
           defaultState + R"(", "states": [{"name": "stir", "clip": "clip.json"}]}],
       "children": [{"name": "Bowl"}]})";
}

class SceneWiringTest : public ::testing::Test {
protected:
    // Types are registered before a test loads anything, and the clip written here is sound: its
    // event calls Ping and its track names Bowl. A test about clips overwrites it.
    SceneWiringTest() {
        pw::registerGameTypes();
        pw::registerType<WireProbe>();
        clip(R"([{"time": 0.5, "function": "Ping"}])", "Bowl");
    }

    // `events` is a whole JSON array and `trackPath` the name of the object the track moves. Call
    // it before faults(), which is where the clip gets read.
    void clip(const std::string& events, const std::string& trackPath) {
        assets.write("clip.json", R"({"length": 1, "tracks": [{"path": ")" + trackPath +
                                      R"(", "property": "scale", "keys": [[0, 1, 1], [1, 2, 2]]}],
                                      "events": )" +
                                      events + "}");
    }

    // The faults of loading `scene`; empty when it loads.
    std::vector<std::string> faults(const std::string& scene) {
        std::string file = assets.write("scene.json", scene);
        std::vector<std::string> errors;
        bool ok = pw::SceneLoader::load(engine, file, errors);
        // Holds for each load in this file: success comes with no faults, and refusal with at
        // least one.
        EXPECT_EQ(ok, errors.empty()) << joined(errors);
        return errors;
    }

    pw::testing::TempAssets assets;
    std::vector<std::string> logs;
    // Declared after `assets` and `logs` on purpose. The lambda reads the assets folder while the
    // engine is made, and the log sink writes to `logs`; members are destroyed in reverse order,
    // so `logs` outlives the engine.
    pw::Engine engine{[this] {
        pw::EngineConfig c;
        c.assetsDir = assets.dir();
        c.logSink = [this](const std::string& l) { logs.push_back(l); };
        return c;
    }()};
};

// The sound counterpart of the slips below: a binding of each argument kind, a default state that
// exists, and a MyButton whose parameterInt makes Count, which takes an integer, the right method.
TEST_F(SceneWiringTest, WellWiredScenesLoad) {
    EXPECT_TRUE(faults(sceneWith(buttonCalling(R"({"target": {"ref": "target"}, "op": "Ping"},
        {"target": {"ref": "target"}, "op": "Count", "int": 2},
        {"target": {"ref": "target"}, "op": "Say", "string": "hi"})")))
                    .empty());
    EXPECT_TRUE(faults(sceneWith(animatorWith("stir"))).empty());
    EXPECT_TRUE(faults(sceneWith(R"(,
      {"name": "Btn", "components": [{"type": "BoxCollider2D"}, {"type": "MyButton",
        "targetObject": {"ref": "target"}, "methodName": "Count", "parameterInt": 3}]})"))
                    .empty());
}

struct Slip {
    const char* name;
    // Goes to sceneWith as it is, so it starts with a comma. Its objects may refer to the id
    // "target".
    std::string extra;
    std::string pointer;  // where the fault must be reported
    std::string what;     // a part of the message
};

class WiringSlips : public SceneWiringTest, public ::testing::WithParamInterface<Slip> {};

// Each scene has one slip in otherwise sound wiring, so a second line would mean that the loader
// reported it twice or objected to something sound.
TEST_P(WiringSlips, AreLoadFaultsWithTheirPointer) {
    const Slip& s = GetParam();
    std::vector<std::string> errors = faults(sceneWith(s.extra));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].rfind(assets.dir() + "/scene.json: " + s.pointer + ": ", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find(s.what), std::string::npos) << errors[0];
    // Nothing of the faulty scene is left behind.
    EXPECT_EQ(engine.find("Target"), nullptr);
}

// Neighbouring cases differ in one detail. BindingArgumentKind puts a good binding first, so the
// fault must carry index 1. MyButtonMethod names Count but leaves out parameterInt, so an
// operation without an argument is sought and none is found. A required reference is tried left
// out, null and pointing at an unknown id; the last has a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Scenes, WiringSlips,
    ::testing::Values(
        Slip{
            "BindingLetterCase", buttonCalling(R"({"target": {"ref": "target"}, "op": "ping"})"),
            "/objects/1/children/0/components/2/onClick/0/op",
            R"(no operation "ping" taking no argument on object "Target" (did you mean WireProbe.Ping?))"},
        Slip{"BindingArgumentKind", buttonCalling(R"({"target": {"ref": "target"}, "op": "Ping"},
                              {"target": {"ref": "target"}, "op": "Count", "string": "2"})"),
             "/objects/1/children/0/components/2/onClick/1/op",
             R"(taking a string on object "Target" (WireProbe.Count takes an integer))"},
        // An operation that needs a setting the component as a whole can do without.
        Slip{"BindingToAnOperationMissingWhatItNeeds",
             buttonCalling(R"({"target": {"ref": "target"}, "op": "UseOptional"})"),
             "/objects/1/children/0/components/2/onClick/0/op",
             R"(WireProbe.UseOptional on object "Target" needs its settings "optional" set)"},
        Slip{"BindingWithoutTarget", buttonCalling(R"({"target": null, "op": "Ping"})"),
             "/objects/1/children/0/components/2/onClick/0/target", "needs a target object"},
        Slip{"MyButtonMethod", R"(,
             {"name": "Btn", "components": [{"type": "BoxCollider2D"}, {"type": "MyButton",
               "targetObject": {"ref": "target"}, "methodName": "Count"}]})",
             "/objects/1/components/1/methodName", R"(no operation "Count" taking no argument)"},
        Slip{"AnimatorDefaultState", animatorWith("whisk"), "/objects/1/components/1/defaultState",
             R"(no state "whisk")"},
        Slip{"RequiredReferenceLeftOut", R"(,
             {"name": "Other", "components": [{"type": "WireProbe"}]})",
             "/objects/1/components/0/needed", R"(required setting "needed" of WireProbe)"},
        Slip{"RequiredReferenceNull", R"(,
             {"name": "Other", "components": [{"type": "WireProbe", "needed": null}]})",
             "/objects/1/components/0/needed", "is not set"},
        // A type's own check about the component as a whole is reported at the component.
        Slip{"WholeComponentCheck", R"(,
             {"name": "Spoon", "components": [{"type": "WireProbe", "needed": {"ref": "target"}},
               {"type": "Animator", "states": [{"name": "Whiskmove", "clip": "clip.json"},
                 {"name": "whisk", "clip": "clip.json"}]},
               {"type": "Whisk", "souse": {"ref": "target"}, "layer": {"ref": "target"}}],
              "children": [{"name": "Bowl"}]})",
             "/objects/1/components/2", R"(must be named "Whisk")"},
        // A reference to nothing is reported once, as what it is, not again as unset.
        Slip{"RequiredReferenceUnresolved", R"(,
             {"name": "Other", "components": [{"type": "WireProbe", "needed": {"ref": "nope"}}]})",
             "/objects/1/components/0/needed", R"(no object with id "nope")"}),
    [](const ::testing::TestParamInfo<Slip>& p) { return std::string(p.param.name); });

// Ping and Count with an integer are there on the probe beside the Animator, so only "Spon" is at
// fault. The message gives the event's time and names "Spoon", the Animator's object, and the
// pointer is that of the state's clip.
TEST_F(SceneWiringTest, ClipEventsMustReachTheAnimatorsOwnObject) {
    clip(R"([{"time": 0.25, "function": "Ping"}, {"time": 0.5, "function": "Spon"},
             {"time": 0.75, "function": "Count", "int": 1}])",
         "Bowl");
    std::vector<std::string> errors = faults(sceneWith(animatorWith("stir")));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0], assets.dir() + "/scene.json: /objects/1/components/1/states/0/clip: " +
                             R"(clip.json: event "Spon" at 0.5 s: no operation "Spon" taking )" +
                             R"(no argument on object "Spoon")");
}

TEST_F(SceneWiringTest, ClipTracksMustFindTheirObjects) {
    // No events, so the track is the only thing that can be wrong: Spoon has a child "Bowl" but no
    // "Lid".
    clip("[]", "Lid");
    std::vector<std::string> errors = faults(sceneWith(animatorWith("stir")));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_NE(errors[0].find(R"(/states/0/clip: clip.json: track of "Lid": no object "Lid")"),
              std::string::npos)
        << errors[0];
}

TEST_F(SceneWiringTest, APrefabsUnsetReferenceNamesThePrefabAndTheInstance) {
    // The prefab leaves `needed` unset, which is a fault only if the instance does not fill it.
    // The first load below gives no override and must name both files; the second sets it from the
    // scene and must pass.
    assets.write("prefabs/holder.json", R"({"objects": [
        {"id": "root", "name": "Holder", "components": [{"type": "WireProbe"}]}]})");
    std::vector<std::string> errors = faults(sceneWith(R"(, {"prefab": "prefabs/holder.json"})"));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0], assets.dir() + "/prefabs/holder.json: /objects/0/components/0/needed: " +
                             R"(required setting "needed" of WireProbe is not set )" +
                             "(in the prefab instance at " + assets.dir() +
                             "/scene.json: /objects/1)");

    // The instance may give it; then the prefab is whole.
    EXPECT_TRUE(faults(sceneWith(R"(, {"prefab": "prefabs/holder.json", "overrides": [
        {"target": "root", "component": "WireProbe", "set": {"needed": {"ref": "target"}}}]})"))
                    .empty());
}

TEST_F(SceneWiringTest, AnOverridesSlipIsReportedWhereTheOverrideIsWritten) {
    // Sound by itself: the button calls Ping on its own object, which has a probe. Only the
    // override's "Pong" breaks it, so the fault must point into the scene at
    // /overrides/0/set/methodName and not into the prefab.
    assets.write("prefabs/buy.json", R"({"objects": [{"id": "root", "name": "Buy", "components": [
        {"type": "BoxCollider2D"}, {"type": "MyButton", "targetObject": {"ref": "root"},
         "methodName": "Ping"}, {"type": "WireProbe", "needed": {"ref": "root"}}]}]})");
    std::vector<std::string> errors = faults(sceneWith(R"(, {"prefab": "prefabs/buy.json",
        "overrides": [{"target": "root", "component": "MyButton", "set": {"methodName": "Pong"}}]})"));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(
        errors[0].rfind(assets.dir() + "/scene.json: /objects/1/overrides/0/set/methodName: " +
                            R"(no operation "Pong")",
                        0),
        0u)
        << errors[0];
}

TEST_F(SceneWiringTest, AnEmptyHandleLookedUpAtRunTimeIsNamedByWhatItPointsAt) {
    // With nothing added the scene loads: the empty handle lives inside LookUp and not in a
    // setting, so it shows only when the operation runs.
    ASSERT_TRUE(faults(sceneWith("")).empty());
    pw::GameObject* target = engine.find("Target");
    ASSERT_NE(target, nullptr);
    // Calls the operation by name. The failed lookup must not escape from here: the test goes on
    // and finds it as the last log line, with the component, the type looked up and the object.
    target->sendMessage("LookUp");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), R"(WireProbe: a looked-up Camera is empty on "Target"; hook abandoned)");
}

}  // namespace
