// The topping stage's wiring slips that would leave a child with a button that does nothing, a
// grater that never grates, a dish that never goes in or a bake that starts by itself are load
// faults of the scene, each with the setting that is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/TempAssets.h"

namespace {

// If the file can't be opened, this returns an empty string rather than failing here; each slip
// then stops at its search for `from`.
std::string fixtureText() {
    std::ifstream in(std::string(PW_TEST_FIXTURES) + "/topping/stage.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One wrong edit of the fixture and the fault it must cause. The edit is plain text, not parsed
// JSON, so `from` has to match the fixture to the letter, spaces and line breaks included.
struct Slip {
    const char* name;
    std::string from;     // in the topping fixture, its first occurrence...
    std::string to;       // ...written so
    std::string pointer;  // the end of the JSON pointer of the fault
    std::string what;     // a part of its message
    // The exact number of faults expected. Renaming GreenCap gives two, of which `pointer` and
    // `what` describe one.
    size_t faults = 1;
};

// GoogleTest builds a new fixture for each test, so no scene or engine is carried from one slip to
// the next. Only the TEST_P cases have a parameter; GetParam can't be used in the TEST_F.
class ToppingWiring : public ::testing::TestWithParam<Slip> {
protected:
    // Runs after the engine member is built but before a test body can load a scene, which names
    // its components by type.
    ToppingWiring() { pw::registerGameTypes(); }

    // Goes through a scratch file because the loader takes a path. What load returns is ignored:
    // the tests judge by the error list alone.
    std::vector<std::string> faults(const std::string& scene) {
        std::string file = scratch.write("scene.json", scene);
        std::vector<std::string> errors;
        pw::SceneLoader::load(engine, file, errors);
        return errors;
    }

    pw::testing::TempAssets scratch;
    // The lambda is called on the spot, so the config is filled in before the engine is
    // constructed from it. The empty sink drops the engine's log lines.
    pw::Engine engine{[] {
        pw::EngineConfig c;
        c.assetsDir = PW_TEST_FIXTURES;
        c.logSink = [](const std::string&) {};
        return c;
    }()};
};

}  // namespace

TEST_F(ToppingWiring, TheFixtureLoads) {
    const std::vector<std::string> errors = faults(fixtureText());
    // The message is evaluated only on failure, when the list has a first element to show.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(ToppingWiring, AreLoadFaults) {
    const Slip& s = GetParam();
    std::string scene = fixtureText();
    const size_t at = scene.find(s.from);
    // Without this stop, a fixture reworded since would leave nothing to replace.
    ASSERT_NE(at, std::string::npos) << s.from;
    scene.replace(at, s.from.size(), s.to);
    const std::vector<std::string> errors = faults(scene);
    // Must come before the search below: with a count of at least one confirmed, `errors[0]`
    // exists there.
    ASSERT_EQ(errors.size(), s.faults) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        // Both parts must be in the same error. The colon pins the pointer's end: "/Dish" matches
        // "/Dish: " but not "/Dish/2: ".
        return e.find(s.pointer + ": ") != std::string::npos && e.find(s.what) != std::string::npos;
    })) << errors[0];
}

// Lists are tried both short and long, as the count must be exactly 3. An empty `to` deletes the
// text; the oven's `from` takes its trailing comma along so the JSON still parses. The names
// become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Slips, ToppingWiring,
    ::testing::Values(
        Slip{"ADishListShortOfAShape",
             R"("Dish": [{"ref": "base0"}, {"ref": "base1"}, {"ref": "base2"}])",
             R"("Dish": [{"ref": "base0"}, {"ref": "base1"}])", "/Dish",
             "needs 3 dish bases, one per shape; has 2"},
        Slip{"ASauceListShortOfAShape",
             R"("sause": [{"ref": "sauce0"}, {"ref": "sauce1"}, {"ref": "sauce2"}])",
             R"("sause": [{"ref": "sauce0"}])", "/sause", "needs 3 sauce layers, one per shape"},
        Slip{"ABakedListShortOfAShape",
             R"("baked": [{"ref": "baked0"}, {"ref": "baked1"}, {"ref": "baked2"}])",
             R"("baked": [{"ref": "baked0"}, {"ref": "baked1"}])", "/baked",
             "needs 3 baked dishes, one per shape"},
        Slip{"AButtonCallingAnotherHandler", R"("op": "OnclickCHicken")",
             R"("op": "OnClickGreenCap")", "/Chickenbtn",
             "the button must call OnclickCHicken on \"ToppingStage\""},
        Slip{"AButtonOfAnotherName", R"("name": "GreenCap")", R"("name": "Green")", "/GreenCapbtn",
             "it must be named \"GreenCap\"", 2},
        Slip{"AGraterWithoutItsTag", R"("tag": "cheese")", R"("tag": "Untagged")", "/crusher",
             "needs the tag \"cheese\""},
        Slip{"ACheeseBlockWithoutItsCheese",
             R"({"type": "Cheese", "layer": {"ref": "cheeselayer"}})", R"({"type": "Drag"})",
             "/Cheese_toCrush", "needs a BoxCollider2D and a Cheese"},
        Slip{"ADishWithoutItsTag", R"("tag": "Dish")", R"("tag": "Untagged")", "/dish",
             "must have the tag \"Dish\" to go in"},
        Slip{"ABakeThatPlaysOnItsOwn",
             R"("enabled": false,
          "states": [{"name": "bake")",
             R"("states": [{"name": "bake")", "/button", "must start switched off"},
        Slip{"AnOvenWithoutItsBox", R"({"type": "BoxCollider2D", "size": [3, 3]},)", "",
             "/components/1", "the oven needs a BoxCollider2D"},
        Slip{
            "ARawDoughListShortOfAShape",
            R"("doughShape": [{"ref": "raw0"}, {"ref": "raw1"}, {"ref": "raw2"}])",
            R"("doughShape": [{"ref": "raw0"}, {"ref": "raw1"}, {"ref": "raw2"}, {"ref": "raw0"}])",
            "/doughShape", "needs 3 raw dough shapes, one per shape; has 4"}),
    [](const ::testing::TestParamInfo<Slip>& i) { return std::string(i.param.name); });
