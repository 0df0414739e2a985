// The sauce stage as each level scene builds it: the scene contract the ingredient row, the pan
// side, the whisk and the crank rely on (names, tags, the row's order and bindings, what starts
// clear, inactive and scaled down, who is wired to whom), the clips' events that drive the
// stage, targets big enough for small fingers and a row that, however far it has risen, stays
// on screen and covers nothing the child presses or drags, the pop sound, and the whole stage
// played by the autoplay through the real pointer path at 30, 60 and 144 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "dough/handleRotation.h"
#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "sauce/SouseMake.h"
#include "sauce/SouseSelection.h"
#include "sauce/Whisk.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;
using namespace pw::test;

namespace {

// The row in its order, with the press each button is bound to.
struct RowButton {
    const char* name;
    const char* op;
};
const RowButton kRow[] = {{"OilButton", "OnClickOil"},       {"SaltButton", "OnClickSalt"},
                          {"MintButton", "OnClickMint"},     {"PepperButton", "ONClickBlackPepper"},
                          {"TomatoButton", "OnClickTomato"}, {"GarlicButton", "OnClickGarlic"}};

class SauceStage {
protected:
    // The level of a dish, with its fourth stage open: three next presses, as the sequencer
    // takes them (the shop, the dough making and the shaping are skipped).
    void open(int dish) {
        ASSERT_NO_FATAL_FAILURE(openStage(world, dish, 3));
        row = findComponent<SouseSelection>();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->btns.size(), 6u);
        // Laid out, so that its transform holds where the row stands.
        row->getComponent<RectTransform>()->screenRect();
        whisk = row->whisk.get();
        ASSERT_NE(whisk, nullptr);
        // Not by name: the dough stage's crank has the same one.
        crank = whisk->getComponent<Whisk>()->layer.get();
        ASSERT_NE(crank, nullptr);
        ASSERT_NE(crank->getComponent<handleRotation>(), nullptr);
        target = world.object("PanTarget");
        ASSERT_NE(target, nullptr);
    }

    static SouseMake& panSide(const GameObject* o) { return *o->getComponent<SouseMake>(); }

    TestWorld world;
    SouseSelection* row = nullptr;
    GameObject* whisk = nullptr;
    GameObject* crank = nullptr;
    GameObject* target = nullptr;
};

class SauceScene : public SauceStage, public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { open(GetParam()); }
};

TEST_P(SauceScene, TheRowHoldsTheSixButtonsInItsOrderEachBoundToItsPress) {
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(kRow[i].name);
        Button& b = *row->btns[i];
        EXPECT_EQ(b.gameObject().name(), kRow[i].name);
        ASSERT_EQ(b.bindings().size(), 1u);
        EXPECT_EQ(b.bindings()[0].target.get(), &row->gameObject());
        EXPECT_EQ(b.bindings()[0].op, kRow[i].op);
        // Only the oil takes a press at the start.
        EXPECT_EQ(b.acceptsPress(), i == 0);
    }
    // The stage's one row is on an object that is active when the stage opens.
    EXPECT_TRUE(row->gameObject().activeInHierarchy());
    int rows = 0;
    detail::forEachComponent([&](Component& c) {
        if (dynamic_cast<SouseSelection*>(&c)) ++rows;
        return true;
    });
    EXPECT_EQ(rows, 1);
}

TEST_P(SauceScene, ThePourersAndLeavesCallThePanSideOfTheirOwnLayer) {
    GameObject* oil = row->oil.get();
    EXPECT_EQ(oil->name(), "Oil");
    ASSERT_TRUE(panSide(oil).oil);
    // The bottle finishes through a stepped entry point on its own layer.
    EXPECT_EQ(panSide(oil).Salt.get(), panSide(oil).oil.get());
    GameObject* salt = panSide(row->salt.get()).Salt.get();
    GameObject* pepper = panSide(row->blackpepper.get()).placeBlackPepper.get();
    ASSERT_TRUE(salt && pepper);
    const std::vector<GameObject*> layers = {panSide(oil).oil.get(), salt, pepper};
    for (GameObject* shaker : {oil, row->salt.get(), row->blackpepper.get()}) {
        SCOPED_TRACE(shaker->name());
        EXPECT_FALSE(shaker->activeSelf());
        EXPECT_FALSE(shaker->getComponent<Animator>()->enabled());
    }
    const auto leaves = row->mint->children();
    ASSERT_GE(leaves.size(), 1u);
    GameObject* mint = panSide(leaves[0]).Mint.get();
    ASSERT_NE(mint, nullptr);
    for (GameObject* leaf : leaves) {
        SCOPED_TRACE(leaf->name());
        EXPECT_EQ(panSide(leaf).Mint.get(), mint);
        EXPECT_FALSE(leaf->getComponent<Animator>()->enabled());
    }
    // Four different layers, all clear at the start, and a sauce still to whisk.
    std::vector<GameObject*> all = layers;
    all.push_back(mint);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    for (GameObject* layer : all) EXPECT_FLOAT_EQ(alpha(layer), 0) << layer->name();
    GameObject* sauce = whisk->getComponent<Whisk>()->souse.get();
    ASSERT_NE(sauce, nullptr);
    EXPECT_LT(alpha(sauce), 0.99f);
}

TEST_P(SauceScene, ThePiecesWaitInactiveAndScaledDown) {
    for (GameObject* parent : {row->tomato.get(), row->garlic.get(), row->mint.get()}) {
        SCOPED_TRACE(parent->name());
        ASSERT_GE(parent->children().size(), 3u);
        for (GameObject* piece : parent->children()) {
            EXPECT_FALSE(piece->activeSelf()) << piece->name();
            EXPECT_FLOAT_EQ(piece->transform().localScale().x, 0) << piece->name();
            EXPECT_FLOAT_EQ(piece->transform().localScale().y, 0) << piece->name();
        }
    }
}

TEST_P(SauceScene, TheWhiskTheTargetAndTheCrankAreWiredForTheStirring) {
    EXPECT_EQ(whisk->name(), "Whisk");
    auto* box = whisk->getComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(target->compareTag("shape"));
    ASSERT_NE(target->getComponent<BoxCollider2D>(), nullptr);
    // At rest the whisk does not touch the target: it would go in by itself.
    EXPECT_FALSE(box->bounds().overlaps(target->getComponent<BoxCollider2D>()->bounds()));
    EXPECT_EQ(whisk->getComponent<Whisk>()->layer.get(), crank);
    EXPECT_FALSE(crank->activeSelf());
    auto& handle = *crank->getComponent<handleRotation>();
    EXPECT_EQ(handle.animationObject.get(), whisk);
    EXPECT_EQ(handle.nextButton.get(), findComponent<ForNextScene>()->next.get());
    // The crank finds the stirring sound by name among the active objects: this stage's own.
    GameObject* sound = world.engine().find("MixingSound");
    ASSERT_NE(sound, nullptr);
    const GameObject* group = findComponent<ForNextScene>()->MakeSause.get();
    const GameObject* up = sound;
    while (up && up != group) up = up->parent();
    EXPECT_EQ(up, group);
    auto* stir = sound->getComponent<AudioSource>();
    ASSERT_NE(stir, nullptr);
    EXPECT_TRUE(stir->loop());
    EXPECT_FALSE(stir->clip().empty());
    EXPECT_FALSE(stir->isPlaying());
}

TEST_P(SauceScene, TheClipsStepEachLayerInFullAndDriveTheWhisk) {
    struct Stepped {
        GameObject* o;
        const char* function;
    };
    const auto leaves = row->mint->children();
    for (const Stepped& s :
         {Stepped{row->oil.get(), "Func_Salt"}, Stepped{row->salt.get(), "Func_Salt"},
          Stepped{row->blackpepper.get(), "Func_blackPepper"},
          Stepped{leaves.front(), "Func_Mint"}}) {
        SCOPED_TRACE(s.o->name());
        const AnimatorState& st = *s.o->getComponent<Animator>()->states().begin();
        ASSERT_TRUE(st.clip);
        EXPECT_FALSE(st.loop);
        // Ten steps of a tenth and the call that finds the layer full, and one to spare.
        EXPECT_GE(eventTimes(st, s.function).size(), 12u);
    }
    // The bottle starts its own fade before its first step.
    const AnimatorState& pour = stateNamed(*row->oil.get(), "pour");
    const auto oil = eventTimes(pour, "Func_Oil");
    ASSERT_EQ(oil.size(), 1u);
    EXPECT_LT(oil[0], eventTimes(pour, "Func_Salt").front());
    const AnimatorState& move = stateNamed(*whisk, "Whiskmove");
    ASSERT_TRUE(move.clip);
    EXPECT_FALSE(move.loop);
    const auto done = eventTimes(move, "OnComplete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FLOAT_EQ(done[0], move.clip->length);
    const AnimatorState& stir = stateNamed(*whisk, "whisk");
    EXPECT_TRUE(stir.loop);
    EXPECT_GE(eventTimes(stir, "makesouse").size(), 1u);
}

TEST_P(SauceScene, TheRowsButtonsAreBigEnoughForAChildsFingerAndApart) {
    std::vector<Rect> rects;
    for (auto& b : row->btns)
        rects.push_back(referenceRect(world, *b->getComponent<RectTransform>()));
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].w, 150.0f) << kRow[i].name;
        EXPECT_GE(rects[i].h, 150.0f) << kRow[i].name;
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_GE(gapBetween(rects[i], rects[j]), 35.0f)
                << kRow[i].name << ", " << kRow[j].name;
    }
    // The world's targets, the crank shown, in world units (1.5 and 0.35 of them).
    crank->setActive(true);
    const Rect w = whisk->getComponent<BoxCollider2D>()->bounds();
    const Rect c = crank->getComponent<BoxCollider2D>()->bounds();
    for (const Rect& r : {w, c}) {
        EXPECT_GE(r.w, 1.5f);
        EXPECT_GE(r.h, 1.5f);
    }
    EXPECT_GE(gapBetween(w, c), 0.35f);
}

TEST_P(SauceScene, TheRowRisenFourTimesStaysOnScreenAndCoversNothingTheChildTakes) {
    crank->setActive(true);
    std::map<std::string, Rect> world_targets = {
        {"whisk", referenceRect(world, *whisk->getComponent<BoxCollider2D>())},
        {"pan target", referenceRect(world, *target->getComponent<BoxCollider2D>())},
        {"crank", referenceRect(world, *crank->getComponent<BoxCollider2D>())}};
    Transform& t = row->transform();
    const float start = t.localPosition().y;
    for (int raises = 0; raises <= 4; ++raises) {
        SCOPED_TRACE(raises);
        // 115 reference pixels for each of oil, salt, black pepper and mint.
        t.setLocalPosition({t.localPosition().x, start + 115.0f * raises, 0});
        for (size_t i = 0; i < 6; ++i) {
            const Rect r = referenceRect(world, *row->btns[i]->getComponent<RectTransform>());
            EXPECT_GE(r.x, 0) << kRow[i].name;
            EXPECT_GE(r.y, 0) << kRow[i].name;
            EXPECT_LE(r.x + r.w, 1920) << kRow[i].name;
            EXPECT_LE(r.y + r.h, 1080) << kRow[i].name;
            for (auto& [name, box] : world_targets)
                EXPECT_GE(gapBetween(r, box), 35.0f) << kRow[i].name << " over the " << name;
        }
    }
}

TEST_P(SauceScene, ThePopSoundIsThereAndEndsBeforeItsPieceHasGrown) {
    const auto& clips = SoundManager_Own::Instance->clickSound;
    ASSERT_GE(clips.size(), 17u);
    EXPECT_GT(clips[16].length(), 0);
    // A piece's pop starts 0.8 s after the press, and it is stopped when the piece has grown,
    // 0.6 s later for a tomato and 0.5 s for garlic.
    EXPECT_LE(clips[16].length(), 0.5f) << clips[16].name();
}

INSTANTIATE_TEST_SUITE_P(EveryDish, SauceScene, everyDish(), dishCaseName);

// ---- the whole stage, played ----------------------------------------------------------------

class SauceAutoplay : public SauceStage, public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SauceAutoplay, MakesTheSauceThroughThePointerAndPressesNext) {
    const auto [dish, hz] = GetParam();
    open(dish);
    const float rowStart = row->transform().localPosition().y;
    GameObject* oilLayer = panSide(row->oil.get()).oil.get();
    GameObject* saltLayer = panSide(row->salt.get()).Salt.get();
    GameObject* pepperLayer = panSide(row->blackpepper.get()).placeBlackPepper.get();
    GameObject* mintLayer = panSide(row->mint->children().front()).Mint.get();
    GameObject* sauce = whisk->getComponent<Whisk>()->souse.get();
    StageAutoplay(world, "stage4", static_cast<float>(hz), 120).playOut(150 * hz);
    EXPECT_EQ(ForNextScene::scene_counter, 4);
    for (GameObject* layer : {oilLayer, saltLayer, pepperLayer, mintLayer})
        EXPECT_FLOAT_EQ(alpha(layer), 1) << layer->name();
    EXPECT_GE(alpha(sauce), 0.99f);
    EXPECT_EQ(row->counter_whisk, 6);
    // Once for each of the four layers that come in by steps.
    EXPECT_FLOAT_EQ(row->transform().localPosition().y, rowStart + 460);
    for (GameObject* o : {row->oil.get(), row->salt.get(), row->blackpepper.get()})
        EXPECT_FALSE(o->activeSelf()) << o->name();
    for (GameObject* leaf : row->mint->children()) EXPECT_FALSE(leaf->activeSelf()) << leaf->name();
    for (GameObject* piece : row->tomato->children()) EXPECT_TRUE(piece->activeSelf());
    EXPECT_FALSE(Whisk::completesouse);
    EXPECT_FALSE(crank->activeSelf());
    EXPECT_FALSE(world.component<AudioSource>("MixingSound")->isPlaying());
    EXPECT_FALSE(world.logged("hook abandoned"));
    // The stage is over and put away.
    EXPECT_FALSE(row->gameObject().activeInHierarchy());
    EXPECT_FALSE(whisk->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EveryDishAtEveryRate, SauceAutoplay,
                         ::testing::Combine(everyDish(), ::testing::Values(30, 60, 144)),
                         dishAtRateCaseName);

}  // namespace
