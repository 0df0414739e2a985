// The topping buttons, played with the finger: what the stage shows at its start for each dish
// kind and shape, how a piece pops onto the dish, what quick and extra presses leave, the sauce
// and cheese presses, and when the stage completes: the buttons shrink away and the oven door
// blinks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "effects/fadeinout.h"
#include "topping/ToppingWorld.h"
#include "topping/sausebowl.h"

using namespace pw;
using namespace topping_test;

namespace {

// The counts a dish kind's stage starts with. "-" is the scene's own text: a topping the dish
// kind does not use keeps it.
struct StartCase {
    int kind;
    const char* green;
    const char* red;
    const char* carrot;
};

class StageStart : public ::testing::TestWithParam<std::tuple<StartCase, int>> {};

}  // namespace

TEST_P(StageStart, TheStageStartsWithTheCountsOfItsDishKindAndTheDishOfItsShape) {
    const auto& [k, shape] = GetParam();
    auto w = loadTopping(k.kind, shape);
    ASSERT_TRUE(w);
    EXPECT_EQ(countOf(*w, "GreenCap"), k.green) << k.kind;
    EXPECT_EQ(countOf(*w, "RedCap"), k.red) << k.kind;
    EXPECT_EQ(countOf(*w, "Carrot"), k.carrot) << k.kind;
    EXPECT_EQ(countOf(*w, "Chicken"), "6") << k.kind;
    EXPECT_EQ(countOf(*w, "Sause"), "1") << k.kind;
    EXPECT_EQ(countOf(*w, "Cheese"), "1") << k.kind;
    EXPECT_EQ(Topping::counter, 0);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(shown(*w, "Base" + std::to_string(j)), j == shape)
            << "kind " << k.kind << ", shape " << shape << ", base " << j;
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndShape, StageStart,
                         ::testing::Combine(::testing::Values(StartCase{0, "5", "5", "-"},
                                                              StartCase{1, "-", "-", "-"},
                                                              StartCase{2, "5", "5", "8"}),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return "Kind" + std::to_string(std::get<0>(info.param).kind) +
                                    "Shape" + std::to_string(std::get<1>(info.param));
                         });

TEST(Topping, TheFixtureLoadsWithoutLogLines) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    w->step(5);
    EXPECT_TRUE(w->logs().empty()) << w->logs().front();
}

namespace {

struct PieceCase {
    int kind;
    const char* button;
    const char* op;       // its handler
    const char* onDish;   // name prefix of the pieces on the dish
    const char* waiting;  // name prefix of the waiting pieces
    int total;
    float scale;    // where each piece ends
    float seconds;  // its pop after the 0.35 s wait
};

std::string nth(const char* prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

class PiecePresses : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PiecePresses, EachPressPopsOnePieceOntoTheDishAndTheLastRemovesTheButton) {
    const PieceCase& p = GetParam();
    auto w = loadTopping(p.kind, 0);
    ASSERT_TRUE(w);
    for (int i = 0; i < p.total; ++i) {
        const int soundsBefore = static_cast<int>(w->trace().size());
        tapButton(*w, p.button);
        EXPECT_FALSE(shown(*w, nth(p.waiting, i))) << i;
        EXPECT_FALSE(buttonOf(*w, p.button).enabled()) << "off while the piece pops, " << i;
        EXPECT_EQ(countOf(*w, p.button), std::to_string(p.total - 1 - i));
        bool popped = false;
        for (size_t k = static_cast<size_t>(soundsBefore); k < w->trace().size(); ++k)
            popped |= w->trace()[k].find(" sound pop") != std::string::npos;
        EXPECT_TRUE(popped) << i;
        // Still waiting: the tap took two frames of the 0.35 s.
        w->stepSeconds(0.25f);
        EXPECT_EQ(scaleOf(*w, nth(p.onDish, i)).x, 0) << i;
        // Back on once the piece has popped for its own time after the wait.
        ASSERT_TRUE(stepUntil(
            *w, [&] { return buttonOf(*w, p.button).enabled(); }, 0.1f + p.seconds + 0.05f))
            << i;
        const Vec3 s = scaleOf(*w, nth(p.onDish, i));
        EXPECT_FLOAT_EQ(s.x, p.scale) << i;
        EXPECT_FLOAT_EQ(s.y, p.scale) << i;
        EXPECT_EQ(parentOf(*w, nth(p.onDish, i)), "Dish") << i;
        if (i < p.total - 1) {
            EXPECT_TRUE(inPlay(*w, p.button)) << i;
            EXPECT_TRUE(buttonOf(*w, p.button).interactable()) << i;
        }
    }
    EXPECT_FALSE(inPlay(*w, p.button));
    EXPECT_FALSE(buttonOf(*w, p.button).interactable());
    EXPECT_EQ(Topping::counter, 1);
    EXPECT_EQ(stage(*w).totalBtns.size(), 5u);

    // Nothing more to place: a further call (as a stray binding would make) changes nothing.
    w->object("ToppingStage")->sendMessage(p.op);
    w->stepSeconds(2);
    EXPECT_EQ(countOf(*w, p.button), "0");
    EXPECT_EQ(Topping::counter, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Toppings, PiecePresses,
    ::testing::Values(PieceCase{0, "GreenCap", "OnClickGreenCap", "Green", "GreenItem", 5, 0.7f,
                                0.5f},
                      PieceCase{2, "RedCap", "OnClickRedCap", "Red", "RedItem", 5, 0.7f, 1},
                      PieceCase{0, "Chicken", "OnclickCHicken", "Chick", "ChickItem", 6, 0.8f, 1},
                      PieceCase{1, "Chicken", "OnclickCHicken", "Chick", "ChickItem", 6, 0.8f, 1},
                      PieceCase{2, "Chicken", "OnclickCHicken", "Chick", "ChickItem", 6, 0.5f, 1},
                      PieceCase{2, "Carrot", "OnclickCarrot", "Carrot", "CarrotItem", 8, 0.4f, 1}),
    [](const ::testing::TestParamInfo<PieceCase>& i) {
        return std::string(i.param.button) + "Kind" + std::to_string(i.param.kind);
    });

TEST(Topping, APiecePopsForItsOwnTimeAfterTheWait) {
    // Green capsicum pops in 0.5 s, red in 1 s, both after 0.35 s.
    for (auto [button, piece, seconds] :
         {std::tuple{"GreenCap", "Green0", 0.5f}, std::tuple{"RedCap", "Red0", 1.0f}}) {
        auto w = loadTopping(0, 0);
        ASSERT_TRUE(w);
        tapButton(*w, button);  // the press is the first of these two frames
        const float pressed = 2.0f / 60;
        w->stepSeconds(0.35f + seconds - pressed - 0.05f);
        EXPECT_FALSE(buttonOf(*w, button).enabled()) << button << ": still popping";
        w->stepSeconds(0.1f);
        EXPECT_TRUE(buttonOf(*w, button).enabled()) << button;
        EXPECT_FLOAT_EQ(scaleOf(*w, piece).x, 0.7f);
    }
}

TEST(Topping, TheChickenPressLogsTheDishKind) {
    for (int kind : {0, 1, 2}) {
        auto w = loadTopping(kind, 0);
        ASSERT_TRUE(w);
        tapButton(*w, "Chicken");
        EXPECT_EQ(w->countLogs("I am In Scene" + std::to_string(kind) + "::"), 1) << kind;
    }
}

TEST(Topping, PressesWhileAPiecePopsPlaceNothingMore) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    tapButton(*w, "Chicken");
    // The button component is off: the finger's second tap goes nowhere, and a direct call
    // (another binding to the handler) is turned away too.
    tapButton(*w, "Chicken");
    w->object("ToppingStage")->sendMessage("OnclickCHicken");
    w->step();
    EXPECT_EQ(countOf(*w, "Chicken"), "5");
    EXPECT_TRUE(shown(*w, "ChickItem1"));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return buttonOf(*w, "Chicken").enabled(); }, 3));
    EXPECT_EQ(stage(*w).z, 1);
    EXPECT_EQ(scaleOf(*w, "Chick1").x, 0);
    w->stepSeconds(2);
    EXPECT_EQ(scaleOf(*w, "Chick1").x, 0) << "no second piece on its way";
}

TEST(Topping, TheSaucePressPoursOnceAndTheBowlReportsBack) {
    auto w = loadTopping(0, 1);
    ASSERT_TRUE(w);
    tapButton(*w, "Sause");
    EXPECT_EQ(countOf(*w, "Sause"), "0");
    EXPECT_FALSE(inPlay(*w, "Sause"));
    EXPECT_TRUE(shown(*w, "SauceBowl"));
    EXPECT_FALSE(shown(*w, "OldBowl"));
    EXPECT_TRUE(w->component<Animator>("SauceBowl")->enabled());
    EXPECT_TRUE(buttonOf(*w, "Sause").interactable()) << "greyed only once the sauce is on";

    tapButton(*w, "Sause");  // a second press does nothing
    EXPECT_EQ(countOf(*w, "Sause"), "0");

    // However the pour leaves the pouring bowl looking (its clip ends on an empty bowl), the
    // bowl put back down looks the same.
    const Sprite poured = w->component<SpriteRenderer>("OldBowl")->sprite();
    ASSERT_FALSE(poured.empty());
    w->component<SpriteRenderer>("SauceBowl")->setSprite(poured);
    w->component<SpriteRenderer>("OldBowl")->setSprite({});
    ASSERT_TRUE(stepUntil(
        *w, [&] { return !shown(*w, "SauceBowl"); }, 8));
    EXPECT_TRUE(shown(*w, "OldBowl"));
    EXPECT_EQ(w->component<SpriteRenderer>("OldBowl")->sprite().asset(), poured.asset());
    EXPECT_FALSE(buttonOf(*w, "Sause").interactable());
    EXPECT_EQ(Topping::counter, 1);
    EXPECT_EQ(parentOf(*w, "Sauce1"), "Dish");
    EXPECT_FLOAT_EQ(alphaOf(*w, "Sauce1"), 1);
}

TEST(Topping, TheBowlsReportBeforeTheSauceIsOnDoesNothing) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    tapButton(*w, "Sause");
    w->step(10);
    w->object("ToppingStage")->sendMessage("OffSausebowl");
    EXPECT_TRUE(shown(*w, "SauceBowl"));
    EXPECT_EQ(Topping::counter, 0);
}

TEST(Topping, WhileTheCheeseIsGratedNoOtherButtonTakesPresses) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    ASSERT_TRUE(placeAll(*w, "GreenCap", 5));
    tapButton(*w, "Cheese");
    EXPECT_EQ(countOf(*w, "Cheese"), "0");
    EXPECT_TRUE(shown(*w, "Grater"));
    EXPECT_TRUE(shown(*w, "CheeseBlock"));
    for (const char* name : {"GreenCap", "RedCap", "Chicken", "Carrot", "Sause", "Cheese"})
        EXPECT_FALSE(buttonOf(*w, name).interactable()) << name;
    tapButton(*w, "RedCap");
    EXPECT_EQ(countOf(*w, "RedCap"), "5");

    Finger f = onGrater(*w, 60);
    ASSERT_TRUE(rubUntilGrated(*w, f));
    f.release();
    EXPECT_FALSE(shown(*w, "CheeseBlock"));
    EXPECT_EQ(Topping::counter, 2);
    for (const char* name : {"RedCap", "Chicken", "Carrot", "Sause"})
        EXPECT_TRUE(buttonOf(*w, name).interactable()) << name << " is still in play";
    for (const char* name : {"GreenCap", "Cheese"})
        EXPECT_FALSE(buttonOf(*w, name).interactable()) << name << " is done";
}

namespace {

bool doorBlinks(TestWorld& w) { return w.component<fadeinout>("DoorClose") != nullptr; }

}  // namespace

TEST(Topping, EachDishKindCompletesWithItsOwnToppings) {
    // Kind 0: both capsicums, chicken, sauce, cheese; kind 1: chicken, sauce, cheese; kind 2:
    // kind 0's and the carrot.
    for (int kind : {0, 1, 2}) {
        auto w = loadTopping(kind, 2);
        ASSERT_TRUE(w);
        ASSERT_TRUE(allToppings(*w, kind)) << kind;
        EXPECT_EQ(Topping::counter, kind == 0 ? 5 : kind == 1 ? 3 : 6);
        EXPECT_TRUE(doorBlinks(*w)) << kind;
        EXPECT_EQ(countOn<fadeinout>(*w, "DoorClose"), 1);
        w->stepSeconds(2.5f);
        for (const char* name : {"GreenCap", "RedCap", "Chicken", "Carrot", "Sause", "Cheese"})
            EXPECT_NEAR(scaleOf(*w, name).x, 0, 1e-4f) << kind << " " << name << " shrank away";
    }
}

TEST(Topping, TheStageIsNotCompleteOneToppingShort) {
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    ASSERT_TRUE(placeAll(*w, "GreenCap", 5));
    ASSERT_TRUE(placeAll(*w, "RedCap", 5));
    ASSERT_TRUE(placeAll(*w, "Chicken", 6));
    ASSERT_TRUE(pourSauce(*w));
    EXPECT_EQ(Topping::counter, 4);
    EXPECT_FALSE(doorBlinks(*w));
    w->stepSeconds(2);
    EXPECT_FLOAT_EQ(scaleOf(*w, "Cheese").x, 1);
}

TEST(Topping, ButtonsShrinkOneAfterAnotherATenthOfASecondApart) {
    auto w = loadTopping(1, 0);
    ASSERT_TRUE(w);
    Topping::counter = 3;  // kind 1's three toppings
    w->object("ToppingStage")->sendMessage("itemsDisable");
    ASSERT_TRUE(doorBlinks(*w));
    // Button i starts 0.3 + i / 10 s after completion, and shrinks for 1 s.
    const std::vector<std::string> names = {"GreenCap", "RedCap", "Chicken",
                                            "Carrot",   "Sause",  "Cheese"};
    w->stepSeconds(0.25f);
    for (const std::string& n : names) EXPECT_FLOAT_EQ(scaleOf(*w, n).x, 1) << n;
    w->stepSeconds(0.1f);  // 0.35 s
    EXPECT_NE(scaleOf(*w, names[0]).x, 1);
    EXPECT_FLOAT_EQ(scaleOf(*w, names[1]).x, 1);
    w->stepSeconds(0.1f);  // 0.45 s
    EXPECT_NE(scaleOf(*w, names[1]).x, 1);
    EXPECT_FLOAT_EQ(scaleOf(*w, names[2]).x, 1);
    w->stepSeconds(0.3f);  // 0.75 s
    EXPECT_NE(scaleOf(*w, names[4]).x, 1);
    EXPECT_FLOAT_EQ(scaleOf(*w, names[5]).x, 1);
    w->stepSeconds(0.6f);  // 1.35 s: the first has just finished, the last has 0.45 s to go
    EXPECT_FLOAT_EQ(scaleOf(*w, names[0]).x, 0);
    EXPECT_NE(scaleOf(*w, names[5]).x, 0);
    w->stepSeconds(0.5f);
    for (const std::string& n : names) EXPECT_FLOAT_EQ(scaleOf(*w, n).x, 0) << n;
}

TEST(Topping, ACountThatOvershootsStillCompletesAndOnlyOnce) {
    {
        auto w = loadTopping(1, 0);
        ASSERT_TRUE(w);
        // Two toppings done already, as a stray report would count one twice.
        Topping::counter = 2;
        ASSERT_TRUE(placeAll(*w, "Chicken", 6));
        EXPECT_EQ(Topping::counter, 3);
        ASSERT_TRUE(doorBlinks(*w));
        Topping::counter = 4;  // past the count
        w->object("ToppingStage")->sendMessage("itemsDisable");
        w->step();
        EXPECT_EQ(countOn<fadeinout>(*w, "DoorClose"), 1) << "the door is invited once";
    }
    auto w = loadTopping(0, 0);
    ASSERT_TRUE(w);
    Topping::counter = 6;  // kind 0 completes at 5
    w->object("ToppingStage")->sendMessage("itemsDisable");
    w->step();
    EXPECT_TRUE(doorBlinks(*w));
}

// The sauce flag is the run's, not the level's: the first level's bowl fades as soon as it
// shows, a later level's waits for its pour to reach the dish (Drop_Sause), and either way the
// sauce comes on and is counted.
TEST(Topping, ALaterLevelsSauceWaitsForThePourToReachTheDish) {
    for (bool earlier : {false, true}) {
        auto w = loadTopping(2, 0);
        ASSERT_TRUE(w);
        // The bowl of an earlier level of this run finished with the flag raised.
        sausebowl::taskCompelete = earlier;
        tapButton(*w, "Sause");
        EXPECT_EQ(sausebowl::taskCompelete, earlier) << "the press leaves the flag alone";
        w->stepSeconds(0.3f);  // before the pour's Drop_Sause at 0.5 s
        EXPECT_EQ(alphaOf(*w, "Sauce0") > 0, !earlier) << "earlier level: " << earlier;
        w->stepSeconds(0.5f);  // past it
        EXPECT_GT(alphaOf(*w, "Sauce0"), 0) << "earlier level: " << earlier;
        ASSERT_TRUE(stepUntil(
            *w, [&] { return !shown(*w, "SauceBowl"); }, 8))
            << earlier;
        EXPECT_EQ(Topping::counter, 1);
        EXPECT_TRUE(sausebowl::taskCompelete);
    }
}

TEST(Topping, AStageWithOnlyTheChickenSauceAndCheeseButtonsLoadsAndCompletes) {
    // As dish kind 1's scene is made: no capsicum or carrot buttons, pieces or counts.
    auto w = loadTopping(1, 1, "chicken_only.json");
    ASSERT_TRUE(w);
    EXPECT_EQ(countOf(*w, "Chicken"), "6");
    EXPECT_EQ(countOf(*w, "Sause"), "1");
    ASSERT_TRUE(allToppings(*w, 1));
    EXPECT_TRUE(w->component<fadeinout>("DoorClose"));
    EXPECT_EQ(w->countLogs("hook abandoned"), 0);
}
