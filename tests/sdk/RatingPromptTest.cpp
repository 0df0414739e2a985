// Our rating prompt: due only after five counted events, at most once per program run, and
// never again once answered; the game's ask never shows it over the child's tap, only a
// grown-up's right answer at the parental gate does; "not now" starts the count again; the
// rate button goes to the store opener; it speaks to a grown-up with big buttons and keeps
// the game's pointer while up.
#include <gtest/gtest.h>

#include "flow/MemoryPrefs.h"
#include "platform/rating.h"
#include "platform/store.h"
#include "sdk/RatingPrompt.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::RatingPrompt;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;
using Choice = RatingPrompt::Choice;

namespace {

// Each call stands for a new program run on the same saved values. The world gets only a pointer
// to `prefs`, so declare the prefs first and let them outlive it.
std::unique_ptr<TestWorld> run(MemoryPrefs& prefs) {
    TestWorld::Setup s;
    s.prefs = &prefs;
    return std::make_unique<TestWorld>(s);
}

// No prompt object yet counts as not showing, so this can be called before anything has asked for
// one.
bool showing() {
    auto p = RatingPrompt::existing();
    return p && p->showing();
}

// The game asks for the prompt, then a grown-up asks for it in the grown-ups' corner.
void askThenGrownUpComes() {
    // The order matters: the ask makes the prompt due, and `showDue()` shows only a prompt that is
    // due. Swapped, the grown-up would come too early and nothing would show.
    Rating::showIfConditionsMet();
    if (auto p = RatingPrompt::existing()) p->showDue();
}

void countEvents(int n) {
    for (int i = 0; i < n; ++i) Rating::countCustomEvent();
}

TEST(RatingPrompt, ShowsOnlyOnceFiveEventsAreCounted) {
    // Runs on both sides of the threshold: 4 events keep it hidden, 5 show it, and 7 still do.
    for (int counted = 0; counted <= 7; ++counted) {
        MemoryPrefs prefs;
        auto world = run(prefs);
        countEvents(counted);
        askThenGrownUpComes();
        EXPECT_EQ(showing(), counted >= RatingPrompt::kEventsNeeded) << counted << " events";
        // Showing the prompt does not use up the count; only an answer can change it.
        EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), counted);
    }
}

TEST(RatingPrompt, TheGamesAskAloneNeverShowsItOnlyAGrownUpAfterItDoes) {
    struct Case {
        const char* what;
        int counted;
        bool gameAsks, grownUpComes;
        bool due, shows;
    };
    // In the second row the ask makes the prompt due and the grown-up's visit uses that up, so it
    // ends showing but no longer due. In the last row 4 events are too few, so the ask leaves
    // nothing for the visit to show.
    const Case cases[] = {
        {"asked on the child's tap", 5, true, false, true, false},
        {"asked, then a grown-up", 5, true, true, false, true},
        {"a grown-up, never asked", 5, false, true, false, false},
        {"asked too early", 4, true, true, false, false},
    };
    for (const Case& c : cases) {
        MemoryPrefs prefs({{RatingPrompt::kEventsKey, c.counted}});
        auto world = run(prefs);
        // Fetched with `current()` because nothing has asked for the prompt yet, and the checks
        // below need an object even in the row where the game never asks.
        auto prompt = RatingPrompt::current();
        if (c.gameAsks) Rating::showIfConditionsMet();
        EXPECT_FALSE(prompt->showing()) << c.what << ": never over the child's tap";
        if (c.grownUpComes) prompt->showDue();
        EXPECT_EQ(prompt->due(), c.due) << c.what;
        EXPECT_EQ(prompt->showing(), c.shows) << c.what;
        EXPECT_EQ(world->countLogs("rating prompt: shown"), c.shows ? 1 : 0) << c.what;
    }
}

TEST(RatingPrompt, TheCountIsKeptBetweenProgramRuns) {
    MemoryPrefs prefs;
    // Each run asks before it counts, so run r sees r - 1 events: run 5 still sees only four. Its
    // own event makes five, which the run after the loop finds saved.
    for (int r = 1; r <= 5; ++r) {
        auto world = run(prefs);
        askThenGrownUpComes();
        EXPECT_FALSE(showing()) << "run " << r;
        Rating::countCustomEvent();
    }
    auto world = run(prefs);
    askThenGrownUpComes();
    EXPECT_TRUE(showing());
}

TEST(RatingPrompt, AtMostOncePerProgramRun) {
    MemoryPrefs prefs({{RatingPrompt::kEventsKey, 5}});
    auto world = run(prefs);
    askThenGrownUpComes();
    ASSERT_TRUE(showing());
    RatingPrompt::existing()->choose(Choice::NotNow);
    // "Not now" has put the count back to 0, and ten more events pass the threshold again, so only
    // the once-per-run rule can keep the prompt hidden here.
    countEvents(10);
    askThenGrownUpComes();
    EXPECT_FALSE(showing());
    EXPECT_TRUE(RatingPrompt::existing()->shownThisRun());
}

TEST(RatingPrompt, EachAnswer) {
    struct Case {
        Choice choice;
        const char* log;
        bool storeOpened;
        int countAfter;         // events kept after the answer
        bool showsInALaterRun;  // after five more events
    };
    // "Not now" goes from 5 to 0, and five later events bring it back to 5, so it shows again. The
    // other two answers leave the count at 5 and end the prompt for good.
    const Case cases[] = {
        {Choice::Rate, "rating prompt: rate", true, 5, false},
        {Choice::NotNow, "rating prompt: not now", false, 0, true},
        {Choice::Never, "rating prompt: don't ask again", false, 5, false},
    };
    for (const Case& c : cases) {
        MemoryPrefs prefs({{RatingPrompt::kEventsKey, 5}});
        {
            auto world = run(prefs);
            askThenGrownUpComes();
            ASSERT_TRUE(showing()) << c.log;
            RatingPrompt::existing()->choose(c.choice);
            EXPECT_FALSE(showing()) << c.log;
            EXPECT_EQ(world->countLogs(c.log), 1);
            EXPECT_EQ(world->countLogs(std::string("store: ") + RatingPrompt::kStorePage),
                      c.storeOpened ? 1 : 0)
                << c.log;
            EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), c.countAfter) << c.log;
        }
        // The first world is gone by now, its block having closed, so what carries over is what
        // the prefs hold.
        auto later = run(prefs);
        countEvents(RatingPrompt::kEventsNeeded);
        askThenGrownUpComes();
        EXPECT_EQ(showing(), c.showsInALaterRun) << c.log;
        // Left out for "not now", whose count has risen from 0 to 5 again by this point.
        if (!c.showsInALaterRun) {
            EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), c.countAfter)
                << c.log << ": an answered prompt counts no more";
        }
    }
}

TEST(RatingPrompt, ThePromptTakesThePointerAndItsButtonsActOnAReleaseOverThem) {
    MemoryPrefs prefs({{RatingPrompt::kEventsKey, 5}});
    auto world = run(prefs);
    ASSERT_TRUE(world->load("menu/selection.json"));
    world->step();
    askThenGrownUpComes();
    auto prompt = RatingPrompt::existing();
    Rect notNow = prompt->buttonRect(Choice::NotNow);
    Rect rate = prompt->buttonRect(Choice::Rate);
    // A press that starts on one button and ends on another does nothing.
    world->pressScreen(notNow.center());
    world->dragScreen(rate.center(), 4);
    world->releaseScreen();
    EXPECT_TRUE(prompt->showing());
    // A dish button beside the prompt's buttons gets nothing while it is up.
    Rect dish = world->component<RectTransform>("Dish7")->screenRect();
    // If the dish lay under one of these buttons, the press could answer the prompt, and the
    // checks below would say nothing about the dish.
    ASSERT_FALSE(dish.overlaps(rate) || dish.overlaps(notNow));
    world->pressScreen(dish.center());
    world->releaseScreen();
    // Gives a press that did get through time to take effect before the count is checked.
    world->stepSeconds(1);
    EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), 5) << "the dish press was not counted";
    EXPECT_TRUE(prompt->showing());
    world->pressScreen(notNow.center());
    world->releaseScreen();
    EXPECT_FALSE(prompt->showing());
    EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), 0);
}

TEST(RatingPrompt, ItSpeaksToAGrownUpWithBigButtonsAndNoQuestion) {
    MemoryPrefs prefs({{RatingPrompt::kEventsKey, 5}});
    auto world = run(prefs);
    auto prompt = RatingPrompt::current();
    DrawList hidden;
    prompt->appendDraw(hidden, 1280, 720);
    EXPECT_TRUE(hidden.items.empty()) << "nothing drawn until it shows";
    askThenGrownUpComes();
    DrawList list;
    prompt->appendDraw(list, 1280, 720);
    std::string texts;
    // The newline keeps neighbouring texts apart, so "grown-up" must stand whole within one item
    // to be found.
    for (auto& it : list.items)
        if (it.kind == DrawItem::Kind::Text) texts += it.text + "\n";
    EXPECT_NE(texts.find("grown-up"), std::string::npos) << texts;
    EXPECT_EQ(texts.find('?'), std::string::npos) << "asks nothing of the child: " << texts;
    for (Choice c : {Choice::Rate, Choice::NotNow, Choice::Never}) {
        Rect r = prompt->buttonRect(c);
        // On the 1280 by 720 screen drawn above, this asks for at least 72 high and 384 wide.
        EXPECT_GE(r.h, 720 * 0.1f) << int(c);
        EXPECT_GE(r.w, 1280 * 0.3f) << int(c);
    }
}

TEST(RatingPrompt, ADamagedCountStartsAgain) {
    // A negative count is taken as 0, so one event gives 1 and not -39.
    MemoryPrefs prefs({{RatingPrompt::kEventsKey, -40}});
    auto world = run(prefs);
    Rating::countCustomEvent();
    EXPECT_EQ(prefs.value(RatingPrompt::kEventsKey), 1);
}

}  // namespace
