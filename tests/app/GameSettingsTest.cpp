// The settings the game's components cannot work without are load faults when a scene leaves
// them empty, named by file and JSON pointer, so `--validate` refuses the scene instead of the
// game logging an abandoned hook frame after frame: a shop good's basket slot, the till's
// settings on the good the buy button calls, the sauce layers an ingredient's clip fades in,
// the loading screen's panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/TempAssets.h"

namespace pw {
namespace {

struct Gap {
    const char* name;
    std::string objects;  // after a camera object
    std::string pointer;
    std::string what;
};

void PrintTo(const Gap& g, std::ostream* os) { *os << g.name; }

class GameSettingsGaps : public ::testing::TestWithParam<Gap> {};

// A UI button under a canvas whose click calls `op` on the object "subject".
std::string buttonCalling(const std::string& op) {
    return R"(, {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}],
                "children": [{"name": "Press", "components": [{"type": "RectTransform"},
                  {"type": "Image"}, {"type": "Button", "onClick": [
                    {"target": {"ref": "subject"}, "op": ")" +
           op + R"("}]}]}]})";
}

TEST_P(GameSettingsGaps, AreLoadFaults) {
    registerGameTypes();
    const Gap& g = GetParam();
    testing::TempAssets assets;
    const std::string file = assets.write(
        "scene.json", R"({"objects": [{"id": "cam", "name": "Main Camera", "tag": "MainCamera",
                          "components": [{"type": "Camera"}]}, )" +
                          g.objects + "]}");
    EngineConfig config;
    config.assetsDir = assets.dir();
    Engine engine(std::move(config));
    std::vector<std::string> errors;
    EXPECT_FALSE(SceneLoader::validate(engine, file, errors));
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0] + " ...");
    EXPECT_EQ(errors[0], file + ": " + g.pointer + ": " + g.what);
}

const char* kGood = R"({"id": "subject", "name": "Mint", "tag": "mint", "components": [
    {"type": "BoxCollider2D"}, {"type": "ItemsMouseDownUp", )";

INSTANTIATE_TEST_SUITE_P(
    Scenes, GameSettingsGaps,
    ::testing::Values(
        Gap{"AGoodWithoutItsBasketSlot",
            std::string(kGood) + R"("btn": {"ref": "subject"}, "basket": {"ref": "subject"}}]})",
            "/objects/1/components/1/positon",
            R"(required setting "positon" of ItemsMouseDownUp is not set)"},
        Gap{"AGoodWithoutTheBasket",
            std::string(kGood) + R"("btn": {"ref": "subject"}, "positon": {"ref": "subject"}}]})",
            "/objects/1/components/1/basket",
            R"(required setting "basket" of ItemsMouseDownUp is not set)"},
        Gap{"TheBuyButtonsGoodWithoutTheTill",
            std::string(kGood) + R"("btn": {"ref": "subject"}, "basket": {"ref": "subject"},
               "positon": {"ref": "subject"}, "light": {"ref": "subject"}}]})" +
                buttonCalling("OnclickBuy"),
            "/objects/2/children/0/components/2/onClick/0/op",
            R"(ItemsMouseDownUp.OnclickBuy on object "Mint" needs its settings "price", )"
            R"("position", "next", "recepit", "pack" set)"},
        Gap{"AMintCallWithoutTheMintLayer",
            R"({"id": "subject", "name": "Pan", "components": [{"type": "SouseMake"}]})" +
                buttonCalling("Func_Mint"),
            "/objects/2/children/0/components/2/onClick/0/op",
            R"(SouseMake.Func_Mint on object "Pan" needs its settings "Mint" set)"},
        Gap{"APrivacyButtonWithoutItsPanel",
            R"({"id": "subject", "name": "Menu", "components": [{"type": "MainMenu"}]})" +
                buttonCalling("OnClickPP"),
            "/objects/2/children/0/components/2/onClick/0/op",
            R"(MainMenu.OnClickPP on object "Menu" needs its settings "pP" set)"},
        Gap{"ALoadingScreenWithoutItsOfflinePanel",
            R"({"id": "subject", "name": "Loader", "components": [{"type": "loading",
               "bar": {"ref": "bar"}, "loadingAD": {"ref": "subject"}}]},
               {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}],
                "children": [{"id": "bar", "name": "Bar", "components": [
                  {"type": "RectTransform"}, {"type": "Image"}]}]})",
            "/objects/1/components/0/loadingAD_",
            R"(required setting "loadingAD_" of loading is not set)"}),
    [](const ::testing::TestParamInfo<Gap>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pw
