// The shop as each level scene builds it: the scene contract the shop's components rely on
// (twelve goods in nine kinds, each with a slot of its kind in the basket, nine bags, the buy
// button bound to one good that holds the till's settings), and a whole shop played by the
// autoplay through the real pointer path, for every dish.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

#include "flow/ForNextScene.h"
#include "shop/ShopWorld.h"
#include "support/LevelStage.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

struct DishCase {
    int dish;
    std::vector<std::string> mustBuy;  // the dish's own goods, by tag
    friend void PrintTo(const DishCase& c, std::ostream* os) { *os << "dish " << c.dish; }
};

const std::vector<DishCase> kDishes = {
    {0, {"chicken", "capsicum_red", "capsicum_green", "flour", "tomato", "cheese"}},
    {1, {"chicken", "pepper", "flour", "tomato", "cheese"}},
    {2, {"capsicum_red", "capsicum_green", "carrot", "onion", "flour", "tomato", "cheese"}},
};

class ShopScene : public ::testing::TestWithParam<DishCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.loadScene(dishes::levelScene(GetParam().dish)));
        world.step();
        shop = findComponent<Shopping>();
        ASSERT_NE(shop, nullptr);
    }
    std::vector<ItemsMouseDownUp*> allGoods() const {
        std::vector<ItemsMouseDownUp*> out;
        detail::forEachComponent([&](Component& c) {
            if (auto* g = dynamic_cast<ItemsMouseDownUp*>(&c)) out.push_back(g);
            return true;
        });
        return out;
    }
    bool isInside(const GameObject* o, const GameObject* ancestor) const {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }
    ItemsMouseDownUp& buyer() {
        const Button& buy = *world.component<Button>("BuyButton");
        EXPECT_EQ(buy.bindings().size(), 1u);
        return *buy.bindings().at(0).target->getComponent<ItemsMouseDownUp>();
    }

    TestWorld world;
    Shopping* shop = nullptr;
};

TEST_P(ShopScene, TwelveGoodsInNineKindsEachWithASlotOfItsKindInTheBasket) {
    ASSERT_EQ(shop->blinkeffects.size(), 12u);
    GameObject* basket = world.object("Basket");
    ASSERT_NE(basket, nullptr);
    EXPECT_TRUE(basket->compareTag("basket"));
    // The basket rides on the camera, so it is in view wherever the shop has been panned.
    EXPECT_EQ(basket->parent(), world.object("Main Camera"));
    std::map<std::string, int> kinds;
    std::set<GameObject*> slots;
    for (auto& ref : shop->blinkeffects) {
        GameObject& good = *ref;
        ItemsMouseDownUp& c = *good.getComponent<ItemsMouseDownUp>();
        ++kinds[good.tag()];
        ASSERT_TRUE(c.positon) << good.name();
        EXPECT_EQ(c.positon->tag(), good.tag()) << good.name();
        EXPECT_TRUE(isInside(c.positon.get(), basket)) << good.name();
        EXPECT_TRUE(slots.insert(c.positon.get()).second) << good.name() << " shares a slot";
        EXPECT_EQ(c.basket.get(), basket) << good.name();
        EXPECT_EQ(c.btn.get(), world.object("BuyButton")) << good.name();
    }
    EXPECT_EQ(kinds.size(), 9u);
    for (auto& kind : GetParam().mustBuy) EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

TEST_P(ShopScene, TheBuyButtonsGoodHoldsTheTill) {
    ItemsMouseDownUp& till = buyer();
    EXPECT_TRUE(shop->wants(till.gameObject()));
    EXPECT_EQ(till.next.get(), findComponent<ForNextScene>()->next.get());
    ASSERT_GE(till.pack.size(), 9u);
    std::set<GameObject*> bags;
    for (auto& bag : till.pack) {
        ASSERT_TRUE(bag);
        EXPECT_FALSE(bag->activeSelf());
        bags.insert(bag.get());
    }
    EXPECT_EQ(bags.size(), till.pack.size());
    ASSERT_TRUE(till.light && till.position && till.recepit && till.price);
    EXPECT_FALSE(till.light->activeSelf());
    EXPECT_FALSE(till.recepit->activeSelf());
    EXPECT_GE(till.recepit->transform().childCount(), 1);
    EXPECT_EQ(std::to_string(std::stoi(till.price->text())), till.price->text());
    EXPECT_FALSE(world.object("BuyButton")->activeSelf());
}

TEST_P(ShopScene, GoodsNotForSaleStandBesideThemAndNoneTouchesTheBasketAnywhere) {
    auto goods = allGoods();
    int notForSale = 0;
    for (auto* g : goods) {
        EXPECT_TRUE(g->basket) << g->gameObject().name();
        EXPECT_TRUE(g->btn) << g->gameObject().name();
        EXPECT_NE(g->getComponent<BoxCollider2D>(), nullptr) << g->gameObject().name();
        if (!shop->wants(g->gameObject())) ++notForSale;
    }
    EXPECT_GE(notForSale, 6);
    // A good at rest touching the basket would drop into it by itself: sweep the whole pan.
    auto& pan = *world.component<CameraController>("Main Camera");
    Transform& camera = world.object("Main Camera")->transform();
    BoxCollider2D& basket = *world.component<BoxCollider2D>("Basket");
    for (float x = pan.minimum_CameraX; x <= pan.maximum_CameraX + 1e-3f; x += 0.5f) {
        camera.setPosition({x, 0, -10});
        // Pulsing while a good is held, the basket grows by a fifth.
        Rect b = basket.bounds();
        b = {b.x - b.w * 0.1f, b.y - b.h * 0.1f, b.w * 1.2f, b.h * 1.2f};
        for (auto* g : goods)
            EXPECT_FALSE(g->getComponent<BoxCollider2D>()->bounds().overlaps(b))
                << g->gameObject().name() << " at camera x " << x;
    }
}

TEST_P(ShopScene, SomeGoodsAreSeenOnlyAfterPanning) {
    auto& pan = *world.component<CameraController>("Main Camera");
    Camera& camera = *world.component<Camera>("Main Camera");
    const float halfView =
        camera.orthographicSize() * world.engine().screenWidth() / world.engine().screenHeight();
    int hidden = 0;
    for (auto& ref : shop->blinkeffects) {
        const float x = ref->transform().position().x;
        if (x > halfView || x < -halfView) ++hidden;
        // Every one can be brought into view.
        EXPECT_GE(x, pan.minimum_CameraX - halfView) << ref->name();
        EXPECT_LE(x, pan.maximum_CameraX + halfView) << ref->name();
    }
    EXPECT_GE(hidden, 2);
}

TEST_P(ShopScene, TheAutoplayShopsThroughThePointerAndEndsTheStage) {
    ASSERT_NO_FATAL_FAILURE(test::StageAutoplay(world, "stage1", 60, 200).playOut(20000));
    EXPECT_EQ(ForNextScene::scene_counter, 1);
    EXPECT_EQ(ItemsMouseDownUp::counter, 12);
    EXPECT_EQ(ItemsMouseDownUp::pack_counter, 9);
    EXPECT_TRUE(ItemsMouseDownUp::items.empty());
    EXPECT_TRUE(shop->blinkeffects.empty());
    ItemsMouseDownUp& till = buyer();
    std::set<GameObject*> bags;
    for (auto& bag : till.pack) bags.insert(bag.get());
    // Every good bought ended up in one of the bags.
    int bagged = 0;
    for (auto* g : allGoods())
        if (bags.count(g->gameObject().parent())) ++bagged;
    EXPECT_EQ(bagged, 12);
    const int total = std::stoi(till.price->text());
    EXPECT_GE(total, 9);
    EXPECT_LE(total, 81);
    EXPECT_NEAR(till.recepit->transform().child(0)->transform().localScale().y, 1, 1e-4f);
    EXPECT_FALSE(world.logged("hook abandoned"));
    // The stage is over: the shop and its basket are put away.
    EXPECT_FALSE(world.object("Basket")->activeInHierarchy());
    EXPECT_FALSE(world.object("Shop")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EveryDish, ShopScene, ::testing::ValuesIn(kDishes),
                         [](const auto& info) { return "Dish" + std::to_string(info.param.dish); });

}  // namespace
