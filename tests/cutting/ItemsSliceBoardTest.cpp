// The cutting board's start and its grid: the counters and texts each dish kind starts with,
// what a press of each kind arms and shows, the two two-piece items in their order, presses
// that do nothing while an item is cut, and a board started again mid-item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutting/CuttingWorld.h"

using namespace pw;
using namespace cutting_test;

namespace {

using S = ItemsSlice;

// What an earlier level may have left in the class-level counters and flags.
void leaveEarlierLevel() {
    S::Chicken_Counter = S::Red_Counter = S::green_Counter = 7;
    S::Carrot_Counter = S::Onion_counter = 7;
    S::counter_C = S::counter_R = S::counter_G = S::Counter_CC = S::Counter_O = 3;
    S::task_counter = 3;
    S::CompleteChickenSlice = S::CompleteChickenSlice1 = S::CompleteRedSlice = true;
    S::CompleteGreenSlice = S::CompleteCarrotSlice = S::CompleteOnionSlice = true;
}

std::unique_ptr<TestWorld> boardAfterEarlierLevel(int dish) {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    auto w = std::make_unique<TestWorld>(s);
    ForNextScene::scene = dish;
    leaveEarlierLevel();
    if (!w->load("cutting/dish" + std::to_string(dish) + ".json")) return nullptr;
    w->step();
    return w;
}

}  // namespace

TEST(ItemsSliceBoard, EachDishKindStartsWithItsCountersAndTexts) {
    struct Case {
        int dish;
        int chicken, red, green, carrot, onion;
        std::vector<std::pair<std::string, std::string>> texts;  // count text by button
        bool carrotOnionFlags;                                   // reset to false
    };
    const std::vector<Case> cases = {
        {0, 2, 1, 1, 7, 7, {{"Chicken", "2"}, {"RedCapsicum", "1"}, {"GreenCapsicum", "1"}}, false},
        {1, 2, 7, 7, 7, 7, {{"Strawberry", "2"}}, false},
        {2,
         2,
         1,
         1,
         1,
         1,
         {{"RedCapsicum", "1"},
          {"GreenCapsicum", "1"},
          {"Carrot", "1"},
          {"Onion", "1"},
          {"Chicken", "scene"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dish " + std::to_string(c.dish));
        auto w = boardAfterEarlierLevel(c.dish);
        ASSERT_TRUE(w);
        EXPECT_EQ(S::Chicken_Counter, c.chicken);
        EXPECT_EQ(S::Red_Counter, c.red);
        EXPECT_EQ(S::green_Counter, c.green);
        EXPECT_EQ(S::Carrot_Counter, c.carrot);
        EXPECT_EQ(S::Onion_counter, c.onion);
        for (const auto& [name, text] : c.texts) EXPECT_EQ(countText(*w, name), text) << name;
        // A level left in the middle of an item starts from nothing.
        for (int n : {S::counter_C, S::counter_R, S::counter_G, S::Counter_CC, S::Counter_O})
            EXPECT_EQ(n, 0);
        EXPECT_EQ(S::task_counter, 0);
        EXPECT_FALSE(S::CompleteChickenSlice || S::CompleteChickenSlice1);
        EXPECT_FALSE(S::CompleteRedSlice || S::CompleteGreenSlice);
        EXPECT_EQ(S::CompleteCarrotSlice, !c.carrotOnionFlags);
        EXPECT_EQ(S::CompleteOnionSlice, !c.carrotOnionFlags);
        EXPECT_EQ(board(*w).whichBtn, 0);
    }
}

TEST(ItemsSliceBoard, APressShowsItsItemWithOnlyTheFirstPieceReady) {
    struct Case {
        int dish;
        std::string button, item;
        int kind, pieces;  // pieces cut off, before the end piece
        std::string left;  // the count text after the press
    };
    const std::vector<Case> cases = {
        {0, "Chicken", "Chicken1", 1, 2, "1"},
        {0, "RedCapsicum", "RedCapsicum", 2, 4, "0"},
        {0, "GreenCapsicum", "GreenCapsicum", 3, 4, "0"},
        {1, "Strawberry", "Strawberry1", 1, 2, "1"},
        {2, "Carrot", "Carrot", 4, 8, "0"},
        {2, "Onion", "Onion", 5, 6, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto w = loadBoard(c.dish);
        ASSERT_TRUE(w);
        tapButton(*w, c.button);
        EXPECT_TRUE(shown(*w, c.item));
        EXPECT_EQ(board(*w).whichBtn, c.kind);
        EXPECT_EQ(countText(*w, c.button), c.left);
        EXPECT_TRUE(colliderOn(*w, piece(c.item, 0)));
        for (int i = 1; i < c.pieces; ++i) EXPECT_FALSE(colliderOn(*w, piece(c.item, i))) << i;
        // The chosen button keeps its look and ignores presses; the others go grey.
        for (pw::Ref<pw::Button>& b : board(*w).btns) {
            const bool chosen = b->gameObject().name() == c.button;
            EXPECT_EQ(b->interactable(), chosen) << b->gameObject().name();
            EXPECT_EQ(b->enabled(), !chosen) << b->gameObject().name();
        }
        EXPECT_EQ(board(*w).btntemp.get(), &button(*w, c.button));
    }
}

TEST(ItemsSliceBoard, TheTwoPieceButtonShowsTheFirstItemThenTheSecond) {
    auto w = loadBoard(0);
    ASSERT_TRUE(w);
    const Item first{"Chicken", "Chicken1", 2};
    ASSERT_TRUE(cutItem(*w, first));
    EXPECT_FALSE(shown(*w, "Chicken"));
    EXPECT_EQ(S::Chicken_Counter, 1);
    EXPECT_TRUE(S::CompleteChickenSlice1);
    // One two-piece item left: the whole grid opens, the two-piece button too.
    ASSERT_EQ(board(*w).btns.size(), 3u);
    for (pw::Ref<pw::Button>& b : board(*w).btns) {
        EXPECT_TRUE(b->interactable()) << b->gameObject().name();
        EXPECT_TRUE(b->enabled()) << b->gameObject().name();
    }

    tapButton(*w, "Chicken");
    EXPECT_TRUE(shown(*w, "Chicken"));
    EXPECT_EQ(S::Chicken_Counter, 0);
    EXPECT_EQ(countText(*w, "Chicken"), "0");
    EXPECT_TRUE(colliderOn(*w, piece("Chicken", 0)));
    EXPECT_FALSE(colliderOn(*w, piece("Chicken", 1)));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(chop(*w, piece("Chicken", i))) << i;
    ASSERT_TRUE(stepUntil(
        *w, [&] { return button(*w, "Chicken").enabled(); }, 3));
    // Closed for good: grey, and out of the grid.
    EXPECT_FALSE(button(*w, "Chicken").interactable());
    EXPECT_EQ(board(*w).btns.size(), 2u);
    EXPECT_EQ(board(*w).temp1.get(), &button(*w, "Chicken"));
    for (pw::Ref<pw::Button>& b : board(*w).btns) EXPECT_TRUE(b->interactable());
    EXPECT_FALSE(S::CompleteChickenSlice || S::CompleteChickenSlice1);
    EXPECT_FALSE(w->object("Next")->activeSelf()) << "dish 0 ends after its fourth item";
}

TEST(ItemsSliceBoard, PressesWhileAnItemIsCutChangeNothing) {
    auto w = loadBoard(0);
    ASSERT_TRUE(w);
    tapButton(*w, "RedCapsicum");
    // Before the first cut, and while the first piece is in the air.
    for (int phase = 0; phase < 2; ++phase) {
        SCOPED_TRACE(phase ? "during a cut" : "before a cut");
        if (phase) {
            strokeTo(*w, w->centerOf(piece("RedCapsicum", 0)));
            ASSERT_EQ(board(*w).temp.get(), w->object(piece("RedCapsicum", 0)));
            ASSERT_FALSE(board(*w).armed());
        }
        for (const char* b : {"Chicken", "RedCapsicum", "GreenCapsicum"}) tapButton(*w, b);
        EXPECT_EQ(S::Chicken_Counter, 2);
        EXPECT_EQ(S::Red_Counter, 0);
        EXPECT_EQ(S::green_Counter, 1);
        EXPECT_EQ(board(*w).whichBtn, 2);
        for (const char* item : {"Chicken1", "Chicken", "GreenCapsicum"})
            EXPECT_FALSE(shown(*w, item)) << item;
        EXPECT_EQ(countText(*w, "GreenCapsicum"), "1");
    }
}

TEST(ItemsSliceBoard, APressOfAKindWithNothingLeftGreysTheWholeGrid) {
    auto w = loadBoard(0);
    ASSERT_TRUE(w);
    S::green_Counter = 0;
    // As its button's binding would call it.
    w->object("Knife")->sendMessage("OnClickGridButtons", 3);
    EXPECT_EQ(board(*w).whichBtn, 3);
    for (pw::Ref<pw::Button>& b : board(*w).btns) EXPECT_FALSE(b->interactable());
    EXPECT_FALSE(shown(*w, "GreenCapsicum"));
    EXPECT_EQ(S::green_Counter, 0);
}

TEST(ItemsSliceBoard, AKindOutsideOneToFiveOnlyRemembersThePress) {
    for (int bad : {0, 6, -1}) {
        auto w = loadBoard(2);
        ASSERT_TRUE(w);
        w->object("Knife")->sendMessage("OnClickGridButtons", bad);
        EXPECT_EQ(board(*w).whichBtn, bad);
        for (pw::Ref<pw::Button>& b : board(*w).btns) EXPECT_TRUE(b->interactable()) << bad;
        EXPECT_FALSE(w->logged("empty")) << bad;
    }
}

// The switching covers every entry but the last; a list down to one entry, or none, has
// nothing to switch and must not run off its end.
TEST(ItemsSliceBoard, SwitchingAListOfOneEntryOrNoneTouchesNothing) {
    for (size_t keep : {size_t(1), size_t(0)}) {
        auto w = loadBoard(2);
        ASSERT_TRUE(w);
        ItemsSlice& s = board(*w);
        s.OnionParts.resize(keep);
        s.MainObjectName = w->object("OnionPieces");
        s.Before_Active_colliders(5);
        s.Off_colliders();
        s.On_colliders();
        w->step();
        EXPECT_TRUE(colliderOn(*w, piece("Onion", 0))) << keep;
        EXPECT_FALSE(w->logged("empty")) << keep;
    }
}
