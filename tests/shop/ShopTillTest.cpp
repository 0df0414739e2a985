// The shop's till side: each press of the buy button packs the oldest kind in the basket,
// its goods hop to the till and drop into the next bag, the light flashes, the bag jumps back
// into the basket and the price grows; the ninth bag prints the receipt and shows next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/RunSeed.h"
#include "shop/ShopWorld.h"

using namespace pw;
using namespace pw::test;

namespace {

// Landed in this order, the kinds come up as c, a (three), b (two), then d to i.
const std::vector<std::string> kMixed = {"GoodC",  "GoodA1", "GoodB1", "GoodA2", "GoodD", "GoodA3",
                                         "GoodB2", "GoodE",  "GoodF",  "GoodG",  "GoodH", "GoodI"};

class ShopTill : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        fillAndGoToTill(world, kMixed);
        ASSERT_TRUE(object("Buy").activeSelf());
    }
    ItemsMouseDownUp& buyer() { return goods("GoodA1"); }
    std::vector<std::string> packing() {
        std::vector<std::string> names;
        for (auto& g : buyer().temp) names.push_back(g->name());
        return names;
    }
    // Presses buy and waits for that bag to be back in the basket.
    void packOne() {
        tapBuy(world);
        ASSERT_TRUE(awaitBuyButton(world) || ItemsMouseDownUp::pack_counter == 9);
    }
    Vec3 at(const std::string& name) { return object(name).transform().position(); }
    // Seconds one packing cycle takes: the hops, the light, the bag's way back.
    static float cycleSeconds(int groupSize) {
        return groupSize * ItemsMouseDownUp::kTillSeconds + ItemsMouseDownUp::kLightSeconds +
               ItemsMouseDownUp::kBagSeconds;
    }
};

TEST_F(ShopTill, EachPressPacksTheOldestKindInLandingOrder) {
    const std::vector<std::vector<std::string>> expected = {{"GoodC"},
                                                            {"GoodA1", "GoodA2", "GoodA3"},
                                                            {"GoodB1", "GoodB2"},
                                                            {"GoodD"},
                                                            {"GoodE"},
                                                            {"GoodF"},
                                                            {"GoodG"},
                                                            {"GoodH"},
                                                            {"GoodI"}};
    for (size_t bag = 0; bag < expected.size(); ++bag) {
        tapBuy(world);
        EXPECT_EQ(packing(), expected[bag]) << "bag " << bag;
        ASSERT_TRUE(awaitBuyButton(world) || bag == 8);
        // The bag holds exactly that group, and the basket no longer does.
        GameObject& filled = object("Bag" + std::to_string(bag));
        for (auto& name : expected[bag]) {
            EXPECT_EQ(object(name).parent(), &filled) << name;
            EXPECT_EQ(std::count(ItemsMouseDownUp::items.begin(), ItemsMouseDownUp::items.end(),
                                 Ref<GameObject>(&object(name))),
                      0)
                << name;
        }
        EXPECT_EQ(ItemsMouseDownUp::pack_counter, static_cast<int>(bag) + 1);
        EXPECT_TRUE(buyer().temp.empty());
        EXPECT_EQ(buyer().x, 0);
    }
    EXPECT_TRUE(ItemsMouseDownUp::items.empty());
}

// ---- the hops: a pair hops low and shares one bag ------------------------------------------

struct GroupCase {
    const char* name;
    int presses;  // buy presses before the group's own (with kMixed: c, then a, then b)
    std::vector<std::string> goods;
    float power;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }
};

class ShopHop : public ShopTill, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ShopHop, EachGoodHopsToTheTillWithItsGroupsPowerAndDropsIntoTheBag) {
    const GroupCase& c = GetParam();
    for (int i = 0; i < c.presses; ++i) packOne();
    GameObject& bag = object("Bag" + std::to_string(ItemsMouseDownUp::pack_counter));
    const Vec3 till = at("TillSpot");
    const bool pair = c.goods.size() == 2;
    Vec3 lastStart;
    tapBuy(world);
    for (size_t k = 0; k < c.goods.size(); ++k) {
        const std::string& name = c.goods[k];
        GameObject& good = object(name);
        // Until it is bagged a good sits in its basket slot, where its hop begins.
        const Vec3 from = good.parent()->transform().position();
        if (!pair || k == 0) lastStart = from;
        int frames = 0;
        while (order(name) != ItemsMouseDownUp::kDraggedOrder && frames++ < 120) world.step();
        ASSERT_EQ(order(name), ItemsMouseDownUp::kDraggedOrder) << name << " never set off";
        float peak = -1e9f;
        while (order(name) == ItemsMouseDownUp::kDraggedOrder && frames++ < 240) {
            const Vec3 p = good.transform().position();
            const float along = (p.x - from.x) / (till.x - from.x);
            peak = std::max(peak, p.y - (from.y + (till.y - from.y) * along));
            world.step();
        }
        EXPECT_NEAR(peak, c.power, 0.05f) << name;
        EXPECT_NEAR(at(name).x, till.x, 1e-3f) << name;
        EXPECT_NEAR(at(name).y, till.y, 1e-3f) << name;
        // A pair goes into the bag together after the second hop; others after their own.
        const bool bagged = !pair || k == 1;
        EXPECT_EQ(good.parent() == &bag, bagged) << name;
        EXPECT_EQ(bag.activeSelf(), bagged) << name;
    }
    if (pair) {
        // The newer good went in first.
        ASSERT_EQ(bag.children().size(), 2u);
        EXPECT_EQ(bag.children()[0]->name(), c.goods[1]);
        EXPECT_EQ(bag.children()[1]->name(), c.goods[0]);
    }
    // The bag goes back to where the group's last started move began (a pair: its first).
    EXPECT_NEAR(buyer().returnpos.x, lastStart.x, 1e-3f);
    EXPECT_NEAR(buyer().returnpos.y, lastStart.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ShopHop,
    ::testing::Values(GroupCase{"OneGoodHopsHigh", 0, {"GoodC"}, 2},
                      GroupCase{"ThreeGoodsHopHigh", 1, {"GoodA1", "GoodA2", "GoodA3"}, 2},
                      GroupCase{"APairHopsLow", 2, {"GoodB1", "GoodB2"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- after the hops ----------------------------------------------------------------------

TEST_F(ShopTill, TheLightFlashesHalfASecondThenTheBagShrinksAndJumpsBack) {
    tapBuy(world);  // GoodC, alone
    const Vec3 home = object("GoodC").parent()->transform().position();
    GameObject& bag = object("Bag0");
    GameObject& light = object("Light");
    while (!light.activeSelf() && world.engine().frameCount() < 1000) world.step();
    ASSERT_TRUE(light.activeSelf());
    world.stepSeconds(ItemsMouseDownUp::kLightSeconds - 0.05f);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_NEAR(bag.transform().position().x, at("TillSpot").x, 1e-3f);
    world.stepSeconds(0.1f);
    EXPECT_FALSE(light.activeSelf());
    world.stepSeconds(ItemsMouseDownUp::kBagScaleSeconds);
    const Vec3 s = bag.transform().localScale();
    EXPECT_NEAR(s.x, 0.5f, 1e-3f);
    EXPECT_NEAR(s.y, 0.5f, 1e-3f);
    EXPECT_NEAR(s.z, 0, 1e-3f);
    EXPECT_FALSE(buyButton(world).interactable());
    world.stepSeconds(ItemsMouseDownUp::kBagSeconds - ItemsMouseDownUp::kBagScaleSeconds);
    EXPECT_NEAR(bag.transform().position().x, home.x, 1e-3f);
    EXPECT_NEAR(bag.transform().position().y, home.y, 1e-3f);
    EXPECT_TRUE(buyButton(world).interactable());
}

TEST_F(ShopTill, TheBuyButtonTakesNoPressUntilTheBagIsBack) {
    auto clicks = [&] {
        return std::count_if(world.trace().begin(), world.trace().end(),
                             [](const std::string& l) { return l.ends_with(" sound click_02"); });
    };
    const auto before = clicks();
    tapBuy(world);  // GoodC
    EXPECT_EQ(clicks(), before + 1) << "the press is heard";
    EXPECT_FALSE(buyButton(world).interactable());
    EXPECT_TRUE(buyButton(world).enabled());  // greyed out, not just switched off
    const size_t inBasket = ItemsMouseDownUp::items.size();
    const float start = world.engine().time();
    // Presses on the hop, under the light, and on the bag's way back do nothing.
    for (float when : {0.5f, 1.2f, 2.0f, 2.35f}) {
        world.stepSeconds(start + when - world.engine().time());
        tapBuy(world);
        EXPECT_FALSE(buyButton(world).interactable()) << when;
        EXPECT_EQ(packing(), std::vector<std::string>{"GoodC"}) << when;
        EXPECT_EQ(ItemsMouseDownUp::pack_counter, 0) << when;
    }
    ASSERT_TRUE(awaitBuyButton(world));
    EXPECT_NEAR(world.engine().time() - start, cycleSeconds(1), 0.05f);
    EXPECT_EQ(ItemsMouseDownUp::pack_counter, 1);
    EXPECT_EQ(ItemsMouseDownUp::items.size(), inBasket - 1);
    EXPECT_TRUE(packing().empty());
}

TEST_F(ShopTill, TheReceiptGrowsForTwoSecondsThenNextShowsAndItsSoundStops) {
    for (int bag = 0; bag < 8; ++bag) packOne();
    tapBuy(world);  // the ninth: GoodI
    while (ItemsMouseDownUp::pack_counter < 9 && world.engine().frameCount() < 5000) world.step();
    ASSERT_EQ(ItemsMouseDownUp::pack_counter, 9);
    GameObject& receipt = object("Receipt");
    Transform& paper = object("Paper").transform();
    EXPECT_TRUE(receipt.activeSelf());
    EXPECT_EQ(traced(" sound click_12"), 1);
    EXPECT_FALSE(buyButton(world).interactable());
    world.stepSeconds(ItemsMouseDownUp::kReceiptSeconds / 2);
    EXPECT_NEAR(paper.localScale().y, 0.5f, 0.03f);  // an even growth
    world.stepSeconds(ItemsMouseDownUp::kReceiptSeconds / 2 - 0.05f);
    EXPECT_FALSE(object("Next").activeSelf());
    EXPECT_TRUE(object("Buy").activeSelf());
    EXPECT_EQ(traced(" sound-stop click_12"), 0);
    world.stepSeconds(0.1f);
    EXPECT_NEAR(paper.localScale().x, 1, 1e-4f);
    EXPECT_NEAR(paper.localScale().y, 1, 1e-4f);
    EXPECT_TRUE(object("Next").activeSelf());
    EXPECT_FALSE(object("Buy").activeSelf());
    EXPECT_EQ(traced(" sound-stop click_12"), 1);
    EXPECT_FALSE(world.component<AudioSource>("Sound Manager")->isPlaying());
    EXPECT_TRUE(ItemsMouseDownUp::items.empty());
}

TEST_F(ShopTill, BuyingWithAnEmptyBasketIsAbandonedWithOneLogLine) {
    ItemsMouseDownUp::items.clear();  // as if the scene had fewer goods than it says
    object("GoodA1").sendMessage("OnclickBuy");
    EXPECT_EQ(world.countLogs("hook abandoned"), 1);
    EXPECT_TRUE(buyer().temp.empty());
    world.stepSeconds(1);
    EXPECT_EQ(ItemsMouseDownUp::pack_counter, 0);
}

// ---- the price ---------------------------------------------------------------------------

// Plays a whole shop with that seed and returns what each bag added to the price.
std::vector<int> priceSteps(uint32_t seed) {
    TestWorld world(seeded(seed));
    EXPECT_TRUE(world.load("shop/shop_basic.json"));
    world.step();
    fillAndGoToTill(world);
    std::vector<int> steps;
    int before = price(world);
    for (int bag = 0; bag < 9; ++bag) {
        tapBuy(world);
        while (ItemsMouseDownUp::pack_counter == bag && world.engine().frameCount() < 20000)
            world.step();
        const int now = price(world);
        EXPECT_EQ(world.component<ItemsMouseDownUp>("GoodA1")->y, now);
        steps.push_back(now - before);
        before = now;
    }
    return steps;
}

TEST(ShopPrice, EachBagAddsOneToNineAndEveryStepOfThatRangeComesUp) {
    std::vector<int> all;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const std::vector<int> steps = priceSteps(seed);
        ASSERT_EQ(steps.size(), 9u) << "seed " << seed;
        int total = 0;
        for (int s : steps) {
            EXPECT_GE(s, ItemsMouseDownUp::kMinRaise) << "seed " << seed;
            EXPECT_LE(s, ItemsMouseDownUp::kMaxRaise) << "seed " << seed;
            total += s;
        }
        EXPECT_GE(total, 9);
        EXPECT_LE(total, 81);
        all.insert(all.end(), steps.begin(), steps.end());
    }
    // Both ends of the range are drawn, so neither 1 nor 9 is left out.
    EXPECT_EQ(*std::min_element(all.begin(), all.end()), 1);
    EXPECT_EQ(*std::max_element(all.begin(), all.end()), 9);
}

// The seed the program takes when none is asked for comes from the clock: two games in a row
// add up their bags differently. A seed given (--seed, ?seed=) replays the same prices.
TEST(ShopPrice, WithoutASeedEachGameHasFreshPricesAndAGivenSeedTheSameOnes) {
    const std::vector<int> first = priceSteps(pw::runSeed(std::nullopt));
    const std::vector<int> second = priceSteps(pw::runSeed(std::nullopt));
    ASSERT_EQ(first.size(), 9u);
    EXPECT_NE(first, second);
    EXPECT_EQ(pw::runSeed(7u), 7u);
    EXPECT_EQ(priceSteps(pw::runSeed(7u)), priceSteps(7));
}

}  // namespace
