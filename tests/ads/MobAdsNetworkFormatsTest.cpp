// The ad service's formats that scene buttons reach: rewarded ads with and without callbacks,
// the rewarded interstitial, the app-open ad and its four-hour life, and the native panel;
// none of them asks the network for anything before consent and start-up.
#include <gtest/gtest.h>

#include <memory>

#include "ads/MobAdsNetwork.h"
#include "sdk/AdTrace.h"
#include "sdk/SimAdNetwork.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::SimAds;
using pw::sdk::SimAdsConfig;
using pw::test::adLines;
using pw::test::countOf;
using pw::test::TestWorld;

namespace {

using Lines = std::vector<std::string>;

// Drives the ad service inside a small scene and judges it by the trace, the log and the callbacks
// it makes. A test calls open() for a fresh world, after failing() if some ad units are to get no
// ad, then steps time and calls the service's Show methods directly. The simulator's configuration
// is global, so it is put back to its defaults on both sides of a test. The success and failure
// counters belong to the fixture, not the world, and keep counting across several open() calls.
class MobAdsNetworkFormatsTest : public ::testing::Test {
protected:
    void SetUp() override { SimAds::configure({}); }
    void TearDown() override {
        world.reset();
        SimAds::configure({});
    }
    // A negative policyOff leaves the preference unset, which is the state before consent; 0
    // records a value with which the ads do not start, and the default 100 lets them start. The
    // preference is written before the scene loads, so the service finds it from its first frame.
    void open(int policyOff = 100) {
        world.reset();
        world = std::make_unique<TestWorld>();
        if (policyOff >= 0) Prefs::setInt("PolicyOff", policyOff);
        ASSERT_TRUE(world->load("ads/service.json"));
        svc = world->component<MobAdsNetwork>("Ads Service");
        ASSERT_NE(svc, nullptr);
    }
    // Must come before open(), because the units are first loaded at start-up. The setting
    // outlives open() and holds until the next configure().
    void failing(Lines units) {
        SimAdsConfig c;
        c.failUnits = std::move(units);
        SimAds::configure(c);
    }
    // Reads the current world's trace, so counts begin again at zero after open().
    int count(const std::string& line) const { return countOf(adLines(world->trace()), line); }
    // Lets just over a second pass before pressing the close button, then gives the closing two
    // frames to reach the service, so callers can check its effects straight away.
    void closeFullScreenAd() {
        world->stepSeconds(1.05f);
        world->pressScreen(SimAds::closeButtonRect().center());
        world->releaseScreen();
        world->step(2);
    }
    // Replaced ads stay in the slot list marked Destroyed, so they are filtered out here. The
    // network must already exist: existing() is dereferenced unchecked.
    int liveAdsOf(ads::Format f) const {
        int n = 0;
        for (auto* s : sdk::SimAdNetwork::existing()->slots())
            if (s->format == f && s->state != sdk::AdSlot::State::Destroyed) ++n;
        return n;
    }

    std::unique_ptr<TestWorld> world;
    // Borrowed from the world: it dangles once the world is reset, until open() fetches the new
    // one.
    MobAdsNetwork* svc = nullptr;
    int successes = 0, failures = 0;
    std::function<void()> success = [this] { ++successes; };
    std::function<void()> fail = [this] { ++failures; };
};

TEST_F(MobAdsNetworkFormatsTest, BeforeConsentTheButtonsAskTheNetworkForNothing) {
    open(-1);
    world->stepSeconds(1);
    svc->ShowRewardedAd();
    svc->ShowRewardedAd(success, fail);
    svc->ShowRewardedInterstitialAd();
    svc->ShowAppOpenAd();
    world->stepSeconds(1);
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // "load ".
    for (auto& l : adLines(world->trace())) EXPECT_NE(l.rfind("load ", 0), 0u) << l;
    EXPECT_EQ(failures, 1);  // the caller still hears that there was no ad
    EXPECT_EQ(successes, 0);
    // Two rewarded calls but one line: before start-up the overload with callbacks reports through
    // fail and logs nothing, as the "not started" case below also shows.
    EXPECT_EQ(world->countLogs("Rewarded ad is not ready yet"), 1);
    EXPECT_EQ(world->countLogs("Rewarded Interstitial ad is not ready yet"), 1);
}

TEST_F(MobAdsNetworkFormatsTest, ARewardedAdWatchedToItsCloseCallsSuccessOnceAndReloads) {
    open();
    world->stepSeconds(1);
    EXPECT_TRUE(world->logged("RewardedAdLoaded event received"));
    svc->ShowRewardedAd(success, fail);
    ASSERT_TRUE(SimAds::fullScreenAdShowing());
    world->step();
    EXPECT_TRUE(world->logged("RewardedAdOpening event received"));
    closeFullScreenAd();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(world->logged("RewardedAdClosed event received"));
    // One load at start-up and one after the close. Together with the single live ad below, this
    // shows that the old ad was destroyed and not merely forgotten.
    EXPECT_EQ(count("load rewarded test-rewarded"), 2);
    // The callbacks belonged to that show, and the replaced ad is gone.
    EXPECT_FALSE(svc->successAction);
    EXPECT_FALSE(svc->failAction);
    EXPECT_EQ(liveAdsOf(ads::Format::Rewarded), 1);
}

TEST_F(MobAdsNetworkFormatsTest, ARewardedAdAskedForWithNothingLoadedFailsAtOnce) {
    struct Case {
        const char* name;
        int policyOff;
        int loadsAfter;  // of the rewarded unit, counting the one at start-up
        int notReadyLines;
    };
    // Without start-up there is no load at all, yet fail is still called. With a failing unit, the
    // load at start-up is the first and the show request sets off the second, hence 2.
    for (const Case& c : {Case{"not started", 0, 0, 0}, Case{"started, unit fails", 100, 2, 1}}) {
        SCOPED_TRACE(c.name);
        failing({"test-rewarded"});
        open(c.policyOff);
        // open() does not reset the counters, so the first case's failure would otherwise be
        // counted in the second.
        failures = successes = 0;
        world->stepSeconds(1);
        svc->ShowRewardedAd(success, fail);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(svc->failAction);
        EXPECT_EQ(count("load rewarded test-rewarded"), c.loadsAfter);
        EXPECT_EQ(world->countLogs("Rewarded ad is not ready yet"), c.notReadyLines);
    }
}

TEST_F(MobAdsNetworkFormatsTest, TheRewardedInterstitialShowsRewardsAndReloadsOnDismissal) {
    open();
    world->stepSeconds(1);
    ASSERT_TRUE(svc->rewardedInterstitialAd);
    svc->ShowRewardedInterstitialAd();
    world->step();
    EXPECT_TRUE(world->logged("Rewarded interstitial ad has presented."));
    EXPECT_TRUE(world->logged("Rewarded interstitial ad has received a paid event."));
    closeFullScreenAd();
    EXPECT_TRUE(world->logged("Reward Interstitial"));
    EXPECT_TRUE(world->logged("Rewarded interstitial ad has dismissed presentation."));
    // The start-up load plus the one that the dismissal sets off.
    EXPECT_EQ(count("load rewarded-interstitial test-rewarded-interstitial"), 2);
}

TEST_F(MobAdsNetworkFormatsTest, AnAppOpenAdShowsOnlyWithinFourHoursOfItsLoad) {
    struct Case {
        const char* name;
        std::chrono::minutes age;
        bool shows;
    };
    // The limit is exclusive: 239 minutes still shows, 240 does not. The first two cases leave
    // their ad on the screen, so the last relies on open() starting with none showing.
    for (const Case& c : {Case{"fresh", std::chrono::minutes(0), true},
                          Case{"just under four hours", std::chrono::minutes(239), true},
                          Case{"four hours", std::chrono::minutes(240), false}}) {
        SCOPED_TRACE(c.name);
        open();
        world->stepSeconds(1);
        ASSERT_TRUE(svc->OpenAppAd);
        // The age is measured on the system clock, not the world's stepped time, so the load time
        // is moved back instead of stepping four hours.
        svc->loadTime = std::chrono::system_clock::now() - c.age;
        EXPECT_EQ(svc->IsAdAvailable(), c.shows);
        svc->ShowAppOpenAd();
        EXPECT_EQ(SimAds::fullScreenAdShowing(), c.shows);
    }
}

TEST_F(MobAdsNetworkFormatsTest, TheAppOpenFlagFollowsTheAdEvenWhenItsDismissalIsLost) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "dismissal lost" : "dismissed");
        open();
        world->stepSeconds(1);
        svc->ShowAppOpenAd();
        world->step();
        EXPECT_TRUE(svc->isShowingAd);
        EXPECT_TRUE(world->logged("Displayed app open ad"));
        EXPECT_TRUE(world->logged("Recorded ad impression"));
        // Taking the handler away after the show stands for a lost dismissal. The flag must still
        // clear, but the log line and the reload hang on the handler, so they stay at 0 and 1.
        if (lost) svc->OpenAppAd->onDismissed = nullptr;
        closeFullScreenAd();
        EXPECT_FALSE(svc->isShowingAd);
        EXPECT_EQ(world->countLogs("Closed app open ad"), lost ? 0 : 1);
        EXPECT_EQ(count("load app-open test-app-open"), lost ? 1 : 2);
    }
}

// Asked for again while it is up, the app-open ad is not shown again: it stays up, shown once,
// and closes once.
TEST_F(MobAdsNetworkFormatsTest, AnAppOpenAdIsNotShownAgainWhileItShows) {
    open();
    world->stepSeconds(1);
    svc->ShowAppOpenAd();
    world->step();
    ASSERT_TRUE(svc->isShowingAd);
    svc->ShowAppOpenAd();
    // Gives a second show time to leave a trace line or a failure message; neither may appear.
    world->step(2);
    EXPECT_EQ(count("show app-open test-app-open"), 1);
    EXPECT_FALSE(world->logged("Failed to present the ad"));
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    closeFullScreenAd();
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    EXPECT_EQ(world->countLogs("Closed app open ad"), 1);
    EXPECT_EQ(count("show app-open test-app-open"), 1);
}

TEST_F(MobAdsNetworkFormatsTest, ANativeAdIsPutIntoThePanelOnceOnTheNextFrame) {
    open();
    world->stepSeconds(1);
    ASSERT_TRUE(world->logged("Native ad loaded."));
    ASSERT_TRUE(svc->nativeAd);
    EXPECT_FALSE(svc->nativeAdLoaded);
    EXPECT_TRUE(world->object("Native Panel")->activeSelf());
    // Hidden by hand, so a service that filled the panel again on a later frame would give itself
    // away by switching it back on.
    world->object("Native Panel")->setActive(false);
    world->step(3);
    EXPECT_FALSE(world->object("Native Panel")->activeSelf());  // once, not every frame
}

TEST_F(MobAdsNetworkFormatsTest, AFailedNativeAdIsRetriedAfterAPauseAFewTimesAtMost) {
    failing({"test-native"});
    open();
    world->stepSeconds(1);
    EXPECT_EQ(count("load native test-native"), 1);
    world->stepSeconds(9);
    EXPECT_EQ(count("load native test-native"), 1);  // not at once
    // 11.5 seconds in all: the retry falls somewhere between 10 and 11.5 seconds after the scene
    // opened.
    world->stepSeconds(1.5f);
    EXPECT_EQ(count("load native test-native"), 2);
    // Long enough for more retries than are allowed at that pause, so stopping at 4 loads shows
    // the cap and not a lack of time.
    world->stepSeconds(60);
    EXPECT_EQ(count("load native test-native"), 4);  // the first and three retries
    EXPECT_EQ(world->countLogs("Native ad failed to load: no fill (code 3)"), 4);
}

}  // namespace
