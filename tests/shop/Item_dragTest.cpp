// The shop good's one-shot drag: it moves the good in its shelf's coordinates, puts it back
// on its shelf spot when let go, and is gone after that first release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shop/DragTakerProbe.h"
#include "shop/Item_drag.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// The tomato's spot on its shelf; the shelf stands at (2, -1, 3).
constexpr Vec3 kTomatoLocal{1, 0.5f, 0.5f};

void expectNear(Vec3 got, Vec3 want, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// The shelf's way of starting a drag: the press on a good without a drag gives it one.
class AddDragOnPress : public Component {
    PW_COMPONENT(AddDragOnPress)
public:
    void onPointerDown() override {
        if (!getComponent<Item_drag>()) gameObject().addComponent<Item_drag>();
    }
};
PW_TYPE(AddDragOnPress)
void AddDragOnPress::describe(TypeBuilder<AddDragOnPress>&) {}

class ItemDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerType<DragTakerProbe>();
        ASSERT_TRUE(world.load("shop/item_drag.json"));
        world.step();
    }
    Transform& tomato() { return world.object("Tomato")->transform(); }
    Transform& shelf() { return world.object("Shelf")->transform(); }

    TestWorld world;
};

TEST_F(ItemDragTest, MovesTheGoodInItsShelfsCoordinates) {
    const Vec3 grab = world.centerOf("Tomato");
    world.press(grab);
    world.dragTo(grab + Vec3{-2, 1.5f, 0}, 3);
    // The local position follows the pointer, at local depth 0 (so the shelf's depth stays).
    expectNear(tomato().localPosition(), {-1, 2, 0}, "local position after the drag");
    expectNear(tomato().position(), {1, 1, 3}, "world position after the drag");
    // The shelf moves under the held good: the good goes with it.
    shelf().setPosition({3, -1, 3});
    world.dragTo(grab + Vec3{-2, 1.5f, 0}, 1);
    expectNear(tomato().localPosition(), {-1, 2, 0}, "local position after the shelf moved");
    expectNear(tomato().position(), {2, 1, 3}, "world position after the shelf moved");
}

TEST_F(ItemDragTest, FirstReleasePutsItBackAndEndsTheComponent) {
    const Vec3 grab = world.centerOf("Tomato");
    world.press(grab);
    world.dragTo(grab + Vec3{-1, 2, 0}, 3);
    Input::setCursorVisible(false);
    world.release();
    expectNear(tomato().localPosition(), kTomatoLocal, "back on its shelf spot");
    EXPECT_TRUE(Input::cursorVisible());
    EXPECT_EQ(world.component<Item_drag>("Tomato"), nullptr);

    // A second gesture finds no drag: the good stays put.
    world.pressOn("Tomato");
    world.dragTo(grab + Vec3{2, 1, 0}, 3);
    world.release();
    expectNear(tomato().localPosition(), kTomatoLocal, "no drag after the first release");

    // The shelf hands it a new one: it can be dragged again.
    world.object("Tomato")->addComponent<Item_drag>();
    world.step();
    world.pressOn("Tomato");
    world.dragTo(grab + Vec3{2, 1, 0}, 3);
    expectNear(tomato().localPosition(), {3, 1.5f, 0}, "dragged with a new component");
}

TEST_F(ItemDragTest, RaisesUpOnlyAfterItHasPutTheGoodBackAndRemovedItself) {
    Item_drag* drag = world.component<Item_drag>("Tomato");
    std::vector<std::string> heard;
    bool goneAtUp = false;
    Vec3 localAtUp;
    drag->ActionDownEvent.subscribe([&] { heard.push_back("down"); });
    drag->ActionMoveEvent.subscribe([&] { heard.push_back("move"); });
    drag->ActionUpEvent.subscribe([&] {
        heard.push_back("up");
        goneAtUp = world.component<Item_drag>("Tomato") == nullptr;
        localAtUp = tomato().localPosition();
    });
    const Vec3 grab = world.centerOf("Tomato");
    world.press(grab);
    world.dragTo(grab + Vec3{1, 1, 0}, 2);
    world.release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "move", "up"}));
    EXPECT_TRUE(goneAtUp);
    expectNear(localAtUp, kTomatoLocal, "position seen by the up event");
}

TEST_F(ItemDragTest, TheBasketTakingItMidDragLeavesItInTheBasket) {
    auto* basket = world.component<DragTakerProbe>("Basket");
    world.pressOn("Tomato");
    world.dragTo(world.centerOf("Basket"), 6);
    world.step();
    ASSERT_EQ(basket->taken, 1);
    world.dragTo({0, 0, 0}, 3);
    world.release();
    expectNear(tomato().position(), basket->takenAt, "where the basket took it");
    EXPECT_NEAR(tomato().position().x, world.object("Basket")->transform().position().x, 1e-4f);
}

TEST_F(ItemDragTest, GivenByThePressItselfItFollowsFromTheNextFrameAndEndsAtTheRelease) {
    GameObject* cheese = world.engine().createObject("Cheese", world.object("Shelf"));
    cheese->transform().setLocalPosition({-2, 1, 0});
    cheese->addComponent<BoxCollider2D>()->setSize({1, 1});
    cheese->addComponent<AddDragOnPress>();
    world.step();
    const Vec3 grab = world.centerOf("Cheese");
    world.press(grab);
    ASSERT_NE(cheese->getComponent<Item_drag>(), nullptr);
    world.dragTo(grab + Vec3{1, 0, 0}, 1);
    const Vec3 first = cheese->transform().localPosition();
    world.dragTo(grab + Vec3{1.5f, -1, 0}, 1);
    const Vec3 second = cheese->transform().localPosition();
    EXPECT_NEAR(second.x - first.x, 0.5f, 1e-4f);
    EXPECT_NEAR(second.y - first.y, -1, 1e-4f);
    world.release();
    // Its rest spot is where the good stood on the drag's first frame: its shelf spot.
    expectNear(cheese->transform().localPosition(), {-2, 1, 0}, "back on the shelf");
    EXPECT_EQ(cheese->getComponent<Item_drag>(), nullptr);
}

}  // namespace
