// The whisk: its blink stopped by the press, dragged into the pan with the finger, its move
// into the pan, the sauce faded in by the whisking clip at every screen rate, and the whole
// sauce stage from the oil to the next button. Also the wiring a sauce scene is checked for
// when it loads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dough/handleRotation.h"
#include "effects/fadeinout.h"
#include "engine/TempAssets.h"
#include "sauce/SauceWorld.h"
#include "sauce/Whisk.h"
#include "shop/Drag.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace sauce_test;

namespace {

// Shared by both rate-driven suites below. Each rate divides evenly by 6, so the hz / 6 in
// dragWhisk loses nothing to the cast.
const std::vector<float> kRates = {30, 60, 90, 120, 144};

// Reads where the object is at the moment of the call, so a point taken before the object moves no
// longer lies on it.
Vec2 screenOf(TestWorld& w, const std::string& name) { return w.toScreen(w.centerOf(name)); }

// The whisk as the sixth ingredient leaves it: draggable and blinking.
void arm(TestWorld& w) {
    w.object("Whisk")->addComponent<Drag>();
    w.object("Whisk")->addComponent<fadeinout>()->StartItween();
    w.step();
}

// Presses the whisk and drags it to `to` at a screen rate, then lets go.
void dragWhisk(TestWorld& w, Vec2 to, float hz = 60) {
    Finger f(w, hz);
    f.press(screenOf(w, "Whisk"));
    // The count grows with the rate, 5 at 30 Hz, 10 at 60 and 24 at 144, so a faster screen gets
    // more and shorter moves over the same path.
    f.slideTo(to, static_cast<int>(hz / 6));
    f.release();
}

TEST(Whisk, ThePressStopsTheBlinkOnce) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    arm(*w);
    // Lets the blink run a while, so the press meets one under way and not one just started.
    w->step(20);
    w->pressOn("Whisk");
    EXPECT_FALSE(w->component<fadeinout>("Whisk"));
    // All four channels are compared exactly, so an alpha left part way through the blink fails
    // here.
    EXPECT_EQ(spriteOf(*w, "Whisk").color(), (Color{1, 1, 1, 1})) << "white again";
    w->release();
    w->pressOn("Whisk");  // nothing left to stop
    w->release();
    EXPECT_FALSE(w->component<fadeinout>("Whisk"));
}

// The press handler goes by the object's name, and the comparison is case-sensitive: one changed
// letter is enough for the blink to go on. The wiring test at the end makes the same rename a load
// fault.
TEST(Whisk, UnderAnotherNameThePressLeavesTheBlink) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    arm(*w);
    w->object("Whisk")->setName("whisk");
    w->pressOn("whisk");
    EXPECT_TRUE(w->object("whisk")->getComponent<fadeinout>());
}

TEST(Whisk, LetGoOutsideThePanItGoesBackAndStaysDraggable) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    arm(*w);
    // Taken before the drag and compared exactly afterwards, so the whisk has to be put back on
    // its old position, not merely near it.
    const Vec3 home = w->object("Whisk")->transform().position();
    dragWhisk(*w, w->toScreen({3, -3, 0}));
    EXPECT_EQ(w->object("Whisk")->transform().position(), home);
    EXPECT_TRUE(w->component<Drag>("Whisk"));
    EXPECT_TRUE(w->component<BoxCollider2D>("Whisk"));
    // The crank shows when the whisk's move ends, so a hidden crank here means that the move did
    // not run.
    EXPECT_FALSE(w->object("Crank")->activeSelf());
}

TEST(Whisk, OnlyThePanTargetTakesIt) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    // Another box tagged otherwise, where the whisk passes first.
    GameObject* other = createObject("Spoon Rest");
    // This box has a collider just as the pan target does; what the whisk must tell them apart by
    // is the tag. A whisk that took the first box it touched would stop here, halfway.
    other->setTag("Untagged");
    other->transform().setPosition({3.25f, 0.75f, 0});  // halfway along the drag
    other->addComponent<BoxCollider2D>();
    arm(*w);
    dragWhisk(*w, screenOf(*w, "PanTarget"));
    EXPECT_TRUE(other->getComponent<BoxCollider2D>()) << "not the pan";
    EXPECT_FALSE(w->component<Drag>("Whisk"));
    EXPECT_FALSE(w->component<BoxCollider2D>("Whisk"));
    EXPECT_FALSE(w->component<BoxCollider2D>("PanTarget")) << "nothing triggers on it again";
    EXPECT_EQ(w->component<Animator>("Whisk")->currentState(), "Whiskmove");
    // Where it first touched the target: the two boxes' half widths apart at most.
    EXPECT_LE(w->object("Whisk")->transform().position().x - w->centerOf("PanTarget").x, 1.8f)
        << "it stays where the finger let it in";
    // The move's end shows the crank.
    ASSERT_TRUE(stepUntil(
        *w, [&] { return w->object("Crank")->activeSelf(); }, 1));
    // The crank and the animator change together: once the crank is seen, the whisk must no longer
    // be driven by its move.
    EXPECT_FALSE(w->component<Animator>("Whisk")->enabled());
}

class WhiskAt : public ::testing::TestWithParam<float> {};

// Calls makesouse by hand, once a frame, in place of the clip. The same count at 30 and at 144 Hz
// proves that the fade advances by a fixed step per call and is not scaled by frame time.
TEST_P(WhiskAt, TheWhiskingFadesTheSauceInSevenCallsAtEveryRate) {
    const float hz = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    Whisk& whisk = *w->component<Whisk>("Whisk");
    EXPECT_TRUE(whisk.ismixed);
    int calls = 0;
    // completesouse is static, so it belongs to no single whisk or world and must be false for the
    // loop to run at all. The cap of 100 turns a flag that is never raised into a failed count
    // instead of a hang.
    while (!Whisk::completesouse && calls < 100) {
        stepAt(*w, hz);
        whisk.makesouse();
        ++calls;
    }
    // 10/60 of alpha a call: six to reach 0.99, the seventh finds it there.
    EXPECT_EQ(calls, 7) << hz << " Hz";
    EXPECT_GE(alphaOf(*w, "Sauce"), 0.99f) << hz << " Hz";
    EXPECT_FALSE(whisk.ismixed);
    // The alpha is still at least 0.99 here, so a check of the alpha alone would raise the flag
    // again on the next call.
    Whisk::completesouse = false;  // as the crank clears it
    whisk.makesouse();
    EXPECT_FALSE(Whisk::completesouse) << "raised once per whisk";
}

INSTANTIATE_TEST_SUITE_P(EveryRate, WhiskAt, ::testing::ValuesIn(kRates), pw::test::RateName());

TEST(Whisk, ASauceAlreadyAt099IsCompleteOnTheFirstCall) {
    // Each start gets a fresh world, because a whisk that has completed once does not raise the
    // flag again. 0.99 itself is included, which pins the threshold as "at least".
    for (float start : {0.99f, 1.0f}) {
        auto w = loadSauce();
        ASSERT_TRUE(w);
        spriteOf(*w, "Sauce").setColor({1, 1, 1, start});
        w->component<Whisk>("Whisk")->makesouse();
        EXPECT_TRUE(Whisk::completesouse) << start;
        // The completing call adds no step: an alpha of 0.99 stays 0.99.
        EXPECT_EQ(alphaOf(*w, "Sauce"), start) << start;
    }
    auto w = loadSauce();
    ASSERT_TRUE(w);
    // Just under the threshold, 0.98 + 10/60 would be about 1.15 and is held at 1. The flag stays
    // down although the alpha is now full, since the call judges the alpha it found, not the one
    // it leaves.
    spriteOf(*w, "Sauce").setColor({1, 1, 1, 0.98f});
    w->component<Whisk>("Whisk")->makesouse();
    EXPECT_FALSE(Whisk::completesouse);
    EXPECT_EQ(alphaOf(*w, "Sauce"), 1.0f) << "the step never goes past 1";
}

// ---- the whole stage ------------------------------------------------------------------------

void addAndWait(TestWorld& w, const std::string& name, float hz) {
    tapButton(w, name, hz);
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on to its
    // next ingredient.
    ASSERT_TRUE(stepUntil(
        w, [&] { return rowOpen(w); }, 3, hz))
        << name << " at " << hz << " Hz";
}

// Turns the crank counterclockwise with the finger until the next button shows.
bool crankUntilNext(TestWorld& w, float hz) {
    // Read once before the turning starts, so every finger position lies on the same circle.
    const Vec2 centre = w.toScreen(w.object("Handle")->transform().position());
    Finger f(w, hz);
    float at = 0;
    f.press(Finger::around(centre, 60, at));
    // Smaller steps on faster screens keep the turning speed comparable: 8 degrees at 60 Hz and 4
    // at 120 both make 480 degrees a second at one move a frame.
    const int degreesPerFrame = hz > 60 ? 4 : 8;
    // Stops as soon as the button shows. The bound is 40 moves per hertz, 1200 at 30 Hz, after
    // which the function returns false.
    for (int i = 0; i < 40 * static_cast<int>(hz) && !w.object("Next")->activeSelf(); ++i) {
        at += degreesPerFrame;
        f.moveTo(Finger::around(centre, 60, at));
    }
    f.release();
    return w.object("Next")->activeSelf();
}

class SauceStageAt : public ::testing::TestWithParam<float> {};

TEST_P(SauceStageAt, FromTheOilToTheNextButtonAtEveryRate) {
    const float hz = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    // The row's height before the first tap, the base for the total rise of 4 * 115 = 460 checked
    // below. Tomato and garlic must add nothing to it.
    const float y = rowY(*w);
    tapButton(*w, "OilButton", hz);
    // The oil is waited for through the salt button itself: the rest of the row can be used only
    // when that button accepts a press.
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, "SaltButton").acceptsPress(); }, 4, hz))
        << hz << " Hz";
    for (const char* name :
         {"SaltButton", "PepperButton", "TomatoButton", "GarlicButton", "MintButton"})
        addAndWait(*w, name, hz);
    ASSERT_TRUE(w->component<Drag>("Whisk")) << hz << " Hz";
    stepSecondsAt(*w, hz, 3);
    for (const char* layer : {"OilLayer", "SaltLayer", "PepperLayer", "MintLayer"})
        EXPECT_EQ(alphaOf(*w, layer), 1.0f) << layer << " at " << hz << " Hz";
    // Oil, salt, pepper and mint each raised it once.
    EXPECT_NEAR(rowY(*w) - y, 4 * 115, 1e-3f) << hz << " Hz";
    const Rect onScreen = w->component<RectTransform>("IngredientRow")->screenRect();
    EXPECT_LE(onScreen.y + onScreen.h, Screen::height()) << hz << " Hz: the row stays on screen";

    dragWhisk(*w, screenOf(*w, "PanTarget"), hz);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return w->object("Crank")->activeSelf(); }, 2, hz))
        << hz << " Hz";
    // Gives the newly shown crank a frame before the finger lands on it.
    stepAt(*w, hz);
    EXPECT_TRUE(crankUntilNext(*w, hz)) << hz << " Hz";
    EXPECT_GE(alphaOf(*w, "Sauce"), 0.99f) << hz << " Hz";
    EXPECT_FALSE(Whisk::completesouse) << "the crank took it";
    EXPECT_FALSE(w->object("Handle")->activeSelf()) << hz << " Hz";
    // The message is built only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(w->logs().empty()) << hz << " Hz: " << w->logs().front();
}

INSTANTIATE_TEST_SUITE_P(EveryRate, SauceStageAt, ::testing::ValuesIn(kRates),
                         pw::test::RateName());

// ---- wiring checked at load -----------------------------------------------------------------

std::string stageText() {
    std::ifstream in(std::string(PW_TEST_FIXTURES) + "/sauce/stage.json");
    // A file that cannot be opened leaves the text empty, and the first slip's search then fails
    // its ASSERT.
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One edit of the good stage: the first `from` becomes `to`, and the load must log `fault`. `name`
// only labels failures.
struct Slip {
    std::string name, from, to, fault;
};

TEST(SauceStage, ScenesAChildCouldGetStuckInAreLoadFaults) {
    // Each edit leaves valid JSON, for example by taking the comma along with the removed button,
    // so that the fault comes from the wiring check and not from the parser. The `from` texts must
    // match the fixture to the character.
    const std::vector<Slip> slips = {
        {"a whisk under another name", R"("name": "Whisk")", R"("name": "whisk")",
         R"(must be named "Whisk")"},
        {"a whisk without its move", R"("name": "Whiskmove")", R"("name": "move")",
         R"(states "Whiskmove" and "whisk")"},
        {"a bottle under another name", R"("name": "Oil",)", R"("name": "OilBottle",)",
         R"(must be named "Oil")"},
        {"a row of five", R"({"ref": "tomatobtn"},)", "", "expected 6 buttons"},
        {"a shaker without its pan side",
         R"({"type": "SouseMake", "placeBlackPepper": {"ref": "pepperlayer"}})",
         R"({"type": "AudioSource"})", R"("PepperShaker" needs an Animator and a SouseMake)"},
        {"no sauce layer", R"("souse": {"ref": "sauce"}, )", "", R"(required setting "souse")"},
    };
    const std::string good = stageText();
    for (const auto& s : slips) {
        std::string text = good;
        const size_t at = text.find(s.from);
        ASSERT_NE(at, std::string::npos) << s.name;
        text.replace(at, s.from.size(), s.to);
        pw::testing::TempAssets dir;
        const std::string file = dir.write("stage.json", text);
        TestWorld::Setup setup;
        // Everything but the scene still comes from the fixtures, so the edited line is the only
        // difference from a stage that loads.
        setup.assetsDir = PW_TEST_FIXTURES;
        TestWorld w(setup);
        // Both checks are needed: the load must fail, and for the expected reason.
        EXPECT_FALSE(w.engine().loadSceneFile(file, 0)) << s.name;
        EXPECT_TRUE(w.logged(s.fault)) << s.name;
    }
}

}  // namespace
