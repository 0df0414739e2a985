// The hint hand: after six seconds without a touch it shows the next move at the right object
// in each part of the game, slowly (its fade-in, its smaller pressed hand, a drag's pace), again
// while the child stays idle, goes at the first touch without taking it, waits out the loading
// panel and full-screen ads, never shows a grown-up's move, and changes nothing in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/StageHelpers.h"
#include "app/autoplay/StagePlayer.h"
#include "app/hint/HintHand.h"
#include "flow/ForNextScene.h"
#include "flow/MemoryPrefs.h"
#include "platform/ads.h"
#include "sdk/ParentalGate.h"
#include "sdk/SimAds.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::autoplay::Move;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;

namespace {

using Kind = Move::Kind;

// Plays the game as the autoplay does until the move it would make next is the one `stop`
// looks for; that move is left undone. False if it never came within the time.
bool playUntil(TestWorld& world, const std::function<bool(const Move&)>& stop,
               float seconds = 400) {
    Engine& engine = world.engine();
    autoplay::Gestures hand(engine);
    autoplay::Look look(engine);
    autoplay::StagePlayers players = autoplay::allStagePlayers();
    const autoplay::Choices choices;
    while (engine.time() < seconds) {
        if (!hand.busy()) {
            if (auto pick = autoplay::pickMove(players, look, choices)) {
                if (stop(pick->move)) return true;
                hand.perform(pick->move);
                pick->player->made(pick->move);
            }
        }
        hand.feed();
        world.step();
    }
    return false;
}

// Steps an idle world with the hint until it shows something; the seconds that took, or -1.
float idleUntilShown(TestWorld& world, hint::HintHand& hint, float seconds = 30, int hz = 60) {
    for (int frame = 1; frame <= int(seconds * float(hz)); ++frame) {
        world.engine().step(1.0f / float(hz));
        hint.afterStep();
        if (hint.shown()) return float(frame) / float(hz);
    }
    return -1;
}

std::string nameOf(const GameObject* o) { return o ? o->name() : "none"; }

struct Case {
    const char* what;
    int scene;
    int stage;  // the level's stage the move is in (the next presses so far)
    Kind kind;
    const char* subject;
    const char* goal;  // "" for none
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class HintAtEachStep : public ::testing::TestWithParam<Case> {};

TEST_P(HintAtEachStep, ShowsTheNextMoveAtTheRightObject) {
    const Case& c = GetParam();
    MemoryPrefs prefs({{"PolicyOff", 100}});
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    ASSERT_TRUE(world.loadScene(c.scene));
    world.step();  // the consent panel hides on its first frame, consent being on record
    ASSERT_TRUE(playUntil(world,
                          [&](const Move& m) {
                              return ForNextScene::scene_counter == c.stage && m.kind == c.kind &&
                                     nameOf(m.subject) == c.subject &&
                                     nameOf(m.goal) == (*c.goal ? c.goal : "none");
                          }))
        << "the game never came to " << c.what;

    hint::HintHand hint(world.engine());
    const float after = idleUntilShown(world, hint);
    ASSERT_GE(after, 6.0f) << c.what;
    const Move& shown = *hint.shown();
    EXPECT_EQ(shown.kind, c.kind) << c.what;
    EXPECT_EQ(nameOf(shown.subject), c.subject) << c.what;
    EXPECT_EQ(nameOf(shown.goal), *c.goal ? c.goal : "none") << c.what;
    // A stroke is shown whole: two turns of the crank in 6-degree steps, or the way onto the
    // grater (21 points) and twenty passes to and fro over it, three fifth-unit steps out
    // from the middle first and then six across each time (3 + 19 x 6).
    const size_t points = c.kind == Kind::Turn ? 121 : c.kind == Kind::Rub ? 138 : 0;
    if (points) {
        EXPECT_EQ(shown.path.size(), points) << c.what;
    }
    // The fingertip comes down on the thing itself.
    autoplay::Look look(world.engine());
    const Vec2 at = hint.finger()->at;
    const Vec2 thing = look.screenPoint(*shown.subject);
    const float reach = c.kind == Kind::Turn ? 160.0f : 2.0f;  // the crank's knob: off centre
    EXPECT_LE(std::hypot(at.x - thing.x, at.y - thing.y), reach) << c.what;
    // The whole hand is on the screen, however low the thing is.
    const DrawList& drawn = world.engine().drawList();
    const DrawItem* picture = nullptr;
    for (const DrawItem& it : drawn.items)
        if (it.sprite && it.sprite->path == "sprites/hint_hand.svg") picture = &it;
    ASSERT_NE(picture, nullptr) << c.what;
    const float h = float(world.engine().screenHeight());
    EXPECT_GE(picture->quad.center.y - picture->quad.size.y / 2, 0.0f) << c.what;
    EXPECT_LE(picture->quad.center.y + picture->quad.size.y / 2, h) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MenuSelectionAndEveryStage, HintAtEachStep,
    ::testing::Values(
        Case{"the menu's play button", 0, 0, Kind::Tap, "PlayButton", ""},
        Case{"the dish on the page", 1, 0, Kind::Tap, "Dish0Button", ""},
        Case{"a good into the basket", 3, 0, Kind::Drag, "Flour", "Basket"},
        Case{"the shop's buy button", 3, 0, Kind::Tap, "BuyButton", ""},
        Case{"the flour into the bowl", 3, 1, Kind::Drag, "floor", "Bowl"},
        Case{"the dough's crank", 3, 1, Kind::Turn, "Crank", ""},
        Case{"the level's next button", 3, 1, Kind::Tap, "next", ""},
        Case{"the rolling pin onto the dough", 3, 2, Kind::Drag, "BreadRoller", "Dough"},
        Case{"a shape's button", 3, 2, Kind::Tap, "RoundButton", ""},
        Case{"the cutter onto the sheet", 3, 2, Kind::Drag, "RoundCutter", "ShapeDough"},
        Case{"the oil button", 3, 3, Kind::Tap, "OilButton", ""},
        Case{"the whisk into the pan", 3, 3, Kind::Drag, "Whisk", "PanTarget"},
        Case{"the sauce's crank", 3, 3, Kind::Turn, "Crank", ""},
        Case{"a grid button of the board", 3, 4, Kind::Tap, "RedCapsicum", ""},
        Case{"the knife onto a piece", 3, 4, Kind::Drag, "Knife", "ChickenPiece0"},
        Case{"a topping button", 3, 5, Kind::Tap, "GreenCap", ""},
        Case{"the cheese over the grater", 3, 5, Kind::Rub, "CheeseBlock", "Grater"},
        Case{"the oven door", 3, 5, Kind::Tap, "Oven", ""},
        Case{"the dish into the oven", 3, 5, Kind::Drag, "Dish", "Oven"}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

}  // namespace

namespace {

// The menu with consent on record, its first frame stepped: a play button to show.
class HintOnTheMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.loadScene(0));
        world.step();
    }
    MemoryPrefs prefs{{{"PolicyOff", 100}}};
    TestWorld world{[this] {
        TestWorld::Setup s;
        s.prefs = &prefs;
        return s;
    }()};
};

// The frames a showing starts and ends at, over an idle run of `seconds` at `hz`.
struct Showings {
    std::vector<float> starts, ends;
};
Showings watch(TestWorld& world, hint::HintHand& hint, int hz, float seconds) {
    Showings out;
    bool was = false;
    for (int frame = 1; frame <= int(seconds * float(hz)); ++frame) {
        world.engine().step(1.0f / float(hz));
        hint.afterStep();
        const bool now = hint.shown().has_value();
        if (now && !was) out.starts.push_back(float(frame) / float(hz));
        if (!now && was) out.ends.push_back(float(frame) / float(hz));
        was = now;
    }
    return out;
}

class HintAtEveryRate : public HintOnTheMenu, public ::testing::WithParamInterface<int> {};

TEST_P(HintAtEveryRate, ComesAfterSixIdleSecondsEndsAndComesAgainWhileTheChildStaysIdle) {
    const int hz = GetParam();
    hint::HintHand hint(world.engine());
    const Showings s = watch(world, hint, hz, 40);
    ASSERT_GE(s.starts.size(), 3u) << hz << " Hz";
    EXPECT_GE(s.starts[0], 6.0f) << hz << " Hz";
    EXPECT_LE(s.starts[0], 6.0f + 1.0f / float(hz) + 1e-4f) << hz << " Hz";
    // Each showing ends before the next begins, and the next waits a while.
    ASSERT_GE(s.ends.size(), s.starts.size() - 1) << hz << " Hz";
    for (size_t i = 0; i + 1 < s.starts.size(); ++i) {
        EXPECT_GT(s.ends[i], s.starts[i]) << hz << " Hz";
        EXPECT_GE(s.starts[i + 1] - s.ends[i], 3.0f) << hz << " Hz";
    }
    // A tap shows slowly: the hand is there for more than a second.
    EXPECT_GE(s.ends[0] - s.starts[0], 1.0f) << hz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, HintAtEveryRate, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

TEST_F(HintOnTheMenu, DrawsTheHandOverTheGameWhileItShows) {
    hint::HintHand hint(world.engine());
    auto handsDrawn = [&] {
        int n = 0;
        for (const DrawItem& it : world.engine().drawList().items)
            if (it.sprite && it.sprite->path == "sprites/hint_hand.svg") ++n;
        return n;
    };
    EXPECT_EQ(handsDrawn(), 0);
    ASSERT_GE(idleUntilShown(world, hint), 6.0f);
    world.engine().step(1.0f / 60);
    hint.afterStep();
    EXPECT_EQ(handsDrawn(), 1);
    // Drawn last but for the ads: over the whole game.
    const auto& items = world.engine().drawList().items;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().sprite->path, "sprites/hint_hand.svg");
}

TEST_F(HintOnTheMenu, GoesAtTheFirstTouchWhichReachesTheGame) {
    hint::HintHand hint(world.engine());
    ASSERT_GE(idleUntilShown(world, hint), 6.0f);
    ASSERT_EQ(nameOf(hint.shown()->subject), "PlayButton");
    // The child taps the play button under the hand.
    world.pressScreen(hint.finger()->at);
    hint.afterStep();
    EXPECT_FALSE(hint.shown());
    world.releaseScreen();
    hint.afterStep();
    world.stepSeconds(2);
    EXPECT_EQ(world.engine().currentScene(), 1) << "the press went to the hand, not the game";
}

TEST_F(HintOnTheMenu, CountsTheIdleTimeAgainFromTheLastTouch) {
    hint::HintHand hint(world.engine());
    for (int i = 0; i < 5 * 60; ++i) {
        world.step();
        hint.afterStep();
    }
    // A touch away from every button, held a while, then let go.
    world.pressScreen({20, 20});
    for (int i = 0; i < 60; ++i) {
        world.step();
        hint.afterStep();
    }
    world.releaseScreen();
    hint.afterStep();
    EXPECT_FALSE(hint.shown());
    EXPECT_GE(idleUntilShown(world, hint), 6.0f - 1.0f / 60);
}

TEST_F(HintOnTheMenu, NeverShowsOverAFullScreenAd) {
    ads::InterstitialAd interstitial{"inter"};
    interstitial.load(ads::AdRequest::Builder().build());
    world.stepSeconds(0.6f);
    interstitial.show();
    ASSERT_TRUE(sdk::SimAds::fullScreenAdShowing());
    hint::HintHand hint(world.engine());
    EXPECT_LT(idleUntilShown(world, hint, 20), 0);
    EXPECT_TRUE(sdk::SimAds::fullScreenAdShowing());
}

// The hand picture as drawn in the frame just stepped; nullptr when it is not drawn.
const DrawItem* handDrawn(TestWorld& world) {
    const DrawItem* picture = nullptr;
    for (const DrawItem& it : world.engine().drawList().items)
        if (it.sprite && it.sprite->path == "sprites/hint_hand.svg") picture = &it;
    return picture;
}

// Steps one idle frame of a showing.
void idleFrame(TestWorld& world, hint::HintHand& hint) {
    world.engine().step(1.0f / 60);
    hint.afterStep();
}

// The hand fades in over half a second and presses: drawn nine tenths of its size while it
// presses, the fingertip staying on the button.
TEST_F(HintOnTheMenu, FadesInOverHalfASecondThenPressesAtNineTenthsOfItsSize) {
    hint::HintHand hint(world.engine());
    ASSERT_GE(idleUntilShown(world, hint), 6.0f);
    ASSERT_TRUE(hint.finger());
    EXPECT_FLOAT_EQ(hint.finger()->opacity, 0) << "the showing's first frame";
    for (int i = 0; i < 6; ++i) idleFrame(world, hint);
    // A fifth of the way, slow at first on its smooth curve: 3 x 0.2^2 - 2 x 0.2^3 seen.
    EXPECT_NEAR(hint.finger()->opacity, 0.104f, 0.005f);
    for (int i = 6; i < 15; ++i) idleFrame(world, hint);
    // Half way through the fade: half seen.
    EXPECT_NEAR(hint.finger()->opacity, 0.5f, 0.01f);
    ASSERT_NE(handDrawn(world), nullptr);
    EXPECT_NEAR(handDrawn(world)->color.a, 0.5f, 0.01f);
    for (int i = 15; i < 29; ++i) idleFrame(world, hint);
    EXPECT_LT(hint.finger()->opacity, 1) << "still fading in just before 0.5 s";
    EXPECT_FALSE(hint.finger()->pressing);
    // 200 x 260 pixels of a screen 1080 high.
    const float scale = float(world.engine().screenHeight()) / 1080;
    const Vec2 size = handDrawn(world)->quad.size;
    EXPECT_NEAR(size.x, 200 * scale, 1e-3f);
    EXPECT_NEAR(size.y, 260 * scale, 1e-3f);
    const Vec2 tip = hint.finger()->at;
    int frames = 29;
    while (!hint.finger()->pressing && frames < 120) {
        idleFrame(world, hint);
        ++frames;
    }
    EXPECT_NEAR(float(frames) / 60, 0.5f, 1.0f / 60 + 1e-4f) << "it presses once faded in";
    ASSERT_TRUE(hint.finger()->pressing);
    EXPECT_FLOAT_EQ(hint.finger()->opacity, 1);
    const Vec2 pressed = handDrawn(world)->quad.size;
    EXPECT_NEAR(pressed.x, 0.9f * size.x, 1e-3f);
    EXPECT_NEAR(pressed.y, 0.9f * size.y, 1e-3f);
    EXPECT_EQ(hint.finger()->at, tip);
}

// Nothing on the consent panel is the child's: with no consent on record the hand never points
// at "I agree" (nor at anything else while the panel asks).
TEST(HintHand, NeverShowsTheGrownUpsConsentToAChild) {
    TestWorld world;  // preferences in memory, empty: the consent panel asks
    ASSERT_TRUE(world.loadScene(0));
    world.step();
    ASSERT_NE(world.object("AcceptButton"), nullptr);
    ASSERT_TRUE(world.object("AcceptButton")->activeInHierarchy());
    hint::HintHand hint(world.engine());
    EXPECT_LT(idleUntilShown(world, hint, 20), 0);
    EXPECT_EQ(handDrawn(world), nullptr);
    EXPECT_TRUE(world.object("AcceptButton")->activeInHierarchy()) << "still asking";
}

// A drag shows slowly: faded in and pressed at 0.5 s, the finger sets off 0.3 s later and
// takes 1.6 s from the thing to where it goes, holds there 0.3 s, lets go and fades out over
// 0.5 s.
TEST(HintHand, ADragTakesOnePointSixSecondsFromTheThingToWhereItGoes) {
    MemoryPrefs prefs({{"PolicyOff", 100}});
    TestWorld::Setup setup;
    setup.prefs = &prefs;
    TestWorld world(setup);
    ASSERT_TRUE(world.loadScene(3));
    world.step();
    ASSERT_TRUE(playUntil(world, [](const Move& m) { return m.kind == Kind::Drag; }))
        << "the shop never offered a good to drag";
    hint::HintHand hint(world.engine());
    ASSERT_GE(idleUntilShown(world, hint), 6.0f);
    ASSERT_EQ(hint.shown()->kind, Kind::Drag);
    const Vec2 from = hint.shown()->path.front(), to = hint.shown()->path.back();
    ASSERT_GT(std::hypot(to.x - from.x, to.y - from.y), 100.0f) << "a drag worth the name";
    float pressedAt = -1, leftAt = -1, arrivedAt = -1, releasedAt = -1, endedAt = -1;
    for (int frame = 1; frame <= 5 * 60 && endedAt < 0; ++frame) {
        idleFrame(world, hint);
        const float t = float(frame) / 60;
        if (!hint.finger()) {
            endedAt = t;
            break;
        }
        const Vec2 at = hint.finger()->at;
        const bool pressing = hint.finger()->pressing;
        if (pressing && pressedAt < 0) pressedAt = t;
        if (leftAt < 0 && std::hypot(at.x - from.x, at.y - from.y) > 0) leftAt = t;
        if (arrivedAt < 0 && at == to) arrivedAt = t;
        if (pressedAt >= 0 && !pressing && releasedAt < 0) releasedAt = t;
    }
    const float frame = 1.0f / 60 + 1e-4f;
    EXPECT_NEAR(pressedAt, 0.5f, frame);
    EXPECT_NEAR(leftAt, 0.5f + 0.3f, frame + 1.0f / 60);
    EXPECT_NEAR(arrivedAt, 0.8f + 1.6f, frame);
    EXPECT_NEAR(releasedAt, 0.8f + 1.6f + 0.3f, frame);
    EXPECT_NEAR(endedAt, 0.8f + 1.6f + 0.3f + 0.5f, frame);
}

// The grown-ups' things are never shown to a child: the consent panel, the gate asking, and
// the grown-ups' corner left open (whose close button is the next move).
TEST_F(HintOnTheMenu, NeverPointsAtTheGrownUpsGateOrCorner) {
    world.engine().setScreenSize(1920, 1080);
    Vec2 shield = world.component<RectTransform>("PrivacyButton")->screenRect().center();
    world.pressScreen(shield);
    world.releaseScreen();
    auto gate = sdk::ParentalGate::existing();
    ASSERT_TRUE(gate && gate->showing());
    {
        hint::HintHand hint(world.engine());
        EXPECT_LT(idleUntilShown(world, hint, 20), 0) << "not over the gate";
    }
    for (char d : std::to_string(gate->answer())) {
        world.pressScreen(gate->buttonRect(d - '0').center());
        world.releaseScreen();
    }
    world.step();
    ASSERT_TRUE(world.object("GrownUpsCorner")->activeInHierarchy());
    hint::HintHand hint(world.engine());
    EXPECT_LT(idleUntilShown(world, hint, 20), 0) << "not in the corner";
}

TEST(HintHand, WaitsOutTheLoadingPanelBetweenStagesThenSixSeconds) {
    TestWorld world;
    ASSERT_TRUE(world.loadScene(3));
    std::optional<Move> next;
    ASSERT_TRUE(playUntil(world, [&](const Move& m) {
        if (nameOf(m.subject) == "next") next = m;
        return next.has_value();
    })) << "the shop never showed its next button";
    hint::HintHand hint(world.engine());
    autoplay::Gestures hand(world.engine());
    hand.perform(*next);
    bool sawPanel = false;
    for (int i = 0; i < 60 * 60 && !(sawPanel && !autoplay::loadingPanelCovers()); ++i) {
        hand.feed();
        world.step();
        hint.afterStep();
        if (!autoplay::loadingPanelCovers()) continue;
        sawPanel = true;
        EXPECT_FALSE(hint.shown()) << "over the loading panel";
    }
    ASSERT_TRUE(sawPanel) << "the next button brought no loading panel";
    ASSERT_FALSE(autoplay::loadingPanelCovers());
    EXPECT_GE(idleUntilShown(world, hint), 6.0f - 1.0f / 60);
}

// The hand only looks: a stage left idle with it gives the same trace as without it.
TEST(HintHand, ChangesNothingInTheGame) {
    std::vector<std::string> traces[2];
    for (int withHint = 0; withHint < 2; ++withHint) {
        TestWorld world;
        ASSERT_TRUE(world.loadScene(3));
        std::optional<hint::HintHand> hint;
        if (withHint) hint.emplace(world.engine());
        bool showed = false;
        for (int i = 0; i < 40 * 60; ++i) {
            world.step();
            if (hint) {
                hint->afterStep();
                showed = showed || hint->shown().has_value();
            }
        }
        if (withHint) {
            EXPECT_TRUE(showed);
        }
        traces[withHint] = world.trace();
    }
    EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace
