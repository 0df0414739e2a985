// The consent panel: it hides itself when consent is on record, writes "ConsentSet" at every
// start, and its accept button asks the parental gate, whose right answer records consent
// before it starts the ads, once. Without that answer nothing is recorded.
#include <gtest/gtest.h>

#include <optional>

#include "effects/ScaleBtnEffect.h"
#include "flow/AdsConsent.h"
#include "flow/MainMenu.h"
#include "flow/MenuWorld.h"
#include "sdk/ParentalGate.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;

namespace {

TEST(AdsConsent, PanelStaysUpWithoutConsentAndHidesItselfWithIt) {
    struct Case {
        std::optional<int> stored;
        bool panelShows;
    };
    for (const Case& c :
         {Case{std::nullopt, true}, Case{100, false}, Case{0, true}, Case{5, true}}) {
        MemoryPrefs prefs;
        if (c.stored) prefs = MemoryPrefs({{"PolicyOff", *c.stored}});
        MenuWorld w(prefs);
        ASSERT_TRUE(w->load("menu/main_menu.json"));
        w->step();
        std::string what = c.stored ? std::to_string(*c.stored) : "nothing";
        EXPECT_EQ(w->object("Consent")->activeSelf(), c.panelShows) << what;
        EXPECT_EQ(prefs.value("ConsentSet"), 1) << what;
        EXPECT_EQ(w->component<AdsConsent>("Consent")->MM.get(), w->component<MainMenu>("Menu"))
            << what;
    }
}

// One damaged line costs nothing else: the consent on record still hides the panel, and the
// menu's first write keeps the rating prompt's answer too.
TEST(AdsConsent, ADamagedLineCostsNeitherTheConsentNorTheRatingAnswer) {
    MemoryPrefs prefs =
        MemoryPrefs::fromText("PolicyOff=100\nVolume=loud\nRatingPrompt.answered=1\n");
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->step();
    EXPECT_FALSE(w->object("Consent")->activeSelf());
    EXPECT_EQ(w.adCount("init main"), 1) << "consent on record starts the ads at once";
    ASSERT_EQ(w.traceCount("pref ConsentSet 1"), 1) << "the menu wrote";
    EXPECT_EQ(prefs.text(), "ConsentSet=1\nPolicyOff=100\nRatingPrompt.answered=1\n");
}

TEST(AdsConsent, ConsentSetIsWrittenEveryTimeThePanelStarts) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    for (int start = 1; start <= 2; ++start) {
        ASSERT_TRUE(w->load("menu/main_menu.json"));
        w->step();
        EXPECT_EQ(w.traceCount("pref ConsentSet 1"), start);
    }
}

TEST(AdsConsent, AcceptRecordsConsentFirstThenStartsTheAdsOnceAndHides) {
    MemoryPrefs prefs;
    MenuWorld w(prefs);
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->stepSeconds(1);
    ASSERT_EQ(w.initCount(), 0) << "nothing is asked of the ad network before consent";
    w.click("Accept");
    w->stepSeconds(1);
    EXPECT_FALSE(prefs.has("PolicyOff")) << "not before the gate is answered";
    EXPECT_TRUE(w->object("Consent")->activeSelf());
    w.answerGate();
    w->stepSeconds(1);
    EXPECT_EQ(prefs.value("PolicyOff"), 100);
    EXPECT_EQ(w.initCount(), 1);
    ASSERT_GE(w.traceIndex("pref PolicyOff 100"), 0);
    EXPECT_LT(w.traceIndex("pref PolicyOff 100"), w.traceIndex("ad init main"));
    EXPECT_FALSE(w->object("Consent")->activeSelf());
    EXPECT_FALSE(MainMenu::First);
    // The menu comes back later in the run: the ads are not started again.
    ASSERT_TRUE(w->load("menu/main_menu.json"));
    w->stepSeconds(1);
    EXPECT_FALSE(w->object("Consent")->activeSelf());
    EXPECT_EQ(w.initCount(), 1);
    EXPECT_FALSE(w->logged(MainMenu::kAdsMarker));
}

TEST(AdsConsent, AcceptByStoredValue) {
    struct Case {
        std::optional<int> stored;
        int storedAfter;
        int inits;        // ad network start-ups asked for by the press
        bool firstAfter;  // MainMenu::First
        bool pulses;      // the press started the menu's pulse
    };
    // A damaged value is replaced: the grown-up's press is recorded and the ads may start.
    const Case cases[] = {
        {std::nullopt, 100, 1, false, true},
        {5, 100, 1, false, true},
        {100, 100, 0, true, false},
    };
    for (const Case& c : cases) {
        MemoryPrefs prefs;
        if (c.stored) prefs = MemoryPrefs({{"PolicyOff", *c.stored}});
        MenuWorld w(prefs);
        ASSERT_TRUE(w->load("menu/main_menu.json"));
        std::string what = c.stored ? std::to_string(*c.stored) : "nothing";
        // Pressed before any first frame, so only the press acts (the menu and the ad service
        // would start the ads themselves with consent on record).
        auto* consent = w->component<AdsConsent>("Consent");
        consent->MM = w->component<MainMenu>("Menu");
        w->engine().guard(consent, [&] { consent->OnclickPrivacyBtn(); });
        // Consent not yet on record: a grown-up answers the gate's question.
        if (auto gate = pw::sdk::ParentalGate::existing(); gate && gate->showing())
            for (char d : std::to_string(gate->answer())) gate->press(d - '0');
        EXPECT_FALSE(w.gateShowing()) << what;
        EXPECT_EQ(prefs.value("PolicyOff"), c.storedAfter) << what;
        EXPECT_EQ(w.initCount(), c.inits) << what;
        EXPECT_EQ(MainMenu::First, c.firstAfter) << what;
        EXPECT_EQ(w->component<ScaleBtnEffect>("Play")->enabled(), c.pulses) << what;
        EXPECT_FALSE(w->object("Consent")->activeSelf()) << what << ": hidden in every case";
    }
}

TEST(AdsConsent, WithoutTheGatesRightAnswerNothingIsRecordedAndThePanelStays) {
    enum class Then { Nothing, Wrong, Cancel, AskedAgainAndCancel };
    for (Then then : {Then::Nothing, Then::Wrong, Then::Cancel, Then::AskedAgainAndCancel}) {
        MemoryPrefs prefs;
        MenuWorld w(prefs);
        ASSERT_TRUE(w->load("menu/main_menu.json"));
        w->step();
        w.click("Accept");
        auto gate = pw::sdk::ParentalGate::existing();
        ASSERT_TRUE(gate && gate->showing()) << int(then);
        EXPECT_EQ(gate->why(), "To give consent, please answer:");
        EXPECT_EQ(w.traceCount("sound click_02"), 1) << "the press is heard";
        if (then == Then::Wrong) w.answerGate(false);
        if (then == Then::AskedAgainAndCancel) {
            w.answerGate(false);
            w.click("Accept");
        }
        if (then == Then::Cancel || then == Then::AskedAgainAndCancel) {
            w->pressScreen(gate->buttonRect(pw::sdk::ParentalGate::kCancel).center());
            w->releaseScreen();
        }
        w->stepSeconds(1);
        EXPECT_FALSE(prefs.has("PolicyOff")) << int(then);
        EXPECT_EQ(w.traceCount("pref PolicyOff 100"), 0) << int(then);
        EXPECT_EQ(w.initCount(), 0) << int(then);
        EXPECT_TRUE(MainMenu::First) << int(then);
        EXPECT_TRUE(w->object("Consent")->activeSelf()) << int(then) << ": the panel stays";
    }
}

TEST(AdsConsent, ASecondRunOnTheSamePreferencesShowsNoPanelAndStartsTheAdsAtOnce) {
    MemoryPrefs prefs;
    {
        MenuWorld first(prefs);
        ASSERT_TRUE(first->load("menu/main_menu.json"));
        first->step();
        first.click("Accept");
        first.answerGate();
        first->stepSeconds(1);
        ASSERT_EQ(first.initCount(), 1);
    }
    MenuWorld second(prefs);
    ASSERT_TRUE(second->load("menu/main_menu.json"));
    second->step();
    EXPECT_FALSE(second->object("Consent")->activeSelf());
    EXPECT_EQ(second.adCount("init main"), 1) << "asked on the first frame";
    EXPECT_EQ(second.traceCount("pref PolicyOff 100"), 0) << "nothing new to record";
}

}  // namespace
