// The knife on the board, played with the finger: only a ready piece is cut, never the end
// piece; the knife always comes back; a knife left lying on the item does not cut the piece
// that slides under it; one cut moves one piece however often its end event comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutting/CuttingWorld.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace cutting_test;

namespace {

using S = ItemsSlice;

// False when either has lost its box (a cut piece has).
bool overlaps(TestWorld& w, const std::string& a, const std::string& b) {
    auto* x = w.component<BoxCollider2D>(a);
    auto* y = w.component<BoxCollider2D>(b);
    return x && y && x->bounds().overlaps(y->bounds());
}

}  // namespace

TEST(ItemsSliceCut, OnlyTheReadyPieceIsCutNeverOneOutOfTurnOrTheEndPiece) {
    auto w = loadBoard(2);
    ASSERT_TRUE(w);
    tapButton(*w, "RedCapsicum");
    // The third piece and the end piece, dropped on one after the other: nothing is cut.
    for (int out : {2, 4}) {
        strokeTo(*w, w->centerOf(piece("RedCapsicum", out)));
        w->stepSeconds(1);
        EXPECT_TRUE(board(*w).armed()) << out;
        EXPECT_EQ(board(*w).RedCapParts.size(), 5u) << out;
        EXPECT_TRUE(w->component<BoxCollider2D>(piece("RedCapsicum", out))) << out;
        EXPECT_FALSE(w->component<Animator>("Knife")->enabled()) << out;
    }
    // In turn, every piece is cut, and then the end piece hops by itself.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(chop(*w, piece("RedCapsicum", i))) << i;
        EXPECT_EQ(S::counter_R, i + 1) << i;
    }
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, "RedCapsicum").enabled(); }, 3));
    EXPECT_TRUE(
        near(positionOf(*w, piece("RedCapsicum", 4)), positionOf(*w, marker("RedCapsicum", 4))));
    EXPECT_EQ(S::task_counter, 1);
    EXPECT_EQ(S::counter_R, 0);
}

TEST(ItemsSliceCut, TheEndPieceOfATwoPieceItemCannotBeCutFirst) {
    auto w = loadBoard(1);
    ASSERT_TRUE(w);
    tapButton(*w, "Strawberry");
    strokeTo(*w, w->centerOf(piece("Strawberry1", 2)));
    w->stepSeconds(1);
    EXPECT_EQ(board(*w).chickenparts.size(), 3u);
    EXPECT_EQ(S::counter_C, 0);
    // The item can still be finished.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(chop(*w, piece("Strawberry1", i))) << i;
    EXPECT_TRUE(stepUntil(
        *w, [&] { return S::CompleteChickenSlice1; }, 3));
}

// A cut whose item has nothing more to move (its count already at the end) must still give
// the knife back.
TEST(ItemsSliceCut, TheKnifeIsArmedAgainWhenTheCutMovesNothing) {
    auto w = loadBoard(2);
    ASSERT_TRUE(w);
    tapButton(*w, "GreenCapsicum");
    S::counter_G = 4;
    const int order = spriteOf(*w, piece("GreenCapsicum", 0)).sortingOrder();
    const Vec3 at = positionOf(*w, piece("GreenCapsicum", 0));
    strokeTo(*w, w->centerOf(piece("GreenCapsicum", 0)));
    EXPECT_FALSE(board(*w).armed());
    ASSERT_TRUE(stepUntil(
        *w, [&] { return board(*w).armed(); }, 2));
    w->stepSeconds(1.5f);
    EXPECT_EQ(positionOf(*w, piece("GreenCapsicum", 0)), at) << "nothing hopped";
    EXPECT_EQ(spriteOf(*w, piece("GreenCapsicum", 0)).sortingOrder(), order);
    EXPECT_EQ(S::counter_G, 4);
    EXPECT_TRUE(colliderOn(*w, piece("GreenCapsicum", 1))) << "the next piece is ready";
}

namespace {
class ItemsSliceCutAt : public ::testing::TestWithParam<float> {};

}  // namespace

// Armed again, the knife lies where it cut; the rest of the item slides under it. That is no
// cut: the child's next stroke is.
TEST_P(ItemsSliceCutAt, TheNextPieceSlidingUnderTheKnifeIsNotCutUntilTheChildTakesTheKnife) {
    const float hz = GetParam();
    auto w = loadBoard(0, hz);
    ASSERT_TRUE(w);
    tapButton(*w, "Chicken", hz);
    ASSERT_TRUE(chop(*w, piece("Chicken1", 0), hz));
    // The rest goes to (1.01, -0.01), which brings the next piece under the knife.
    stepAt(*w, hz, static_cast<int>(hz));
    ASSERT_NEAR(positionOf(*w, "Chicken1Pieces").x, 1.01f, 1e-3f);
    ASSERT_EQ(board(*w).chickenparts.size(), 2u) << "not cut by itself";
    EXPECT_TRUE(board(*w).armed());
    EXPECT_TRUE(colliderOn(*w, piece("Chicken1", 1)));
    ASSERT_TRUE(overlaps(*w, "Knife", piece("Chicken1", 1)));
    EXPECT_EQ(S::counter_C, 1);

    // The child takes the knife where it lies: that stroke cuts.
    Finger f(*w, hz);
    f.press(w->toScreen(w->centerOf("Knife")));
    stepAt(*w, hz, 2);
    f.release();
    EXPECT_EQ(board(*w).chickenparts.size(), 1u);
    EXPECT_EQ(board(*w).temp.get(), w->object(piece("Chicken1", 1)));
}

INSTANTIATE_TEST_SUITE_P(EveryRate, ItemsSliceCutAt, ::testing::Values(30.f, 60.f, 144.f),
                         pw::test::RateName());

TEST(ItemsSliceCut, OneCutMovesOnePieceHoweverOftenItsEndEventComes) {
    auto w = loadBoard(2);
    ASSERT_TRUE(w);
    // Before any cut the event only stops the animation.
    w->object("Knife")->sendMessage("StopAnimation");
    w->step();
    EXPECT_TRUE(board(*w).armed());
    EXPECT_FALSE(w->component<Animator>("Knife")->enabled());

    tapButton(*w, "Onion");
    strokeTo(*w, w->centerOf(piece("Onion", 0)));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return !w->component<Animator>("Knife")->enabled(); }, 2));
    w->object("Knife")->sendMessage("StopAnimation");
    w->object("Knife")->sendMessage("StopAnimation");
    w->stepSeconds(2);
    EXPECT_EQ(S::Counter_O, 1);
    EXPECT_TRUE(near(positionOf(*w, piece("Onion", 0)), positionOf(*w, marker("Onion", 0))));
    EXPECT_TRUE(colliderOn(*w, piece("Onion", 1)));
    EXPECT_FALSE(colliderOn(*w, piece("Onion", 2)));
}
