// The ingredient row, pressed with the finger: what can be pressed when, how each kind of
// ingredient goes in, the pieces' timing, the whisk armed by the sixth ingredient, and the
// shakers turned off one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/fadeinout.h"
#include "sauce/SauceWorld.h"
#include "sauce/SouseSelection.h"
#include "shop/Drag.h"

using namespace pw;
using namespace sauce_test;

namespace {

// Arming the whisk adds a Drag to it. Counting them all, where a plain lookup would stop at the
// first, lets a test see a whisk armed twice.
int dragsOn(TestWorld& w, const std::string& name) {
    int n = 0;
    for (Component* c : w.object(name)->components())
        if (dynamic_cast<Drag*>(c)) ++n;
    return n;
}

// The same count for the blink that arming adds along with the Drag.
int blinksOn(TestWorld& w, const std::string& name) {
    int n = 0;
    for (Component* c : w.object(name)->components())
        if (dynamic_cast<fadeinout*>(c)) ++n;
    return n;
}

// Oil in and the bottle's part over: the other five are open.
void oilIn(TestWorld& w, float hz = 60) {
    // Waits for the bottle to finish, as that is what unlocks the other five. The ASSERT leaves
    // only this helper when it fails, so the calling test still runs on. The row may still be
    // rising on return.
    tapButton(w, "OilButton", hz);
    ASSERT_TRUE(stepUntil(
        w, [&] { return button(w, "SaltButton").interactable(); }, 4, hz));
}

TEST(SouseSelection, AtTheStartOnlyTheOilTakesAPress) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    EXPECT_TRUE(button(*w, "OilButton").acceptsPress());
    for (size_t i = 1; i < buttonNames().size(); ++i)
        EXPECT_FALSE(button(*w, buttonNames()[i]).interactable()) << buttonNames()[i];
    // Real taps on locked buttons: the presses have to be dropped before they reach the row, so
    // nothing is counted and nothing appears.
    tapButton(*w, "SaltButton");
    tapButton(*w, "TomatoButton");
    EXPECT_EQ(row(*w).counter_whisk, 0);
    EXPECT_FALSE(w->object("SaltShaker")->activeSelf());
    EXPECT_FALSE(w->object("TomatoPiece0")->activeSelf());
}

TEST(SouseSelection, TheOilPressLeavesTheOthersLockedUntilTheBottleIsDone) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    tapButton(*w, "OilButton");
    EXPECT_EQ(row(*w).counter_whisk, 1);
    EXPECT_TRUE(SouseSelection::oilisdone);
    EXPECT_FALSE(button(*w, "OilButton").interactable());
    EXPECT_TRUE(w->object("Oil")->activeSelf());
    EXPECT_TRUE(w->component<Animator>("Oil")->enabled()) << "the bottle pours";
    // Half a second at 60 Hz, well inside the pour.
    w->step(30);
    EXPECT_TRUE(w->object("Oil")->activeSelf()) << "still pouring";
    // Two separate locks are at work. Interactable is off for a button not yet unlocked or already
    // used, while enabled goes off only for the time a shaker is busy. The oil's press touches
    // just the first, so these buttons are locked but still enabled.
    for (size_t i = 1; i < buttonNames().size(); ++i) {
        EXPECT_FALSE(button(*w, buttonNames()[i]).interactable()) << buttonNames()[i];
        EXPECT_TRUE(button(*w, buttonNames()[i]).enabled()) << buttonNames()[i];
    }
    ASSERT_TRUE(stepUntil(
        *w, [&] { return !w->object("Oil")->activeSelf(); }, 4));
    for (size_t i = 1; i < buttonNames().size(); ++i)
        EXPECT_TRUE(button(*w, buttonNames()[i]).acceptsPress()) << buttonNames()[i];
    EXPECT_FALSE(button(*w, "OilButton").interactable()) << "used for good";
    EXPECT_TRUE(SouseSelection::oilisdone)
        << "switching itself off leaves the flag to the row's turn-off call";
}

// One shaker's button, object and pan layer by their scene names, with the row's static flag that
// its press sets.
struct ShakerCase {
    std::string button, shaker, layer;
    bool* flag;
};

TEST(SouseSelection, AShakerBlocksTheRestUntilItsSeasoningShows) {
    const std::vector<ShakerCase> cases = {
        {"SaltButton", "SaltShaker", "SaltLayer", &SouseSelection::saltisdone},
        {"PepperButton", "PepperShaker", "PepperLayer", &SouseSelection::backpepperisdone},
    };
    // A new world for each case, since a button is used up by its one press.
    for (const auto& c : cases) {
        auto w = loadSauce();
        ASSERT_TRUE(w);
        oilIn(*w);
        tapButton(*w, c.button);
        EXPECT_TRUE(*c.flag) << c.button;
        EXPECT_TRUE(w->object(c.shaker)->activeSelf()) << c.button;
        EXPECT_TRUE(w->component<Animator>(c.shaker)->enabled()) << c.button;
        EXPECT_FALSE(button(*w, c.button).interactable()) << c.button;
        for (const auto& name : buttonNames()) {
            // The pressed button is used up and the oil's was used before, so neither tells
            // anything about the block on the rest.
            if (name == c.button || name == "OilButton") continue;
            EXPECT_FALSE(button(*w, name).enabled()) << c.button << ": " << name;
            EXPECT_TRUE(button(*w, name).interactable()) << c.button << ": keeps its look";
        }
        // Pressing a blocked one does nothing.
        tapButton(*w, "TomatoButton");
        EXPECT_FALSE(w->object("TomatoPiece0")->activeSelf()) << c.button;
        // The shaker switching itself off is the sign that its layer is full. The same finish
        // opens the row, so both can be checked without another frame.
        ASSERT_TRUE(stepUntil(
            *w, [&] { return !w->object(c.shaker)->activeSelf(); }, 3))
            << c.button;
        EXPECT_EQ(alphaOf(*w, c.layer), 1.0f) << c.button;
        EXPECT_TRUE(rowOpen(*w)) << c.button;
        EXPECT_TRUE(button(*w, "TomatoButton").acceptsPress()) << c.button;
        EXPECT_TRUE(*c.flag) << c.button << ": only the row's turn-off call clears it";
        EXPECT_FALSE(w->component<Animator>(c.shaker)->enabled()) << c.button;
    }
}

struct PiecesCase {
    // The piece's name lacks its number: "TomatoPiece" with 0 added gives "TomatoPiece0".
    std::string button, parent, piece;
    int pieces;
    // In seconds from the click. Each further piece starts 0.1 s after the one before, and each
    // grows for 1 s.
    float start;  // when piece 0 starts to grow
    bool pops;
};

TEST(SouseSelection, PiecesPopInOneAfterAnotherAndTheRowOpensAtOnce) {
    const std::vector<PiecesCase> cases = {
        {"TomatoButton", "Tomato", "TomatoPiece", 3, 0.4f, true},
        {"GarlicButton", "Garlic", "GarlicPiece", 2, 0.3f, true},
        {"MintButton", "Mint", "Leaf", 3, 0.3f, false},
    };
    for (const auto& c : cases) {
        auto w = loadSauce();
        ASSERT_TRUE(w);
        oilIn(*w);
        // Only trace lines after this point are searched for pops, so sounds from the oil's part
        // cannot be counted.
        const size_t soundsBefore = w->trace().size();
        tapButton(*w, c.button);  // the click lands on the release frame
        EXPECT_FALSE(button(*w, c.button).interactable()) << c.button;
        EXPECT_TRUE(rowOpen(*w)) << c.button << ": open again within the press";
        // All the pieces are active from the press on, and those whose turn has not come stay
        // unseen at scale 0.
        for (int k = 0; k < c.pieces; ++k)
            EXPECT_TRUE(w->object(c.piece + std::to_string(k))->activeSelf()) << c.button << k;
        // Sample each piece's scale every frame from the click on: when it leaves 0 is when
        // its growth started.
        std::vector<float> started(c.pieces, -1), done(c.pieces, -1);
        // 150 frames are 2.5 s. The latest piece, the third tomato, starts at 0.6 s and is
        // full-grown at 1.6 s.
        for (int frame = 1; frame <= 150; ++frame) {
            w->step();
            const float t = frame / 60.0f;
            for (int k = 0; k < c.pieces; ++k) {
                const Vec3 s = w->object(c.piece + std::to_string(k))->transform().localScale();
                if (started[k] < 0 && s.x != 0) started[k] = t;
                // Compared exactly, as the growth has to end on 1 itself and not just near it.
                if (done[k] < 0 && s.x == 1 && s.y == 1) done[k] = t;
            }
        }
        for (int k = 0; k < c.pieces; ++k) {
            // The tolerance is a little over one frame of 1/60 s. The second garlic piece, for
            // example, should start at 0.4 s and be done at 1.4 s.
            EXPECT_NEAR(started[k], c.start + 0.1f * k, 0.02f) << c.button << " piece " << k;
            EXPECT_NEAR(done[k], c.start + 0.1f * k + 1, 0.02f) << c.button << " piece " << k;
        }
        // Pop sounds, one a piece, from 0.8 s on; none for mint.
        int pops = 0;
        for (size_t i = soundsBefore; i < w->trace().size(); ++i)
            if (w->trace()[i].find(" sound pop") != std::string::npos) ++pops;
        EXPECT_EQ(pops, c.pops ? c.pieces : 0) << c.button;
    }
}

TEST(SouseSelection, TomatoPopSoundsAreRequestedAtTheirTimes) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    oilIn(*w);
    tapButton(*w, "TomatoButton");
    const int clickFrame = Time::frameCount() - 1;  // the release frame ran the click
    std::vector<float> at;
    w->step(90);
    // A trace line begins with its frame number, and stoi reads that and stops at the text after
    // it. A pop 48 frames after the click thus comes out as 0.8 s.
    for (const auto& line : w->trace())
        if (line.find(" sound pop") != std::string::npos)
            at.push_back((std::stoi(line) - clickFrame) / 60.0f);
    // Has to stop the test on a wrong count, because the loop below reads three entries.
    ASSERT_EQ(at.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], 0.8f + 0.1f * k, 0.02f) << k;
}

TEST(SouseSelection, AnIngredientWithoutPiecesStillCountsAndLeavesTheRowOpen) {
    for (const std::string parent : {"Tomato", "Garlic", "Mint"}) {
        auto w = loadSauce();
        ASSERT_TRUE(w);
        oilIn(*w);
        // Loops over a copy of the list, since destroying the pieces may change the parent's own
        // list under the loop.
        for (GameObject* piece : std::vector<GameObject*>(w->object(parent)->children()))
            piece->destroy();
        w->step();
        const std::string name = parent + "Button";
        tapButton(*w, name);
        // The oil and this ingredient. The count goes up with the press, not with the pieces.
        EXPECT_EQ(row(*w).counter_whisk, 2) << parent;
        EXPECT_FALSE(button(*w, name).interactable()) << parent;
        EXPECT_TRUE(rowOpen(*w)) << parent << ": the other buttons take presses";
        EXPECT_TRUE(button(*w, "SaltButton").acceptsPress()) << parent;
    }
}

TEST(SouseSelection, TheSixthIngredientArmsTheWhiskOnce) {
    // Any order after the oil; the last one arms the whisk whatever it is.
    const std::vector<std::vector<std::string>> orders = {
        {"SaltButton", "PepperButton", "TomatoButton", "GarlicButton", "MintButton"},
        {"MintButton", "TomatoButton", "GarlicButton", "PepperButton", "SaltButton"},
    };
    for (const auto& order : orders) {
        auto w = loadSauce();
        ASSERT_TRUE(w);
        oilIn(*w);
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked before each press. With the oil already in, i + 1 ingredients are there, so
            // the last check sees five and still no Drag.
            EXPECT_EQ(dragsOn(*w, "Whisk"), 0) << order.back() << ": after " << i + 1;
            tapButton(*w, order[i]);
            // A shaker keeps the row closed while it works. Without the wait the next tap would be
            // lost and the count would never reach six.
            ASSERT_TRUE(stepUntil(
                *w, [&] { return rowOpen(*w); }, 3))
                << order[i];
        }
        EXPECT_EQ(row(*w).counter_whisk, 6);
        EXPECT_EQ(dragsOn(*w, "Whisk"), 1) << order.back();
        EXPECT_EQ(blinksOn(*w, "Whisk"), 1) << order.back();
        // Two more seconds, in which late pieces and raises come to an end without arming the
        // whisk again.
        w->step(120);
        EXPECT_EQ(dragsOn(*w, "Whisk"), 1) << order.back() << ": armed once";
        for (const auto& name : buttonNames())
            EXPECT_FALSE(button(*w, name).interactable()) << name << ": all used";
    }
}

TEST(SouseSelection, EachMintLeafStartsItsOwnAnimationWhenItHasPoppedIn) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    oilIn(*w);
    tapButton(*w, "MintButton");
    std::vector<int> enabledOn(3, -1);
    // 120 frames are 2 s, enough for the last leaf, which is due at 1.5 s, or frame 90. Only the
    // first frame with the Animator on is kept, so it does not matter if it goes off later.
    for (int frame = 1; frame <= 120; ++frame) {
        w->step();
        for (int k = 0; k < 3; ++k)
            if (enabledOn[k] < 0 && w->component<Animator>("Leaf" + std::to_string(k))->enabled())
                enabledOn[k] = frame;
    }
    // Leaf k grows from 0.3 + k/10 s for 1 s.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(enabledOn[k] / 60.0f, 1.3f + 0.1f * k, 0.02f) << k;
}

TEST(SouseSelection, TheTurnOffCallTakesTheFlaggedObjectsInTheirOrder) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    SouseSelection& r = row(*w);
    // Nothing is pressed in this test. The objects and flags are set by hand, so that only the
    // turn-off call decides what goes.
    for (const char* o : {"PepperShaker", "SaltShaker", "Oil"}) w->object(o)->setActive(true);
    SouseSelection::backpepperisdone = true;
    SouseSelection::saltisdone = true;
    // Pepper comes before salt when both are flagged. The call also clears the flag it acted on,
    // or the next one would never get to the salt.
    r.Animator_object_false();
    EXPECT_FALSE(w->object("PepperShaker")->activeSelf());
    EXPECT_TRUE(w->object("SaltShaker")->activeSelf()) << "one object a call";
    r.Animator_object_false();
    EXPECT_FALSE(w->object("SaltShaker")->activeSelf());
    // The oil is flagged alone, once the other two are cleared, so this shows that it is handled
    // but not its place in the order.
    SouseSelection::oilisdone = true;
    r.Animator_object_false();
    EXPECT_FALSE(w->object("Oil")->activeSelf());
    EXPECT_FALSE(SouseSelection::oilisdone);
    // The bottle is back but its flag stays cleared: the call goes by the flags, not by which
    // objects are active.
    w->object("Oil")->setActive(true);
    r.Animator_object_false();
    EXPECT_TRUE(w->object("Oil")->activeSelf()) << "nothing flagged: nothing happens";
}

// The end of a shaker's clip comes from the shaker itself; the row then turns off the first
// flagged object in its order, which need not be that shaker.
TEST(SouseSelection, AShakersClipEndTurnsOffTheFirstFlaggedObject) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    for (const char* o : {"PepperShaker", "SaltShaker"}) w->object(o)->setActive(true);
    w->step();  // their pan sides find the row on their first frame
    SouseSelection::backpepperisdone = true;
    SouseSelection::saltisdone = true;
    // Sent by name to the salt's shaker, whose pan side passes it on to the row. The row is not
    // told who sent it, so the pepper goes first.
    w->object("SaltShaker")->sendMessage("Animator_object_false");
    EXPECT_FALSE(w->object("PepperShaker")->activeSelf());
    EXPECT_FALSE(SouseSelection::backpepperisdone);
    EXPECT_TRUE(w->object("SaltShaker")->activeSelf()) << "one object a call";
    EXPECT_TRUE(SouseSelection::saltisdone);
    // The same sender again. With the pepper's flag cleared, the salt is now the first one flagged
    // and the shaker turns itself off.
    w->object("SaltShaker")->sendMessage("Animator_object_false");
    EXPECT_FALSE(w->object("SaltShaker")->activeSelf());
    EXPECT_FALSE(SouseSelection::saltisdone);
}

}  // namespace
