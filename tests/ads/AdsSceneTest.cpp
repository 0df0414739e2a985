// The ads scene file, where a grown-up can press a button for every ad format: nothing is
// asked of either network before its consent button, and then each button shows its format;
// the standalone rewarded ad loads once per run, and an app-open ad up is not shown again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "ads/AppOpenAdManager.h"
#include "ads/MarloAdsManager2020.h"
#include "ads/MobAdsNetwork.h"
#include "ads/RewardedVideo.h"
#include "sdk/AdTrace.h"
#include "sdk/ParentalGate.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::SimAds;
using pw::test::adLines;
using pw::test::TestWorld;

namespace {

// Plays the ads scene as a person would: buttons and the ads' close crosses are pressed at their
// place on the screen, and the results are read from the ad trace, the log and SimAds. SetUp loads
// the scene and runs its first frame without stored consent, so a test that wants ads calls
// accept() first. A full-screen test then clicks a button and calls closeFullScreenAd(), in that
// order, before the next click.
class AdsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The simulated networks' settings and the ads held in static members outlive a world.
        // They are reset before the scene loads, or an ad left by the previous test could answer a
        // button here.
        SimAds::configure({});
        AppOpenAdManager::reset();
        RewardedVideo::rewardedAd.reset();
        world = std::make_unique<TestWorld>();
        ASSERT_TRUE(world->load("../../assets/ads/ads.json"));
        world->step();
    }
    void TearDown() override {
        // The world goes first, so no component of the scene is alive when the static ads are
        // reset.
        world.reset();
        AppOpenAdManager::reset();
        RewardedVideo::rewardedAd.reset();
    }
    void click(const std::string& name) {
        auto* r = world->component<RectTransform>(name);
        ASSERT_NE(r, nullptr) << name;
        world->pressScreen(r->screenRect().center());
        world->releaseScreen();
        world->step();
    }
    void closeFullScreenAd() {
        // The close button is not there from the start. By 1.05 seconds it must be, and a width of
        // 0 would mean that it still has no place to press.
        world->stepSeconds(1.05f);
        ASSERT_GT(SimAds::closeButtonRect().w, 0);
        world->pressScreen(SimAds::closeButtonRect().center());
        world->releaseScreen();
        world->step(2);
    }
    void accept() {
        click("Accept privacy policy");
        // Consent is a grown-up's to give: the parental gate's question comes first.
        auto gate = pw::sdk::ParentalGate::existing();
        ASSERT_TRUE(gate && gate->showing());
        // The answer is typed as decimal digits from the left: for 12 the characters '1' and '2'
        // become the button numbers 1 and 2.
        for (char digit : std::to_string(gate->answer())) {
            world->pressScreen(gate->buttonRect(digit - '0').center());
            world->releaseScreen();
        }
        // Leaves time for start-up and the first loads, since a full-screen button pressed earlier
        // would find no ad ready.
        world->stepSeconds(3);
    }
    std::unique_ptr<TestWorld> world;
};

TEST_F(AdsSceneTest, NoButtonReachesANetworkBeforeConsent) {
    for (const char* b : {"Banner", "Box banner", "Interstitial", "Rewarded", "Rewarded inter.",
                          "App open", "Native", "Own rewarded", "Own app open"})
        click(b);
    // Requests made with a delay would be missed if the trace were read straight after the clicks.
    world->stepSeconds(3);
    for (auto& l : adLines(world->trace()))
        EXPECT_TRUE(l.rfind("call ", 0) == 0) << l;  // only the service's own call lines
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
}

TEST_F(AdsSceneTest, TheBannerButtonsShowAndHideBothBanners) {
    accept();
    click("Banner");
    click("Box banner");
    EXPECT_TRUE(SimAds::onScreen("pw-banner-top"));
    EXPECT_TRUE(SimAds::onScreen("pw-banner-box"));
    click("Hide banner");
    click("Hide box");
    EXPECT_FALSE(SimAds::onScreen("pw-banner-top"));
    EXPECT_FALSE(SimAds::onScreen("pw-banner-box"));
}

TEST_F(AdsSceneTest, EachFullScreenButtonShowsItsFormat) {
    struct Case {
        const char* button;
        const char* shownLine;  // the ad line of the ad going up
        const char* log;        // what its events write once it has been seen and closed
    };
    accept();
    for (const Case& c :
         {Case{"Interstitial", "show interstitial pw-interstitial-1",
               "HandleInterstitialClosed event received"},
          Case{"Rewarded", "show rewarded pw-rewarded", "RewardedAdClosed event received"},
          Case{"Rewarded inter.", "show rewarded-interstitial pw-rewarded-interstitial",
               "Reward Interstitial"},
          Case{"App open", "show app-open pw-app-open", "Closed app open ad"},
          Case{"Own rewarded", "show rewarded test-rewarded", "onSuccess: MM"},
          Case{"Own app open", "show app-open test-app-open",
               "Received paid event. (currency: USD, value: 1000"}}) {
        SCOPED_TRACE(c.button);
        click(c.button);
        EXPECT_TRUE(SimAds::fullScreenAdShowing());
        // The cases share one world and its trace is not cleared, so a count of 1 also proves that
        // no earlier button showed this ad.
        EXPECT_EQ(pw::test::countOf(adLines(world->trace()), c.shownLine), 1);
        closeFullScreenAd();
        EXPECT_FALSE(SimAds::fullScreenAdShowing());
        EXPECT_TRUE(world->logged(c.log));
        world->stepSeconds(1);  // the next one loads
    }
}

// The standalone rewarded ad loads once in the app's life: a scene that brings another one
// along (here the same scene again) loads nothing more, and its button shows the first ad.
TEST_F(AdsSceneTest, TheOwnRewardedAdLoadsOncePerRunNotOncePerScene) {
    accept();
    world->stepSeconds(2);
    const std::string loaded = "load rewarded test-rewarded";
    ASSERT_EQ(pw::test::countOf(adLines(world->trace()), loaded), 1);
    ASSERT_TRUE(world->load("../../assets/ads/ads.json"));
    world->stepSeconds(3);
    EXPECT_EQ(pw::test::countOf(adLines(world->trace()), loaded), 1);
    click("Own rewarded");
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    EXPECT_EQ(pw::test::countOf(adLines(world->trace()), "show rewarded test-rewarded"), 1);
}

// An app-open ad asked for again while it is up is not shown again: one showing, one close,
// one new load after it.
TEST_F(AdsSceneTest, TheOwnAppOpenAdIsNotShownAgainWhileItShows) {
    accept();
    click("Own app open");
    world->step();
    ASSERT_TRUE(SimAds::fullScreenAdShowing());
    ASSERT_TRUE(AppOpenAdManager::Instance().isShowingAd);
    // The ad takes every press, so the second request comes from code, as a second button's
    // call would.
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    world->step(2);
    const std::string shown = "show app-open test-app-open";
    EXPECT_EQ(pw::test::countOf(adLines(world->trace()), shown), 1);
    EXPECT_FALSE(world->logged("Failed to present the ad"));
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    closeFullScreenAd();
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    EXPECT_FALSE(AppOpenAdManager::Instance().isShowingAd);
    EXPECT_EQ(pw::test::countOf(adLines(world->trace()), shown), 1);
    EXPECT_EQ(pw::test::countOf(adLines(world->trace()), "load app-open test-app-open"), 2);
}

TEST_F(AdsSceneTest, TheNativeButtonsShowAndHideTheFilledPanel) {
    accept();
    EXPECT_TRUE(world->object("NativePanel")->activeSelf());
    EXPECT_EQ(world->component<Text>("NativeHeadline")->text(), "Sample ad");
    click("Hide native");
    EXPECT_FALSE(world->component<Canvas>("NativeCanvas")->enabled());
    click("Native");
    EXPECT_TRUE(world->component<Canvas>("NativeCanvas")->enabled());
}

// Each ad line is "<verb> [second ]<format> <unit>"; the format must be the one the unit really
// has, whichever network serves it, so a trace can be read without knowing the ids.
TEST_F(AdsSceneTest, EveryAdLineNamesTheRealFormatOfItsUnit) {
    const std::map<std::string, std::string> formatOfUnit = {
        {"pw-banner-top", "banner"},
        {"pw-banner-box", "banner"},
        {"pw-interstitial-1", "interstitial"},
        {"pw-rewarded", "rewarded"},
        {"pw-rewarded-interstitial", "rewarded-interstitial"},
        {"pw-app-open", "app-open"},
        {"pw-native", "native"},
        {"test-rewarded", "rewarded"},
        {"test-app-open", "app-open"},
        {"Banner_Android", "banner"},
        {"Interstitial_Android", "interstitial"},
        {"Rewarded_Android", "rewarded"},
    };
    accept();
    for (const char* b : {"Banner", "Box banner", "Interstitial", "Rewarded", "Rewarded inter.",
                          "App open", "Native", "Own rewarded", "Own app open"}) {
        click(b);
        if (SimAds::fullScreenAdShowing()) closeFullScreenAd();
        world->stepSeconds(1);
    }
    MarloAdsManager2020::instance->ShowRewardedAd();
    world->step(2);
    ASSERT_TRUE(SimAds::fullScreenAdShowing()) << "the second network's rewarded ad is up";
    closeFullScreenAd();
    std::set<std::string> seen;
    for (const std::string& l : adLines(world->trace())) {
        std::istringstream in(l);
        std::string verb, format, unit;
        in >> verb >> format;
        if (verb != "load" && verb != "loaded" && verb != "failed" && verb != "show" &&
            verb != "hide")
            continue;
        if (format == "second") in >> format;
        in >> unit;
        auto known = formatOfUnit.find(unit);
        ASSERT_NE(known, formatOfUnit.end()) << "a unit the table does not know: " << l;
        EXPECT_EQ(format, known->second) << l;
        seen.insert(unit);
    }
    EXPECT_EQ(seen.size(), formatOfUnit.size()) << "every unit was asked for";
}

}  // namespace
