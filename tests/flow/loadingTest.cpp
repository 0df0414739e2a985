// The loading screen: a bar that fills per frame (full after 286 frames), one interstitial at
// the first frame that reaches half way, the banners around it, the online and offline panels,
// and the level of the chosen dish once the bar is full.
#include <gtest/gtest.h>

#include "flow/MenuWorld.h"
#include "flow/SelectionScript.h"
#include "flow/loading.h"
#include "support/LevelStage.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

const std::map<std::string, int> kConsentGiven = {{"PolicyOff", 100}};
// 142 frames give only 0.497, so frame 143 is the first at or past one half.
constexpr int kFramesToHalf = 143;  // 143 x 0.0035 = 0.5005
// 285 frames give 0.9975, still short of full. Both counts are worked out by hand from the fill
// step and must be redone if loading::kFillStep changes.
constexpr int kFramesToFull = 286;  // 286 x 0.0035 = 1.001, kept at 1

// Each test calls open() first, as w is empty until then.
class LoadingScreen : public ::testing::Test {
protected:
    void open(Reachability reach = Reachability::ViaLocalArea) {
        // Without this, make_unique would build the new world before the assignment destroyed the
        // old one, and two engines would exist at once.
        w.reset();  // one engine at a time
        w = std::make_unique<MenuWorld>(prefs, reach);
        // A fatal failure here leaves only open(); the calling test goes on.
        ASSERT_TRUE((*w)->load("menu/loading.json"));
    }
    // Looks the bar up on every call, so it works only while the loading scene is open.
    float fill() { return (*w)->component<Image>("Bar")->fillAmount(); }
    int interstitials() { return w->adCount("call MobAdsNetwork.ShowInterstitial"); }
    // Declared before w so that it is destroyed after it, because the world is built on these
    // preferences.
    MemoryPrefs prefs{kConsentGiven};
    std::unique_ptr<MenuWorld> w;
};

TEST_F(LoadingScreen, TheBarFillsByAFixedStepEveryFrameWhateverTheFrameTime) {
    open();
    float expected = 0;
    // Stops at frame 285, the last one before the bar is full and the screen may change.
    for (int frame = 1; frame < kFramesToFull; ++frame) {
        // Long and short frames alike: the step is per frame, not per second.
        (*w)->engine().step(frame % 2 ? 1.0f / 60 : 1.0f / 20);
        expected += loading::kFillStep;
        // The tolerance is far smaller than one step of 0.0035, so a frame that adds no step or
        // two steps fails.
        ASSERT_NEAR(fill(), expected, 1e-4f) << "frame " << frame;
        ASSERT_LT(fill(), 1.0f) << "frame " << frame;
    }
}

TEST_F(LoadingScreen, OneInterstitialAtTheFirstFrameThatReachesHalfWay) {
    open();
    (*w)->step(kFramesToHalf - 1);
    EXPECT_LT(fill(), 0.5f);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_FALSE((*w)->component<loading>("Loader")->AdShown);
    (*w)->step();
    EXPECT_GE(fill(), 0.5f);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_TRUE((*w)->component<loading>("Loader")->AdShown);
    EXPECT_EQ((*w)->countLogs("show interstitial ads"), 1);
    (*w)->step(kFramesToFull - kFramesToHalf - 1);
    // The 142 further frames end at frame 285 with the bar past half way all along, so AdShown has
    // to hold back a second request on every one of them.
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ((*w)->countLogs("show interstitial ads"), 1);
}

class LoadingTheDish : public LoadingScreen, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingTheDish, TheFullBarOpensTheLevelOfTheChosenDish) {
    const int dish = GetParam();
    open();
    SelectionScript::Counter = dish;
    (*w)->step(kFramesToFull - 1);
    // A scene loaded by its file counts as index 0 here, so the level's index, 3 or higher, is a
    // visible change.
    EXPECT_EQ((*w)->engine().currentScene(), 0);
    EXPECT_LT(fill(), 1.0f);
    (*w)->step();
    // The levels follow one another from index 3: dish 0 opens 3 and dish 1 opens 4.
    EXPECT_EQ((*w)->engine().currentScene(), 3 + dish);
}

INSTANTIATE_TEST_SUITE_P(EveryDish, LoadingTheDish, pw::test::everyDish(), pw::test::dishCaseName);

TEST_F(LoadingScreen, ADishBeyondTheLevelsLeavesTheBarFullAndTheScreenWhereItIs) {
    open();
    SelectionScript::Counter = dishes::kCount;  // one past the last
    (*w)->step(kFramesToFull + 30);
    // Exact, because the bar is held at 1 and does not keep the sum of 1.001 or grow in the 30
    // extra frames.
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ((*w)->engine().currentScene(), 0);
}

TEST_F(LoadingScreen, BannersSwapAtTheStartAndTheBoxGoesWhenTheBarIsFull) {
    open();
    (*w)->step();
    // A copy of the ad calls so far; both iterators below point into it, and later frames do not
    // change it.
    auto ad = w->ad();
    auto hide = std::find(ad.begin(), ad.end(), "call MobAdsNetwork.HideBanner");
    auto box = std::find(ad.begin(), ad.end(), "call MobAdsNetwork.ShowCustomBanner");
    ASSERT_NE(hide, ad.end());
    ASSERT_NE(box, ad.end());
    EXPECT_LT(hide - ad.begin(), box - ad.begin()) << "the top banner goes first";
    (*w)->step(kFramesToFull - 2);
    // 1 + 284 = 285 frames have run, so the box must still be up; the next frame fills the bar.
    EXPECT_EQ(w->adCount("call MobAdsNetwork.HideCustomBanner"), 0);
    (*w)->step();
    EXPECT_EQ(w->adCount("call MobAdsNetwork.HideCustomBanner"), 1);
}

TEST_F(LoadingScreen, ThePanelSaysWhetherTheDeviceIsOnlineAndTheBarBehavesTheSame) {
    struct Case {
        Reachability reach;
        bool online;
    };
    for (Case c : {Case{Reachability::ViaLocalArea, true}, Case{Reachability::ViaCarrier, true},
                   Case{Reachability::NotReachable, false}}) {
        open(c.reach);
        // Neither panel shows until the first frame has looked at the connection.
        EXPECT_FALSE((*w)->object("Online")->activeSelf());
        EXPECT_FALSE((*w)->object("Offline")->activeSelf());
        (*w)->step();
        EXPECT_EQ((*w)->object("Online")->activeSelf(), c.online);
        EXPECT_EQ((*w)->object("Offline")->activeSelf(), !c.online);
        EXPECT_TRUE((*w)->component<loading>("Loader")->isFilling);
        EXPECT_EQ(loading::instance.get(), (*w)->component<loading>("Loader"));
        (*w)->step(kFramesToHalf - 1);
        // Frame 143 is reached here. Each case has a world of its own, so the count starts from
        // zero.
        EXPECT_EQ(interstitials(), 1) << "asked for online or not";
        (*w)->step(kFramesToFull - kFramesToHalf);
        EXPECT_EQ((*w)->engine().currentScene(), 3 + SelectionScript::Counter);
    }
}

TEST_F(LoadingScreen, TheLevelStartsAtNormalSpeedEvenFromAPausedGame) {
    open();
    Time::setTimeScale(0);
    (*w)->step(kFramesToFull - 1);
    // A step per frame does not depend on game time, so a time scale of 0 cannot hold the bar up.
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the bar fills while paused";
    (*w)->step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(w->traceCount("timescale 1"), 1);
}

TEST_F(LoadingScreen, SuppressedAdsAreNotAskedForAndTheSuppressionEndsWithTheBar) {
    open();
    loading::stop_ads_at_play = true;
    (*w)->step(kFramesToFull - 1);
    EXPECT_EQ(interstitials(), 0);
    EXPECT_TRUE(loading::stop_ads_at_play);
    (*w)->step();
    // The full bar clears the flag, so the suppression covers this one loading screen and not the
    // next.
    EXPECT_FALSE(loading::stop_ads_at_play);
}

TEST_F(LoadingScreen, EveryLoadingScreenAsksForItsOwnInterstitial) {
    open();
    for (int screen = 1; screen <= 2; ++screen) {
        ASSERT_TRUE((*w)->load("menu/loading.json"));
        EXPECT_FALSE((*w)->component<loading>("Loader")->AdShown) << "screen " << screen;
        (*w)->step(kFramesToHalf);
        // The count runs on in the same world, one request for each screen. The second comes
        // because the newly loaded loader starts with AdShown false.
        EXPECT_EQ(interstitials(), screen);
    }
}

// ---- the game's own scenes ------------------------------------------------------------------

// The ad service comes with the main menu and lives on; a loading screen reached without one
// (a scene started on its own) shows its panel, fills its bar and opens the level all the same,
// with no ad asked for and nothing logged frame after frame.
TEST(LoadingWithoutAds, TheBarStillOpensTheLevel) {
    MemoryPrefs prefs{kConsentGiven};
    MenuWorld w(prefs, Reachability::ViaLocalArea);
    ASSERT_TRUE(w->load("menu/loading_no_ads.json"));
    SelectionScript::Counter = 1;
    w->step(kFramesToFull);
    EXPECT_EQ(w->engine().currentScene(), 4) << w->logs().back();
    // A missing ad service must not be reported as an empty reference, which could otherwise
    // repeat in each of the 286 frames.
    EXPECT_EQ(w->countLogs("is empty"), 0) << w->logs().front();
    // The line is logged at half way even with no ad service, so it does not prove that an ad was
    // asked for.
    EXPECT_EQ(w->countLogs("show interstitial ads"), 1);
}

TEST(LoadingScene, DishOneFromTheSelectionLeadsThroughTheLoadingScreenToItsLevel) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(1));
    w->step();
    auto* r = w->component<RectTransform>("Dish1Button");
    ASSERT_NE(r, nullptr);
    // Calls the button's handler directly, so the page that the selection shows does not matter.
    w->component<SelectionScript>("DishSelection")->OnClickButton(1);
    // Long enough for the wait between choosing a dish and leaving the selection.
    w->stepSeconds(0.6f);
    ASSERT_EQ(w->engine().currentScene(), 2);
    EXPECT_EQ(SelectionScript::Counter, 1);
    w->step(kFramesToFull);
    EXPECT_EQ(w->engine().currentScene(), 4) << w->logs().back();
    EXPECT_EQ(w.adCount("call MobAdsNetwork.ShowInterstitial"), 1);
}

}  // namespace
