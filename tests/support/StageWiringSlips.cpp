/*
 * Loads scene texts into an engine and gathers the faults the loader reports, for whole fixtures
 * and for fixtures with one edit. Each text is written to a scratch file first, because the loader
 * reads from a path. The two table tests share this route: one expects no faults, the other an
 * exact number with a given place and wording.
 */
#include "support/StageWiringSlips.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "engine/SceneLoader.h"

namespace pw::test {

std::string fixtureText(const std::string& fixture) {
    // A file that can't be opened yields an empty text, not an error of its own.
    std::ifstream in(std::string(PW_TEST_FIXTURES) + "/" + fixture);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {
EngineConfig checkingOnly() {
    registerGameTypes();
    EngineConfig c;
    c.assetsDir = PW_TEST_FIXTURES;
    // Log lines are dropped; the tests read the loader's error list instead.
    c.logSink = [](const std::string&) {};
    return c;
}
}  // namespace

SceneFaults::SceneFaults() : engine_(checkingOnly()) {}

std::vector<std::string> SceneFaults::faults(const std::string& scene) {
    const std::string file = scratch_.write("scene.json", scene);
    std::vector<std::string> errors;
    SceneLoader::load(engine_, file, errors);
    return errors;
}

std::string slipName(const ::testing::TestParamInfo<WiringSlip>& info) { return info.param.name; }

std::string fixtureName(const ::testing::TestParamInfo<std::string>& info) {
    // The folder and extension go, so "shop/shop_basic.json" becomes "shop_basic"; fixtures in one
    // table need different stems, as GoogleTest refuses duplicate names.
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST_P(StageFixture, LoadsWithoutAFault) {
    const std::vector<std::string> errors = faults(fixtureText(GetParam()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(StageWiringSlips, AreLoadFaults) {
    const WiringSlip& s = GetParam();
    std::string scene = fixtureText(s.fixture);
    const size_t at = scene.find(s.from);
    // This must stop the test before the replace, which throws when given npos as its position.
    ASSERT_NE(at, std::string::npos) << s.from;
    scene.replace(at, s.from.size(), s.to);
    const std::vector<std::string> errors = faults(scene);
    ASSERT_EQ(errors.size(), s.faults) << (errors.empty() ? "" : errors[0]);
    const auto namesIt = [&](const std::string& e) {
        // The colon and space pin the end of the pointer, so "/target" does not match a fault at
        // "/targets".
        return e.find(s.pointer + ": ") != std::string::npos && e.find(s.what) != std::string::npos;
    };
    if (s.naming == WiringSlip::Naming::OneFault) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), namesIt)) << errors[0];
        return;
    }
    for (const std::string& e : errors) {
        EXPECT_NE(e.find(s.pointer + ": "), std::string::npos) << e;
        EXPECT_NE(e.find(s.what), std::string::npos) << e;
    }
}

}  // namespace pw::test
