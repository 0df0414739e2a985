// A picture the game cannot draw (an SVG with no size, or none that is finite) is logged and
// drawn as nothing when a scene is played; checking the scene (`--validate`) reports it as a
// fault of the setting or clip key that names it, so it is found before anyone plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace pw {
namespace {

const char* kNoSize = "no size: the <svg> root has no absolute width and height and no viewBox";

struct Picture {
    const char* name;
    std::string svg;
    std::string why;  // the end of the fault
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

class PicturesTheGameRejects : public ::testing::TestWithParam<Picture> {
protected:
    PicturesTheGameRejects() {
        assets.write("sprites/good.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        assets.write("sprites/bad.svg", GetParam().svg);
        assets.write("clip.json", R"({"length": 1, "tracks": [{"path": "", "property": "sprite",
            "keys": [[0, "sprites/good.svg"], [0.5, "sprites/bad.svg"]]}]})");
    }

    std::vector<std::string> check(const std::string& components) {
        std::string file = assets.write("scene.json", R"({"objects": [{"name": "Pic",
            "components": [)" + components + "]}]}");
        std::vector<std::string> errors;
        EXPECT_FALSE(SceneLoader::validate(engine, file, errors));
        std::vector<std::string> played;
        EXPECT_TRUE(SceneLoader::load(engine, file, played)) << "playing only logs it";
        return errors;
    }

    testing::TempAssets assets;
    std::vector<std::string> logs;
    Engine engine{[this] {
        EngineConfig c;
        c.assetsDir = assets.dir();
        c.logSink = [this](const std::string& l) { logs.push_back(l); };
        return c;
    }()};
};

TEST_P(PicturesTheGameRejects, AreFaultsOfTheSettingThatNamesThem) {
    const std::string fault = "bad sprite \"sprites/bad.svg\": " + GetParam().why;
    std::vector<std::string> errors =
        check(R"({"type": "SpriteRenderer", "sprite": "sprites/bad.svg"})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], assets.dir() + "/scene.json: /objects/0/components/0/sprite: " + fault);
    EXPECT_EQ(logs, std::vector<std::string>{fault}) << "logged once, when first read";

    errors = check(R"({"type": "SpriteRenderer", "sprite": "sprites/good.svg"},
        {"type": "Animator", "states": [{"name": "flip", "clip": "clip.json"}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], assets.dir() + "/scene.json: /objects/0/components/1/states/0/clip: " +
                             "clip.json: /tracks/0/keys/1: " + fault);
}

INSTANTIATE_TEST_SUITE_P(
    Svgs, PicturesTheGameRejects,
    ::testing::Values(
        Picture{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", kNoSize},
        Picture{"NoFiniteSize",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e999" height="10"/>)", kNoSize}),
    [](const ::testing::TestParamInfo<Picture>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pw
