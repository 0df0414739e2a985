// The parental gate in front of the store opener: in a window the address opens only after a
// grown-up has typed the answer of a sum written in words; a wrong answer or cancel closes the
// gate; headless runs log the address at once. The rating prompt's rate button goes through it,
// and a due rating prompt waits for its right answer.
#include <gtest/gtest.h>

#include <cmath>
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
using pw::sdk::ParentalGate;
using pw::sdk::RatingPrompt;
using pw::test::TestWorld;

namespace {

const std::string kAddress = "market://details?id=org.example.gate";

class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine().platform = PlatformKind::Desktop;  // someone to ask
        ASSERT_TRUE(world.load("menu/selection.json"));
        world.step();
        before = Store::lastAddress();
    }
    std::shared_ptr<ParentalGate> gate() { return ParentalGate::existing(); }
    void pressButton(int id) {
        world.pressScreen(gate()->buttonRect(id).center());
        world.releaseScreen();
    }
    void type(const std::string& digits) {
        for (char d : digits) pressButton(d - '0');
    }
    std::string wrongAnswer() {
        int wrong = gate()->answer() == 18 ? 17 : gate()->answer() + 1;
        return std::to_string(wrong);
    }
    bool opened() const { return world.countLogs("store: " + kAddress) > 0; }

    TestWorld world;
    std::string before;
};

TEST_F(Gate, TheAddressOpensOnlyOnTheRightAnswer) {
    Store::open(kAddress);
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(gate()->showing());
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
    for (int id = 0; id <= ParentalGate::kCancel; ++id)
        ASSERT_FALSE(dish.overlaps(gate()->buttonRect(id))) << id;
    world.pressScreen(dish.center());
    world.releaseScreen();
    world.stepSeconds(1);
    EXPECT_FALSE(Prefs::hasKey(RatingPrompt::kEventsKey)) << "the dish press was not counted";
    EXPECT_TRUE(gate()->showing());
    EXPECT_TRUE(gate()->typed().empty()) << "a press off the keys types nothing";
}

TEST_F(Gate, AKeyLooksPressedFromThePressWhileTheFingerStaysOnIt) {
    Store::open(kAddress);
    const Rect seven = gate()->buttonRect(7);
    auto tintOfSeven = [&] {
        for (const DrawItem& it : world.engine().drawList().items)
            if (it.kind != DrawItem::Kind::Text &&
                std::abs(it.quad.center.x - seven.center().x) < 1 &&
                std::abs(it.quad.center.y - seven.center().y) < 1)
                return it.color;
        ADD_FAILURE() << "the 7 key is not drawn";
        return Color{};
    };
    const Color normal = tintOfSeven();
    world.pressScreen(seven.center());
    const Color pressed = tintOfSeven();
    EXPECT_LT(pressed.r, normal.r * 0.9f) << "darker in the frame of the press";
    world.dragScreen(gate()->buttonRect(ParentalGate::kCancel).center(), 2);
    EXPECT_EQ(tintOfSeven(), normal) << "the finger slid off";
    world.releaseScreen();
    EXPECT_TRUE(gate()->typed().empty()) << "nothing typed";
    pressButton(ParentalGate::kCancel);
}

TEST_F(Gate, TheQuestionIsASumInWordsWithATwoDigitAnswer) {
    std::set<int> answers;
    for (int i = 0; i < 200; ++i) {
        Store::open(kAddress);
        auto g = gate();
        ASSERT_GE(g->first(), 3);
        ASSERT_LE(g->first(), 9);
        ASSERT_LE(g->second(), 9);
        ASSERT_GE(g->answer(), 10);
        EXPECT_EQ(g->question(), "What is " + ParentalGate::numberWord(g->first()) + " plus " +
                                     ParentalGate::numberWord(g->second()) + "?");
        EXPECT_EQ(g->question().find_first_of("0123456789"), std::string::npos) << g->question();
        answers.insert(g->answer());
        pressButton(ParentalGate::kCancel);
    }
    EXPECT_GT(answers.size(), 4u) << "not the same question every time";
}

// The sums asked under a seed, and the trace lines of their draws.
struct Asked {
    std::vector<std::pair<int, int>> sums;
    std::vector<std::string> traced;
};
Asked askedUnder(uint32_t seed) {
    TestWorld::Setup setup;
    setup.seed = seed;
    TestWorld world(setup);
    world.engine().platform = PlatformKind::Desktop;
    Asked out;
    for (int i = 0; i < 6; ++i) {
        auto g = ParentalGate::current();
        g->ask("To open the store, please answer:", [] {});
        out.sums.push_back({g->first(), g->second()});
        g->press(ParentalGate::kCancel);
    }
    world.step();
    for (const std::string& l : world.trace())
        if (l.find(" random gate ") != std::string::npos) out.traced.push_back(l);
    return out;
}

TEST(GateSeeded, TheSameSeedAsksTheSameSumsAndTracesThemAnotherSeedOthers) {
    const Asked a = askedUnder(1), b = askedUnder(1), c = askedUnder(2);
    EXPECT_EQ(a.sums, b.sums);
    EXPECT_NE(a.sums, c.sums);
    // Two numbers a sum, six sums, all in the frame they were asked in.
    ASSERT_EQ(a.traced.size(), 1u);
    EXPECT_EQ(a.traced[0].substr(0, 17), "0 random gate 12 ");
    EXPECT_EQ(a.traced, b.traced);
    EXPECT_NE(a.traced, c.traced);
}

TEST_F(Gate, NumberWords) {
    const char* words[] = {"zero", "one", "two",   "three", "four",
                           "five", "six", "seven", "eight", "nine"};
    for (int n = 0; n < 10; ++n) EXPECT_EQ(ParentalGate::numberWord(n), words[n]);
}

TEST_F(Gate, TheRatingPromptsRateButtonGoesThroughTheGate) {
    Prefs::setInt(RatingPrompt::kEventsKey, RatingPrompt::kEventsNeeded);
    Rating::showIfConditionsMet();
    auto prompt = RatingPrompt::existing();
    prompt->grownUpPassed();
    ASSERT_TRUE(prompt->showing());
    world.pressScreen(prompt->buttonRect(RatingPrompt::Choice::Rate).center());
    world.releaseScreen();
    EXPECT_FALSE(prompt->showing());
    ASSERT_NE(gate(), nullptr);
    ASSERT_TRUE(gate()->showing());
    EXPECT_EQ(gate()->why(), "To open the store, please answer:");
    EXPECT_EQ(Store::lastAddress(), before);
    type(std::to_string(gate()->answer()));
    EXPECT_EQ(Store::lastAddress(), RatingPrompt::kStorePage);
}

TEST_F(Gate, ADueRatingPromptShowsOnlyOnceAGrownUpHasAnsweredRight) {
    Prefs::setInt(RatingPrompt::kEventsKey, RatingPrompt::kEventsNeeded);
    Rating::showIfConditionsMet();  // the child's dish tap
    auto prompt = RatingPrompt::existing();
    ASSERT_TRUE(prompt->due());
    Store::open(kAddress);
    type(wrongAnswer());
    EXPECT_FALSE(prompt->showing()) << "a child guessing is no grown-up";
    Store::open(kAddress);
    pressButton(ParentalGate::kCancel);
    EXPECT_FALSE(prompt->showing());
    Store::open(kAddress);
    type(std::to_string(gate()->answer()));
    EXPECT_TRUE(opened());
    EXPECT_TRUE(prompt->showing());
    EXPECT_FALSE(prompt->due());
}

TEST(GateHeadless, AHeadlessRunHasNobodyToAskAndLogsTheAddressAtOnce) {
    TestWorld world;
    Store::open(kAddress);
    EXPECT_EQ(world.countLogs("store: " + kAddress), 1);
    EXPECT_EQ(Store::lastAddress(), kAddress);
    EXPECT_EQ(ParentalGate::existing(), nullptr);
}

}  // namespace
