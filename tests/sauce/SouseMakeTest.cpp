// The pan side of the animated ingredients: the stepped fades called by the clips, at every
// screen rate the game runs at; the row raised once per ingredient; the oil's own fade; and
// only the bottle named "Oil" opening the five other buttons.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "sauce/SauceWorld.h"
#include "sauce/SouseMake.h"
#include "sauce/SouseSelection.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace sauce_test;
using pw::test::RateName;

namespace {

// Both rate suites below draw on this list. ShakerAt cuts each rate to an int for its case name,
// so two rates with the same whole part would clash there.
const std::vector<float> kRates = {30, 60, 90, 120, 144};

SouseMake& maker(TestWorld& w, const std::string& name) { return *w.component<SouseMake>(name); }

// Brings an ingredient object out as its press would, without the clip, and lets it start.
void bringOut(TestWorld& w, const std::string& name) {
    // The press also enables the object's Animator. Here only the object is switched on, so the
    // tests below decide themselves when an entry point is called and how often.
    w.object(name)->setActive(true);
    w.step();
}

// Each screen rate the sauce stage is played at.
class SouseMakeAt : public ::testing::TestWithParam<float> {};

// Plays the clip's part by hand, with one frame and then one call to the stepped entry point. Each
// call must add a tenth whatever the frame's length, so the count of calls may not change with the
// rate.
TEST_P(SouseMakeAt, AStepPerEventFinishesTheLayerInElevenEventsAtEveryRate) {
    const float hz = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "SaltShaker");
    const float y = rowY(*w);
    int calls = 0;
    // The shaker switches itself off when its layer is full, and that ends the loop. The limit of
    // 100 turns a layer that never fills into a failed count instead of an endless test.
    while (w->object("SaltShaker")->activeSelf() && calls < 100) {
        stepAt(*w, hz);
        maker(*w, "SaltShaker").Func_Salt();
        ++calls;
        if (calls == 1) {
            EXPECT_NEAR(alphaOf(*w, "SaltLayer"), 0.1f, 1e-4f) << hz << " Hz";
        }
    }
    // Ten calls take the layer from 0 to 1 in tenths, and the eleventh finds it full and finishes.
    EXPECT_EQ(calls, 11) << hz << " Hz";
    EXPECT_EQ(alphaOf(*w, "SaltLayer"), 1.0f) << hz << " Hz";
    EXPECT_EQ(spriteOf(*w, "SaltLayer").color().r, 1.0f) << "shown untinted";
    // The raise starts at the finishing call and lasts half a second, so 0.6 s sees it through: 18
    // frames at 30 Hz, where 15 are needed.
    stepSecondsAt(*w, hz, 0.6f);
    EXPECT_NEAR(rowY(*w) - y, 115, 1e-3f) << hz << " Hz";
}

// Each rate with each shaker.
class ShakerAt : public ::testing::TestWithParam<std::tuple<float, std::string>> {};

// Here the clip makes the calls, after a real press. The oil has to go in first, because the other
// buttons are locked until its bottle is done.
TEST_P(ShakerAt, TheShakersClipFillsItsLayerAtEveryRate) {
    // The test scene's shaker clips carry twelve stepping events: one to spare.
    const auto [hz, which] = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    tapButton(*w, "OilButton", hz);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, "SaltButton").interactable(); }, 4, hz))
        << hz << " Hz";
    stepSecondsAt(*w, hz, 0.6f);  // the oil's own raise
    // Read only after the oil's raise has ended. Any part of it still to come would be added to
    // the 115 expected of the shaker.
    const float y = rowY(*w);
    tapButton(*w, which + "Button", hz);
    // Proves that the press closed the row. Without this, the wait below could succeed at once on
    // a row that had never been closed.
    EXPECT_FALSE(rowOpen(*w));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return rowOpen(*w); }, 3, hz))
        << which << " at " << hz << " Hz: the row stays closed";
    EXPECT_EQ(alphaOf(*w, which + "Layer"), 1.0f) << which << " at " << hz << " Hz";
    EXPECT_FALSE(w->object(which + "Shaker")->activeSelf()) << which << " " << hz;
    stepSecondsAt(*w, hz, 0.6f);
    EXPECT_NEAR(rowY(*w) - y, 115, 1e-3f) << which << " at " << hz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(EveryRateAndShaker, ShakerAt,
                         ::testing::Combine(::testing::ValuesIn(kRates),
                                            ::testing::Values("Salt", "Pepper")),
                         [](const auto& info) {
                             // The cast makes 30 read "30", as in "SaltAt30Hz". A float given to
                             // to_string would read "30.000000", and a dot is not allowed in a
                             // test name.
                             return std::get<1>(info.param) + "At" +
                                    std::to_string(int(std::get<0>(info.param))) + "Hz";
                         });

TEST(SouseMake, ALayerAlreadyShownFinishesOnTheFirstCall) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "PepperShaker");
    // With the layer full beforehand, the first call has nothing to add and goes straight to the
    // finish.
    spriteOf(*w, "PepperLayer").setColor({1, 1, 1, 1});
    // Closed by hand, as no press was made. The finish has to enable all six again, the oil's
    // button among them.
    for (const auto& name : buttonNames()) button(*w, name).setEnabled(false);
    const float y = rowY(*w);
    maker(*w, "PepperShaker").Func_blackPepper();
    EXPECT_FALSE(w->object("PepperShaker")->activeSelf());
    EXPECT_FALSE(w->component<Animator>("PepperShaker")->enabled());
    for (const auto& name : buttonNames()) EXPECT_TRUE(button(*w, name).enabled()) << name;
    // Half of the raise's half second, so half of 115. A frame at 60 Hz moves the row by about
    // 3.8, hence the wide tolerance.
    w->stepSeconds(0.25f);
    EXPECT_NEAR(rowY(*w) - y, 57.5f, 2) << "linear over half a second";
    w->stepSeconds(0.3f);
    EXPECT_NEAR(rowY(*w) - y, 115, 1e-3f);
}

TEST(SouseMake, EachEntryPointStartsAFreshFade) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "SaltShaker");
    SouseMake& m = maker(*w, "SaltShaker");
    EXPECT_FALSE(m.isMaking);
    spriteOf(*w, "SaltLayer").setColor({1, 1, 1, 1});
    m.Func_Salt();
    EXPECT_FALSE(m.isMaking) << "finished";
    // The shaker went inactive when it finished, but a direct call still runs. It goes on from the
    // alpha the layer has now, 0.5 to 0.6, and keeps nothing of the finished fade.
    spriteOf(*w, "SaltLayer").setColor({1, 1, 1, 0.5f});
    m.Func_Salt();
    EXPECT_TRUE(m.isMaking);
    EXPECT_NEAR(alphaOf(*w, "SaltLayer"), 0.6f, 1e-4f);
}

// Which name the object that finishes carries, and whether it opens the rest of the row.
struct FinisherCase {
    std::string name;
    // True when the finish should make the five buttons after the oil's interactable.
    bool opens;
};

class FinisherNamed : public ::testing::TestWithParam<FinisherCase> {};

TEST_P(FinisherNamed, OnlyTheObjectNamedOilOpensTheOtherButtons) {
    const auto& [name, opens] = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "SaltShaker");
    GameObject* shaker = w->object("SaltShaker");
    w->object("Oil")->setName("Bottle");  // keeps the real bottle out of the way
    shaker->setName(name);
    // The finishing step called directly, with no fade before it, so that the object's name is the
    // only thing that differs between the cases.
    shaker->getComponent<SouseMake>()->_Animation();
    EXPECT_FALSE(shaker->activeSelf()) << name;
    for (size_t i = 1; i < buttonNames().size(); ++i)
        EXPECT_EQ(button(*w, buttonNames()[i]).interactable(), opens)
            << "\"" << name << "\": " << buttonNames()[i];
    EXPECT_TRUE(button(*w, "OilButton").interactable()) << "not the bottle's to touch";
}

// The name has to match exactly: another case or a trailing space leaves the buttons locked.
INSTANTIATE_TEST_SUITE_P(Names, FinisherNamed,
                         ::testing::Values(FinisherCase{"Oil", true}, FinisherCase{"oil", false},
                                           FinisherCase{"OIL", false}, FinisherCase{"Oil ", false},
                                           FinisherCase{"SaltShaker", false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names take only letters, digits and underscores, so "Oil "
                             // becomes "Oil_", which also keeps it apart from "Oil".
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// One call starts this fade and the frames carry it on, at a fifth a second: 4.8 s gives 0.96, and
// 0.4 s more passes the end at 5 s.
TEST_P(SouseMakeAt, TheOilSpreadsByItselfInFiveSecondsAtEveryRate) {
    const float hz = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "Oil");
    SouseMake& m = maker(*w, "Oil");
    // Disabled first, so that the salt button's return to enabled marks the end of the fade.
    for (const auto& name : buttonNames()) button(*w, name).setEnabled(false);
    m.Func_Oil();
    stepSecondsAt(*w, hz, 4.8f);
    EXPECT_TRUE(m.ismakingoil) << hz << " Hz";
    EXPECT_NEAR(alphaOf(*w, "OilLayer"), 0.96f, 0.01f) << hz << " Hz";
    EXPECT_FALSE(button(*w, "SaltButton").enabled()) << hz << " Hz";
    stepSecondsAt(*w, hz, 0.4f);
    EXPECT_FALSE(m.ismakingoil) << hz << " Hz";
    EXPECT_EQ(alphaOf(*w, "OilLayer"), 1.0f) << hz << " Hz";
    EXPECT_TRUE(button(*w, "SaltButton").enabled()) << hz << " Hz: the row is open";
    EXPECT_TRUE(w->object("Oil")->activeSelf()) << "the spreading oil leaves the bottle";
}

TEST(SouseMake, TheOilStopsWhileTheGameIsPaused) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "Oil");
    maker(*w, "Oil").Func_Oil();
    w->stepSeconds(1);
    const float a = alphaOf(*w, "OilLayer");
    EXPECT_NEAR(a, 0.2f, 0.01f);
    Time::setTimeScale(0);
    // Unpaused, ten seconds would fill the layer twice over. With the time scale at 0 not even a
    // rounding error may be added, so the comparison is exact.
    w->stepSeconds(10);
    EXPECT_EQ(alphaOf(*w, "OilLayer"), a);
    Time::setTimeScale(1);
    w->stepSeconds(1);
    EXPECT_NEAR(alphaOf(*w, "OilLayer"), 0.4f, 0.01f);
}

TEST_P(SouseMakeAt, TheMintLeavesRaiseTheRowOnceForTheMint) {
    const float hz = GetParam();
    auto w = loadSauce();
    ASSERT_TRUE(w);
    tapButton(*w, "OilButton", hz);
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, "SaltButton").interactable(); }, 4, hz));
    stepSecondsAt(*w, hz, 0.6f);
    const float y = rowY(*w);
    tapButton(*w, "MintButton", hz);
    // True once all three leaves have switched themselves off. The press switches them on, so the
    // wait does not end before it has begun.
    auto leavesGone = [&] {
        for (const char* leaf : {"Leaf0", "Leaf1", "Leaf2"})
            if (w->object(leaf)->activeSelf()) return false;
        return true;
    };
    ASSERT_TRUE(stepUntil(*w, leavesGone, 5, hz)) << hz << " Hz";
    EXPECT_EQ(alphaOf(*w, "MintLayer"), 1.0f) << hz << " Hz";
    // The leaves finish at different times. A full second leaves room for a second or third raise
    // to show, which would bring the row to 230 or 345.
    stepSecondsAt(*w, hz, 1);
    EXPECT_NEAR(rowY(*w) - y, 115, 1e-3f) << hz << " Hz: three leaves, one ingredient";
}

TEST(SouseMake, RaisesThatOverlapAddUp) {
    auto w = loadSauce();
    ASSERT_TRUE(w);
    bringOut(*w, "SaltShaker");
    bringOut(*w, "PepperShaker");
    spriteOf(*w, "SaltLayer").setColor({1, 1, 1, 1});
    spriteOf(*w, "PepperLayer").setColor({1, 1, 1, 1});
    const float y = rowY(*w);
    maker(*w, "SaltShaker").Func_Salt();
    // The first raise has covered 46 of its 115 when the second begins. If the second steered for
    // a fixed height, 115 above where it started, the row would end at 161 and not at 230.
    w->stepSeconds(0.2f);
    maker(*w, "PepperShaker").Func_blackPepper();
    w->stepSeconds(1);
    EXPECT_NEAR(rowY(*w) - y, 230, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EveryRate, SouseMakeAt, ::testing::ValuesIn(kRates), RateName());

}  // namespace
