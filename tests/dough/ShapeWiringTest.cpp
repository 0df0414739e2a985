// The shaping stage's wiring slips that would leave a child with a pin that never rolls or a
// cutter that never cuts are load faults of the scene, each with the setting that is wrong.
#include <gtest/gtest.h>

#include <string>

#include "support/StageWiringSlips.h"

using pw::test::slipName;
using pw::test::StageFixture;
using pw::test::StageWiringSlips;
using pw::test::WiringSlip;

namespace {

// Feeds one scene file to two parameterised suites from the support header, which hold the test
// bodies. StageFixture receives the path alone. StageWiringSlips receives a list of slips, each
// pairing a piece of the scene's JSON with the text to stand in its place, then the JSON path and
// the words expected of the load fault.
const std::string kShape = "dough/shape.json";

}  // namespace

// Both instantiations can share the prefix ShapeWiring because GoogleTest joins it to the suite's
// name, and the suites differ.
INSTANTIATE_TEST_SUITE_P(ShapeWiring, StageFixture, ::testing::Values(kShape),
                         pw::test::fixtureName);

// The first text of each slip is tied to the layout of the scene file: the one for the cutting
// animation even spans a line break with its indentation. Where a collider is taken out, its
// trailing comma goes too, so the JSON stays well formed and the fault is the missing component.
// The punch slip puts cutter1 in twice and keeps three entries, so what fails is membership, not
// the count. A path such as /objects/4/components/2 counts positions, so it moves if objects are
// reordered.
INSTANTIATE_TEST_SUITE_P(
    ShapeWiring, StageWiringSlips,
    ::testing::Values(
        WiringSlip{"AListShortOfAShape", kShape,
                   R"("shapedough": [{"ref": "cut0"}, {"ref": "cut1"}, {"ref": "cut2"}])",
                   R"("shapedough": [{"ref": "cut0"}, {"ref": "cut1"}])", "/shapedough",
                   "needs 3 cut shapes, one per shape; has 2"},
        WiringSlip{"AButtonCallingAnotherCuttersPunch", kShape, R"("target": {"ref": "cutter0"})",
                   R"("target": {"ref": "cutter1"})", "/punch/0",
                   "must call OnclickPunchButtons(0) on \"Cutter0\""},
        WiringSlip{"APunchOnAnObjectThatIsNotACutter", kShape,
                   R"("punches": [{"ref": "cutter0"}, {"ref": "cutter1"}, {"ref": "cutter2"}])",
                   R"("punches": [{"ref": "cutter1"}, {"ref": "cutter1"}, {"ref": "cutter2"}])",
                   "/punches", "\"Cutter0\" that carries this Punch is not one of its punches"},
        WiringSlip{"ACuttingAnimationThatPlaysOnItsOwn", kShape,
                   R"("enabled": false,
              "states": [{"name": "cut")",
                   R"("states": [{"name": "cut")", "/punches/0", "must start switched off"},
        WiringSlip{"ACutterWithoutItsBox", kShape,
                   R"({"type": "BoxCollider2D", "size": [1.6, 1.6]},)", "", "/punches/0",
                   "the cutter has no BoxCollider2D"},
        WiringSlip{"ASheetOfAnotherName", kShape, R"("name": "ShapeDough")", R"("name": "Sheet")",
                   "/olddough", "cutters cut only an object named \"ShapeDough\"", 3},
        WiringSlip{"ADoughThatCannotTakeThePin", kShape,
                   R"({"type": "BoxCollider2D", "size": [2, 2]},)", "", "/objects/4/components/2",
                   "the dough that takes the rolling pin has no BoxCollider2D"},
        WiringSlip{"ARollingWithoutAnimator", kShape, R"("doughAnimator": {"ref": "roll"})",
                   R"("doughAnimator": {"ref": "sheet"})", "/doughAnimator",
                   "\"ShapeDough\" has no Animator to roll the dough"}),
    slipName);
