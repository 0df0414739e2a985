// The dish selection: the banner at its start, the dish buttons' wait, the chosen dish kept in
// Counter for the loading screen, the home button, and the rating prompt's events.
#include <gtest/gtest.h>

#include "flow/MenuWorld.h"
#include "flow/ScrollSnapRect.h"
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

// Back from a level, the selection opens on the page whose button chooses the dish just made,
// with the page buttons as paging there would leave them; the next opening, from the menu,
// is on the first page again.
TEST(SelectionScript, BackFromALevelItOpensOnThePageOfTheDishJustMade) {
    for (int dish : {0, 1, 2}) {
        SCOPED_TRACE("dish " + std::to_string(dish));
        MemoryPrefs prefs(kConsentGiven);
        MenuWorld w(prefs);
        SelectionScript::madeDish = dish;
        ASSERT_TRUE(w->loadScene(1));
        w->step();
        EXPECT_EQ(SelectionScript::madeDish, -1) << "taken when the selection opened";
        auto* pages = w->component<ScrollSnapRect>("DishPages");
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->_currentPage, dish);
        EXPECT_EQ(SelectionScript::pageOfDish(*pages, dish), dish);
        EXPECT_EQ(pages->_container->anchoredPosition().x, -1920.0f * (dish - 1));
        EXPECT_EQ(w->component<Button>("PrevButton")->interactable(), dish > 0);
        EXPECT_EQ(w->component<Button>("NextButton")->interactable(), dish < 2);
        // The dish shown is the one a tap there chooses.
        w.click("Dish" + std::to_string(dish) + "Button");
        w->stepSeconds(0.65f);
        EXPECT_EQ(SelectionScript::Counter, dish);

        ASSERT_TRUE(w->loadScene(1));
        w->step();
        pages = w->component<ScrollSnapRect>("DishPages");
        EXPECT_EQ(pages->_currentPage, 0) << "opened from elsewhere: the first page";
        EXPECT_FALSE(w->component<Button>("PrevButton")->interactable());
        EXPECT_TRUE(w->component<Button>("NextButton")->interactable());
    }
}

TEST(SelectionScript, ADishWithoutAPageLeavesTheFirstPage) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    SelectionScript::madeDish = 7;
    ASSERT_TRUE(w->loadScene(1));
    w->step();
    auto* pages = w->component<ScrollSnapRect>("DishPages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->_currentPage, 0);
    EXPECT_EQ(SelectionScript::madeDish, -1);
}

}  // namespace
