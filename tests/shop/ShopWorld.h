// The shop fixture and the gestures the shop tests share: a small shop with twelve goods to
// buy in nine kinds (GoodA1-3, GoodB1-2, GoodC to GoodI), one more listed good of kind a
// (Extra), a good that is not for sale (Decoy), a basket riding on the camera, a till with
// nine bags, a light, a receipt, the buy button and the price display.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/fadeinout.h"
#include "flow/CameraController.h"
#include "shop/ItemsMouseDownUp.h"
#include "shop/Shopping.h"
#include "support/TestWorld.h"

namespace pw::test {

// The twelve goods that fill the basket, in the order the fixture lists them.
inline const std::vector<std::string> kTwelve = {"GoodA1", "GoodA2", "GoodA3", "GoodB1",
                                                 "GoodB2", "GoodC",  "GoodD",  "GoodE",
                                                 "GoodF",  "GoodG",  "GoodH",  "GoodI"};

// Picks a good up, carries it onto the basket and lets go there.
inline void putInBasket(TestWorld& world, const std::string& name) {
    world.pressOn(name);
    world.dragTo(world.centerOf("Basket"));
    world.release();
}

// Puts each good in the basket and lets every landing finish.
inline void fill(TestWorld& world, const std::vector<std::string>& names) {
    for (auto& n : names) putInBasket(world, n);
    world.stepSeconds(ItemsMouseDownUp::kLandSeconds + 0.1f);
}

// The twelve in, and the camera at the till with the buy button shown.
inline void fillAndGoToTill(TestWorld& world, const std::vector<std::string>& names = kTwelve) {
    fill(world, names);
    world.stepSeconds(ItemsMouseDownUp::kCameraSeconds + 0.1f);
}

inline void tapBuy(TestWorld& world) {
    const Vec2 at = world.component<RectTransform>("Buy")->screenRect().center();
    world.pressScreen(at);
    world.releaseScreen();
}

inline int price(TestWorld& world) { return std::stoi(world.component<Text>("Price")->text()); }

// A run seeded with `seed`, everything else as usual.
inline TestWorld::Setup seeded(uint32_t seed) {
    TestWorld::Setup setup;
    setup.seed = seed;
    return setup;
}

inline Button& buyButton(TestWorld& world) { return *world.component<Button>("Buy"); }

// Steps until the buy button takes presses again, or the frames run out.
inline bool awaitBuyButton(TestWorld& world, int frames = 600) {
    for (int i = 0; i < frames && !buyButton(world).interactable(); ++i) world.step();
    return buyButton(world).interactable();
}

class ShopWorld : public ::testing::Test {
protected:
    explicit ShopWorld(uint32_t seed = 1) : world(seeded(seed)) {}

    void SetUp() override {
        ASSERT_TRUE(world.load("shop/shop_basic.json"));
        world.step();
    }

    ItemsMouseDownUp& goods(const std::string& name) {
        return *world.component<ItemsMouseDownUp>(name);
    }
    Shopping& shop() { return *world.component<Shopping>("Shop"); }
    CameraController& pan() { return *world.component<CameraController>("Main Camera"); }
    Transform& camera() { return world.object("Main Camera")->transform(); }
    GameObject& object(const std::string& name) { return *world.object(name); }
    int order(const std::string& name) {
        return world.component<SpriteRenderer>(name)->sortingOrder();
    }
    void putInBasket(const std::string& name) { test::putInBasket(world, name); }
    void fill(const std::vector<std::string>& names) { test::fill(world, names); }

    // Trace lines that contain the text.
    int traced(const std::string& text) const {
        int n = 0;
        for (auto& line : world.trace())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Whether the good's blink is running: its colour moves, or is off plain white.
    bool blinking(const std::string& name) {
        auto* sprite = world.component<SpriteRenderer>(name);
        const Color before = sprite->color();
        world.step(6);
        const Color after = sprite->color();
        return !(before == after) || !(after == Color{1, 1, 1, 1});
    }

    TestWorld world;
};

}  // namespace pw::test
