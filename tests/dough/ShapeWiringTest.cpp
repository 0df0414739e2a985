// The shaping stage's wiring slips that would leave a child with a pin that never rolls or a
// cutter that never cuts are load faults of the scene, each with the setting that is wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/TempAssets.h"

namespace {

std::string fixtureText() {
    // If the fixture cannot be opened the text comes back empty, and each slip then stops at its
    // search for `from` instead of loading an empty scene.
    std::ifstream in(std::string(PW_TEST_FIXTURES) + "/dough/shape.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Slip {
    const char* name;
    std::string from;     // in the shaping fixture, its first occurrence...
    std::string to;       // ...written so
    std::string pointer;  // the end of the JSON pointer every fault names
    std::string what;     // a part of every fault's message
    // The count is exact, so a slip that sets off additional faults fails too. Renaming the sheet
    // sets 3, and all three must pass the pointer and message checks.
    size_t faults = 1;
};

class ShapeWiring : public ::testing::TestWithParam<Slip> {
protected:
    // Runs for each test after the engine member is built and before a test body loads a scene.
    ShapeWiring() { pw::registerGameTypes(); }

    // Loads the text through a scratch file and hands back what the loader reported. The loader's
    // own result is ignored, so an empty list is what counts as a clean load.
    std::vector<std::string> faults(const std::string& scene) {
        std::string file = scratch.write("scene.json", scene);
        std::vector<std::string> errors;
        pw::SceneLoader::load(engine, file, errors);
        return errors;
    }

    pw::testing::TempAssets scratch;
    // The lambda is called on the spot to fill the config. Its sink drops log lines, since the
    // tests read faults only from the error list.
    pw::Engine engine{[] {
        pw::EngineConfig c;
        c.assetsDir = PW_TEST_FIXTURES;
        c.logSink = [](const std::string&) {};
        return c;
    }()};
};

}  // namespace

// The baseline for the slips: with no faults in the unedited fixture, those seen below come from
// the edit. As a TEST_F it has no parameter, so it must not call GetParam().
TEST_F(ShapeWiring, TheFixtureLoads) { EXPECT_TRUE(faults(fixtureText()).empty()); }

TEST_P(ShapeWiring, AreLoadFaults) {
    const Slip& s = GetParam();
    std::string scene = fixtureText();
    const size_t at = scene.find(s.from);
    ASSERT_NE(at, std::string::npos) << s.from;
    scene.replace(at, s.from.size(), s.to);
    const std::vector<std::string> errors = faults(scene);
    ASSERT_EQ(errors.size(), s.faults) << (errors.empty() ? "" : errors[0]);
    for (const std::string& e : errors) {
        // The added ": " pins the end of the pointer: "/punches" matches "/punches: " but not
        // "/punches/0: ".
        EXPECT_NE(e.find(s.pointer + ": "), std::string::npos) << e;
        EXPECT_NE(e.find(s.what), std::string::npos) << e;
    }
}

// Each `from` must match the fixture character for character, line breaks and indentation
// included. The edits that remove a box take its trailing comma along, which keeps the JSON valid.
// The slip's name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Slips, ShapeWiring,
    ::testing::Values(
        Slip{"AListShortOfAShape",
             R"("shapedough": [{"ref": "cut0"}, {"ref": "cut1"}, {"ref": "cut2"}])",
             R"("shapedough": [{"ref": "cut0"}, {"ref": "cut1"}])", "/shapedough",
             "needs 3 cut shapes, one per shape; has 2"},
        Slip{"AButtonCallingAnotherCuttersPunch", R"("target": {"ref": "cutter0"})",
             R"("target": {"ref": "cutter1"})", "/punch/0",
             "must call OnclickPunchButtons(0) on \"Cutter0\""},
        Slip{"APunchOnAnObjectThatIsNotACutter",
             R"("punches": [{"ref": "cutter0"}, {"ref": "cutter1"}, {"ref": "cutter2"}])",
             R"("punches": [{"ref": "cutter1"}, {"ref": "cutter1"}, {"ref": "cutter2"}])",
             "/punches", "\"Cutter0\" that carries this Punch is not one of its punches"},
        Slip{"ACuttingAnimationThatPlaysOnItsOwn",
             R"("enabled": false,
              "states": [{"name": "cut")",
             R"("states": [{"name": "cut")", "/punches/0", "must start switched off"},
        Slip{"ACutterWithoutItsBox", R"({"type": "BoxCollider2D", "size": [1.6, 1.6]},)", "",
             "/punches/0", "the cutter has no BoxCollider2D"},
        Slip{"ASheetOfAnotherName", R"("name": "ShapeDough")", R"("name": "Sheet")", "/olddough",
             "cutters cut only an object named \"ShapeDough\"", 3},
        Slip{"ADoughThatCannotTakeThePin", R"({"type": "BoxCollider2D", "size": [2, 2]},)", "",
             "/objects/4/components/2",
             "the dough that takes the rolling pin has no BoxCollider2D"},
        Slip{"ARollingWithoutAnimator", R"("doughAnimator": {"ref": "roll"})",
             R"("doughAnimator": {"ref": "sheet"})", "/doughAnimator",
             "\"ShapeDough\" has no Animator to roll the dough"}),
    [](const ::testing::TestParamInfo<Slip>& i) { return std::string(i.param.name); });
