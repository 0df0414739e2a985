// The shop pan: horizontal only, stopped at the two ends of the shop, held still while an
// item is picked, and left where it is let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/Drag_Shop.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// The drag is relative but the result is absolute: from the start at x 0.5, a dragX of -3 gives
// -2.5, while -20 would give -19.5 and stops at -8.7 instead.
struct PanCase {
    std::string name;
    float dragX;  // pointer movement in world x
    float wantX;  // where the shop ends up
};

TEST(Drag_Shop, PansSidewaysWithinTheEndsOfTheShopAndStaysWhereLetGo) {
    // The shop starts at (0.5, 0.75, 1).
    const std::vector<PanCase> cases = {
        {"a short pan left", -3, -2.5f},
        {"a short pan right", 2, 2.5f},
        {"far left stops at the left end", -20, -8.7f},
        {"far right stops at the right end", 20, 8.4f},
        {"just inside the right end", 7.8f, 8.3f},
        {"just inside the left end", -9.1f, -8.6f},
    };
    for (const auto& c : cases) {
        TestWorld world;
        ASSERT_TRUE(world.load("shop/drag_shop.json"));
        world.step();
        auto* pan = world.component<Drag_Shop>("Shop");
        std::vector<Vec3> during;
        // Records the position at each move event, so the limits are checked on every drag frame
        // and not just at the end.
        pan->ActionMoveEvent.subscribe(
            [&] { during.push_back(world.object("Shop")->transform().position()); });
        const Vec3 grab = world.centerOf("Shop");
        world.press(grab);
        // The finger wanders up as well: the shop does not follow it there.
        world.dragTo(grab + Vec3{c.dragX, 2, 0}, 6);
        // One event comes per drag frame, even once the shop has stopped at an end. An empty list
        // would let the loop below pass without checking anything.
        ASSERT_EQ(during.size(), 6u) << c.name;
        for (const Vec3& p : during) {
            // Dragging puts y and z at 0 from the first frame on, in place of the starting 0.75
            // and 1.
            EXPECT_EQ(p.y, 0) << c.name;
            EXPECT_EQ(p.z, 0) << c.name;
            EXPECT_GE(p.x, -8.7f) << c.name;
            EXPECT_LE(p.x, 8.4f) << c.name;
        }
        // Hidden here so that the check below shows the release itself brings the cursor back.
        Input::setCursorVisible(false);
        world.release();
        const Vec3 end = world.object("Shop")->transform().position();
        EXPECT_NEAR(end.x, c.wantX, 1e-4f) << c.name;
        EXPECT_EQ(end.y, 0) << c.name;
        EXPECT_TRUE(Input::cursorVisible()) << c.name;
    }
}

TEST(Drag_Shop, WhileAnItemIsPickedItHoldsStillButStillReportsEveryDragFrame) {
    TestWorld world;
    ASSERT_TRUE(world.load("shop/drag_shop.json"));
    world.step();
    auto* held = world.component<Drag_Shop>("Held Shop");
    ASSERT_TRUE(held->IspickedItem);
    std::vector<std::string> heard;
    held->ActionDownEvent.subscribe([&] { heard.push_back("down"); });
    held->ActionMoveEvent.subscribe([&] { heard.push_back("move"); });
    held->ActionUpEvent.subscribe([&] { heard.push_back("up"); });
    const Vec3 grab = world.centerOf("Held Shop");
    world.press(grab);
    world.dragTo(grab + Vec3{-5, 1, 0}, 4);
    world.release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "move", "move", "move", "up"}));
    const Vec3 p = world.object("Held Shop")->transform().position();
    // The drag by (-5, 1) leaves no trace: y and z also keep their values instead of going to 0 as
    // they do in a pan that moves.
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, -3.5f);
    EXPECT_EQ(p.z, 1);
}

TEST(Drag_Shop, ItemsNoLongerPickedLetThePanFollowAgain) {
    TestWorld world;
    ASSERT_TRUE(world.load("shop/drag_shop.json"));
    world.step();
    world.component<Drag_Shop>("Held Shop")->IspickedItem = false;
    const Vec3 grab = world.centerOf("Held Shop");
    world.press(grab);
    world.dragTo(grab + Vec3{-5, 1, 0}, 4);
    // Read while the pointer is still down. The shop starts at x 0, so the full -5 fits before the
    // left end at -8.7.
    EXPECT_NEAR(world.object("Held Shop")->transform().position().x, -5, 1e-4f);
}

}  // namespace
