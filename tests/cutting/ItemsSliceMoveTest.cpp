// The cut pieces' movement: each hop's time from the end of the cut animation at the screen
// rates the game runs at, the look and drawing order a landed piece takes, the rest of the
// item sliding forward, the end pieces, and every dish kind's stage cut by hand to its end.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cutting/CuttingWorld.h"
#include "support/LevelStage.h"

using namespace pw;
using namespace cutting_test;

namespace {

using S = ItemsSlice;

// The knife's Animator is enabled only while a chop plays, so the frame it goes off is the zero
// point for the hop times below.
bool animating(TestWorld& w) { return w.component<Animator>("Knife")->enabled(); }

}  // namespace

namespace {

// A piece's hop: the dish and button of its item, and where the item's rest goes after it.
struct HopCase {
    int dish;
    std::string button, item;
    float hop;     // seconds
    float restY;   // the rest's height after the slide
    float restDx;  // and how far it moved right
};

const HopCase kHops[] = {
    {2, "RedCapsicum", "RedCapsicum", 1.0f, 0.09f, 0.17f},
    {2, "GreenCapsicum", "GreenCapsicum", 0.8f, 0.09f, 0.17f},
    {2, "Carrot", "Carrot", 0.8f, 0, 0.25f},
    {2, "Onion", "Onion", 0.8f, 0.09f, 0.1f},
    {0, "Chicken", "Chicken1", 0.8f, -0.01f, 1.01f},  // to the fixed point (1.01, -0.01)
};

class PieceHopAt : public ::testing::TestWithParam<std::tuple<float, HopCase>> {};

TEST_P(PieceHopAt, EachPieceLandsOnItsMarkerItsHopTimeAfterTheCutAnimationEnds) {
    const auto& [hz, c] = GetParam();
    const float frame = 1 / hz;
    auto w = loadBoard(c.dish, hz);
    ASSERT_TRUE(w);
    tapButton(*w, c.button, hz);
    const std::string p0 = piece(c.item, 0);
    const int order = spriteOf(*w, p0).sortingOrder();
    const std::string rest = c.item + "Pieces";
    const float restX = positionOf(*w, rest).x;
    strokeTo(*w, w->centerOf(p0), hz);
    EXPECT_EQ(spriteOf(*w, p0).sortingOrder(), 19) << "drawn on top while it moves";
    ASSERT_TRUE(stepUntil(
        *w, [&] { return !animating(*w); }, 2, hz));
    float waited = 0;
    while (!board(*w).armed() && waited < 3) {
        stepAt(*w, hz);
        waited += frame;
    }
    EXPECT_NEAR(waited, c.hop, 1.5f * frame);
    EXPECT_TRUE(near(positionOf(*w, p0), positionOf(*w, marker(c.item, 0)), 1e-3f));
    EXPECT_EQ(spriteOf(*w, p0).sortingOrder(), order);
    EXPECT_EQ(w->object(p0)->parent(), &itemObject(*w, c.item)) << "with the landed ones";
    // The rest slides for half a second.
    stepAt(*w, hz, static_cast<int>(0.5f * hz) + 2);
    const float wantX = c.dish == 0 ? c.restDx : restX + c.restDx;
    EXPECT_NEAR(positionOf(*w, rest).x, wantX, 1e-3f);
    EXPECT_NEAR(positionOf(*w, rest).y, c.restY, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EveryRateAndItem, PieceHopAt,
                         ::testing::Combine(::testing::Values(30.f, 60.f, 144.f),
                                            ::testing::ValuesIn(kHops)),
                         [](const auto& info) {
                             return std::get<1>(info.param).item + "At" +
                                    std::to_string(int(std::get<0>(info.param))) + "Hz";
                         });

// A cut item of a dish, and whether its landed pieces take their markers' look.
struct LookCase {
    int dish;
    Item item;
    bool takesLook;
};

class LandedLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(LandedLook, LandedPiecesTakeTheirMarkersLookExceptTwoPieceItemsOutsideDishOne) {
    const LookCase& c = GetParam();
    auto w = loadBoard(c.dish);
    ASSERT_TRUE(w);
    std::vector<int> orders;
    for (int i = 0; i <= c.item.cuts; ++i)
        orders.push_back(spriteOf(*w, piece(c.item.name, i)).sortingOrder());
    const Sprite own = spriteOf(*w, piece(c.item.name, 0)).sprite();
    ASSERT_TRUE(cutItem(*w, c.item));
    for (int i = 0; i <= c.item.cuts; ++i) {
        const Sprite want = c.takesLook ? spriteOf(*w, marker(c.item.name, i)).sprite() : own;
        EXPECT_EQ(spriteOf(*w, piece(c.item.name, i)).sprite().name(), want.name()) << i;
        EXPECT_TRUE(near(positionOf(*w, piece(c.item.name, i)),
                         positionOf(*w, marker(c.item.name, i)), 1e-3f))
            << i;
        if (i < c.item.cuts) {
            EXPECT_EQ(spriteOf(*w, piece(c.item.name, i)).sortingOrder(), orders[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Items, LandedLook,
                         ::testing::Values(LookCase{0, {"Chicken", "Chicken1", 2}, false},
                                           LookCase{1, {"Strawberry", "Strawberry1", 2}, true},
                                           LookCase{0, {"RedCapsicum", "RedCapsicum", 4}, true},
                                           LookCase{2, {"Onion", "Onion", 6}, true}),
                         [](const auto& info) {
                             return info.param.item.name + "InDish" +
                                    std::to_string(info.param.dish);
                         });

class EndPiece : public ::testing::TestWithParam<Item> {};

TEST_P(EndPiece, TheCarrotsAndOnionsEndPieceIsOnTopWhileItHopsThenAtFive) {
    const Item& item = GetParam();
    auto w = loadBoard(2);
    ASSERT_TRUE(w);
    tapButton(*w, item.button);
    for (int i = 0; i < item.cuts; ++i) ASSERT_TRUE(chop(*w, piece(item.name, i))) << i;
    const std::string end = piece(item.name, item.cuts);
    EXPECT_EQ(spriteOf(*w, end).sortingOrder(), 19);
    EXPECT_FALSE(button(*w, item.button).enabled()) << "still hopping";
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, item.button).enabled(); }, 2));
    EXPECT_EQ(spriteOf(*w, end).sortingOrder(), 5);
}

INSTANTIATE_TEST_SUITE_P(CarrotAndOnion, EndPiece,
                         ::testing::Values(Item{"Carrot", "Carrot", 8}, Item{"Onion", "Onion", 6}),
                         [](const auto& info) { return info.param.name; });

// Every item of each dish kind cut by hand: the praise burst and the next button come with the
// last item's end piece, not before.
class StageEndAt : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(StageEndAt, EachDishKindsStageEndsWithItsLastItemAtEveryRate) {
    const auto [dish, rate] = GetParam();
    const float hz = static_cast<float>(rate);
    auto w = loadBoard(dish, hz);
    ASSERT_TRUE(w);
    const std::vector<Item> items = itemsOf(dish);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_FALSE(w->object("Next")->activeSelf()) << i;
        EXPECT_FALSE(w->component<ParticleSystem>("Superb")->isPlaying()) << i;
        ASSERT_TRUE(cutItem(*w, items[i], hz)) << items[i].name;
    }
    EXPECT_TRUE(w->object("Next")->activeSelf());
    EXPECT_TRUE(w->component<ParticleSystem>("Superb")->isPlaying());
    EXPECT_EQ(S::task_counter, dish == 1 ? 2 : 0);
    EXPECT_FALSE(w->logged("empty"));
}

INSTANTIATE_TEST_SUITE_P(EveryDishAtEveryRate, StageEndAt,
                         ::testing::Combine(pw::test::everyDish(), ::testing::Values(30, 60, 144)),
                         pw::test::dishAtRateCaseName);

}  // namespace
