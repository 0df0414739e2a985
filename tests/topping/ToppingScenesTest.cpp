// The topping and baking stage as each level scene builds it: the buttons each dish kind plays
// with (names, bindings, counts) and the ones it leaves out, the pieces on the dish and in the
// bowls, the dish in every shape with its sauce, cheese and baked pizza, the bowl's pour and the
// oven's bake, the grater and the block, targets big enough for small fingers and clear of each
// other, and the whole stage played by the autoplay through the real pointer path for every
// dish and shape at 30, 60 and 144 Hz, on to the dish selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "effects/fadeinout.h"
#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SelectionScript.h"
#include "shop/Drag.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"
#include "topping/Cheese.h"
#include "topping/Oven.h"
#include "topping/Topping.h"
#include "topping/button.h"
#include "topping/sausebowl.h"

using namespace pw;
using pw::test::TestWorld;
using namespace pw::test;

namespace {

struct ButtonCase {
    const char* name;
    const char* op;
    const char* count;  // shown at the start
};
const ButtonCase kGreen{"GreenCap", "OnClickGreenCap", "5"};
const ButtonCase kRed{"RedCap", "OnClickRedCap", "5"};
const ButtonCase kChicken{"Chicken", "OnclickCHicken", "6"};
const ButtonCase kCarrot{"Carrot", "OnclickCarrot", "8"};
const ButtonCase kSauce{"Sause", "OnClickSause", "1"};
const ButtonCase kCheese{"Cheese", "OnclickCheese", "1"};

// The buttons each dish kind plays with, and the toppings that complete it.
struct KindCase {
    std::vector<ButtonCase> buttons;
    std::vector<const char*> leftOut;
    int toppings;
};
const std::map<int, KindCase> kKinds = {
    {0, {{kGreen, kRed, kChicken, kSauce, kCheese}, {"Carrot"}, 5}},
    {1, {{kChicken, kSauce, kCheese}, {"GreenCap", "RedCap", "Carrot"}, 3}},
    {2, {{kGreen, kRed, kChicken, kCarrot, kSauce, kCheese}, {}, 6}},
};

const char* const kShapeSprites[] = {"sprites/shape/dough_round.svg",
                                     "sprites/shape/dough_heart.svg",
                                     "sprites/shape/dough_star.svg"};

class ToppingStage {
protected:
    // The level of a dish with its last stage open: five next presses, as the sequencer takes
    // them, the dough cut to `shape` before the last.
    void open(int kind, int shape) {
        ASSERT_NO_FATAL_FAILURE(
            openStage(world, kind, 5, [shape] { ForNextScene::doughshape1 = shape; }));
        stage = findComponent<Topping>();
        ASSERT_NE(stage, nullptr);
        oven = findComponent<Oven>();
        ASSERT_NE(oven, nullptr);
        bake = findComponent<button>();
        ASSERT_NE(bake, nullptr);
        bowl = stage->sausebowll->getComponent<sausebowl>();
        ASSERT_NE(bowl, nullptr);
        dish = stage->dish.get();
        ASSERT_NE(dish, nullptr);
    }

    GameObject* buttonNamed(const std::string& name) {
        for (GameObject* o : findComponent<ForNextScene>()->toppingcanvas->children())
            for (GameObject* b : o->children())
                if (b->name() == name) return b;
        return nullptr;
    }
    static bool under(const GameObject* o, const GameObject* parent) {
        for (const GameObject* up = o; up; up = up->parent())
            if (up == parent) return true;
        return false;
    }
    static float clipLength(const GameObject& o) {
        return o.getComponent<Animator>()->states().front().clip->length;
    }

    TestWorld world;
    Topping* stage = nullptr;
    Oven* oven = nullptr;
    button* bake = nullptr;
    sausebowl* bowl = nullptr;
    GameObject* dish = nullptr;
};

class ToppingScene : public ToppingStage, public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { open(GetParam(), 0); }
    const KindCase& kind() { return kKinds.at(GetParam()); }
};

TEST_P(ToppingScene, TheKindsButtonsAreInPlayEachBoundToItsPressWithItsCount) {
    ASSERT_EQ(stage->totalBtns.size(), kind().buttons.size());
    ASSERT_EQ(stage->Btns.size(), kind().buttons.size());
    for (size_t i = 0; i < kind().buttons.size(); ++i) {
        const ButtonCase& c = kind().buttons[i];
        SCOPED_TRACE(c.name);
        GameObject* o = stage->totalBtns[i].get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), c.name);
        EXPECT_EQ(stage->Btns[i].get(), o);
        EXPECT_TRUE(o->activeInHierarchy());
        Button& b = *o->getComponent<Button>();
        EXPECT_TRUE(b.acceptsPress());
        ASSERT_EQ(b.bindings().size(), 1u);
        EXPECT_EQ(b.bindings()[0].target.get(), &stage->gameObject());
        EXPECT_EQ(b.bindings()[0].op, c.op);
        // The count is a text on the button itself.
        const Text* count = nullptr;
        for (GameObject* badge : o->children())
            for (GameObject* t : badge->children())
                if (!count) count = t->getComponent<Text>();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), c.count);
    }
    for (const char* name : kind().leftOut) {
        GameObject* o = buttonNamed(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(o->activeInHierarchy()) << name;
    }
    EXPECT_EQ(Topping::toppingsOf(GetParam()), kind().toppings);
}

TEST_P(ToppingScene, ThePiecesWaitInTheirBowlsAndStartUnseenOnTheDish) {
    struct Lists {
        const char* name;
        const std::vector<Ref<GameObject>>& onDish;
        const std::vector<Ref<GameObject>>& waiting;
        size_t count;
    };
    const Lists lists[] = {{"GreenCap", stage->GreenCaps, stage->GreenCaps_items, 5},
                           {"RedCap", stage->RedCaps, stage->RedCaps_items, 5},
                           {"Chicken", stage->Chicken, stage->Chicken_tems, 6},
                           {"Carrot", stage->Carrot, stage->Carrot_items, 8}};
    for (const Lists& l : lists) {
        SCOPED_TRACE(l.name);
        const bool used =
            std::any_of(kind().buttons.begin(), kind().buttons.end(),
                        [&](const ButtonCase& c) { return l.name == std::string(c.name); });
        ASSERT_GE(l.onDish.size(), l.count);
        ASSERT_GE(l.waiting.size(), l.count);
        for (size_t i = 0; i < l.count; ++i) {
            EXPECT_TRUE(under(l.onDish[i].get(), dish));
            EXPECT_FLOAT_EQ(l.onDish[i]->transform().localScale().x, 0);
            EXPECT_EQ(l.waiting[i]->activeInHierarchy(), used);
        }
    }
    // The raw chicken on the dish is what the bake swaps for the baked one, in the same places.
    ASSERT_EQ(bake->oldChicken.size(), 6u);
    ASSERT_EQ(bake->bakedchicken.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bake->oldChicken[i].get(), stage->Chicken[i].get());
        EXPECT_FALSE(bake->bakedchicken[i]->activeSelf());
        const Vec3 a = bake->bakedchicken[i]->transform().position();
        const Vec3 b = stage->Chicken[i]->transform().position();
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
}

TEST_P(ToppingScene, TheDishHasEveryShapeWithItsSauceAndBakedPizza) {
    EXPECT_TRUE(dish->compareTag("Dish"));
    EXPECT_EQ(oven->dish.get(), dish);
    EXPECT_EQ(bake->dish.get(), dish);
    EXPECT_EQ(bowl->dish.get(), dish);
    // The dish rests where the bake brings it back out, at its size.
    EXPECT_NEAR(dish->transform().position().x, -0.073f, 1e-4f);
    EXPECT_NEAR(dish->transform().position().y, -1.398f, 1e-4f);
    EXPECT_FLOAT_EQ(dish->transform().localScale().x, 0.8f);
    ASSERT_EQ(stage->Dish.size(), 3u);
    ASSERT_EQ(bake->doughShape.size(), 3u);
    ASSERT_EQ(bake->baked.size(), 3u);
    ASSERT_EQ(bowl->sause.size(), 3u);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        GameObject* base = stage->Dish[s].get();
        // The shaping stage's own cut dough, so the pizza has the shape the child cut.
        EXPECT_EQ(base->getComponent<SpriteRenderer>()->sprite().name(), kShapeSprites[s]);
        EXPECT_EQ(bake->doughShape[s].get(), base);
        EXPECT_TRUE(under(base, dish));
        EXPECT_EQ(base->activeSelf(), s == 0);  // the shape cut: 0 here
        EXPECT_TRUE(under(bake->baked[s].get(), dish));
        EXPECT_FALSE(bake->baked[s]->activeSelf());
        EXPECT_FLOAT_EQ(alpha(bowl->sause[s].get()), 0);
    }
    GameObject* cheese = stage->Cheese_toCrush->getComponent<Cheese>()->layer.get();
    ASSERT_NE(cheese, nullptr);
    EXPECT_TRUE(under(cheese, dish));
    EXPECT_FLOAT_EQ(alpha(cheese), 0);
}

TEST_P(ToppingScene, TheBowlPoursTheOvenBakesAndTheGraterGrates) {
    GameObject& pour = bowl->gameObject();
    EXPECT_EQ(stage->sausebowll.get(), &pour);
    EXPECT_FALSE(pour.activeSelf());
    EXPECT_FALSE(pour.getComponent<Animator>()->enabled());
    EXPECT_EQ(eventTimes(pour, "Drop_Sause").size(), 1u);
    EXPECT_TRUE(stage->oldbowl->activeInHierarchy());
    // One door, blinked by the stage and opened by the oven.
    EXPECT_EQ(stage->DoorClose.get(), oven->DoorClose.get());
    EXPECT_EQ(bake->doorclose.get(), oven->DoorClose.get());
    EXPECT_EQ(bake->dooropen.get(), oven->DoorOpen.get());
    EXPECT_EQ(bake->light.get(), oven->Light.get());
    EXPECT_EQ(oven->button.get(), &bake->gameObject());
    EXPECT_EQ(bake->oven.get(), &oven->gameObject());
    EXPECT_EQ(bake->next.get(), findComponent<ForNextScene>()->next.get());
    EXPECT_EQ(stage->DoorClose->getComponent<fadeinout>(), nullptr);
    EXPECT_FALSE(oven->Light->activeSelf());
    EXPECT_FALSE(oven->DoorOpen->activeSelf());
    for (GameObject* o : {bake->icon.get(), bake->particle.get()}) EXPECT_FALSE(o->activeSelf());
    // The bake plays once, switched on by the oven, and ends by calling funct.
    const GameObject& timer = bake->gameObject();
    EXPECT_FALSE(timer.getComponent<Animator>()->enabled());
    const auto funct = eventTimes(timer, "funct");
    ASSERT_EQ(funct.size(), 1u);
    EXPECT_FLOAT_EQ(funct[0], clipLength(timer));
    // The oven lives in the stage's group: the sequencer never shows the level's Oven group.
    EXPECT_TRUE(under(&oven->gameObject(), findComponent<ForNextScene>()->topping.get()));
    GameObject* grater = stage->crusher.get();
    EXPECT_TRUE(grater->compareTag("cheese"));
    ASSERT_FALSE(grater->children().empty());
    EXPECT_NE(grater->children().front()->getComponent<ParticleSystem>(), nullptr);
    EXPECT_FALSE(grater->activeSelf());
    EXPECT_FALSE(stage->Cheese_toCrush->activeSelf());
}

TEST_P(ToppingScene, TargetsAreBigEnoughForAChildsFingerAndApart) {
    constexpr float kRounding = 0.01f;  // reference pixels lost to float rounding of the layout
    std::vector<std::pair<std::string, Rect>> buttons;
    for (auto& o : stage->totalBtns) buttons.push_back({o->name(), referenceRect(world, *o)});
    // The world's targets, with the grater and the block shown, in world units.
    stage->crusher->setActive(true);
    stage->Cheese_toCrush->setActive(true);
    dish->addComponent<BoxCollider2D>();
    world.step();
    const Rect grater = stage->crusher->getComponent<BoxCollider2D>()->bounds();
    const Rect block = stage->Cheese_toCrush->getComponent<BoxCollider2D>()->bounds();
    const Rect ovenBox = oven->getComponent<BoxCollider2D>()->bounds();
    const Rect dishBox = dish->getComponent<BoxCollider2D>()->bounds();
    const std::map<std::string, Rect> targets = {
        {"grater", grater}, {"block", block}, {"oven", ovenBox}, {"dish", dishBox}};
    for (auto& [name, r] : targets) {
        EXPECT_GE(r.w, 1.7f - kRounding / 100) << name;
        EXPECT_GE(r.h, 1.7f - kRounding / 100) << name;
    }
    // The block rests off the grater, and the dish off the oven: either would start by itself.
    EXPECT_GE(gapBetween(block, grater), 0.5f);
    EXPECT_GE(gapBetween(dishBox, ovenBox), 0.5f);
    // The level's next button comes once the buttons have gone; they stay clear of it all the
    // same, should a child still be pressing when it comes.
    const Rect next = referenceRect(world, *findComponent<ForNextScene>()->next);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, r] = buttons[i];
        EXPECT_GE(gapBetween(r, next), 50.0f) << name << ", next";
        EXPECT_GE(r.w, 170.0f - kRounding) << name;
        EXPECT_GE(r.h, 170.0f - kRounding) << name;
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.w, 1920) << name;
        // Under the banner's 75 reference pixels at the top.
        EXPECT_LE(r.y + r.h, 1080 - 75) << name;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_GE(gapBetween(r, buttons[j].second), 50.0f) << name << ", " << buttons[j].first;
        // UI takes presses first: no button over what the child drags or taps in the world.
        for (auto& [what, box] : targets)
            EXPECT_GE(gapBetween(r, referenceRect(world, box)), 50.0f)
                << name << " over the " << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, ToppingScene, everyDish(), dishCaseName);

// ---- the whole stage, played ----------------------------------------------------------------
// The program checks play every dish, shape and rate from the menu through the cutting board
// and only the usual rate with shape 1 on through the whole level: this matrix is where the
// topping stage is played at every one, with failures that name what is wrong.

class ToppingAutoplay : public ToppingStage,
                        public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(ToppingAutoplay, ToppingsSauceCheeseAndTheOvenThroughThePointerThenTheSelection) {
    const auto [kind, shape, hz] = GetParam();
    open(kind, shape);
    // Shape 1 plays the stage as a later level of the run: the last level's sauce left the
    // bowl's flag up, so this bowl waits for its pour's Drop_Sause.
    sausebowl::taskCompelete = shape == 1;
    GameObject* sauce = bowl->sause[shape].get();
    GameObject* cheese = stage->Cheese_toCrush->getComponent<Cheese>()->layer.get();
    GameObject* next = findComponent<ForNextScene>()->next.get();
    StageAutoplay play(world, "done", static_cast<float>(hz), 150);
    autoplay::Autoplay& player = play.player();
    auto frame = [&] { play.frame(); };
    // Up to the next button: the pizza is baked and out.
    for (int i = 0; i < 120 * hz && !player.finished() && !next->activeInHierarchy(); ++i) frame();
    ASSERT_TRUE(next->activeInHierarchy()) << player.message();
    EXPECT_EQ(Topping::counter, kKinds.at(kind).toppings);
    EXPECT_TRUE(stage->totalBtns.empty());
    EXPECT_FLOAT_EQ(alpha(sauce), 1);
    EXPECT_EQ(sauce->parent(), dish);
    EXPECT_GE(alpha(cheese), 1);
    EXPECT_FALSE(stage->crusher->activeSelf());
    EXPECT_FALSE(stage->Cheese_toCrush->activeSelf());
    EXPECT_TRUE(stage->oldbowl->activeSelf());
    const Sprite rests = stage->oldbowl->getComponent<SpriteRenderer>()->sprite();
    ASSERT_FALSE(rests.empty());
    EXPECT_EQ(rests.asset()->path, "sprites/topping/sauce_bowl_empty.svg") << "poured, it is empty";
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(bake->baked[s]->activeSelf(), s == shape) << s;
        EXPECT_FALSE(stage->Dish[s]->activeSelf()) << s;
    }
    for (auto& piece : stage->Chicken) EXPECT_TRUE(under(piece.get(), dish));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bake->bakedchicken[i]->activeSelf(), kind == 0) << i;
        EXPECT_EQ(stage->Chicken[i]->activeSelf(), kind != 0) << i;
    }
    // Shown to be admired: big, in the middle of the view, over the veil and under the
    // sparkles and the badge.
    EXPECT_NEAR(dish->transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(dish->transform().position().y, 0.3f, 1e-3f);
    EXPECT_NEAR(dish->transform().localScale().x, 1.35f, 1e-4f);
    ASSERT_TRUE(bake->showcase);
    EXPECT_TRUE(bake->showcase->activeSelf());
    const int veil = bake->showcase->getComponent<SpriteRenderer>()->sortingOrder();
    std::vector<const GameObject*> onDish{dish};
    for (size_t i = 0; i < onDish.size(); ++i) {
        for (const GameObject* c : onDish[i]->children()) onDish.push_back(c);
        if (auto* sprite = onDish[i]->getComponent<SpriteRenderer>()) {
            EXPECT_GT(sprite->sortingOrder(), veil) << onDish[i]->name();
            EXPECT_LT(sprite->sortingOrder(),
                      bake->icon->getComponent<SpriteRenderer>()->sortingOrder())
                << onDish[i]->name();
        }
    }
    EXPECT_TRUE(oven->DoorOpen->activeSelf());
    EXPECT_FALSE(oven->Light->activeSelf());
    EXPECT_TRUE(bake->icon->activeSelf());
    EXPECT_EQ(oven->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(dish->getComponent<Drag>(), nullptr);
    EXPECT_FALSE(world.logged("hook abandoned"));
    // The sixth press brings back the dish selection.
    for (int i = 0; i < 60 * hz && !player.finished(); ++i) frame();
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(player.exitCode(), 0) << player.message();
    EXPECT_EQ(world.engine().currentScene(), 1);
    // On the page of the dish just made.
    pw::test::stepAt(world, static_cast<float>(hz));
    auto* pages = findComponent<ScrollSnapRect>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->_currentPage, SelectionScript::pageOfDish(*pages, kind));
    EXPECT_EQ(pages->_currentPage, kind);
}

INSTANTIATE_TEST_SUITE_P(EveryDishAndShapeAtEveryRate, ToppingAutoplay,
                         ::testing::Combine(everyDish(), ::testing::Values(0, 1, 2),
                                            ::testing::Values(30, 60, 144)),
                         [](const auto& info) {
                             return "Dish" + std::to_string(std::get<0>(info.param)) + "Shape" +
                                    std::to_string(std::get<1>(info.param)) + "At" +
                                    std::to_string(std::get<2>(info.param)) + "Hz";
                         });

}  // namespace
