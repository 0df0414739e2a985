// The consent panel: it hides itself when consent is on record, writes "ConsentSet" at every
// start, and its accept button records consent before it starts the ads, once.
#include <gtest/gtest.h>

#include <optional>

#include "effects/ScaleBtnEffect.h"
#include "flow/AdsConsent.h"
#include "flow/MainMenu.h"
#include "flow/MenuWorld.h"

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
        EXPECT_EQ(prefs.value("PolicyOff"), c.storedAfter) << what;
        EXPECT_EQ(w.initCount(), c.inits) << what;
        EXPECT_EQ(MainMenu::First, c.firstAfter) << what;
        EXPECT_EQ(w->component<ScaleBtnEffect>("Play")->enabled(), c.pulses) << what;
        EXPECT_FALSE(w->object("Consent")->activeSelf()) << what << ": hidden in every case";
    }
}

TEST(AdsConsent, ASecondRunOnTheSamePreferencesShowsNoPanelAndStartsTheAdsAtOnce) {
    MemoryPrefs prefs;
    {
        MenuWorld first(prefs);
        ASSERT_TRUE(first->load("menu/main_menu.json"));
        first->step();
        first.click("Accept");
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
