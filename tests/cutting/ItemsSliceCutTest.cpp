// The knife on the board, played with the finger: only a ready piece is cut, never the end
// piece; the knife always comes back; a ready piece that comes under the knife where it lies
// is cut; a finger kept down through a cut goes on cutting; one cut moves one piece however
// often its end event comes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cutting/CuttingWorld.h"
#include "support/CaseNames.h"

using namespace pw;
using namespace cutting_test;

namespace {

using S = ItemsSlice;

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

// A cut is the knife coming onto a ready piece. Let go during the cut, the knife stays where
// it cut (its drag was off); armed again, a ready piece that the rest of the item brings under
// it comes onto it, and is cut as it arrives.
TEST_P(ItemsSliceCutAt, AReadyPieceComingUnderTheKnifeWhereItLiesIsCut) {
    const float hz = GetParam();
    auto w = loadBoard(0, hz);
    ASSERT_TRUE(w);
    tapButton(*w, "Chicken", hz);
    const Vec3 rest = positionOf(*w, "Knife");
    ASSERT_TRUE(chop(*w, piece("Chicken1", 0), hz));
    EXPECT_NE(positionOf(*w, "Knife"), rest)
        << "lifted during the cut, the knife stays where it cut";
    // The rest goes to (1.01, -0.01), which brings the next piece under the knife.
    stepAt(*w, hz, static_cast<int>(hz));
    ASSERT_NEAR(positionOf(*w, "Chicken1Pieces").x, 1.01f, 1e-3f);
    EXPECT_EQ(board(*w).chickenparts.size(), 1u) << "cut as it came under the knife";
    EXPECT_EQ(board(*w).temp.get(), w->object(piece("Chicken1", 1)));
}

// A finger kept down through a cut takes the knife on once the piece has landed: the knife
// follows it again, and brought onto the next piece it cuts that one too; let go, it goes
// back to its rest.
TEST_P(ItemsSliceCutAt, AFingerKeptDownThroughACutCutsTheNextPieceToo) {
    const float hz = GetParam();
    auto w = loadBoard(2, hz);
    ASSERT_TRUE(w);
    tapButton(*w, "RedCapsicum", hz);
    const Vec3 rest = positionOf(*w, "Knife");
    Finger f(*w, hz);
    const Vec3 from = w->centerOf("Knife");
    const Vec3 grab = from - positionOf(*w, "Knife");
    f.press(w->toScreen(from));
    f.slideTo(w->toScreen({from.x, kUnderPieces, 0}), 8);
    const Vec3 first = w->centerOf(piece("RedCapsicum", 0));
    f.slideTo(w->toScreen({first.x, kUnderPieces, 0}), 8);
    f.slideTo(w->toScreen(first), 8);
    ASSERT_EQ(board(*w).RedCapParts.size(), 4u) << "the first piece is cut";
    ASSERT_TRUE(stepUntil(
        *w, [&] { return board(*w).armed(); }, 3, hz));
    EXPECT_EQ(S::counter_R, 1);

    // Still down: the knife follows the finger again.
    const Vec3 aside{first.x, kUnderPieces, 0};
    f.slideTo(w->toScreen(aside), 8);
    EXPECT_LT(std::hypot(positionOf(*w, "Knife").x + grab.x - aside.x,
                         positionOf(*w, "Knife").y + grab.y - aside.y),
              0.05f);
    stepAt(*w, hz, static_cast<int>(hz));  // the rest has slid on
    f.slideTo(w->toScreen(w->centerOf(piece("RedCapsicum", 1))), 8);
    EXPECT_EQ(board(*w).RedCapParts.size(), 3u) << "the next piece is cut without letting go";
    EXPECT_EQ(board(*w).temp.get(), w->object(piece("RedCapsicum", 1)));
    ASSERT_TRUE(stepUntil(
        *w, [&] { return board(*w).armed(); }, 3, hz));
    f.release();
    EXPECT_EQ(positionOf(*w, "Knife"), rest) << "let go while armed: back to its rest";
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
