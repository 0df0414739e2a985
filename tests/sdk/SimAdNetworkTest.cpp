// The simulated ad network on its own: load timing and outcomes, the events and when they
// arrive, the full-screen life of an ad, the formats handed over once filled, and one network
// per program run.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ads.h"
#include "sdk/AdTrace.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using namespace pw::ads;
using pw::sdk::SimAds;
using pw::sdk::SimAdsConfig;
using pw::test::adLines;
using pw::test::countOf;
using pw::test::TestWorld;

namespace {

AdRequest plain() { return AdRequest::Builder().build(); }

class SimAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The defaults are restored before and after each test, because several tests below change
        // the latency or the list of failing units.
        SimAds::configure({});
        ASSERT_TRUE(world.load("sdk/probe_scene.json"));
        world.step();
    }
    void TearDown() override { SimAds::configure({}); }
    // Holds the ad lines of the whole test so far, so back() is the latest one and counts add up
    // over the passes of a loop.
    std::vector<std::string> adTrace() const { return adLines(world.trace()); }

    TestWorld world;
};

// ---- loads ---------------------------------------------------------------------------------

TEST_F(SimAdNetworkTest, LoadResultArrivesAfterTheLatencyOfUnscaledTime) {
    struct Case {
        float latency, timeScale;
    };
    // A time scale of 0 is a paused game, and the load must still finish. Counted in scaled time,
    // the 0.25 case would need 2 seconds instead of 0.5.
    for (Case c : {Case{0.5f, 1}, Case{0.5f, 0}, Case{0.5f, 0.25f}, Case{2, 1}, Case{2, 0}}) {
        SCOPED_TRACE("latency " + std::to_string(c.latency) + " scale " +
                     std::to_string(c.timeScale));
        // The first member is the list of failing units, left empty here; the second is the load
        // latency.
        SimAds::configure({{}, c.latency});
        world.engine().setTimeScale(c.timeScale);
        InterstitialAd ad("inter");
        int loaded = 0;
        ad.onLoaded = [&] { ++loaded; };
        ad.load(plain());
        // Looks 0.05 seconds before the latency and 0.05 after it: for a latency of 2 that is 1.95
        // and 2.05.
        world.stepSeconds(c.latency - 0.05f);
        EXPECT_EQ(loaded, 0);
        EXPECT_FALSE(ad.isLoaded());
        world.stepSeconds(0.1f);
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(ad.isLoaded());
    }
}

TEST_F(SimAdNetworkTest, ConfiguredUnitsAndMissingNetworkFailWithTheirErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> failUnits;
        Reachability reach;
        bool fills;
        int code;
        const char* text;
    };
    // A listed unit fails with code 3 while other units still fill. With no network the load fails
    // with code 2 although the fail list is empty.
    const Case cases[] = {
        {"unit in the fail list",
         {"inter", "x"},
         Reachability::ViaLocalArea,
         false,
         3,
         "no fill (code 3)"},
        {"other units still fill", {"x"}, Reachability::ViaCarrier, true, 0, ""},
        {"no network", {}, Reachability::NotReachable, false, 2, "no network connection (code 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimAds::configure({c.failUnits});
        // Set before the load, so the request meets this network state from start to end.
        Application::setReachability(c.reach);
        InterstitialAd ad("inter");
        int loaded = 0, failed = 0;
        LoadError got;
        ad.onLoaded = [&] { ++loaded; };
        // Copies the error, because the reference is only used inside the callback and the checks
        // come later.
        ad.onFailedToLoad = [&](const LoadError& e) { ++failed, got = e; };
        ad.load(plain());
        world.stepSeconds(0.6f);
        // Exactly one of the two callbacks runs, and it runs once.
        EXPECT_EQ(loaded, c.fills ? 1 : 0);
        EXPECT_EQ(failed, c.fills ? 0 : 1);
        EXPECT_EQ(ad.isLoaded(), c.fills);
        if (!c.fills) {
            EXPECT_EQ(got.code, c.code);
            EXPECT_EQ(got.toString(), c.text);
        }
        EXPECT_EQ(adTrace().back(),
                  std::string(c.fills ? "loaded" : "failed") + " interstitial inter");
    }
}

TEST_F(SimAdNetworkTest, ARequestIsRecordedWithItsKeywordsAndIsChildDirected) {
    RewardedAd ad("rewarded");
    ad.load(AdRequest::Builder().addKeyword("game").build());
    // Read without a step: the request is recorded when load() is called, not when its answer
    // arrives.
    auto r = SimAds::lastRequest("rewarded");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->keywords(), std::vector<std::string>{"game"});
    // The builder was given nothing but a keyword, so a request is child-directed and not
    // personalised unless told otherwise.
    EXPECT_TRUE(r->childDirected());
    EXPECT_FALSE(r->personalised());
    EXPECT_TRUE(SimAds::childDirected());
    EXPECT_FALSE(SimAds::lastRequest("never-loaded").has_value());
}

TEST_F(SimAdNetworkTest, ANewLoadReplacesThePendingOne) {
    InterstitialAd ad("inter");
    int loaded = 0;
    ad.onLoaded = [&] { ++loaded; };
    ad.load(plain());
    world.stepSeconds(0.3f);
    ad.load(plain());
    // Now 0.6 seconds after the first load, when it would have filled, but only 0.3 after the
    // second.
    world.stepSeconds(0.3f);
    EXPECT_EQ(loaded, 0);  // the first result is stale
    world.stepSeconds(0.3f);
    // At 0.9 seconds the second load is 0.6 old and has filled. A count of 2 would mean that the
    // replaced load had answered too.
    EXPECT_EQ(loaded, 1);
}

// ---- events --------------------------------------------------------------------------------

TEST_F(SimAdNetworkTest, EventsArriveAtTheNextFrameStartNeverInsideTheCall) {
    InterstitialAd ad("inter");
    int opened = 0;
    ad.onOpening = [&] { ++opened; };
    ad.load(plain());
    world.stepSeconds(0.6f);
    ad.show();
    EXPECT_EQ(opened, 0);
    // The state changes inside show() while its event waits for the next frame, so code that asks
    // right after the call gets the new state.
    EXPECT_TRUE(SimAds::fullScreenAdShowing());
    world.step();
    EXPECT_EQ(opened, 1);
}

TEST_F(SimAdNetworkTest, DeletedOrDestroyedAdsGetNoMoreEvents) {
    for (bool destroyOnly : {false, true}) {
        SCOPED_TRACE(destroyOnly ? "destroy()" : "deleted");
        int events = 0;
        auto ad = std::make_unique<InterstitialAd>("inter");
        ad->onLoaded = [&] { ++events; };
        ad->onFailedToLoad = [&](const LoadError&) { ++events; };
        ad->load(plain());
        // Short of the load latency, so the request is still out when the ad goes away.
        world.stepSeconds(0.2f);
        if (destroyOnly)
            ad->destroy();
        else
            ad.reset();
        world.stepSeconds(1);
        EXPECT_EQ(events, 0);
        // The pointer is empty in the pass that deleted the ad; only a destroyed ad still has an
        // object to ask.
        if (ad) {
            EXPECT_FALSE(ad->isLoaded());
            ad->load(plain());  // a destroyed ad stays destroyed
            world.stepSeconds(1);
            EXPECT_EQ(events, 0);
        }
    }
}

TEST_F(SimAdNetworkTest, AnAdMayReplaceItselfFromItsOwnCallback) {
    auto ad = std::make_unique<InterstitialAd>("first");
    int secondLoaded = 0;
    ad->onLoaded = [&] {
        // Destroys the ad whose onLoaded is running. The lines after it still read the lambda's
        // captures, so the network has to keep the callable alive until it returns.
        ad = std::make_unique<InterstitialAd>("second");
        ad->onLoaded = [&] { ++secondLoaded; };
        ad->load(plain());
    };
    ad->load(plain());
    // Covers two loads one after the other, as the second starts only when the first has been
    // answered.
    world.stepSeconds(1.2f);
    EXPECT_EQ(secondLoaded, 1);
    EXPECT_EQ(ad->unitId(), "second");
}

// ---- banners -------------------------------------------------------------------------------

TEST_F(SimAdNetworkTest, ABannerShowsWhenItFillsUnlessHiddenBefore) {
    for (bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "hidden before the fill" : "left alone");
        // Each pass has its own unit name because the trace runs on through both, and the lines
        // are counted by name.
        const std::string unit = hideFirst ? "strip-hidden" : "strip";
        BannerView b(unit, BannerSize::SmartBanner, BannerPosition::Top);
        // Hidden before there is anything to show: the wish has to be remembered and applied when
        // the ad fills.
        if (hideFirst) b.hide();
        b.load(plain());
        world.stepSeconds(0.6f);
        EXPECT_EQ(SimAds::onScreen(unit), !hideFirst);
        EXPECT_EQ(countOf(adTrace(), "show banner " + unit), hideFirst ? 0 : 1);
        // Called twice on purpose. In one pass the banner is already up, in the other the first
        // call brings it up; both must end with a single "show" line.
        b.show();
        b.show();
        EXPECT_TRUE(SimAds::onScreen(unit));
        EXPECT_EQ(countOf(adTrace(), "show banner " + unit), 1);
        b.hide();
        EXPECT_FALSE(SimAds::onScreen(unit));
        // Brought back up so that destroy() has a visible banner to take down.
        b.show();
        b.destroy();
        EXPECT_FALSE(SimAds::onScreen(unit));
        b.show();
        EXPECT_FALSE(SimAds::onScreen(unit));
        // The hide line comes from destroy(), and the show() after it must add nothing.
        EXPECT_EQ(adTrace().back(), "hide banner " + unit);
    }
}

TEST_F(SimAdNetworkTest, AFailedBannerNeverShows) {
    SimAds::configure({{"strip"}});
    BannerView b("strip", BannerSize::SmartBanner, BannerPosition::Top);
    b.load(plain());
    world.stepSeconds(0.6f);
    // Asking outright changes nothing, as there is no filled ad behind the banner.
    b.show();
    EXPECT_FALSE(SimAds::onScreen("strip"));
    EXPECT_EQ(countOf(adTrace(), "show banner strip"), 0);
}

TEST_F(SimAdNetworkTest, ATapOnAShownBannerOpensAndClosesIt) {
    BannerView b("strip", BannerSize::SmartBanner, BannerPosition::Top);
    std::vector<std::string> got;
    b.onOpening = [&] { got.push_back("opening"); };
    b.onClosed = [&] { got.push_back("closed"); };
    EXPECT_FALSE(SimAds::clickBanner("strip"));  // not on screen yet
    b.load(plain());
    world.stepSeconds(0.6f);
    EXPECT_TRUE(SimAds::clickBanner("strip"));
    // The click has been accepted, but its events wait for the next frame like all others.
    EXPECT_TRUE(got.empty());
    world.step();
    // Both events arrive in the same frame, so their order in the list is what counts.
    EXPECT_EQ(got, (std::vector<std::string>{"opening", "closed"}));
}

// ---- full-screen ads -----------------------------------------------------------------------

TEST_F(SimAdNetworkTest, AnInterstitialShowsOnceAndClosesWithItsButton) {
    InterstitialAd ad("inter");
    int closed = 0;
    ad.onClosed = [&] { ++closed; };
    ad.show();  // not loaded: nothing
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    ad.load(plain());
    world.stepSeconds(0.6f);
    ad.show();
    EXPECT_EQ(adTrace().back(), "show interstitial inter");
    // Showing spends the loaded ad at once, before it is closed.
    EXPECT_FALSE(ad.isLoaded());
    // Just past the default close delay, so the button is there to be pressed.
    world.stepSeconds(1.05f);
    Rect x = SimAds::closeButtonRect();
    ASSERT_GT(x.w, 0);
    world.pressScreen(x.center());
    world.releaseScreen();
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    // The trace has the hide line right after the release, while onClosed comes only with the step
    // below.
    EXPECT_EQ(adTrace().back(), "hide interstitial inter");
    world.step();
    EXPECT_EQ(closed, 1);
    ad.show();  // spent
    EXPECT_FALSE(SimAds::fullScreenAdShowing());
    ad.load(plain());  // a new load makes it showable again
    world.stepSeconds(0.6f);
    EXPECT_TRUE(ad.isLoaded());
}

TEST_F(SimAdNetworkTest, ARewardedAdRewardsBeforeItClosesAndSaysWhenItCannotShow) {
    RewardedAd ad("rewarded");
    std::vector<std::string> got;
    ad.onLoaded = [&] { got.push_back("loaded"); };
    ad.onOpening = [&] { got.push_back("opening"); };
    ad.onFailedToShow = [&](const ShowError& e) {
        got.push_back("cannot show " + std::to_string(e.code));
    };
    ad.onEarnedReward = [&](const Reward& r) { got.push_back("reward " + r.type); };
    ad.onClosed = [&] { got.push_back("closed"); };
    // Nothing is loaded yet. Unlike the interstitial, this format reports the refusal, with code
    // 1, instead of staying silent.
    ad.show();
    // Delivers the refusal before the load begins, which fixes its place at the head of the list.
    world.step();
    ad.load(plain());
    world.stepSeconds(0.6f);
    ad.show();
    world.stepSeconds(1.05f);
    world.pressScreen(SimAds::closeButtonRect().center());
    world.releaseScreen();
    world.step();
    // The reward must come before "closed", so a game that resumes on closing already knows about
    // it.
    EXPECT_EQ(got, (std::vector<std::string>{"cannot show 1", "loaded", "opening", "reward reward",
                                             "closed"}));
}

TEST_F(SimAdNetworkTest, AFullScreenAdCannotCoverAnother) {
    InterstitialAd first("inter");
    RewardedAd second("rewarded");
    int code = 0;
    second.onFailedToShow = [&](const ShowError& e) { code = e.code; };
    first.load(plain());
    second.load(plain());
    world.stepSeconds(0.6f);
    first.show();
    second.show();
    world.step();
    // Code 2 means that another ad is in the way, as opposed to code 1 for an ad that is not
    // loaded.
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(second.isLoaded());  // still there for later
    EXPECT_FALSE(SimAds::onScreen("rewarded"));
}

TEST_F(SimAdNetworkTest, ARewardedInterstitialIsHandedOverOnceFilled) {
    SimAds::configure({{"bad"}});
    std::unique_ptr<RewardedInterstitialAd> got;
    int answers = 0;
    const LoadError* error = nullptr;
    // Starts at a value that is no error code, so a callback that never ran or brought no error
    // would be noticed.
    int badCode = -1;
    // A failed load answers with a null ad and an error; a filled one with an ad and a null error.
    // There is no object to hold before the answer.
    RewardedInterstitialAd::load(
        "bad", plain(), [&](std::unique_ptr<RewardedInterstitialAd> a, const LoadError* e) {
            EXPECT_TRUE(a == nullptr);
            badCode = e ? e->code : -1;
        });
    RewardedInterstitialAd::load(
        "good", plain(), [&](std::unique_ptr<RewardedInterstitialAd> a, const LoadError* e) {
            // Takes over ownership: the ad lives only as long as somebody keeps this pointer.
            ++answers, got = std::move(a), error = e;
        });
    world.stepSeconds(0.6f);
    EXPECT_EQ(badCode, LoadError::kNoFill);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(got != nullptr);
    EXPECT_EQ(error, nullptr);
    std::vector<std::string> events;
    // The handlers can be set only now, as the ad did not exist before its load was answered, and
    // they must be in place before show().
    got->onPresented = [&] { events.push_back("presented"); };
    got->onPaid = [&](const AdValue& v) { events.push_back("paid " + v.currencyCode); };
    got->onDismissed = [&] { events.push_back("dismissed"); };
    // The reward goes to a callback given to show(), not to a member of the ad as with RewardedAd.
    got->show([&](const Reward&) { events.push_back("reward"); });
    EXPECT_EQ(adTrace().back(), "show rewarded-interstitial good");
    world.stepSeconds(1.05f);
    world.pressScreen(SimAds::closeButtonRect().center());
    world.releaseScreen();
    world.step();
    // The closing press brings both the reward and the dismissal, with the reward first.
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "paid USD", "reward", "dismissed"}));
}

TEST_F(SimAdNetworkTest, AnAppOpenAdIsHandedOverOnceFilled) {
    std::unique_ptr<AppOpenAd> got;
    // The orientation is part of the request and must come back on the ad that was handed over.
    AppOpenAd::load("open", Orientation::Portrait, plain(),
                    [&](std::unique_ptr<AppOpenAd> a, const LoadError*) { got = std::move(a); });
    world.stepSeconds(0.6f);
    ASSERT_TRUE(got != nullptr);
    EXPECT_EQ(got->orientation(), Orientation::Portrait);
    std::vector<std::string> events;
    got->onPresented = [&] { events.push_back("presented"); };
    got->onImpression = [&] { events.push_back("impression"); };
    got->onPaid = [&](const AdValue&) { events.push_back("paid"); };
    got->onDismissed = [&] { events.push_back("dismissed"); };
    got->show();
    world.stepSeconds(1.05f);
    world.pressScreen(SimAds::closeButtonRect().center());
    world.releaseScreen();
    world.step();
    // The impression is reported before the payment, and both come before the ad is dismissed.
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "impression", "paid", "dismissed"}));
    std::vector<std::string> expected = {"load app-open open", "loaded app-open open",
                                         "show app-open open", "hide app-open open"};
    // Compares the whole trace, so any extra or repeated line fails the test too.
    EXPECT_EQ(adTrace(), expected);
}

TEST_F(SimAdNetworkTest, ANativeLoaderNeedNotBeKeptWhileItsRequestIsOut) {
    SimAds::configure({{"native-bad"}});
    std::shared_ptr<NativeAd> got;
    std::string failure;
    {
        // Both loaders go out of scope with their requests still out and must be answered all the
        // same, unlike an ad object, whose deletion stops its events.
        NativeAdLoader good("native"), bad("native-bad");
        // The lambdas write to variables outside the block, because they run after the loaders
        // have gone.
        good.onLoaded = [&](std::shared_ptr<NativeAd> a) { got = std::move(a); };
        bad.onFailedToLoad = [&](const LoadError& e) { failure = e.toString(); };
        good.load(plain());
        bad.load(plain());
    }
    world.stepSeconds(0.6f);
    ASSERT_TRUE(got != nullptr);
    EXPECT_EQ(got->unitId(), "native");
    EXPECT_FALSE(got->headline().empty());
    EXPECT_EQ(failure, "no fill (code 3)");
    GameObject* icon = world.object("Top Target");
    got->registerIconObject(*icon);
    got->registerHeadlineObject(*world.object("Middle Target"));
    got->registerIconObject(*icon);
    // The icon was registered twice but is one object, so the total is 2 and not 3.
    EXPECT_EQ(got->registeredObjects(), 2);
}

// ---- start-up and runs ---------------------------------------------------------------------

TEST_F(SimAdNetworkTest, StartUpAnswersEveryCallerAndRecordsThePauseOption) {
    int a = 0, b = 0, c = 0;
    EXPECT_FALSE(SimAds::pauseOnFullScreen());
    initialize([&] { ++a; });
    initialize([&] { ++b; });
    setPauseOnFullScreen(true);
    // The option is stored at once and does not wait for start-up to finish.
    EXPECT_TRUE(SimAds::pauseOnFullScreen());
    world.stepSeconds(0.2f);
    // 0.2 seconds is still within the start-up time; the 0.1 added below goes past it.
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(SimAds::initialised());
    world.stepSeconds(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(SimAds::initialised());
    initialize([&] { ++c; });
    // Even with start-up long done, the answer comes at the next frame and not inside the call.
    EXPECT_EQ(c, 0);
    world.step();
    EXPECT_EQ(c, 1);
    // The first two calls share one "ready" line although both callbacks ran; the late call adds a
    // pair of its own.
    EXPECT_EQ(adTrace(), (std::vector<std::string>{"init main", "init main", "ready main",
                                                   "init main", "ready main"}));
}

TEST(SimAdNetworkRuns, EachProgramRunStartsWithAFreshNetwork) {
    // There is no fixture here to restore the default settings.
    SimAds::configure({});
    {
        TestWorld first;
        // Start-up must also work for a caller who wants no answer.
        initialize(nullptr);
        setPauseOnFullScreen(true);
        // Declared after the world, so at the end of the block the banner goes first and the world
        // after it.
        auto banner =
            std::make_unique<BannerView>("strip", BannerSize::SmartBanner, BannerPosition::Top);
        banner->load(plain());
        first.stepSeconds(1);
        // These checks make sure the first run left something behind; without it the checks on the
        // second run would pass for no reason.
        ASSERT_TRUE(SimAds::initialised());
        ASSERT_TRUE(SimAds::onScreen("strip"));
    }
    TestWorld second;
    EXPECT_FALSE(SimAds::initialised());
    EXPECT_FALSE(SimAds::pauseOnFullScreen());
    EXPECT_FALSE(SimAds::onScreen("strip"));
    EXPECT_FALSE(SimAds::lastRequest("strip").has_value());
    // Gives any event left over from the first run a frame in which to show up in the new trace.
    second.step();
    EXPECT_TRUE(adLines(second.trace()).empty());
}

}  // namespace
