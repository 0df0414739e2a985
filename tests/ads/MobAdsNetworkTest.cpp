// The ad service over the simulated network: the consent gate, start-up online and offline,
// both banners and their recorded status, the interstitial waterfall, the duplicate that
// removes itself, the store page, and the trace it leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ads/MobAdsNetwork.h"
#include "platform/store.h"
#include "sdk/AdTrace.h"
#include "sdk/PressProbe.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::SimAds;
using pw::test::adLines;
using pw::test::countOf;
using pw::test::TestWorld;

namespace {

using Lines = std::vector<std::string>;

// Checks the ad service's main path, from the first frame through start-up to banners and
// interstitials, by comparing the lines it and the simulated network leave in the ad trace. open()
// stops short of the first frame, so a test can change settings or make calls that start-up then
// has to respect. The next step starts the ads if consent is stored, and one simulated second is
// enough for the first loads to finish. The lines are read in order, so many tests check the
// sequence of events as well as their number.
class MobAdsNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { SimAds::configure({}); }
    void TearDown() override {
        world.reset();
        SimAds::configure({});
    }

    // The service's scene, loaded but not yet stepped, so a test can still change the settings
    // and call the service before its first frame.
    void open(int policyOff = 100, Reachability reach = Reachability::ViaLocalArea) {
        // Ends the old world before the new one is built, as several tests open the scene once for
        // each case and the service allows only one instance.
        world.reset();
        TestWorld::Setup setup;
        setup.reachability = reach;
        world = std::make_unique<TestWorld>(setup);
        // A negative value leaves the preference unwritten, which is the state of a first run.
        if (policyOff >= 0) Prefs::setInt("PolicyOff", policyOff);
        ASSERT_TRUE(world->load("ads/service.json"));
        svc = world->component<MobAdsNetwork>("Ads Service");
        ASSERT_NE(svc, nullptr);
    }
    Lines ad() const { return adLines(world->trace()); }
    // Banners stay hidden until they are asked for, so tests that need them on the screen call
    // this, before or after start-up.
    void showBothBanners() {
        svc->ShowBanner();
        svc->ShowCustomBanner();
    }
    int calls(const std::string& op) const { return countOf(ad(), "call MobAdsNetwork." + op); }
    int loadsOf(const std::string& what) const { return countOf(ad(), "load " + what); }
    Lines interstitialLoads() const {
        Lines out;
        // "load interstitial " has 18 characters, so "load interstitial inter-a" is cut to
        // "inter-a". Lines that begin with "loaded" do not match, because of the space.
        for (auto& l : ad())
            if (l.rfind("load interstitial ", 0) == 0) out.push_back(l.substr(18));
        return out;
    }
    void closeFullScreenAd() {
        // The close button appears only after the ad has been up for a while, about a second with
        // the default settings, so a press made at once would find nothing.
        world->stepSeconds(1.05f);
        world->pressScreen(SimAds::closeButtonRect().center());
        world->releaseScreen();
        world->step();
    }

    std::unique_ptr<TestWorld> world;
    MobAdsNetwork* svc = nullptr;
};

// ---- first frame and start-up --------------------------------------------------------------

TEST_F(MobAdsNetworkTest, FirstFrameNamesThePackageHidesTheNativePanelAndStartsAds) {
    struct Case {
        std::string package, line;
    };
    for (const Case& c :
         {Case{"", "Enter a valid package name in inspector view!"},
          Case{"com.example.pizzaworkshop", "Package Name IS :com.example.pizzaworkshop"}}) {
        SCOPED_TRACE(c.line);
        open();
        svc->PackageName = c.package;
        // A value left from earlier: the first frame must set the counter back to 0, so that the
        // waterfall begins at the first id.
        svc->interstitialCounter = 2;
        world->step();
        EXPECT_EQ(world->countLogs(c.line), 1);
        // The scene's panel is empty until a native ad fills it, so it must not be seen from the
        // first frame on.
        EXPECT_FALSE(world->object("Native Panel")->activeSelf());
        EXPECT_EQ(svc->interstitialCounter, 0);
        EXPECT_EQ(calls("InitializeAds"), 1);
        EXPECT_EQ(countOf(ad(), "init main"), 1);  // ads start even without a package name
    }
}

TEST_F(MobAdsNetworkTest, OnlineStartUpLoadsEverySwitchedOnFormatInOrder) {
    open();
    world->stepSeconds(1);
    // All loads are requested before the first result arrives. Each banner is then hidden as it
    // finishes, because its status is Hide, and this goes through the public call, which leaves
    // the "call" lines between the results.
    Lines expected = {
        "call MobAdsNetwork.InitializeAds",
        "init main",
        "ready main",
        "load banner test-banner",
        "load banner test-custom-banner",
        "load interstitial inter-a",
        "load rewarded test-rewarded",
        "load rewarded-interstitial test-rewarded-interstitial",
        "load app-open test-app-open",
        "load native test-native",
        "loaded banner test-banner",
        "call MobAdsNetwork.HideBanner",
        "loaded banner test-custom-banner",
        "call MobAdsNetwork.HideCustomBanner",
        "loaded interstitial inter-a",
        "loaded rewarded test-rewarded",
        "loaded rewarded-interstitial test-rewarded-interstitial",
        "loaded app-open test-app-open",
        "loaded native test-native",
    };
    // The whole trace is compared, so an additional request or a changed order fails as well as a
    // missing line.
    EXPECT_EQ(ad(), expected);
    EXPECT_TRUE(svc->initialized);
    EXPECT_TRUE(SimAds::pauseOnFullScreen());
    // One line for each of the two banners.
    EXPECT_EQ(world->countLogs("HandleAdLoaded event received"), 2);
    EXPECT_EQ(world->countLogs("HandleInterstitialLoaded event received"), 1);
    // Plain requests: no keyword.
    EXPECT_TRUE(SimAds::lastRequest("test-banner")->keywords().empty());
    EXPECT_TRUE(SimAds::lastRequest("inter-a")->keywords().empty());
}

TEST_F(MobAdsNetworkTest, ASecondCallWhileStartingAsksTheNetworkOnlyOnce) {
    open();
    world->step();
    // Start-up has been asked for but is not finished, so the service has to remember that a
    // request is under way, not only that one succeeded.
    svc->InitializeAds();  // the menu asks too, in the same start-up
    world->stepSeconds(1);
    EXPECT_EQ(countOf(ad(), "init main"), 1);
    EXPECT_EQ(loadsOf("banner test-banner"), 1);
    EXPECT_EQ(loadsOf("interstitial inter-a"), 1);
    svc->InitializeAds();  // once started, a call does nothing
    world->stepSeconds(1);
    EXPECT_EQ(countOf(ad(), "init main"), 1);
}

TEST_F(MobAdsNetworkTest, AdsStartOnlyOnceConsentIsOnRecord) {
    struct Case {
        const char* name;
        // Only 100 counts as consent; 5 stands for any other stored number.
        int policyOff;  // -1: never stored
        Reachability reach;
        bool starts, retries;
    };
    const Case cases[] = {
        {"no consent, online", -1, Reachability::ViaLocalArea, false, false},
        {"no consent, offline", -1, Reachability::NotReachable, false, false},
        {"another value, online", 5, Reachability::ViaCarrier, false, false},
        {"consent, online", 100, Reachability::ViaLocalArea, true, false},
        {"consent, offline", 100, Reachability::NotReachable, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.policyOff, c.reach);
        world->step();
        EXPECT_EQ(countOf(ad(), "init main"), c.starts ? 1 : 0);
        // The flag is raised only while an offline retry is waiting. Without consent none is
        // planned, even when the device is offline.
        EXPECT_EQ(svc->initializedCalled, c.retries);
        // Goes past the five seconds of a retry. The offline case with consent then shows 2 calls,
        // the first and its retry, and the others stay at 1.
        world->stepSeconds(6);
        EXPECT_EQ(svc->initialized, c.starts);
        EXPECT_EQ(calls("InitializeAds"), c.retries ? 2 : 1);
        EXPECT_EQ(loadsOf("banner test-banner"), c.starts ? 1 : 0);
    }
}

TEST_F(MobAdsNetworkTest, AcceptingConsentLaterStartsAdsThroughTheSameCall) {
    open(-1);
    world->step();
    ASSERT_EQ(countOf(ad(), "init main"), 0);
    Prefs::setInt("PolicyOff", 100);  // what the consent button stores before it calls
    svc->InitializeAds();
    // The banner has not been loaded at this point. The call records the wish, and the banner
    // appears when its load finishes.
    svc->ShowBanner();
    world->stepSeconds(1);
    EXPECT_EQ(countOf(ad(), "init main"), 1);
    EXPECT_TRUE(svc->initialized);
    EXPECT_TRUE(SimAds::onScreen("test-banner"));
}

TEST_F(MobAdsNetworkTest, OfflineStartRetriesEveryFiveRealSecondsOneRetryAtATime) {
    // The second round stops the game's time. The retry has to count real seconds, or it would
    // never come while the game is paused.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        open(100, Reachability::NotReachable);
        world->engine().setTimeScale(scale);
        world->step();
        // Asked for while offline: the recorded status must last through all the retries, until
        // the banner can finally load.
        svc->ShowBanner();
        svc->InitializeAds();  // a second call while the retry is pending
        EXPECT_TRUE(svc->initializedCalled);
        // Two calls so far, the first frame's and the one above. The retry is due about 5 seconds
        // after the start, so it is absent at 4.8 and present at 5.2, as the third call.
        world->stepSeconds(4.8f);
        EXPECT_EQ(calls("InitializeAds"), 2);
        world->stepSeconds(0.4f);
        EXPECT_EQ(calls("InitializeAds"), 3);  // one retry, not two
        EXPECT_TRUE(svc->initializedCalled);   // still offline: the next one waits
        // At about 10.2 seconds the second retry has come, the fourth call in all, and the network
        // has still not been asked for anything.
        world->stepSeconds(5);
        EXPECT_EQ(calls("InitializeAds"), 4);
        EXPECT_EQ(countOf(ad(), "init main"), 0);
        // Only the connection changes. Nobody calls the service, so the retry due at about 15
        // seconds has to notice it.
        Application::setReachability(Reachability::ViaCarrier);
        world->stepSeconds(5);
        EXPECT_EQ(calls("InitializeAds"), 5);
        EXPECT_EQ(countOf(ad(), "init main"), 1);
        world->stepSeconds(1);
        EXPECT_TRUE(svc->initialized);
        EXPECT_FALSE(svc->initializedCalled);
        EXPECT_TRUE(SimAds::onScreen("test-banner"));
        // Two further retry periods: a timer left running would show up here as a sixth call.
        world->stepSeconds(10);
        EXPECT_EQ(calls("InitializeAds"), 5);  // no more retries once started
    }
}

// ---- banners -------------------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, ABannerThatFinishesLoadingObeysTheLastRequestMadeBeforeStartUp) {
    struct Case {
        const char* name;
        Lines callsBeforeStartUp;
        bool stripShown, boxShown;
    };
    const Case cases[] = {
        // Neither banner shows until the game asks for it.
        {"no call", {}, false, false},
        {"ShowBanner", {"ShowBanner"}, true, false},
        {"HideBanner", {"HideBanner"}, false, false},
        {"HideBanner then ShowBanner", {"HideBanner", "ShowBanner"}, true, false},
        {"ShowBanner then HideBanner", {"ShowBanner", "HideBanner"}, false, false},
        {"ShowCustomBanner", {"ShowCustomBanner"}, false, true},
        {"HideCustomBanner then ShowCustomBanner",
         {"HideCustomBanner", "ShowCustomBanner"},
         false,
         true},
        {"both shown", {"ShowBanner", "ShowCustomBanner"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame has run yet, so the calls below reach a service without any banner views.
        open();
        for (auto& op : c.callsBeforeStartUp) EXPECT_EQ(svc->gameObject().sendMessage(op), 1);
        EXPECT_FALSE(svc->bannerView || svc->customBannerView);  // only the status changed
        world->stepSeconds(1);
        EXPECT_EQ(SimAds::onScreen("test-banner"), c.stripShown);
        EXPECT_EQ(SimAds::onScreen("test-custom-banner"), c.boxShown);
        // The status must still be what the calls left, and loading must not change it. Without a
        // call it is the Hide it began with.
        EXPECT_EQ(svc->statusOfBanner, c.stripShown ? BannerStatus::Show : BannerStatus::Hide);
        EXPECT_EQ(svc->statusOfCustomBanner, c.boxShown ? BannerStatus::Show : BannerStatus::Hide);
        EXPECT_EQ(countOf(ad(), "loaded banner test-banner"), 1);
        EXPECT_EQ(countOf(ad(), "loaded banner test-custom-banner"), 1);
        // Showing later uses the loaded view: no second load.
        svc->ShowBanner();
        svc->ShowCustomBanner();
        EXPECT_TRUE(SimAds::onScreen("test-banner"));
        EXPECT_TRUE(SimAds::onScreen("test-custom-banner"));
        EXPECT_EQ(loadsOf("banner test-banner"), 1);
        EXPECT_EQ(loadsOf("banner test-custom-banner"), 1);
    }
}

TEST_F(MobAdsNetworkTest, BothBannerStatusesStartHidden) {
    open();
    // Hide is the enumeration's 1: a banner shows only after its show call.
    EXPECT_EQ(static_cast<int32_t>(svc->statusOfBanner), 1);
    EXPECT_EQ(static_cast<int32_t>(svc->statusOfCustomBanner), 1);
}

TEST_F(MobAdsNetworkTest, ABannerSwitchedOffAtStartUpLoadsOnItsFirstShow) {
    struct Case {
        const char* unit;
        // The three steps take the service as a parameter, because open() replaces it for each
        // case and a pointer stored in the table would be stale.
        std::function<void(MobAdsNetwork&)> switchOff, show, hide;
    };
    const Case cases[] = {
        {"test-banner", [](MobAdsNetwork& m) { m.bannerUsed = false; },
         [](MobAdsNetwork& m) { m.ShowBanner(); }, [](MobAdsNetwork& m) { m.HideBanner(); }},
        {"test-custom-banner", [](MobAdsNetwork& m) { m.customBannerUsed = false; },
         [](MobAdsNetwork& m) { m.ShowCustomBanner(); },
         [](MobAdsNetwork& m) { m.HideCustomBanner(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        open();
        // Done before the first frame, as start-up reads the switch only when it loads the
        // formats.
        c.switchOff(*svc);
        world->stepSeconds(1);
        EXPECT_EQ(loadsOf(std::string("banner ") + c.unit), 0);
        EXPECT_EQ(loadsOf("interstitial inter-a"), 1);  // the other formats still load
        c.hide(*svc);                                   // nothing to hide
        world->stepSeconds(1);
        EXPECT_EQ(loadsOf(std::string("banner ") + c.unit), 0);
        // The show call asks for the missing banner at once, so its load is in the trace before
        // another frame runs.
        c.show(*svc);
        EXPECT_EQ(loadsOf(std::string("banner ") + c.unit), 1);
        // Time for the load to finish. The banner then appears without a second call, because the
        // first one set its status to Show.
        world->stepSeconds(0.6f);
        EXPECT_TRUE(SimAds::onScreen(c.unit));
    }
}

TEST_F(MobAdsNetworkTest, InterstitialsSwitchedOffAreNotLoadedAtStartUp) {
    open();
    // Only the interstitials are switched off, before start-up reads the switch; the banner must
    // still load.
    svc->intersitialUsed = false;
    world->stepSeconds(1);
    EXPECT_TRUE(interstitialLoads().empty());
    EXPECT_EQ(loadsOf("banner test-banner"), 1);
}

TEST_F(MobAdsNetworkTest, AFailedBannerIsLoggedAndNotRetried) {
    // The inner braces list the units that fail; everything else keeps its default.
    SimAds::configure({{"test-banner"}});
    open();
    showBothBanners();
    world->stepSeconds(1);
    EXPECT_EQ(
        world->countLogs("HandleFailedToReceiveAd event received with message: no fill (code 3)"),
        1);
    // Asking again for a banner whose load failed does not load it again: the count below stays at
    // 1.
    svc->ShowBanner();
    world->stepSeconds(1);
    EXPECT_FALSE(SimAds::onScreen("test-banner"));
    EXPECT_EQ(loadsOf("banner test-banner"), 1);
    // The two banners are independent, so the failure of one must not keep the other off the
    // screen.
    EXPECT_TRUE(SimAds::onScreen("test-custom-banner"));
}

TEST_F(MobAdsNetworkTest, ABannerTappedOpenAndClosedIsLogged) {
    open();
    // Only a banner on the screen can be tapped, and both start hidden.
    showBothBanners();
    world->stepSeconds(1);
    for (const char* unit : {"test-banner", "test-custom-banner"}) {
        ASSERT_TRUE(SimAds::clickBanner(unit));
        world->step();
    }
    EXPECT_EQ(world->countLogs("HandleAdOpened event received"), 2);
    EXPECT_EQ(world->countLogs("HandleAdClosed event received"), 2);
}

// ---- the interstitial waterfall ------------------------------------------------------------

TEST_F(MobAdsNetworkTest, TheWaterfallMovesDownOnFailuresOnlyAtTheNextRequest) {
    struct Case {
        const char* name;
        // The ids replace those of the scene, in waterfall order; the failing ones get no fill
        // from the network.
        Lines ids, failing;
        int requests;
        Lines loads;
        // The counter at the end: 0 after a fill, and otherwise the position after the last id
        // that failed.
        int counter;
    };
    // With the first two failing, start-up loads inter-a, which fails and moves the counter to 1.
    // The first request loads inter-b, which fails and moves it to 2, and the second loads
    // inter-c, which fills and sets it to 0. When all three fail, the third request begins at
    // inter-a again, and its failure leaves 1.
    const Case cases[] = {
        {"first fails",
         {"inter-a", "inter-b", "inter-c"},
         {"inter-a"},
         1,
         {"inter-a", "inter-b"},
         0},
        {"first two fail",
         {"inter-a", "inter-b", "inter-c"},
         {"inter-a", "inter-b"},
         2,
         {"inter-a", "inter-b", "inter-c"},
         0},
        {"all three fail, then the first again",
         {"inter-a", "inter-b", "inter-c"},
         {"inter-a", "inter-b", "inter-c"},
         3,
         {"inter-a", "inter-b", "inter-c", "inter-a"},
         1},
        {"the fourth id is never used",
         {"inter-a", "inter-b", "inter-c", "inter-d"},
         {"inter-a", "inter-b", "inter-c"},
         3,
         {"inter-a", "inter-b", "inter-c", "inter-a"},
         1},
        {"one id wraps to itself",
         {"inter-a"},
         {"inter-a"},
         2,
         {"inter-a", "inter-a", "inter-a"},
         1},
        {"no ids", {}, {}, 2, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimAds::configure({c.failing});
        open();
        // Set before the first frame, so the load at start-up already uses this list.
        svc->InterstitialIds = c.ids;
        world->stepSeconds(1);
        // A failure waits for the next request; nothing reloads by itself.
        world->stepSeconds(2);
        // With no ids there is nothing to load; otherwise there is exactly the one load from
        // start-up.
        EXPECT_EQ(interstitialLoads().size(), c.ids.empty() ? 0u : 1u);
        for (int i = 0; i < c.requests; ++i) {
            // A request that finds no ad does two things: it asks for the next id and is passed on
            // to the second network.
            svc->ShowInterstitial();
            // Long enough for the load to finish, so the next request meets its result and not a
            // load still under way.
            world->stepSeconds(0.6f);
        }
        EXPECT_EQ(interstitialLoads(), c.loads);
        EXPECT_EQ(svc->interstitialCounter, c.counter);
        // Even a load that fills comes too late for the request that started it, so each request
        // has to be passed on.
        EXPECT_EQ(svc->secondNetworkRequests(), c.requests);  // none of them could show
        EXPECT_FALSE(SimAds::fullScreenAdShowing());
        int failures = 0;
        // Adds 1 for each load whose id is in the failing list: inter-a, inter-b and inter-c with
        // the first two failing give 2. An id that was loaded again counts again.
        for (auto& l : c.loads) failures += std::count(c.failing.begin(), c.failing.end(), l) > 0;
        EXPECT_EQ(
            world->countLogs(
                "HandleInterstitialFailedToLoad event received with message: no fill (code 3)"),
            failures);
    }
}

TEST_F(MobAdsNetworkTest, AfterAFillTheLoadThatFollowsTheShownAdStartsFromTheFirstId) {
    SimAds::configure({{"inter-a"}});
    open();
    world->stepSeconds(1);
    // The failure of inter-a has already moved the counter, although nothing new is loaded until a
    // request comes.
    EXPECT_EQ(svc->interstitialCounter, 1);
    svc->ShowInterstitial();  // loads inter-b, and passes this request on
    world->stepSeconds(0.6f);
    EXPECT_EQ(svc->interstitialCounter, 0);
    EXPECT_EQ(svc->secondNetworkRequests(), 1);
    svc->ShowInterstitial();  // inter-b is ready: shown here, not passed on
    EXPECT_EQ(svc->secondNetworkRequests(), 1);
    // Read straight after the call, with no frame between, so the show must be the very last line.
    EXPECT_EQ(ad().back(), "show interstitial inter-b");
    closeFullScreenAd();
    EXPECT_EQ(world->countLogs("HandleInterstitialOpened event received"), 1);
    EXPECT_EQ(world->countLogs("HandleInterstitialClosed event received"), 1);
    world->stepSeconds(0.6f);
    // inter-a from start-up, inter-b from the first request, and inter-a again once the shown ad
    // was closed, since the fill had set the counter back to 0.
    EXPECT_EQ(interstitialLoads(), (Lines{"inter-a", "inter-b", "inter-a"}));
    EXPECT_EQ(svc->interstitialCounter, 1);
}

TEST_F(MobAdsNetworkTest, ARequestThatCannotShowIsAlwaysPassedOnToTheSecondNetwork) {
    struct Case {
        const char* name;
        // At 0 not even the first frame has run; at 0.4 start-up is done but the first
        // interstitial is still on its way; at 1 its result is in.
        float secondsBefore;  // after the service's scene opens
        bool goOffline;
        bool shows;
        int newLoads;
    };
    const Case cases[] = {
        {"before start-up", 0, false, false, 0},
        {"while the first one loads", 0.4f, false, false, 1},
        {"offline with nothing loaded", 1, true, false, 0},
        {"one is loaded", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start-up happens online in this case too, so the unit has to fail for the device to go
        // offline with nothing loaded.
        SimAds::configure({c.goOffline ? Lines{"inter-a"} : Lines{}});
        open();
        if (c.secondsBefore > 0) world->stepSeconds(c.secondsBefore);
        if (c.goOffline) Application::setReachability(Reachability::NotReachable);
        // Counted just before the call, so the difference below holds only the loads that this one
        // request asks for. Offline, it asks for none.
        size_t before = interstitialLoads().size();
        svc->ShowInterstitial();
        EXPECT_EQ(SimAds::fullScreenAdShowing(), c.shows);
        EXPECT_EQ(svc->secondNetworkRequests(), c.shows ? 0 : 1);
        EXPECT_EQ(interstitialLoads().size() - before, size_t(c.newLoads));
    }
}

TEST_F(MobAdsNetworkTest, AShownInterstitialTakesEveryPressUntilItIsClosed) {
    open();
    // The probe counts the presses that reach the object, which would otherwise leave no sign.
    auto* probe = world->object("Target")->addComponent<PressProbe>();
    world->stepSeconds(1);
    svc->ShowInterstitial();
    world->tapOn("Target");
    EXPECT_EQ(probe->presses, 0);
    closeFullScreenAd();
    // The same tap arrives once the ad has gone, which proves that the ad held back the first one
    // and that the target itself can be pressed.
    world->tapOn("Target");
    EXPECT_EQ(probe->presses, 1);
}

// ---- one service per run -------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, AServiceInALaterSceneRemovesItselfAndLeavesTheFirstInCharge) {
    open();
    showBothBanners();
    world->stepSeconds(1);
    MobAdsNetwork* first = MobAdsNetwork::instance.get();
    ASSERT_EQ(first, svc);
    // Loaded into the running world, so the first service is still there when the next scene
    // brings its own.
    ASSERT_TRUE(world->load("ads/next_scene.json"));
    world->stepSeconds(1);
    int services = 0;
    // Objects already destroyed can still be in the engine's list, so they are left out; otherwise
    // the removed service might be counted.
    for (auto& o : world->engine().objects())
        if (!o->destroyed() && o->getComponent<MobAdsNetwork>()) ++services;
    EXPECT_EQ(services, 1);
    EXPECT_EQ(MobAdsNetwork::instance.get(), first);
    EXPECT_EQ(MobAdsNetwork::instance->PackageName, "com.example.pizzaworkshop");
    // The later service has its own package name and banner unit. Neither may appear, so it has to
    // go before it names its package or starts any ads.
    EXPECT_FALSE(world->logged("Package Name IS :com.example.copy"));
    EXPECT_EQ(calls("InitializeAds"), 1);
    EXPECT_EQ(loadsOf("banner other-banner"), 0);
    EXPECT_TRUE(SimAds::onScreen("test-banner"));  // the first one's banners live on
}

// ---- store page and trace ------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, RateUsOpensTheStorePageOfThePackage) {
    // With an empty package the page is still opened, and the address simply ends after "id=".
    for (std::string package : {"com.example.pizzaworkshop", ""}) {
        SCOPED_TRACE("package \"" + package + "\"");
        open();
        svc->PackageName = package;
        world->step();
        EXPECT_EQ(svc->gameObject().sendMessage("RateUs"), 1);
        EXPECT_EQ(Store::lastAddress(), "market://details?id=" + package);
        EXPECT_EQ(world->countLogs("store: market://details?id=" + package), 1);
    }
}

TEST_F(MobAdsNetworkTest, EveryPublicOperationLeavesItsCallInTheTrace) {
    open();
    world->stepSeconds(1);
    for (const char* op : {"InitializeAds", "ShowBanner", "HideBanner", "ShowCustomBanner",
                           "HideCustomBanner", "ShowInterstitial", "RateUs"}) {
        SCOPED_TRACE(op);
        // Start-up has already left lines for InitializeAds and for both hide calls, so the test
        // looks at the increase and not at the total.
        int before = calls(op);
        EXPECT_EQ(svc->gameObject().sendMessage(op), 1);
        EXPECT_EQ(calls(op), before + 1);
    }
}

TEST_F(MobAdsNetworkTest, HidingAndShowingBannersLeavesShowAndHideLines) {
    open();
    showBothBanners();
    world->stepSeconds(1);
    // Marks the end of the trace so far, so that only the lines of the three calls below are
    // compared.
    size_t from = ad().size();
    svc->HideBanner();
    svc->HideCustomBanner();
    svc->ShowCustomBanner();
    // Each ad() call builds a new list. Both ends of the range below must come from the same one,
    // so it is kept here.
    Lines all = ad();
    Lines got(all.begin() + long(from), all.end());
    // Each call is followed at once by its effect on the screen, and the strip, which is not shown
    // again, leaves no show line.
    EXPECT_EQ(got,
              (Lines{"call MobAdsNetwork.HideBanner", "hide banner test-banner",
                     "call MobAdsNetwork.HideCustomBanner", "hide banner test-custom-banner",
                     "call MobAdsNetwork.ShowCustomBanner", "show banner test-custom-banner"}));
}

}  // namespace
