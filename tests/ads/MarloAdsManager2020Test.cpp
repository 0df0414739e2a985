// The second ad network's manager over our simulated second network: the consent gate it
// shares with the ad service, start-up and its loads, the interstitials the ad service passes
// on, the game's time standing still while its ad is up and running again however the ad
// leaves, rewarded completion, failures, the banner and the duplicate that removes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ads/MarloAdsManager2020.h"
#include "ads/MobAdsNetwork.h"
#include "sdk/AdTrace.h"
#include "sdk/SimAds.h"
#include "sdk/SimSecondNetwork.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::SimAds;
using pw::sdk::SimAdsConfig;
using pw::sdk::SimSecondNetwork;
using pw::test::adLines;
using pw::test::countOf;
using pw::test::TestWorld;

namespace {

using Lines = std::vector<std::string>;

// A test sets its simulated ads first and then calls open, because the scene's start-up runs
// against whatever configuration is in force. SetUp loads nothing itself, which lets one test open
// several worlds in a row.
class MarloAdsManager2020Test : public ::testing::Test {
protected:
    void SetUp() override { SimAds::configure({}); }
    void TearDown() override {
        // The world goes first, so its components are torn down under the configuration they ran
        // with; the reset after it keeps failing units from leaking into the next test.
        world.reset();
        SimAds::configure({});
    }

    // policyOff < 0: fresh preferences.
    void open(int policyOff = 100, Reachability reach = Reachability::ViaLocalArea) {
        // Without this the new world would be built while the old one is still alive, since the
        // assignment below destroys the old one last. From here until the lookups below, svc and
        // mgr point at nothing valid.
        world.reset();
        TestWorld::Setup setup;
        setup.reachability = reach;
        world = std::make_unique<TestWorld>(setup);
        // Stored before the load so that the scene finds it from its first moment. A negative
        // value writes nothing, which leaves the key absent rather than zero.
        if (policyOff >= 0) Prefs::setInt("PolicyOff", policyOff);
        ASSERT_TRUE(world->load("ads/second_network.json"));
        svc = world->component<MobAdsNetwork>("Ads Service");
        mgr = world->component<MarloAdsManager2020>("Second Network");
        ASSERT_NE(svc, nullptr);
        ASSERT_NE(mgr, nullptr);
    }
    // Read afresh from the current world's trace at each call, so counts run from the last open: a
    // loop that opens a world per case starts again at zero.
    Lines ad() const { return adLines(world->trace()); }
    int count(const std::string& line) const { return countOf(ad(), line); }
    // Any line of either network that asks for start-up, a load or a show.
    int networkRequests() const {
        // Matches at position 0 only, and the trailing space matters: "load second banner ..."
        // counts, while a "loaded ..." line, which reports a result, does not.
        int n = 0;
        for (auto& l : ad())
            if (l.rfind("init ", 0) == 0 || l.rfind("load ", 0) == 0 || l.rfind("show ", 0) == 0)
                ++n;
        return n;
    }
    // The seconds must reach past the ad's close delay, or the width check fails. The step after
    // the release lets the press take effect before the caller looks at the result.
    void closeAfter(float seconds) {
        world->stepSeconds(seconds);
        ASSERT_GT(SimAds::closeButtonRect().w, 0);
        world->pressScreen(SimAds::closeButtonRect().center());
        world->releaseScreen();
        world->step();
    }
    // Every unit of the first network fails, so its interstitial requests go to the second.
    static SimAdsConfig firstNetworkFails() {
        // The second network's placements are not in this list, so they still fill; a test that
        // wants those to fail as well adds them to the returned configuration.
        SimAdsConfig c;
        c.failUnits = {"test-banner", "test-custom-banner", "inter-a"};
        return c;
    }

    // Owns the scene that svc and mgr point into; both are good only until the next open or the
    // end of the test.
    std::unique_ptr<TestWorld> world;
    MobAdsNetwork* svc = nullptr;
    MarloAdsManager2020* mgr = nullptr;
};

// ---- consent -------------------------------------------------------------------------------

TEST_F(MarloAdsManager2020Test, NeitherNetworkIsAskedAnythingBeforeConsent) {
    // No stored value, zero, and 99, one short of the 100 that counts as consent.
    for (int policyOff : {-1, 0, 99}) {
        SCOPED_TRACE("PolicyOff " + std::to_string(policyOff));
        open(policyOff);
        world->stepSeconds(1);
        svc->ShowBanner();
        svc->ShowCustomBanner();
        svc->ShowInterstitial();  // forwarded to the second network, which does nothing yet
        mgr->ShowRewardedAd();
        world->stepSeconds(2);
        EXPECT_EQ(networkRequests(), 0);
        // Nor a request the network would refuse (a show before start-up): no trace line
        // would tell, so the calls themselves are looked at.
        EXPECT_EQ(SimSecondNetwork::current().calls(), Lines{});
        EXPECT_FALSE(world->logged("Error showing Ad Unit"));
        // Only the service's ShowInterstitial is counted here: the rewarded request went straight
        // to the manager. The count shows the request was passed on, so the silence above comes
        // from the manager's own consent check.
        EXPECT_EQ(svc->secondNetworkRequests(), 1);
        EXPECT_FALSE(SimAds::fullScreenAdShowing());
        EXPECT_EQ(world->engine().timeScale(), 1);
    }
}

TEST_F(MarloAdsManager2020Test, AcceptingConsentStartsBothNetworksFromTheSameCall) {
    open(-1);
    world->stepSeconds(1);
    ASSERT_EQ(networkRequests(), 0);
    Prefs::setInt("PolicyOff", 100);  // what the consent button stores before it calls
    // Only the service is called, so the second network's "init second" line shows that the
    // service starts the manager too.
    svc->InitializeAds();
    world->stepSeconds(1);
    EXPECT_EQ(count("init second"), 1);
    EXPECT_EQ(count("init main"), 1);
    EXPECT_TRUE(world->logged("Marlo Ads initialization complete."));
    svc->InitializeAds();  // a later call does not start the second network again
    mgr->InitializeAds();
    world->stepSeconds(1);
    EXPECT_EQ(count("init second"), 1);
    // The network's own call list is checked besides the trace, as a refused second start might
    // leave no trace line. Its first entry also shows that nothing was asked of the network ahead
    // of start-up.
    const Lines& calls = SimSecondNetwork::current().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "initialize");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "initialize"), 1);
}

// ---- start-up and loads --------------------------------------------------------------------

TEST_F(MarloAdsManager2020Test, StartUpLoadsTheSwitchedOnFormatsInOrder) {
    struct Case {
        const char* name;
        bool banner, interstitial, rewarded;
        Lines loads;
    };
    const Case cases[] = {
        {"all",
         true,
         true,
         true,
         {"load second banner Banner_Android", "load second interstitial Interstitial_Android",
          "load second rewarded Rewarded_Android"}},
        {"no banner",
         false,
         true,
         true,
         {"load second interstitial Interstitial_Android",
          "load second rewarded Rewarded_Android"}},
        {"banner only", true, false, false, {"load second banner Banner_Android"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the scene without stepping a frame, so the switches set next are in place before
        // start-up reads them.
        open();
        mgr->BannerUsed = c.banner;
        mgr->IntersitialUsed = c.interstitial;
        mgr->RewardedAdUsed = c.rewarded;
        world->stepSeconds(1);
        Lines loads;
        // The prefix drops the first network's loads and the "loaded" results. Comparing whole
        // lists then checks the order too: banner, interstitial, rewarded, with the switched-off
        // ones left out.
        for (auto& l : ad())
            if (l.rfind("load second ", 0) == 0) loads.push_back(l);
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(mgr->_gameId, "game-1");
        EXPECT_EQ(world->countLogs("Banner loaded"), c.banner ? 1 : 0);
        EXPECT_EQ(world->countLogs("Ad Loaded: Interstitial_Android"), c.interstitial ? 1 : 0);
        EXPECT_EQ(world->countLogs("Ad Loaded: Rewarded_Android"), c.rewarded ? 1 : 0);
    }
}

TEST_F(MarloAdsManager2020Test, EveryPlacementIsTheAndroidOneOffIOS) {
    open();
    EXPECT_EQ(mgr->_bannerAdUnitId, "Banner_Android");
    EXPECT_EQ(mgr->_interstitialAdUnitId, "Interstitial_Android");
    EXPECT_EQ(mgr->_rewardedAdUnitId, "Rewarded_Android");
}

TEST_F(MarloAdsManager2020Test, OfflineStartUpFailsOnceAndIsNotRetried) {
    open(100, Reachability::NotReachable);
    // Long enough for a retry to show itself; the counts of one below cover the whole stretch.
    world->stepSeconds(12);
    EXPECT_EQ(count("init second"), 1);
    EXPECT_EQ(
        world->countLogs("Marlo Ads Initialization Failed: INTERNAL_ERROR - no network connection"),
        1);
    EXPECT_EQ(count("load second interstitial Interstitial_Android"), 0);
}

TEST_F(MarloAdsManager2020Test, AnUnsupportedDeviceStartsNothing) {
    SimAdsConfig c;
    c.secondSupported = false;
    SimAds::configure(c);
    open();
    world->stepSeconds(1);
    EXPECT_EQ(count("init second"), 0);
    // The missing support concerns the second network alone, and the first must start regardless.
    EXPECT_EQ(count("init main"), 1);
}

TEST_F(MarloAdsManager2020Test, ALoadFailureIsLoggedAndAShowOfItLeavesTheTimeAlone) {
    SimAdsConfig c = firstNetworkFails();
    // With this unit failing too, the request passes from the first network to a second one that
    // has nothing to show either.
    c.failUnits.push_back("Interstitial_Android");
    SimAds::configure(c);
    open();
    world->stepSeconds(1);
    EXPECT_EQ(world->countLogs("Error loading Ad Unit Interstitial_Android: NO_FILL - no fill"), 1);
    svc->ShowInterstitial();
    world->step(2);
    EXPECT_EQ(world->countLogs("Error showing Ad Unit Interstitial_Android: NOT_READY - "
                               "the placement is not ready"),
              1);
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    // The game may be stopped only by an ad that really starts. A refused show has no closing
    // event to set the time running again, so stopping at the request would freeze the game.
    EXPECT_EQ(world->engine().timeScale(), 1);
    world->stepSeconds(2);
    EXPECT_EQ(count("load second interstitial Interstitial_Android"), 1);  // no retry
}

// ---- the forwarded interstitial and the game's time ----------------------------------------

TEST_F(MarloAdsManager2020Test, AnUnservedInterstitialIsShownByTheSecondNetworkWithTheGameStopped) {
    SimAds::configure(firstNetworkFails());
    open();
    world->stepSeconds(1);
    svc->ShowInterstitial();
    // Checked before any step: the request goes through the service to the second network within
    // the same call. The time scale is looked at only after a step, once the ad has started.
    EXPECT_EQ(count("show second interstitial Interstitial_Android"), 1);
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    world->step();
    EXPECT_EQ(world->engine().timeScale(), 0);
    // The next one is asked for as soon as this one starts.
    EXPECT_EQ(count("load second interstitial Interstitial_Android"), 2);
    // The world keeps stepping for half a second while game time must not move at all. The ad's
    // own clock does run on: 0.5 here and 0.6 below make 1.1 seconds, enough for its close button.
    float gameTime = world->engine().time();
    world->stepSeconds(0.5f);
    EXPECT_EQ(world->engine().time(), gameTime);
    closeAfter(0.6f);
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    EXPECT_EQ(world->engine().timeScale(), 1);
    // Closing only restores the scale; it takes a further frame for game time to grow past the
    // saved value.
    world->step();
    EXPECT_GT(world->engine().time(), gameTime);
    EXPECT_FALSE(world->logged("Marlo Ads Ad Completed"));  // not the rewarded placement
}

TEST_F(MarloAdsManager2020Test, TheGameRunsAgainHoweverTheAdLeavesTheScreen) {
    struct Case {
        const char* name;
        bool losesCompletion, failsAfterStart;
    };
    for (const Case& c : {Case{"completed", false, false}, Case{"completion lost", true, false},
                          Case{"failed after starting", false, true}}) {
        SCOPED_TRACE(c.name);
        SimAdsConfig cfg = firstNetworkFails();
        cfg.secondLosesCompletion = c.losesCompletion;
        cfg.secondFailsAfterStart = c.failsAfterStart;
        SimAds::configure(cfg);
        open();
        world->stepSeconds(1);
        svc->ShowInterstitial();
        world->step();
        // It started, so the game was stopped (an ad that fails at once is gone this frame).
        int stops = 0;
        // The stop is looked for in the trace, because by now the scale may already be back at 1
        // in the failing case. Exactly one line also rules out a second stop for the same ad.
        for (auto& l : world->trace())
            if (l.find(" timescale 0") != std::string::npos) ++stops;
        EXPECT_EQ(stops, 1);
        // An ad that failed after starting has already left, so there is no close button to press.
        if (!c.failsAfterStart) closeAfter(1.1f);
        world->step(2);
        EXPECT_FALSE(SimAds::fullScreenAdShowing());
        EXPECT_EQ(world->engine().timeScale(), 1);
        // The scale alone is not enough: the manager must also have let go of its own pause,
        // whichever event ended the ad.
        EXPECT_FALSE(mgr->pausedTheGame());
        EXPECT_EQ(world->countLogs("Error showing Ad Unit Interstitial_Android: "
                                   "VIDEO_PLAYER_ERROR - the video stopped"),
                  c.failsAfterStart ? 1 : 0);
    }
}

TEST_F(MarloAdsManager2020Test, OnlyAWatchedRewardedAdWritesTheCompletionLine) {
    struct Case {
        const char* name;
        float upFor;
        int lines;
    };
    // Both times are past the appearance of the close button, but only 2.1 seconds counts as
    // watched; closing at 1.1 is a skip and must write no completion line.
    for (const Case& c : {Case{"skipped", 1.1f, 0}, Case{"watched", 2.1f, 1}}) {
        SCOPED_TRACE(c.name);
        open();
        world->stepSeconds(1);
        mgr->ShowRewardedAd();
        world->step();
        EXPECT_EQ(world->engine().timeScale(), 0);
        // One load from start-up and one made as this ad starts, so that the next is under way.
        EXPECT_EQ(count("load second rewarded Rewarded_Android"), 2);
        EXPECT_EQ(count("show second rewarded Rewarded_Android"), 1) << "named as what it is";
        EXPECT_EQ(count("show second interstitial Rewarded_Android"), 0);
        closeAfter(c.upFor);
        world->step();
        EXPECT_EQ(world->engine().timeScale(), 1);
        EXPECT_EQ(world->countLogs("Marlo Ads Ad Completed"), c.lines);
    }
}

TEST_F(MarloAdsManager2020Test, ItsFullScreenAdShowsItsCloseButtonWithinFiveSeconds) {
    SimAdsConfig c;
    c.closeDelay = 30;  // asked for too late: the network caps it
    SimAds::configure(c);
    open();
    world->stepSeconds(1);
    // Asked of the manager directly: the first network fills in this test, so the service would
    // have no reason to pass an interstitial on.
    mgr->ShowInterstitial();
    // The two steps bracket the five-second cap: at 4.9 seconds there is no button yet, at 5.1
    // there is, although 30 was configured.
    world->stepSeconds(4.9f);
    EXPECT_EQ(SimAds::closeButtonRect().w, 0);
    world->stepSeconds(0.2f);
    EXPECT_GT(SimAds::closeButtonRect().w, 0);
}

// ---- banner and duplicates -----------------------------------------------------------------

TEST_F(MarloAdsManager2020Test, TheBannerShowsOnlyWhenAskedAndHidesWithoutBeingDropped) {
    open();
    world->stepSeconds(1);
    // The banner has been loaded at start-up by now, and loading alone must not put it on screen.
    EXPECT_FALSE(SimAds::onScreen("Banner_Android"));
    mgr->ShowBanner();
    EXPECT_TRUE(SimAds::onScreen("Banner_Android"));
    mgr->HideBanner();
    EXPECT_FALSE(SimAds::onScreen("Banner_Android"));
    mgr->ShowBanner();  // kept: no new load
    EXPECT_TRUE(SimAds::onScreen("Banner_Android"));
    EXPECT_EQ(count("load second banner Banner_Android"), 1);
}

TEST_F(MarloAdsManager2020Test, AManagerInALaterSceneRemovesItselfAndLeavesTheFirstInCharge) {
    open();
    world->stepSeconds(1);
    ASSERT_EQ(MarloAdsManager2020::instance.get(), mgr);
    // Loaded into the same world, and mgr is deliberately not looked up again: comparing it with
    // the instance below proves that the first manager outlived the scene change.
    ASSERT_TRUE(world->load("ads/second_network_copy.json"));
    world->stepSeconds(1);
    int managers = 0;
    // Destroyed objects can still be in the engine's list, so they are passed over; otherwise the
    // duplicate that removed itself could be counted.
    for (auto& o : world->engine().objects())
        if (!o->destroyed() && o->getComponent<MarloAdsManager2020>()) ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(MarloAdsManager2020::instance.get(), mgr);
    EXPECT_EQ(count("init second"), 1);
}

}  // namespace
