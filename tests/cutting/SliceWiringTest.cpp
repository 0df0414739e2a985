// The cutting board's wiring slips that would leave a child with a button that does nothing, a
// piece that never becomes cuttable or a knife that never chops are load faults of the scene,
// each with the setting that is wrong.
#include <gtest/gtest.h>

#include "support/StageWiringSlips.h"

using pw::test::slipName;
using pw::test::StageFixture;
using pw::test::StageWiringSlips;
using pw::test::WiringSlip;

// The test bodies come from the support header; this only supplies the values they run with.
// GoogleTest joins the SliceWiring prefix to the suite name, so another instantiation of
// StageFixture needs a prefix of its own. A new dish scene is covered here only once its path is
// added to the list.
INSTANTIATE_TEST_SUITE_P(SliceWiring, StageFixture,
                         ::testing::Values("cutting/dish0.json", "cutting/dish1.json",
                                           "cutting/dish2.json"),
                         pw::test::fixtureName);

// Each slip gives a case name, a scene, a fragment of its JSON, the wrong text put in its place,
// then the setting and message the fault must carry. Fragments are raw strings, so line breaks and
// indentation inside them count: reformatting a scene means updating them here. Indexes in the
// settings start at zero. In the first slip the third button passes 5 instead of 4, and the fault
// is expected at /btns/2, naming the kind it should pass. RedCapsicum needs 5 entries because 4
// pieces are cut off before the end piece, so both 4 and 6 are tried.
INSTANTIATE_TEST_SUITE_P(
    SliceWiring, StageWiringSlips,
    ::testing::Values(
        WiringSlip{"AButtonPassingAnotherKind", "cutting/dish2.json", R"("op": "OnClickGridButtons",
         "int": 4)",
                   R"("op": "OnClickGridButtons",
         "int": 5)",
                   "/btns/2", "must call OnClickGridButtons(4) on \"Knife\""},
        WiringSlip{"AButtonOfNoKind", "cutting/dish2.json", R"("name": "Onion",)",
                   R"("name": "Leek",)", "/btns/3", "has no item kind's name"},
        WiringSlip{"APieceListShortOfItsEndPiece", "cutting/dish2.json",
                   R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}])",
                   R"({"ref": "RedCapsicum_p3"}])", "/RedCapParts", "needs 5 entries"},
        WiringSlip{
            "APieceListOneEntryTooLong", "cutting/dish2.json",
            R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}])",
            R"({"ref": "RedCapsicum_p3"}, {"ref": "RedCapsicum_p4"}, {"ref": "RedCapsicum_p4"}])",
            "/RedCapParts",
            "needs 5 entries (4 pieces in cutting order, then the end piece); has 6"},
        WiringSlip{"APieceWithAnotherKindsTag", "cutting/dish2.json", R"("tag": "onion")",
                   R"("tag": "Onion")", "/OnionParts/0", "must be tagged \"onion\""},
        WiringSlip{"TooFewLandingMarkers", "cutting/dish1.json",
                   R"({"ref": "Strawberry_m1"}, {"ref": "Strawberry_m2"}])",
                   R"({"ref": "Strawberry_m1"}])", "/ChickenPositions1", "needs 3 landing markers"},
        WiringSlip{"ASlotLeftOut", "cutting/dish2.json",
                   R"({"ref": "RedCapsicum_rest"}, {"ref": "GreenCapsicum_rest"}])",
                   R"({"ref": "RedCapsicum_rest"}])", "/To_move", "needs entry 3"},
        WiringSlip{"ATwoPieceListOfOneItem", "cutting/dish1.json",
                   R"("TotalChicken": [{"ref": "Strawberry"}, {"ref": "Strawberry1"}])",
                   R"("TotalChicken": [{"ref": "Strawberry1"}])", "/TotalChicken", "needs 2 items"},
        WiringSlip{"AKnifeThatChopsOnItsOwn", "cutting/dish0.json", R"("enabled": false,)", "",
                   "/components/4", "must start switched off"}),
    slipName);
