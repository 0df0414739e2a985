// The parental gate in front of the store opener: in a window the address opens only after a
// grown-up has typed the answer of a question written in words; a wrong answer or cancel closes
// the gate, and three wrong answers in a row shut it for 30 seconds; headless runs log the
// address at once. The odds of guessing are measured over seeded questions. The rating
// prompt's rate button goes through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/MemoryPrefs.h"
#include "platform/rating.h"
#include "platform/store.h"
#include "sdk/ParentalGate.h"
#include "sdk/RatingPrompt.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::sdk::GateQuestion;
using pw::sdk::ParentalGate;
using pw::sdk::RatingPrompt;
using pw::test::TestWorld;

namespace {

const std::string kAddress = "market://details?id=org.example.gate";

// Holds a world with a menu loaded and somebody to ask. The helpers reach the gate through
// existing(), which is null until something has asked, so a test opens an address before it types
// or presses.
class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this the run counts as headless, and the address would be logged at once with no
        // gate, as the last test shows.
        world.engine().setPlatform(PlatformKind::Desktop);  // someone to ask
        ASSERT_TRUE(world.load("menu/selection.json"));
        world.step();
        // The last address is kept by the class, not by this world, so it may hold what an earlier
        // test opened. Tests compare with this value instead of an empty string.
        before = Store::lastAddress();
    }
    std::shared_ptr<ParentalGate> gate() { return ParentalGate::existing(); }
    void pressButton(int id) {
        world.pressScreen(gate()->buttonRect(id).center());
        world.releaseScreen();
    }
    void type(const std::string& digits) {
        // Digit keys have their own value as id, so '7' - '0' gives key 7. There is no enter key:
        // the third digit settles the answer, right or wrong.
        for (char d : digits) pressButton(d - '0');
    }
    std::string wrongAnswer() {
        // One off the right answer and still three digits: 342 gives 343. 981, from 9 * 9 + 900,
        // is the largest answer there is, so there it goes down to 980.
        int wrong = gate()->answer() == 981 ? 980 : gate()->answer() + 1;
        return std::to_string(wrong);
    }
    // Stays true after the first opening in this world; a test that expects a second one counts
    // the log lines instead.
    bool opened() const { return world.countLogs("store: " + kAddress) > 0; }

    TestWorld world;
    std::string before;
};

TEST_F(Gate, TheAddressOpensOnlyOnTheRightAnswer) {
    Store::open(kAddress);
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(gate()->showing());
    // Asking alone must leave no trace: the log and the last address change only with the answer.
    EXPECT_FALSE(opened());
    EXPECT_EQ(Store::lastAddress(), before);
    type(std::to_string(gate()->answer()));
    EXPECT_FALSE(gate()->showing());
    EXPECT_TRUE(opened());
    EXPECT_EQ(Store::lastAddress(), kAddress);
}

TEST_F(Gate, AWrongAnswerOrCancelClosesTheGateWithoutOpening) {
    for (bool cancel : {false, true}) {
        Store::open(kAddress);
        if (cancel) {
            // One digit is typed first, so the cancel has something to clear and the empty check
            // below means something.
            type(std::to_string(gate()->answer()).substr(0, 1));
            pressButton(ParentalGate::kCancel);
        } else {
            type(wrongAnswer());
        }
        EXPECT_FALSE(gate()->showing()) << (cancel ? "cancel" : "wrong");
        EXPECT_TRUE(gate()->typed().empty());
    }
    EXPECT_FALSE(opened());
    EXPECT_EQ(Store::lastAddress(), before);
    // Asked again, it opens on a right answer as before.
    Store::open(kAddress);
    type(std::to_string(gate()->answer()));
    EXPECT_TRUE(opened());
}

TEST_F(Gate, TheGameUnderTheGateGetsNoPress) {
    Store::open(kAddress);
    Rect dish = world.component<RectTransform>("Dish7")->screenRect();
    // Makes sure the dish lies clear of all the keys, cancel included. Otherwise the press could
    // land on a key and say nothing about the game underneath.
    for (int id = 0; id <= ParentalGate::kCancel; ++id)
        ASSERT_FALSE(dish.overlaps(gate()->buttonRect(id))) << id;
    world.pressScreen(dish.center());
    world.releaseScreen();
    // Leaves time for a late reaction of the dish before the check that nothing was counted.
    world.stepSeconds(1);
    EXPECT_FALSE(Prefs::hasKey(RatingPrompt::kEventsKey)) << "the dish press was not counted";
    EXPECT_TRUE(gate()->showing());
    EXPECT_TRUE(gate()->typed().empty()) << "a press off the keys types nothing";
}

TEST_F(Gate, AKeyLooksPressedFromThePressWhileTheFingerStaysOnIt) {
    Store::open(kAddress);
    const Rect seven = gate()->buttonRect(7);
    // Finds the key's panel by its centre, within one unit. Texts are skipped because the digit's
    // label can share that centre.
    auto tintOfSeven = [&] {
        for (const DrawItem& it : world.engine().drawList().items)
            if (it.kind != DrawItem::Kind::Text &&
                std::abs(it.quad.center.x - seven.center().x) < 1 &&
                std::abs(it.quad.center.y - seven.center().y) < 1)
                return it.color;
        // ASSERT cannot be used where a value is returned, so this records the failure and hands
        // back a default colour.
        ADD_FAILURE() << "the 7 key is not drawn";
        return Color{};
    };
    const Color normal = tintOfSeven();
    world.pressScreen(seven.center());
    const Color pressed = tintOfSeven();
    EXPECT_LT(pressed.r, normal.r * 0.9f) << "darker in the frame of the press";
    // The finger ends on the cancel key, and letting go there must type no 7.
    world.dragScreen(gate()->buttonRect(ParentalGate::kCancel).center(), 2);
    EXPECT_EQ(tintOfSeven(), normal) << "the finger slid off";
    world.releaseScreen();
    EXPECT_TRUE(gate()->typed().empty()) << "nothing typed";
    pressButton(ParentalGate::kCancel);
}

TEST_F(Gate, TheQuestionIsAProductAndHundredsInWordsWithAThreeDigitAnswer) {
    std::set<int> firstDigits;
    for (int i = 0; i < 200; ++i) {
        Store::open(kAddress);
        // A reference into the gate, so it is taken anew for each question.
        const GateQuestion& q = gate()->asked();
        ASSERT_GE(q.first, 3);
        ASSERT_LE(q.first, 9);
        ASSERT_GE(q.second, 3);
        ASSERT_LE(q.second, 9);
        ASSERT_GE(q.hundreds, 1);
        ASSERT_LE(q.hundreds, 9);
        EXPECT_EQ(gate()->answer(), q.hundreds * 100 + q.first * q.second);
        // The smallest answer is 100 + 3 * 3 = 109 and the largest 900 + 9 * 9 = 981. The typing
        // depends on this, since the third digit ends the entry.
        EXPECT_EQ(std::to_string(gate()->answer()).size(), 3u);
        EXPECT_EQ(gate()->question(), "What is " + GateQuestion::numberWord(q.first) + " times " +
                                          GateQuestion::numberWord(q.second) + ", plus " +
                                          GateQuestion::numberWord(q.hundreds) + " hundred?");
        EXPECT_EQ(gate()->question().find_first_of("0123456789"), std::string::npos);
        firstDigits.insert(gate()->answer() / 100);
        pressButton(ParentalGate::kCancel);
    }
    // The product is at most 81 and never carries into the hundreds, so the first digit is the
    // drawn hundreds, one of nine values. Six different ones in 200 questions is a loose bound.
    EXPECT_GE(firstDigits.size(), 6u) << "the answer's first digit varies";
}

// The questions asked under a seed, and the trace lines of their draws.
struct Asked {
    std::vector<int> answers;
    std::vector<std::string> traced;
};
// Builds its own world for each call, so that runs under the same seed start from the same state.
// The callback is empty because every question is cancelled.
Asked askedUnder(uint32_t seed) {
    TestWorld::Setup setup;
    setup.seed = seed;
    TestWorld world(setup);
    world.engine().setPlatform(PlatformKind::Desktop);
    Asked out;
    for (int i = 0; i < 6; ++i) {
        auto g = ParentalGate::current();
        g->ask("To open the store, please answer:", [] {});
        out.answers.push_back(g->answer());
        g->press(ParentalGate::kCancel);
    }
    // The draws reach the trace as one line for the whole frame, so the step comes after all six
    // questions.
    world.step();
    for (const std::string& l : world.trace())
        if (l.find(" random gate ") != std::string::npos) out.traced.push_back(l);
    return out;
}

TEST(GateSeeded, TheSameSeedAsksTheSameQuestionsAndTracesThemAnotherSeedOthers) {
    const Asked a = askedUnder(1), b = askedUnder(1), c = askedUnder(2);
    EXPECT_EQ(a.answers, b.answers);
    EXPECT_NE(a.answers, c.answers);
    // Three numbers a question, six questions, all in the frame they were asked in.
    ASSERT_EQ(a.traced.size(), 1u);
    // The 17 characters are the frame number 0, the stream's name and the count of 3 * 6 = 18
    // draws, with the space after it. What follows depends on the seed.
    EXPECT_EQ(a.traced[0].substr(0, 17), "0 random gate 18 ");
    EXPECT_EQ(a.traced, b.traced);
    EXPECT_NE(a.traced, c.traced);
}

TEST(GateQuestionWords, SevenTimesSixPlusThreeHundred) {
    GateQuestion q;
    q.first = 7;
    q.second = 6;
    q.hundreds = 3;
    EXPECT_EQ(q.text(), "What is seven times six, plus three hundred?");
    EXPECT_EQ(q.answer(), 342);
    const char* words[] = {"zero", "one", "two",   "three", "four",
                           "five", "six", "seven", "eight", "nine"};
    // Zero is checked too, though no drawn question uses it.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(GateQuestion::numberWord(n), words[n]);
}

// Over many questions from seeded numbers: a child typing three digits at random passes at
// most one time in 500, and one always typing the same number at most one time in 50, whatever
// that number is.
TEST(GateQuestionOdds, RandomAndFixedGuessesAlmostNeverPass) {
    constexpr int kQuestions = 200000;
    for (uint32_t seed : {1u, 2u, 3u}) {
        // The guesses have a generator of their own with another seed, so they do not run in step
        // with the questions.
        std::mt19937 questions(seed), child(seed * 7919u);
        // Any three typed digits, leading zeros included: one guess in 1000 is right, about 200 in
        // 200000 questions, against a limit of 400.
        std::uniform_int_distribution<int> guess(0, 999);
        std::map<int, int> timesAsked;
        int randomPasses = 0;
        for (int i = 0; i < kQuestions; ++i) {
            int answer = GateQuestion::draw(questions).answer();
            ++timesAsked[answer];
            if (guess(child) == answer) ++randomPasses;
        }
        int bestFixed = 0;
        // The best fixed guess is the answer asked most often. If the numbers are drawn evenly
        // there are 7 * 7 * 9 = 441 questions, and a product of 24 comes up in four ways (3 * 8, 4
        // * 6 and both reversed), so such an answer takes about 1800 of 200000, under the limit of
        // 4000.
        for (auto& [answer, n] : timesAsked) bestFixed = std::max(bestFixed, n);
        EXPECT_LE(randomPasses, kQuestions / 500) << "seed " << seed;
        EXPECT_LE(bestFixed, kQuestions / 50) << "seed " << seed;
        EXPECT_GT(randomPasses, 0) << "seed " << seed << ": the right answer can be typed";
    }
}

TEST_F(Gate, TheRatingPromptsRateButtonGoesThroughTheGate) {
    // Sets the count straight to what the prompt needs, so one call makes it due; showDue then
    // puts it on screen.
    Prefs::setInt(RatingPrompt::kEventsKey, RatingPrompt::kEventsNeeded);
    Rating::showIfConditionsMet();
    auto prompt = RatingPrompt::existing();
    prompt->showDue();
    ASSERT_TRUE(prompt->showing());
    world.pressScreen(prompt->buttonRect(RatingPrompt::Choice::Rate).center());
    world.releaseScreen();
    EXPECT_FALSE(prompt->showing());
    ASSERT_NE(gate(), nullptr);
    ASSERT_TRUE(gate()->showing());
    EXPECT_EQ(gate()->why(), "To open the store, please answer:");
    // The rate button has closed the prompt but opened nothing yet; the store page follows only
    // from the answer below.
    EXPECT_EQ(Store::lastAddress(), before);
    type(std::to_string(gate()->answer()));
    EXPECT_EQ(Store::lastAddress(), RatingPrompt::kStorePage);
}

TEST_F(Gate, ARightAnswerAloneDoesNotShowADueRatingPrompt) {
    Prefs::setInt(RatingPrompt::kEventsKey, RatingPrompt::kEventsNeeded);
    Rating::showIfConditionsMet();  // the child's dish tap
    auto prompt = RatingPrompt::existing();
    ASSERT_TRUE(prompt->due());
    Store::open(kAddress);
    type(std::to_string(gate()->answer()));
    EXPECT_TRUE(opened());
    // The gate and the prompt are independent: passing the gate neither shows the waiting prompt
    // nor uses it up.
    EXPECT_FALSE(prompt->showing()) << "it waits for the corner's button";
    EXPECT_TRUE(prompt->due());
}

// ---- three wrong answers in a row ------------------------------------------------------------

TEST_F(Gate, ThreeWrongAnswersInARowShutTheGateForThirtySecondsOfGameTime) {
    // Two wrong answers, one short of the lock. If the right answer that follows did not reset the
    // count, the first wrong one of the next loop would already shut the gate.
    for (int i = 0; i < 2; ++i) {
        Store::open(kAddress);
        type(wrongAnswer());
    }
    Store::open(kAddress);
    type(std::to_string(gate()->answer()));  // a right answer starts the count again
    EXPECT_TRUE(opened());
    EXPECT_FALSE(gate()->locked());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(gate()->locked()) << "after " << i << " wrong answers";
        Store::open(kAddress);
        type(wrongAnswer());
    }
    EXPECT_TRUE(gate()->locked());
    Store::open(kAddress);
    EXPECT_TRUE(gate()->showing()) << "it says how long to wait";
    int right = gate()->answer();
    type(std::to_string(right));
    EXPECT_TRUE(gate()->typed().empty()) << "no digits while shut";
    // The one opening is the right answer given before the lock; the right answer typed while shut
    // added none.
    EXPECT_EQ(world.countLogs("store: " + kAddress), 1);
    // 29.9 and then 0.2 more seconds put the two checks on either side of the 30.
    world.stepSeconds(29.9f);
    EXPECT_TRUE(gate()->locked());
    world.stepSeconds(0.2f);
    EXPECT_FALSE(gate()->locked());
    type(std::to_string(right));  // the question asked when it was shut
    EXPECT_EQ(world.countLogs("store: " + kAddress), 2);
}

TEST_F(Gate, TheLockKeepsTimeWhileTheGameIsPaused) {
    for (int i = 0; i < 3; ++i) {
        Store::open(kAddress);
        type(wrongAnswer());
    }
    // With the scale at 0 no scaled time passes, so a lock counted in scaled time would never end.
    world.engine().setTimeScale(0);  // a full-screen ad stops the game's time
    world.stepSeconds(30.1f);
    EXPECT_FALSE(gate()->locked());
    world.engine().setTimeScale(1);
}

TEST_F(Gate, WhileShutItShowsTheWaitAndOnlyTheCancelKey) {
    for (int i = 0; i < 3; ++i) {
        Store::open(kAddress);
        type(wrongAnswer());
    }
    Store::open(kAddress);
    world.step();
    bool waitShown = false;
    int keysDrawn = 0;
    for (const DrawItem& it : world.engine().drawList().items) {
        if (it.kind == DrawItem::Kind::Text &&
            it.text.find("try again in 30 seconds") != std::string::npos)
            waitShown = true;
        // Ids 0 to 9 are the digit keys; cancel is left out, as it must stay usable. Keys are
        // matched by their centres, and texts do not count.
        for (int id = 0; id < 10; ++id)
            if (it.kind != DrawItem::Kind::Text &&
                std::abs(it.quad.center.x - gate()->buttonRect(id).center().x) < 1 &&
                std::abs(it.quad.center.y - gate()->buttonRect(id).center().y) < 1)
                ++keysDrawn;
    }
    EXPECT_TRUE(waitShown);
    EXPECT_EQ(keysDrawn, 0);
    pressButton(ParentalGate::kCancel);
    EXPECT_FALSE(gate()->showing());
}

TEST(GateHeadless, AHeadlessRunHasNobodyToAskAndLogsTheAddressAtOnce) {
    TestWorld world;
    Store::open(kAddress);
    EXPECT_EQ(world.countLogs("store: " + kAddress), 1);
    EXPECT_EQ(Store::lastAddress(), kAddress);
    // The gate is not even created when there is nobody to ask.
    EXPECT_EQ(ParentalGate::existing(), nullptr);
}

}  // namespace
