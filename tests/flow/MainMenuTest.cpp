// The main menu: device settings for the whole run, the button pulse, the ads started once per
// run when consent is on record (and never before), the privacy-policy panel, and the play
// button's way to the dish selection.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/MobAdsNetwork.h"
#include "effects/ScaleBtnEffect.h"
#include "flow/AdsConsent.h"
#include "flow/MainMenu.h"
#include "flow/MenuWorld.h"
#include "sdk/SimAds.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

const std::map<std::string, int> kConsentGiven = {{"PolicyOff", 100}};

// Reads the enabled flag only; that the button really grows is checked through its scale.
bool pulseEnabled(MenuWorld& w, const std::string& button) {
    return w->component<ScaleBtnEffect>(button)->enabled();
}

TEST(MainMenu, KeepsTheScreenOnAndTakesOnlyOneFingerFromItsFirstFrame) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    // The objects in this menu file are called Play, Privacy, Policy and Consent, while the game's
    // scene 0 has PlayButton, PrivacyPolicyPanel and ConsentPanel. Names from one do not carry
    // over to the other.
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    // Both settings must still be unset after loading, so that the first step is what is seen to
    // change them.
    ASSERT_NE(Screen::sleepTimeout(), Screen::kNeverSleep);
    ASSERT_TRUE(Input::multiTouch());
    w->step();
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    EXPECT_FALSE(Input::multiTouch());
}

TEST(MainMenu, FirstRunPulsesTheButtonsButStartsNoAds) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    EXPECT_FALSE(pulseEnabled(w, "Play"));
    // The pulse moves up and down, so the peak over 120 frames is kept; the scale in one chosen
    // frame could be anywhere in the cycle.
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        w->step();
        largest = std::max(largest, w->object("Play")->transform().localScale().x);
    }
    EXPECT_TRUE(pulseEnabled(w, "Play"));
    EXPECT_TRUE(pulseEnabled(w, "Privacy"));
    EXPECT_NEAR(largest, 1.2f, 0.01f) << "the pulse runs";
    EXPECT_EQ(w.initCount(), 0);
    // The flag stays true when no ads were started, whereas the first start with consent clears
    // it.
    EXPECT_TRUE(MainMenu::First);
    EXPECT_FALSE(w->logged(MainMenu::kAdsMarker));
}

TEST(MainMenu, WithConsentOnRecordTheFirstMenuStartStartsTheAdsOnceAndLaterStartsDoNot) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->step();
    // The marker and the flag are due after a single step; the network's own init is given another
    // second.
    EXPECT_EQ(w->countLogs(MainMenu::kAdsMarker), 1);
    EXPECT_FALSE(MainMenu::First);
    EXPECT_TRUE(pulseEnabled(w, "Play"));
    w->stepSeconds(1);
    EXPECT_EQ(w.initCount(), 1);
    // Taken before the menu is loaded again, so the later comparison fails only on a call added by
    // the second start.
    int callsBefore = w.adCount("call MobAdsNetwork.InitializeAds");
    // Back on the menu later in the same run (from the dish selection, say).
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->stepSeconds(1);
    EXPECT_EQ(w->countLogs(MainMenu::kAdsMarker), 1);
    EXPECT_EQ(w.adCount("call MobAdsNetwork.InitializeAds"), callsBefore);
    EXPECT_EQ(w.initCount(), 1);
    EXPECT_TRUE(pulseEnabled(w, "Play")) << "the new menu's buttons pulse all the same";
}

TEST(MainMenu, EachProgramRunStartsTheAdsAgainOnItsFirstMenuStart) {
    MemoryPrefs prefs(kConsentGiven);
    for (int run = 0; run < 2; ++run) {
        // The world is rebuilt in each pass while the preferences live on, which is what makes
        // each pass a new program run.
        MenuWorld w(prefs);
        ASSERT_TRUE(w->load("menu/main_menu.json"));
        // Read before any step, since the first menu start with consent clears the flag.
        EXPECT_TRUE(MainMenu::First) << "run " << run << " starts with a fresh flag";
        w->stepSeconds(1);
        EXPECT_EQ(w.initCount(), 1) << "run " << run;
        EXPECT_EQ(w->countLogs(MainMenu::kAdsMarker), 1) << "run " << run;
    }
}

TEST(MainMenu, AConsentValueOtherThanAHundredIsNoConsent) {
    // One short of the stored 100: neither a nonzero value nor a near one may pass as consent.
    MemoryPrefs prefs({{"PolicyOff", 99}});
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->stepSeconds(1);
    EXPECT_EQ(w.initCount(), 0);
    EXPECT_TRUE(MainMenu::First);
    EXPECT_TRUE(w->object("Consent")->activeSelf());
}

TEST(MainMenu, PlayFunctionIsIdempotent) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    auto* menu = w->component<MainMenu>("Menu");
    // Called twice before the first step and once after it, so repeats are covered on both sides
    // of the menu's own start.
    menu->PlayFunction();
    menu->PlayFunction();
    w->step();
    menu->PlayFunction();
    EXPECT_TRUE(pulseEnabled(w, "Play"));
    EXPECT_TRUE(pulseEnabled(w, "Privacy"));
    // One pulse, not several stacked: a full growth is 0.2, reached after `a` seconds.
    w->stepSeconds(0.5f);
    // One growth takes the scale from 1 to 1.2; two stacked growths of 0.2 would give 1.4 and
    // fail.
    EXPECT_NEAR(w->object("Play")->transform().localScale().x, 1.2f, 0.01f);
}

TEST(MainMenu, PlayClicksAtThePressAndOpensTheDishSelectionSixTenthsLater) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->step();
    // Only trace lines from here on are searched, so the click found must come from this press.
    size_t before = w->trace().size();
    w.click("Play");
    bool clicked = false;
    for (size_t i = before; i < w->trace().size(); ++i)
        clicked = clicked || w->trace()[i].find(" sound click_02") != std::string::npos;
    EXPECT_TRUE(clicked);
    // The two waits bracket the delay: at 0.5 seconds the menu is still open, and at 0.6 the dish
    // selection must be.
    w->stepSeconds(0.5f);
    EXPECT_EQ(w->engine().currentScene(), 0);
    w->stepSeconds(0.1f);
    EXPECT_EQ(w->engine().currentScene(), 1);
}

TEST(MainMenu, PlayWorksWithoutConsentToo) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->step();
    // The handler is called directly, so this covers what it does without consent, not whether the
    // button can be reached beside the consent panel.
    w->component<MainMenu>("Menu")->onclicknext();
    w->stepSeconds(0.65f);
    EXPECT_EQ(w->engine().currentScene(), 1);
    EXPECT_EQ(w.initCount(), 0);
}

TEST(MainMenu, ThePrivacyButtonOpensThePolicyAndItsCloseButtonHidesIt) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->step();
    ASSERT_FALSE(w->object("Policy")->activeSelf());
    w.click("Privacy");
    EXPECT_TRUE(w->object("Policy")->activeSelf());
    // The whole trace is counted, so this also rules out any click sound before the press.
    EXPECT_EQ(w.traceCount("sound click_02"), 1) << "the press is heard";
    // While it is open the play button under it takes no press.
    w.click("Play");
    // Longer than the 0.6 second delay of the play button, so a press that got through would have
    // changed the scene by now.
    w->stepSeconds(1);
    EXPECT_EQ(w->engine().currentScene(), 0);
    w.click("Close");
    EXPECT_FALSE(w->object("Policy")->activeSelf());
}

// ---- the game's own menu scene ----------------------------------------------------------------

TEST(MainMenuScene, FromConsentToTheDishSelectionWithThePolicyReadOnTheWay) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    ASSERT_TRUE(w->object("ConsentPanel")->activeInHierarchy());
    w.click("ReadPolicyButton");
    EXPECT_TRUE(w->object("PrivacyPolicyPanel")->activeInHierarchy());
    w.click("PolicyCloseButton");
    EXPECT_FALSE(w->object("PrivacyPolicyPanel")->activeInHierarchy());
    // Reading the policy must not count as agreeing.
    EXPECT_EQ(w.initCount(), 0);
    w.click("AcceptButton");
    EXPECT_TRUE(w->object("ConsentPanel")->activeInHierarchy()) << "a grown-up's answer first";
    w.answerGate();
    EXPECT_FALSE(w->object("ConsentPanel")->activeInHierarchy());
    EXPECT_EQ(prefs.value("PolicyOff"), 100);
    w.click("PlayButton");
    w->stepSeconds(0.65f);
    EXPECT_EQ(w->engine().currentScene(), 1);
    EXPECT_EQ(w.initCount(), 1);
    // Compares the first place of each line in the trace: consent has to be saved before the main
    // network init is asked for.
    EXPECT_LT(w.traceIndex("pref PolicyOff 100"), w.traceIndex("ad init main"));
}

TEST(MainMenuScene, TheTitlePictureIsAPlayButtonToo) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(0));
    w->step();
    // The picture is pressed with no consent panel over the menu.
    ASSERT_FALSE(w->object("ConsentPanel")->activeInHierarchy());
    w.click("Title");
    w->stepSeconds(0.65f);
    EXPECT_EQ(w->engine().currentScene(), 1);
}

// ---- no banner over the menu -----------------------------------------------------------------

bool anyBannerUp() {
    return sdk::SimAds::onScreen("pw-banner-top") || sdk::SimAds::onScreen("pw-banner-box");
}

// Every frame from the one that opens the menu: each is drawn after its step.
int framesWithABannerOnTheMenu(MenuWorld& w, int frames) {
    // Frames in other scenes are not counted, so a zero means something only if the menu was
    // reached. Callers check the current scene afterwards for that reason.
    int up = 0;
    for (int f = 0; f < frames; ++f) {
        w->step();
        if (w->engine().currentScene() == 0 && anyBannerUp()) ++up;
    }
    return up;
}

TEST(MainMenu, HomeFromTheDishSelectionLeavesNoBannerOnTheMenuInAnyFrame) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(1));
    w->stepSeconds(2);
    ASSERT_TRUE(sdk::SimAds::onScreen("pw-banner-top")) << "the selection shows its banner";
    w.click("HomeButton");
    // Stops short of the scene change, so the very first menu frame falls inside the counted ones.
    w->stepSeconds(0.5f);
    ASSERT_EQ(w->engine().currentScene(), 1);
    EXPECT_EQ(framesWithABannerOnTheMenu(w, 600), 0);
    EXPECT_EQ(w->engine().currentScene(), 0);
}

TEST(MainMenu, OpeningTheMenuTakesDownBothBannersWhateverWasAskedBefore) {
    MemoryPrefs prefs(kConsentGiven);
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(2));  // the loading screen: its box banner is up
    w->stepSeconds(1);
    // Asked for directly, so that both banners are up at once before the menu opens.
    MobAdsNetwork::instance->ShowBanner();
    w->stepSeconds(1);
    ASSERT_TRUE(sdk::SimAds::onScreen("pw-banner-top"));
    ASSERT_TRUE(sdk::SimAds::onScreen("pw-banner-box"));
    // The scene is changed through the engine with no button pressed, so opening the menu must
    // itself take the banners down.
    w->engine().loadScene(0);
    EXPECT_EQ(framesWithABannerOnTheMenu(w, 600), 0);
    EXPECT_EQ(w->engine().currentScene(), 0);
    // The network's own record must agree with the screen: both banners are noted as hidden, not
    // just out of sight.
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
    EXPECT_EQ(MobAdsNetwork::instance->statusOfCustomBanner, BannerStatus::Hide);
}
}  // namespace
