// The autoplay player through the scenes before a level: the consent panel, play, the dish
// pages (swipe and buttons, forwards and back), the dish press, the loading screen and its
// interstitial, and a rating prompt in the way.
#include <gtest/gtest.h>

#include <functional>

#include "app/autoplay/Autoplay.h"
#include "flow/MemoryPrefs.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SelectionScript.h"
#include "sdk/AdTrace.h"
#include "sdk/RatingPrompt.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;

namespace {

// What one run left behind: the exit code and message are read from the player once the loop ends,
// and the frames are counted by the loop itself.
struct Outcome {
    int exitCode = -1;
    std::string message;
    int frames = 0;
};

// Runs the player from `scene` until its target, as the headless program does.
Outcome play(TestWorld& world, int scene, autoplay::Options o,
             const std::function<void()>& beforeFirstFrame = {}) {
    EXPECT_TRUE(world.loadScene(scene));
    // The hook runs with the scene loaded but before the player exists or a frame is stepped, so a
    // test can still change what the first frame will see.
    if (beforeFirstFrame) beforeFirstFrame();
    o.maxSeconds = 60;
    autoplay::Autoplay player(world.engine(), o);
    Outcome out;
    // The frame bound of 60 * 70 = 4200 ends the loop even if the player never reports itself
    // finished, so a stuck run fails on its exit code instead of hanging.
    while (!player.finished() && out.frames < 60 * 70) {
        player.beforeStep();
        world.step();
        player.afterStep();
        ++out.frames;
    }
    out.exitCode = player.exitCode();
    out.message = player.message();
    return out;
}

// The dish goes into the player's choices, not into the target, whose second field stays 0 for
// every kind.
autoplay::Options until(autoplay::Target::Kind kind, int dish = 0) {
    autoplay::Options o;
    o.choices.dish = dish;
    o.until = {kind, 0};
    return o;
}

// True if a trace line ends with the text right after a space. "scene 1" is found at the end of "x
// scene 1" but not in "x scene 10" or "x subscene 1". A line equal to the text does not count: the
// size test demands at least one character before it, which also keeps the index of that character
// in range.
bool traced(const TestWorld& w, const std::string& text) {
    for (auto& l : w.trace())
        if (l.size() > text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0 &&
            l[l.size() - text.size() - 1] == ' ')
            return true;
    return false;
}

class MenuPlayerToTheDish : public ::testing::TestWithParam<int> {};

TEST_P(MenuPlayerToTheDish, FromTheMenuToItsLevelWithConsentFirst) {
    const int dish = GetParam();
    // Declared before the world, which is given a pointer to it, so it is destroyed after the
    // world.
    MemoryPrefs prefs;
    TestWorld::Setup s;
    s.prefs = &prefs;
    TestWorld world(s);
    Outcome out = play(world, 0, until(autoplay::Target::Kind::Level, dish));
    ASSERT_EQ(out.exitCode, 0) << out.message;
    // Level scenes follow the dish number from 3 up: dish 2 ends in scene 5.
    EXPECT_EQ(world.engine().currentScene(), 3 + dish);
    EXPECT_EQ(SelectionScript::Counter, dish);
    EXPECT_EQ(prefs.value("PolicyOff"), 100);
    EXPECT_TRUE(traced(world, "scene 1"));
    EXPECT_TRUE(traced(world, "scene 2"));
    auto ad = test::adLines(world.trace());
    EXPECT_EQ(test::countOf(ad, "call MobAdsNetwork.ShowInterstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDish, MenuPlayerToTheDish, test::everyDish(), test::dishCaseName);

TEST(MenuPlayer, StopsAtTheDishSelectionWhenAskedTo) {
    TestWorld world;
    Outcome out = play(world, 0, until(autoplay::Target::Kind::Selection));
    ASSERT_EQ(out.exitCode, 0) << out.message;
    EXPECT_EQ(world.engine().currentScene(), 1);
}

// Each case starts on a page above its dish, so the player has to page back: {2, 0} lies two pages
// away.
struct PageCase {
    int startPage, dish;
};

class MenuPlayerPagingBack : public ::testing::TestWithParam<PageCase> {};

TEST_P(MenuPlayerPagingBack, WhenTheViewStartsPastTheDish) {
    const PageCase c = GetParam();
    TestWorld world;
    Outcome out = play(world, 1, until(autoplay::Target::Kind::Level, c.dish), [&] {
        world.component<ScrollSnapRect>("DishPages")->startingPage = c.startPage;
    });
    ASSERT_EQ(out.exitCode, 0) << out.message;
    EXPECT_EQ(world.engine().currentScene(), 3 + c.dish);
}

INSTANTIATE_TEST_SUITE_P(StartPageToDish, MenuPlayerPagingBack,
                         ::testing::Values(PageCase{2, 0}, PageCase{2, 1}, PageCase{1, 0}),
                         [](const auto& info) {
                             return "Page" + std::to_string(info.param.startPage) + "ToDish" +
                                    std::to_string(info.param.dish);
                         });

TEST(MenuPlayer, AnswersTheConsentGateAndNoRatingPromptCoversItsDishTap) {
    // With no "PolicyOff" stored the consent is still to be given, and the event count starts at 5
    // so that a single counted tap makes it 6.
    MemoryPrefs prefs({{sdk::RatingPrompt::kEventsKey, 5}});
    TestWorld::Setup s;
    s.prefs = &prefs;
    TestWorld world(s);
    Outcome out = play(world, 0, until(autoplay::Target::Kind::Level, 1));
    ASSERT_EQ(out.exitCode, 0) << out.message;
    EXPECT_EQ(prefs.value("PolicyOff"), 100) << "the gate was answered";
    EXPECT_FALSE(world.logged("rating prompt: shown"));
    EXPECT_EQ(prefs.value(sdk::RatingPrompt::kEventsKey), 6) << "the dish tap was counted";
    EXPECT_EQ(world.engine().currentScene(), 4);
}

TEST(MenuPlayer, AnswersARatingPromptInTheWayWithNotNow) {
    // Consent is already on record and the run starts at scene 1, leaving the prompt raised by the
    // hook as the thing to answer.
    MemoryPrefs prefs({{"PolicyOff", 100}, {sdk::RatingPrompt::kEventsKey, 5}});
    TestWorld::Setup s;
    s.prefs = &prefs;
    TestWorld world(s);
    Outcome out = play(world, 1, until(autoplay::Target::Kind::Level, 1), [] {
        // A grown-up asks for the prompt in the corner once it has fallen due.
        sdk::RatingPrompt::current()->showIfConditionsMet();
        sdk::RatingPrompt::current()->showDue();
    });
    ASSERT_EQ(out.exitCode, 0) << out.message;
    // Both log lines matter: the first proves that the prompt really came up, the second that it
    // was turned down before the level was reached.
    EXPECT_TRUE(world.logged("rating prompt: shown"));
    EXPECT_TRUE(world.logged("rating prompt: not now"));
    EXPECT_EQ(world.engine().currentScene(), 4);
}

}  // namespace
