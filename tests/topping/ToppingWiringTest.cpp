// The topping stage's wiring slips that would leave a child with a button that does nothing, a
// grater that never grates, a dish that never goes in or a bake that starts by itself are load
// faults of the scene, each with the setting that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "support/StageWiringSlips.h"

using pw::test::slipName;
using pw::test::StageFixture;
using pw::test::StageWiringSlips;
using pw::test::WiringSlip;

namespace {
// Both suites below take this one path, the same relative path that loadTopping builds by default.
// Reformatting or renaming things in that scene for the gesture tests can therefore also put the
// JSON quoted in the slip cases out of step with it.
const std::string kStage = "topping/stage.json";
}  // namespace

// The scene is the suite's only parameter. The name generator is needed because the path holds a
// slash and a dot, and GoogleTest accepts only letters, digits and underscores in a parameter's
// test name.
INSTANTIATE_TEST_SUITE_P(ToppingWiring, StageFixture, ::testing::Values(kStage),
                         pw::test::fixtureName);

// Each case pairs a passage of the scene's JSON with its altered form, then gives the setting at
// fault and the message for it. Spacing counts inside the raw strings: the bake's passage spans
// two lines, so its line break and indent are part of the text. The oven's passage includes its
// trailing comma, so replacing it with nothing still leaves a well-formed component list. List
// lengths are exact, not minimums: dropping base2 gives "has 2", while listing raw0 a second time
// gives "has 4" and is a fault too.
INSTANTIATE_TEST_SUITE_P(
    ToppingWiring, StageWiringSlips,
    ::testing::Values(
        WiringSlip{"ADishListShortOfAShape", kStage,
                   R"("Dish": [{"ref": "base0"}, {"ref": "base1"}, {"ref": "base2"}])",
                   R"("Dish": [{"ref": "base0"}, {"ref": "base1"}])", "/Dish",
                   "needs 3 dish bases, one per shape; has 2"},
        WiringSlip{"ASauceListShortOfAShape", kStage,
                   R"("sause": [{"ref": "sauce0"}, {"ref": "sauce1"}, {"ref": "sauce2"}])",
                   R"("sause": [{"ref": "sauce0"}])", "/sause",
                   "needs 3 sauce layers, one per shape"},
        WiringSlip{"ABakedListShortOfAShape", kStage,
                   R"("baked": [{"ref": "baked0"}, {"ref": "baked1"}, {"ref": "baked2"}])",
                   R"("baked": [{"ref": "baked0"}, {"ref": "baked1"}])", "/baked",
                   "needs 3 baked dishes, one per shape"},
        WiringSlip{"AButtonCallingAnotherHandler", kStage, R"("op": "OnclickCHicken")",
                   R"("op": "OnClickGreenCap")", "/Chickenbtn",
                   "the button must call OnclickCHicken on \"ToppingStage\""},
        WiringSlip{"AButtonOfAnotherName", kStage, R"("name": "GreenCap")", R"("name": "Green")",
                   "/GreenCapbtn", "it must be named \"GreenCap\"", 2,
                   WiringSlip::Naming::OneFault},
        WiringSlip{"AGraterWithoutItsTag", kStage, R"("tag": "cheese")", R"("tag": "Untagged")",
                   "/crusher", "needs the tag \"cheese\""},
        WiringSlip{"ACheeseBlockWithoutItsCheese", kStage,
                   R"({"type": "Cheese", "layer": {"ref": "cheeselayer"}})", R"({"type": "Drag"})",
                   "/Cheese_toCrush", "needs a BoxCollider2D and a Cheese"},
        WiringSlip{"ADishWithoutItsTag", kStage, R"("tag": "Dish")", R"("tag": "Untagged")",
                   "/dish", "must have the tag \"Dish\" to go in"},
        WiringSlip{"ABakeThatPlaysOnItsOwn", kStage,
                   R"("enabled": false,
          "states": [{"name": "bake")",
                   R"("states": [{"name": "bake")", "/button", "must start switched off"},
        WiringSlip{"AnOvenWithoutItsBox", kStage, R"({"type": "BoxCollider2D", "size": [3, 3]},)",
                   "", "/components/1", "the oven needs a BoxCollider2D"},
        WiringSlip{
            "ARawDoughListShortOfAShape", kStage,
            R"("doughShape": [{"ref": "raw0"}, {"ref": "raw1"}, {"ref": "raw2"}])",
            R"("doughShape": [{"ref": "raw0"}, {"ref": "raw1"}, {"ref": "raw2"}, {"ref": "raw0"}])",
            "/doughShape", "needs 3 raw dough shapes, one per shape; has 4"}),
    slipName);
