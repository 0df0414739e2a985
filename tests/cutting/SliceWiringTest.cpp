// The cutting board's wiring slips that would leave a child with a button that does nothing, a
// piece that never becomes cuttable or a knife that never chops are load faults of the scene,
// each with the setting that is wrong.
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

std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(PW_TEST_FIXTURES) + "/cutting/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Slip {
    const char* name;
    const char* fixture;
    std::string from;     // its first occurrence in the fixture...
    std::string to;       // ...written so
    std::string pointer;  // the end of the JSON pointer the fault names
    std::string what;     // a part of the fault's message
};

class SliceWiring : public ::testing::TestWithParam<Slip> {
protected:
    SliceWiring() { pw::registerGameTypes(); }

    std::vector<std::string> faults(const std::string& scene) {
        std::string file = scratch.write("scene.json", scene);
        std::vector<std::string> errors;
        pw::SceneLoader::load(engine, file, errors);
        return errors;
    }

    pw::testing::TempAssets scratch;
    pw::Engine engine{[] {
        pw::EngineConfig c;
        c.assetsDir = PW_TEST_FIXTURES;
        c.logSink = [](const std::string&) {};
        return c;
    }()};
};

}  // namespace

TEST_F(SliceWiring, TheFixturesLoad) {
    for (const char* f : {"dish0.json", "dish1.json", "dish2.json"})
        EXPECT_TRUE(faults(fixtureText(f)).empty()) << f;
}

TEST_P(SliceWiring, AreLoadFaults) {
    const Slip& s = GetParam();
    std::string scene = fixtureText(s.fixture);
    const size_t at = scene.find(s.from);
    ASSERT_NE(at, std::string::npos) << s.from;
    scene.replace(at, s.from.size(), s.to);
    const std::vector<std::string> errors = faults(scene);
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(errors[0].find(s.pointer + ": "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(s.what), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Slips, SliceWiring,
    ::testing::Values(
        Slip{"AButtonPassingAnotherKind", "dish2.json", R"("op": "OnClickGridButtons",
         "int": 4)",
             R"("op": "OnClickGridButtons",
         "int": 5)",
             "/btns/2", "must call OnClickGridButtons(4) on \"Knife\""},
        Slip{"AButtonOfNoKind", "dish2.json", R"("name": "Onion",)", R"("name": "Leek",)",
             "/btns/3", "has no item kind's name"},
        Slip{"APieceListShortOfItsEndPiece", "dish2.json",
             R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}])",
             R"({"ref": "RedCapsicum_p3"}])", "/RedCapParts", "needs 5 entries"},
        Slip{"APieceListOneEntryTooLong", "dish2.json",
             R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}])",
             R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}, {"ref": "RedCapsicum_p4"}])",
             "/RedCapParts",
             "needs 5 entries (4 pieces in cutting order, then the end piece); has 6"},
        Slip{"APieceWithAnotherKindsTag", "dish2.json", R"("tag": "onion")", R"("tag": "Onion")",
             "/OnionParts/0", "must be tagged \"onion\""},
        Slip{"TooFewLandingMarkers", "dish1.json",
             R"({"ref": "Strawberry_m1"}, {"ref": "Strawberry_m2"}])",
             R"({"ref": "Strawberry_m1"}])", "/ChickenPositions1", "needs 3 landing markers"},
        Slip{"ASlotLeftOut", "dish2.json",
             R"({"ref": "RedCapsicum_rest"}, {"ref": "GreenCapsicum_rest"}])",
             R"({"ref": "RedCapsicum_rest"}])", "/To_move", "needs entry 3"},
        Slip{"ATwoPieceListOfOneItem", "dish1.json",
             R"("TotalChicken": [{"ref": "Strawberry"}, {"ref": "Strawberry1"}])",
             R"("TotalChicken": [{"ref": "Strawberry1"}])", "/TotalChicken", "needs 2 items"},
        Slip{"AKnifeThatChopsOnItsOwn", "dish0.json", R"("enabled": false,)", "", "/components/4",
             "must start switched off"}),
    [](const ::testing::TestParamInfo<Slip>& i) { return std::string(i.param.name); });
