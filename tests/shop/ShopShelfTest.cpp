// The shop's shelf side: the goods to buy blink, a press picks one up and makes the basket
// pulse, a drop beside the basket sends it back to its shelf, a drop on the basket puts it in
// its slot, and the twelfth landing takes the camera to the till. A good not for sale shakes
// and makes a soft sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/ScaleBtnEffect.h"
#include "shop/Item_drag.h"
#include "shop/ShopWorld.h"

using namespace pw;
using pw::test::kTwelve;

namespace {

using ShopShelf = pw::test::ShopWorld;

// Trace lines of that clip played so far.
int soundCount(const pw::test::TestWorld& world, const std::string& clip) {
    return static_cast<int>(
        std::count_if(world.trace().begin(), world.trace().end(),
                      [&](const std::string& l) { return l.ends_with(" sound " + clip); }));
}

void expectNear(Vec3 got, Vec3 want, const char* what, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST_F(ShopShelf, FirstFrameStartsEveryListedBlinkAndTheCounts) {
    for (auto& name : kTwelve) {
        EXPECT_NE(world.component<fadeinout>(name), nullptr) << name;
        EXPECT_TRUE(blinking(name)) << name;
    }
    EXPECT_EQ(world.component<fadeinout>("Decoy"), nullptr);
    EXPECT_FALSE(blinking("Decoy"));
    ItemsMouseDownUp& good = goods("GoodC");
    EXPECT_EQ(good.obj.get(), &shop());
    EXPECT_EQ(good.bg1.get(), &pan());
    EXPECT_TRUE(good.foronce);
    EXPECT_EQ(good.x, 0);
    EXPECT_EQ(good.y, 1);
    EXPECT_EQ(ItemsMouseDownUp::counter, 0);
    EXPECT_EQ(ItemsMouseDownUp::pack_counter, 0);
    EXPECT_TRUE(ItemsMouseDownUp::items.empty());
}

TEST_F(ShopShelf, TheGoodsOwnFirstFramesStartTheCountsAgain) {
    ItemsMouseDownUp::counter = 7;
    ItemsMouseDownUp::pack_counter = 3;
    ASSERT_TRUE(world.load("shop/shop_basic.json"));
    world.step();
    EXPECT_EQ(ItemsMouseDownUp::counter, 0);
    EXPECT_EQ(ItemsMouseDownUp::pack_counter, 0);
}

TEST_F(ShopShelf, PressingAListedGoodPicksItUpAndStopsAllBlinking) {
    world.pressOn("GoodD");
    EXPECT_FALSE(pan().enabled());
    EXPECT_EQ(order("GoodD"), ItemsMouseDownUp::kDraggedOrder);
    EXPECT_NE(world.component<Item_drag>("GoodD"), nullptr);
    EXPECT_NE(world.component<ScaleBtnEffect>("Basket"), nullptr);
    EXPECT_FALSE(goods("GoodD").foronce);
    for (auto& name : kTwelve) EXPECT_FALSE(blinking(name)) << name;
    // The drag was added during the press, so the good's middle goes to the finger.
    const Vec3 to{1.5f, 0.5f, 0};
    world.dragTo(to, 3);
    expectNear(object("GoodD").transform().position(), to, "under the finger");
    // The basket pulses while the good is held.
    world.step(10);
    EXPECT_GT(object("Basket").transform().localScale().x, 1.01f);
}

TEST_F(ShopShelf, AGoodDroppedBesideTheBasketGoesBackAndTheBlinkingComesBack) {
    const Vec3 home = object("GoodE").transform().position();
    world.pressOn("GoodE");
    world.dragTo({2, -0.5f, 0}, 6);
    world.step(10);
    world.release();
    expectNear(object("GoodE").transform().position(), home, "back on the shelf");
    EXPECT_EQ(world.component<Item_drag>("GoodE"), nullptr);
    // It keeps the order it was picked up at.
    EXPECT_EQ(order("GoodE"), ItemsMouseDownUp::kDraggedOrder);
    EXPECT_EQ(world.component<ScaleBtnEffect>("Basket"), nullptr);
    expectNear(object("Basket").transform().localScale(), {1, 1, 1}, "the basket's size");
    EXPECT_TRUE(pan().enabled());
    EXPECT_TRUE(goods("GoodE").foronce);
    EXPECT_TRUE(shop().wants(object("GoodE")));
    EXPECT_EQ(ItemsMouseDownUp::counter, 0);
    for (auto& name : kTwelve) EXPECT_TRUE(blinking(name)) << name;
    // And it can be picked up again.
    putInBasket("GoodE");
    world.stepSeconds(ItemsMouseDownUp::kLandSeconds + 0.1f);
    EXPECT_EQ(ItemsMouseDownUp::counter, 1);
}

TEST_F(ShopShelf, AGoodNotForSaleOnlyShakesStopsTheBlinkingAndThePanUntilReleased) {
    const Vec3 home = object("Decoy").transform().position();
    const int restingOrder = order("Decoy");
    world.pressOn("Decoy");
    EXPECT_EQ(soundCount(world, "soft_tap"), 1) << "the press is heard, softly";
    EXPECT_FALSE(pan().enabled());
    for (auto& name : kTwelve) EXPECT_FALSE(blinking(name)) << name;
    EXPECT_EQ(world.component<Item_drag>("Decoy"), nullptr);
    EXPECT_EQ(world.component<ScaleBtnEffect>("Basket"), nullptr);
    const float cameraX = camera().position().x;
    world.dragTo(home + Vec3{3, -1, 0}, 6);
    EXPECT_NEAR(object("Decoy").transform().position().x, home.x, 0.1f) << "no drag starts";
    world.stepSeconds(0.3f);
    expectNear(object("Decoy").transform().position(), home, "the shake ends on the spot");
    EXPECT_FLOAT_EQ(camera().position().x, cameraX);
    world.release();
    EXPECT_TRUE(pan().enabled());
    EXPECT_EQ(order("Decoy"), restingOrder);
    for (auto& name : kTwelve) EXPECT_TRUE(blinking(name)) << name;
}

TEST_F(ShopShelf, AGoodNotForSaleShakesSideToSideFromTheFrameOfThePressAtEveryRate) {
    const Vec3 home = object("Decoy").transform().localPosition();
    const Vec2 at = world.toScreen(world.centerOf("Decoy"));
    for (int hz : {30, 60, 144}) {
        const float dt = 1.0f / float(hz);
        world.engine().pointerDown(at);
        world.engine().step(dt);
        const float first = object("Decoy").transform().localPosition().x - home.x;
        EXPECT_GT(first, 0.001f) << hz << " Hz: it moves in the frame of the press";
        float left = 0, right = 0;
        for (int f = 0; f < hz; ++f) {  // one second
            float dx = object("Decoy").transform().localPosition().x - home.x;
            left = std::min(left, dx);
            right = std::max(right, dx);
            EXPECT_EQ(object("Decoy").transform().localPosition().y, home.y) << hz << " Hz";
            world.engine().step(dt);
        }
        world.engine().pointerUp(at);
        world.engine().step(dt);
        EXPECT_NEAR(right, 0.08f, 0.02f) << hz << " Hz";
        EXPECT_NEAR(left, -0.08f, 0.02f) << hz << " Hz";
        expectNear(object("Decoy").transform().localPosition(), home, "back on its spot");
    }
    // Pressed again mid-shake, it starts again from its spot, never drifting off it.
    world.pressOn("Decoy");
    world.step(2);
    world.release();
    world.pressOn("Decoy");
    world.release();
    world.stepSeconds(0.5f);
    expectNear(object("Decoy").transform().localPosition(), home, "after two quick presses");
    EXPECT_EQ(soundCount(world, "soft_tap"), 5);
}

TEST_F(ShopShelf, AGoodDroppedOnTheBasketHopsIntoItsSlot) {
    putInBasket("GoodF");
    GameObject& good = object("GoodF");
    EXPECT_EQ(good.parent(), world.object("Slot8"));
    EXPECT_EQ(good.getComponent<Item_drag>(), nullptr);
    EXPECT_EQ(good.getComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(good.getComponent<fadeinout>(), nullptr);
    EXPECT_FALSE(shop().wants(good));
    EXPECT_EQ(traced(" sound particle_03"), 1);
    EXPECT_TRUE(world.component<ParticleSystem>("Hit")->isPlaying());
    // Not yet counted: the hop is still under way, high above the slot.
    EXPECT_EQ(ItemsMouseDownUp::counter, 0);
    float highest = -1e9f;
    for (int i = 0; i < 60 && ItemsMouseDownUp::counter == 0; ++i) {
        world.step();
        highest = std::max(highest, good.transform().localPosition().y);
    }
    EXPECT_EQ(ItemsMouseDownUp::counter, 1);
    expectNear(good.transform().localPosition(), {0, 0, 0}, "in its slot");
    EXPECT_EQ(order("GoodF"), ItemsMouseDownUp::kRestingOrder);
    ASSERT_EQ(ItemsMouseDownUp::items.size(), 1u);
    EXPECT_EQ(ItemsMouseDownUp::items[0].get(), &good);
    // A hop of power 2 over a path that ends at local y 0 peaks well above 1.
    EXPECT_GT(highest, 1.5f);
    // The good can no longer be picked up: a press there reaches nothing of it.
    world.pressOn("GoodF");
    EXPECT_EQ(world.component<Item_drag>("GoodF"), nullptr);
}

TEST_F(ShopShelf, AGoodWhoseSlotIsOfAnotherKindGoesBackToTheShelf) {
    goods("GoodG").positon = world.object("Slot0");  // a slot of kind a
    const Vec3 home = object("GoodG").transform().position();
    putInBasket("GoodG");
    world.stepSeconds(ItemsMouseDownUp::kLandSeconds + 0.1f);
    expectNear(object("GoodG").transform().position(), home, "back on the shelf");
    EXPECT_NE(object("GoodG").getComponent<BoxCollider2D>(), nullptr);
    EXPECT_TRUE(shop().wants(object("GoodG")));
    EXPECT_EQ(ItemsMouseDownUp::counter, 0);
}

TEST_F(ShopShelf, OnlyTheTwelfthLandingTakesTheCameraToTheTill) {
    std::vector<std::string> eleven(kTwelve.begin(), kTwelve.end() - 1);
    fill(eleven);
    world.stepSeconds(2);
    EXPECT_EQ(ItemsMouseDownUp::counter, 11);
    EXPECT_FLOAT_EQ(camera().position().x, 0);
    EXPECT_FALSE(object("Buy").activeSelf());
    EXPECT_TRUE(pan().enabled());

    putInBasket(kTwelve.back());
    while (ItemsMouseDownUp::counter < 12) world.step();
    EXPECT_FALSE(pan().enabled());
    const float till = pan().maximum_CameraX;
    // A straight, even slide: half way after half the time.
    world.stepSeconds(ItemsMouseDownUp::kCameraSeconds / 2);
    EXPECT_NEAR(camera().position().x, till / 2, 0.25f);
    EXPECT_FALSE(object("Buy").activeSelf());
    world.stepSeconds(ItemsMouseDownUp::kCameraSeconds / 2 + 0.05f);
    expectNear(camera().position(), {till, 0, -10}, "at the till");
    EXPECT_TRUE(object("Buy").activeSelf());
    EXPECT_TRUE(pw::test::buyButton(world).interactable());

    // A thirteenth good does not send the camera off again.
    camera().setPosition({0, 0, -10});
    putInBasket("Extra");
    world.stepSeconds(ItemsMouseDownUp::kLandSeconds + ItemsMouseDownUp::kCameraSeconds + 0.2f);
    EXPECT_EQ(ItemsMouseDownUp::counter, 13);
    EXPECT_FLOAT_EQ(camera().position().x, 0);
}

TEST_F(ShopShelf, AtTheTillLettingGoOfAGoodLeavesThePanningOff) {
    pw::test::fillAndGoToTill(world);
    const float till = pan().maximum_CameraX;
    ASSERT_NEAR(camera().position().x, till, 1e-3f);
    // Mid-packing (the three goods of kind a hop one by one; the last is on its way), a tap on
    // a shelf good in sight of the till, then a swipe over the floor.
    pw::test::tapBuy(world);
    world.stepSeconds(ItemsMouseDownUp::kTillSeconds * 2.5f);
    object("Decoy").transform().setPosition({till - 3, 2, 0});
    world.pressOn("Decoy");
    world.release();
    EXPECT_FALSE(pan().enabled());
    world.pressScreen({300, 150});
    world.dragScreen({900, 150}, 6);
    world.releaseScreen();
    EXPECT_FLOAT_EQ(camera().position().x, till);
    // The bag comes back into the basket, which is still where the packing started.
    ASSERT_TRUE(pw::test::awaitBuyButton(world));
    const Vec3 bag = object("Bag0").transform().position();
    const Vec3 basket = object("Basket").transform().position();
    EXPECT_NEAR(bag.x, basket.x, 2.0f);
    EXPECT_NEAR(bag.y, basket.y, 1.0f);
}

TEST_F(ShopShelf, TheBasketTakesGoodsWhereverTheCameraHasPannedTo) {
    // Pan the shop by dragging on empty floor, then drop a good: the basket rode along.
    world.pressScreen({1000, 150});
    world.dragScreen({700, 150}, 6);
    world.releaseScreen();
    ASSERT_GT(camera().position().x, 1);
    putInBasket("GoodH");
    world.stepSeconds(ItemsMouseDownUp::kLandSeconds + 0.1f);
    EXPECT_EQ(ItemsMouseDownUp::counter, 1);
    EXPECT_NEAR(object("GoodH").transform().position().x, object("Slot10").transform().position().x,
                1e-3f);
}

TEST_F(ShopShelf, AListedGoodLeftOutOfTheSceneAbandonsOnlyThatPress) {
    // A blink list entry that points nowhere is a scene fault: named in the log, no crash.
    shop().blinkeffects.push_back(nullptr);
    world.pressOn("GoodI");
    EXPECT_TRUE(world.logged("Shopping.blinkeffects is empty"));
    world.release();
    EXPECT_TRUE(pan().enabled());
}

}  // namespace
