// The dish selection: the banner at its start, the dish buttons' wait, the chosen dish kept in
// Counter for the loading screen, the home button, and the rating prompt's events.
#include <gtest/gtest.h>

#include "flow/MenuWorld.h"
#include "flow/SelectionScript.h"
#include "sdk/RatingPrompt.h"
#include "support/LevelStage.h"

using namespace pw;
using pw::sdk::RatingPrompt;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

const std::map<std::string, int> kConsentGiven = {{"PolicyOff", 100}};

bool soundSince(MenuWorld& w, size_t from) {
    for (size_t i = from; i < w->trace().size(); ++i)
        if (w->trace()[i].find(" sound click_02") != std::string::npos) return true;
    return false;
}

TEST(SelectionScript, ShowsTheTopBannerWhenItStarts) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/selection.json"));
    w->step();
    EXPECT_EQ(w.adCount("call MobAdsNetwork.ShowBanner"), 1);
}

// The selection fixture has a button for each dish of the game, "Dish0", "Dish1" ...
class DishButton : public ::testing::TestWithParam<int> {};

TEST_P(DishButton, RecordsItsDishAfterTheWaitAndOpensTheLoadingScreen) {
    const int dish = GetParam();
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/selection.json"));
    SelectionScript::Counter = dish == 0 ? 2 : 0;  // the dish chosen last time
    int before = SelectionScript::Counter;
    w->step();
    size_t mark = w->trace().size();
    w.click("Dish" + std::to_string(dish));
    EXPECT_TRUE(soundSince(w, mark)) << "the click sounds at the press";
    w->stepSeconds(0.5f);
    EXPECT_EQ(SelectionScript::Counter, before) << "not yet";
    EXPECT_EQ(w->engine().currentScene(), 0);
    w->stepSeconds(0.1f);
    EXPECT_EQ(SelectionScript::Counter, dish);
    EXPECT_EQ(w->engine().currentScene(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryDish, DishButton, pw::test::everyDish(), pw::test::dishCaseName);

TEST(SelectionScript, ADishNumberBeyondTheDishesClicksAndCountsButNeverLeaves) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/selection.json"));
    SelectionScript::Counter = 1;
    w->step();
    size_t mark = w->trace().size();
    w.click("Dish7");
    w->stepSeconds(2);
    EXPECT_TRUE(soundSince(w, mark));
    EXPECT_EQ(SelectionScript::Counter, 1);
    EXPECT_EQ(w->engine().currentScene(), 0);
    EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), 1);
}

TEST(SelectionScript, HomeGoesBackToTheMenuAfterTheWait) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    // Opened as build index 1, so a load of index 0 is a change we can see.
    ASSERT_TRUE(
        w->engine().loadSceneFile(std::string(PW_TEST_FIXTURES) + "/menu/selection.json", 1));
    w->step();
    size_t mark = w->trace().size();
    w.click("Home");
    EXPECT_TRUE(soundSince(w, mark));
    w->stepSeconds(0.5f);
    EXPECT_EQ(w->engine().currentScene(), 1);
    w->stepSeconds(0.1f);
    EXPECT_EQ(w->engine().currentScene(), 0);
}

TEST(SelectionScript, EveryDishPressCountsOneEventAndTheSixthMakesTheRatingPromptDueUnseen) {
    MemoryPrefs prefs(kConsentGiven);
    for (int press = 1; press <= 6; ++press) {
        MenuWorld w(prefs);  // one press per program run, as a child plays
        ASSERT_TRUE(w->load("menu/selection.json"));
        w->step();
        w.click("Dish1");
        auto prompt = RatingPrompt::existing();
        ASSERT_NE(prompt, nullptr);
        // The prompt looks before this press is counted: five earlier presses are needed. It
        // waits for a grown-up and never covers the child's tap.
        EXPECT_EQ(prompt->due(), press == 6) << "press " << press;
        EXPECT_FALSE(prompt->showing()) << "press " << press;
        EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), press);
        w->stepSeconds(0.7f);
        EXPECT_EQ(w->engine().currentScene(), 2) << "the prompt does not keep the child here";
    }
}

TEST(SelectionScript, TwoQuickPressesEachStartTheirOwnWait) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/selection.json"));
    w->step();
    w.click("Dish7");
    w->stepSeconds(0.3f);
    w.click("Dish2");
    // The first wait ends without a dish; the second still takes the child on.
    w->stepSeconds(0.35f);
    EXPECT_EQ(w->engine().currentScene(), 0);
    w->stepSeconds(0.3f);
    EXPECT_EQ(SelectionScript::Counter, 2);
    EXPECT_EQ(w->engine().currentScene(), 2);
    EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), 2);
}

}  // namespace
