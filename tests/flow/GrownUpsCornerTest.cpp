// The grown-ups' corner of the main menu, in the game's own menu scene: it opens only through
// the parental gate; the music and the sounds go off at once and stay off at the next start;
// withdrawing consent removes it, stops every ad of both networks in this run and brings the
// consent panel back; "Rate us" shows only while the rating prompt is due, and shows it.
#include <gtest/gtest.h>

#include "ads/MobAdsNetwork.h"
#include "flow/GrownUpsCorner.h"
#include "flow/MenuWorld.h"
#include "platform/AudioSource.h"
#include "platform/rating.h"
#include "sdk/RatingPrompt.h"
#include "sdk/SimAds.h"

using namespace pw;
using pw::sdk::RatingPrompt;
using pw::test::active;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

// Runs built on this map start with consent already saved. The value has to be exactly 100, since
// the menu takes 99 as no consent.
const std::map<std::string, int> kConsentGiven = {{"PolicyOff", 100}};

std::string label(MenuWorld& w, const std::string& name) {
    return w->component<Text>(name)->text();
}

// The gate is answered with the right number, then one step runs before the corner is looked for.
// A failed ASSERT here leaves only this helper: the calling test goes on with the failure
// recorded.
void openCorner(MenuWorld& w) {
    w.click("PrivacyButton");
    w.answerGate(true);
    w->step();
    ASSERT_TRUE(active(w, "GrownUpsCorner"));
}

bool musicPlaying(MenuWorld& w) { return w->component<AudioSource>("BgMusic")->isPlaying(); }

// The ad lines that ask a network for something, from trace line `from` on.
std::vector<std::string> requestsSince(MenuWorld& w, size_t from) {
    // A trace line starts with its frame number and a space, so "120 ad init main" matches " ad
    // init ". The space after each verb keeps longer words such as "loaded" out.
    std::vector<std::string> out;
    const auto& t = w->trace();
    for (size_t i = from; i < t.size(); ++i)
        if (t[i].find(" ad load ") != std::string::npos ||
            t[i].find(" ad show ") != std::string::npos ||
            t[i].find(" ad init ") != std::string::npos)
            out.push_back(t[i]);
    return out;
}

TEST(GrownUpsCorner, OpensFromTheShieldButtonOnlyThroughTheGate) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    w.click("PrivacyButton");
    EXPECT_TRUE(w.gateShowing());
    // The reason shows that this gate was raised for the corner and not for another gated action.
    EXPECT_EQ(sdk::ParentalGate::existing()->why(), GrownUpsCorner::kGateReason);
    w.answerGate(false);
    w->step();
    EXPECT_FALSE(active(w, "GrownUpsCorner")) << "a wrong answer keeps it shut";
    // The gate is asked a second time in the same run, so one wrong answer must not lock the
    // corner for good.
    openCorner(w);
    EXPECT_FALSE(active(w, "PrivacyPolicyPanel")) << "the shield opens the corner, not the policy";
    w.click("CornerPolicyButton");
    w->step();
    EXPECT_TRUE(active(w, "PrivacyPolicyPanel")) << "the same policy panel as the menu's";
    w.click("PolicyCloseButton");
    w.click("CornerCloseButton");
    w->step();
    EXPECT_FALSE(active(w, "GrownUpsCorner"));
}

TEST(GrownUpsCorner, EveryPressIsHeardInItsOwnFrame) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    openCorner(w);
    // Each find comparison adds 0 or 1, so a trace line counts at most once. Lines before the mark
    // are left out.
    auto clicksSince = [&](size_t mark) {
        int n = 0;
        for (size_t i = mark; i < w->trace().size(); ++i)
            n += w->trace()[i].find(" sound click_02") != std::string::npos;
        return n;
    };
    // The order matters: the policy button leaves a panel open, which the next pass closes, and
    // the close button comes last because it shuts the corner.
    for (const char* button :
         {"MusicButton", "SoundsButton", "CornerPolicyButton", "CornerCloseButton"}) {
        if (!active(w, "GrownUpsCorner")) openCorner(w);
        if (active(w, "PrivacyPolicyPanel")) w.click("PolicyCloseButton");
        // Taken after any reopening or panel closing above, so the clicks of those presses are not
        // counted for this button.
        size_t mark = w->trace().size();
        auto* r = w->component<RectTransform>(button);
        // Press and release are made separately, not through click(), so that the checks can fall
        // between them.
        w->pressScreen(r->screenRect().center());
        EXPECT_EQ(clicksSince(mark), 1) << button << ": the press sounds before the release";
        EXPECT_NE(w->component<Button>(button)->tint(), Color{}) << button << " looks pressed";
        w->releaseScreen();
        // A frame after the release gives a late second click the chance to show up in the trace.
        w->step();
        EXPECT_EQ(clicksSince(mark), 1) << button << ": heard once, not again at the release";
    }
}

TEST(GrownUpsCorner, MusicOffStopsItAtOnceAndItStaysOffAtTheNextStart) {
    MemoryPrefs prefs(kConsentGiven);
    {
        MenuWorld w(prefs);
        ASSERT_TRUE(w->loadScene(0));
        w->step();
        // Without music playing first, the silence checked below would prove nothing.
        ASSERT_TRUE(musicPlaying(w));
        openCorner(w);
        EXPECT_EQ(label(w, "MusicButtonLabel"), "Music: on");
        w.click("MusicButton");
        // No step runs between the click and these checks, so the label, the music and the saved
        // value must all change during the press itself.
        EXPECT_EQ(label(w, "MusicButtonLabel"), "Music: off");
        EXPECT_FALSE(musicPlaying(w));
        EXPECT_EQ(prefs.value("MusicOff"), 1);
    }
    {
        MenuWorld w(prefs);
        ASSERT_TRUE(w->loadScene(0));
        // A whole second, so music that started a little late would be caught too.
        w->stepSeconds(1);
        EXPECT_FALSE(musicPlaying(w)) << "the next start stays quiet";
        openCorner(w);
        EXPECT_EQ(label(w, "MusicButtonLabel"), "Music: off");
        w.click("MusicButton");
        EXPECT_TRUE(musicPlaying(w));
        // Switching back on removes the key. Only has() can tell this from a stored 0, because
        // value() falls back to 0 for a missing key.
        EXPECT_FALSE(prefs.has("MusicOff"));
    }
}

TEST(GrownUpsCorner, SoundsOffSilencesEverySoundAndStaysOffAtTheNextStart) {
    MemoryPrefs prefs(kConsentGiven);
    // Run 0 presses the switch; run 1 presses nothing and must find the same state from the saved
    // value alone.
    for (int run = 0; run < 2; ++run) {
        MenuWorld w(prefs);
        ASSERT_TRUE(w->loadScene(0));
        w->step();
        openCorner(w);
        if (run == 0) w.click("SoundsButton");
        EXPECT_EQ(label(w, "SoundsButtonLabel"), "Sounds: off") << "run " << run;
        EXPECT_EQ(prefs.value("SoundsOff"), 1);
        w.click("CornerCloseButton");
        w.click("PlayButton");  // its click is traced, and not heard
        EXPECT_FALSE(w->component<AudioSource>("SoundManager")->isPlaying()) << "run " << run;
        EXPECT_TRUE(musicPlaying(w)) << "the music is the music's own switch";
    }
}

TEST(GrownUpsCorner, WithdrawingConsentStopsEveryAdAndBringsTheConsentPanelBack) {
    MemoryPrefs prefs(kConsentGiven);
    {
        MenuWorld w(prefs);
        ASSERT_TRUE(w->loadScene(0));
        w->stepSeconds(2);
        // Shows that the ads really started in this run, so the quiet after withdrawing comes from
        // the withdrawal.
        ASSERT_EQ(w.initCount(), 1);
        EXPECT_FALSE(active(w, "ConsentPanel"));
        openCorner(w);
        EXPECT_EQ(label(w, "ConsentState"), GrownUpsCorner::kConsentGiven);
        ASSERT_TRUE(active(w, "WithdrawButton"));
        // Taken before the click, so a request set off by the withdrawal itself would also be
        // found.
        size_t mark = w->trace().size();
        w.click("WithdrawButton");
        EXPECT_FALSE(prefs.has("PolicyOff"));
        EXPECT_EQ(label(w, "ConsentState"), GrownUpsCorner::kConsentNotGiven);
        EXPECT_FALSE(active(w, "WithdrawButton"));
        // All the game and the ads scene's buttons would ask for, in this run.
        auto* ads = MobAdsNetwork::instance.get();
        // These calls go straight to the network object, past the menu, so the refusal has to hold
        // there and not just in the buttons.
        ads->ShowBanner();
        ads->ShowCustomBanner();
        ads->ShowInterstitial();
        ads->ShowRewardedAd();
        ads->ShowRewardedInterstitialAd();
        ads->ShowAppOpenAd();
        ads->InitializeAds();
        ASSERT_TRUE(w->loadScene(1));  // the dish selection asks for its banner
        w->stepSeconds(10);
        // Comparing with an empty list makes a failure print the stray requests themselves.
        EXPECT_EQ(requestsSince(w, mark), std::vector<std::string>{});
        // The trace check sees only new requests; these three look for ads that were left on the
        // screen.
        EXPECT_FALSE(sdk::SimAds::onScreen("pw-banner-top"));
        EXPECT_FALSE(sdk::SimAds::onScreen("pw-banner-box"));
        EXPECT_FALSE(sdk::SimAds::fullScreenAdShowing());
        ASSERT_TRUE(w->loadScene(0));
        w->step();
        EXPECT_TRUE(active(w, "ConsentPanel")) << "the next menu start asks again";
    }
    MenuWorld w(prefs);  // the next program run: as on a first run
    ASSERT_TRUE(w->loadScene(0));
    w->stepSeconds(1);
    EXPECT_TRUE(active(w, "ConsentPanel"));
    // The count covers this run's trace alone, so the first run's start is not in it.
    EXPECT_EQ(w.initCount(), 0);
    w.click("AcceptButton");
    w.answerGate(true);
    w->stepSeconds(2);
    EXPECT_EQ(prefs.value("PolicyOff"), 100);
    EXPECT_EQ(w.initCount(), 1);
}

TEST(GrownUpsCorner, RateUsShowsOnlyWhileThePromptIsDueAndShowsIt) {
    // Five stored events are not enough by themselves: the button stays hidden until the call
    // below is made in this run.
    MemoryPrefs prefs({{"PolicyOff", 100}, {RatingPrompt::kEventsKey, 5}});
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    openCorner(w);
    EXPECT_FALSE(active(w, "RateButton")) << "not due: no dish tap in this run";
    w.click("CornerCloseButton");
    Rating::showIfConditionsMet();  // a dish tap makes it due
    openCorner(w);
    ASSERT_TRUE(active(w, "RateButton"));
    auto prompt = RatingPrompt::existing();
    EXPECT_FALSE(prompt->showing()) << "the gate alone shows nothing";
    w.click("RateButton");
    EXPECT_TRUE(prompt->showing());
    // Checked with no step in between: the button must go in the same press that shows the prompt.
    EXPECT_FALSE(active(w, "RateButton"));
    w->pressScreen(prompt->buttonRect(RatingPrompt::Choice::NotNow).center());
    w->releaseScreen();
    EXPECT_FALSE(prompt->showing());
}

}  // namespace
