// The dough-making stage as each level scene builds it: the scene contract the bowl, the dough
// functions and the crank rely on (names, tags, what starts clear, who is wired to whom), the
// clips' events that drive the stage, targets big enough for small fingers, sounds that last
// the pours, and the whole stage played by the autoplay through the real pointer path.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "dough/Doughfunctions.h"
#include "dough/Doughmaking.h"
#include "dough/handleRotation.h"
#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "shop/Drag.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;
using namespace pw::test;

namespace {

class DoughScene : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The first next press opens the dough stage under the loading panel.
        ASSERT_NO_FATAL_FAILURE(openStage(world, GetParam(), 1));
        bowl = findComponent<Doughmaking>();
        ASSERT_NE(bowl, nullptr);
        sack = bowl->flour.get();
        jug = bowl->jug.get();
        ASSERT_TRUE(sack && jug);
        spoon = sack->getComponent<Doughfunctions>()->spon.get();
        ASSERT_NE(spoon, nullptr);
        crank = world.object("Crank");
        ASSERT_NE(crank, nullptr);
    }

    // The autoplay makes the dough through the pointer, up to the next stage.
    void playTheDough() { StageAutoplay(world, "stage2", 60, 120).playOut(10000); }
    int handOvers() const {
        int n = 0;
        for (auto& line : world.trace())
            if (line.find("static Doughfunctions.sponGiven true") != std::string::npos) ++n;
        return n;
    }

    TestWorld world;
    Doughmaking* bowl = nullptr;
    GameObject* sack = nullptr;
    GameObject* jug = nullptr;
    GameObject* spoon = nullptr;
    GameObject* crank = nullptr;
};

TEST_P(DoughScene, TheIngredientsCarryTheNamesTagsAndPartsTheBowlLooksFor) {
    struct Case {
        GameObject* o;
        const char* name;
        const char* tag;
        bool dragFromTheStart;
    };
    for (const Case& c : {Case{sack, "floor", "flour", true}, Case{jug, "Jug", "jug", true},
                          Case{spoon, "spoon", "spoon", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.o->name(), c.name);
        EXPECT_TRUE(c.o->compareTag(c.tag));
        EXPECT_EQ(c.o->getComponent<Drag>() != nullptr, c.dragFromTheStart);
        ASSERT_NE(c.o->getComponent<BoxCollider2D>(), nullptr);
        auto* animator = c.o->getComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_FALSE(animator->enabled());
        // Every instance shares one picture of the stage.
        auto* dough = c.o->getComponent<Doughfunctions>();
        ASSERT_NE(dough, nullptr);
        EXPECT_EQ(dough->bowl.get(), &bowl->gameObject());
        EXPECT_EQ(dough->jug.get(), jug);
        EXPECT_EQ(dough->spon.get(), spoon);
        EXPECT_EQ(dough->layer.get(), crank);
        EXPECT_TRUE(dough->flour && dough->water && dough->dough);
        ASSERT_EQ(dough->mix.size(), 4u);
    }
    EXPECT_NE(bowl->getComponent<SpriteMask>(), nullptr);
    ASSERT_NE(bowl->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_TRUE(bowl->getComponent<BoxCollider2D>()->isTrigger());
    // Until the flour is in, the jug can be neither pressed nor dropped.
    EXPECT_FALSE(jug->getComponent<BoxCollider2D>()->enabled());
}

TEST_P(DoughScene, TheBowlStartsEmptyAndTheCrankHidden) {
    auto& dough = *sack->getComponent<Doughfunctions>();
    auto& fill = *dough.flour->getComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(fill.size().y, 0);
    // It grows upward: its bottom edge stays where it is.
    EXPECT_FLOAT_EQ(fill.pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(fill.pivot().y, 0);
    EXPECT_FLOAT_EQ(alpha(dough.water.get()), 0);
    for (auto& layer : dough.mix) EXPECT_FLOAT_EQ(alpha(layer.get()), 0) << layer->name();
    EXPECT_FALSE(crank->activeSelf());
    auto& handle = *crank->getComponent<handleRotation>();
    EXPECT_EQ(handle.animationObject.get(), spoon);
    EXPECT_EQ(handle.nextButton.get(), findComponent<ForNextScene>()->next.get());
    auto* stir = world.component<AudioSource>("MixingSound");
    ASSERT_NE(stir, nullptr);
    EXPECT_TRUE(stir->loop());
    EXPECT_FALSE(stir->clip().empty());
    EXPECT_FALSE(stir->isPlaying());
}

TEST_P(DoughScene, EveryTargetIsBigEnoughForAChildsFingerAndApartFromTheOthers) {
    // 150 and 35 pixels of the 1920 x 1080 reference screen are 1.5 and 0.35 world units.
    crank->setActive(true);
    jug->getComponent<BoxCollider2D>()->setEnabled(true);
    const std::map<std::string, Rect> targets = {
        {"sack", sack->getComponent<BoxCollider2D>()->bounds()},
        {"jug", jug->getComponent<BoxCollider2D>()->bounds()},
        {"spoon", spoon->getComponent<BoxCollider2D>()->bounds()},
        {"crank", crank->getComponent<BoxCollider2D>()->bounds()}};
    const Rect bowlBox = bowl->getComponent<BoxCollider2D>()->bounds();
    for (auto& [name, box] : targets) {
        EXPECT_GE(box.w, 1.5f) << name;
        EXPECT_GE(box.h, 1.5f) << name;
        // At rest, nothing touches the bowl: it would take it in by itself.
        EXPECT_FALSE(box.overlaps(bowlBox)) << name;
        for (auto& [other, otherBox] : targets) {
            if (other <= name) continue;
            EXPECT_GE(gapBetween(box, otherBox), 0.35f) << name << " and " << other;
        }
    }
}

TEST_P(DoughScene, TheClipsFireTheEventsThatCountTheMilestonesAndStir) {
    struct Pour {
        GameObject* o;
        const char* shows;
    };
    for (const Pour& p : {Pour{sack, "FlourVisible"}, Pour{jug, "WaterVisible"}}) {
        SCOPED_TRACE(p.o->name());
        const AnimatorState& pour = stateNamed(*p.o, "pour");
        ASSERT_TRUE(pour.clip);
        EXPECT_FALSE(pour.loop);
        EXPECT_EQ(eventTimes(pour, p.shows).size(), 1u);
        const auto done = eventTimes(pour, "_Animation");
        ASSERT_EQ(done.size(), 1u);
        EXPECT_FLOAT_EQ(done[0], pour.clip->length);
    }
    // The sack keeps pouring while the fill grows: 1.08 high at 0.2 a second.
    const AnimatorState& flour = stateNamed(*sack, "pour");
    EXPECT_GE(eventTimes(flour, "_Animation")[0] - eventTimes(flour, "FlourVisible")[0], 5.4f);
    // The spoon's dip shows the crank; its stir, which the crank plays, mixes.
    EXPECT_EQ(spoon->getComponent<Animator>()->defaultState(), "dip");
    EXPECT_EQ(eventTimes(stateNamed(*spoon, "dip"), "ActiveTrue").size(), 1u);
    const AnimatorState& stir = stateNamed(*spoon, "spoonrotation");
    EXPECT_TRUE(stir.loop);
    EXPECT_GE(eventTimes(stir, "Spon").size(), 1u);
}

TEST_P(DoughScene, TheFlourAndWaterSoundsLastTheirPours) {
    const auto& clips = SoundManager_Own::Instance->clickSound;
    ASSERT_GE(clips.size(), 17u);
    EXPECT_GE(clips[13].length(), 1.08f / 0.2f) << clips[13].name();  // the fill's growth
    EXPECT_GE(clips[14].length(), 0.99f / 0.3f) << clips[14].name();  // the water's fade
}

TEST_P(DoughScene, TheAutoplayMakesTheDoughThroughThePointerAndPressesNext) {
    playTheDough();
    EXPECT_EQ(ForNextScene::scene_counter, 2);
    auto& dough = *sack->getComponent<Doughfunctions>();
    EXPECT_GE(dough.flour->getComponent<SpriteRenderer>()->size().y, 1.08f);
    EXPECT_GE(alpha(dough.water.get()), 0.99f);
    for (auto& layer : dough.mix) EXPECT_GE(alpha(layer.get()), 0.99f) << layer->name();
    EXPECT_EQ(Doughfunctions::ismixing, 0);
    EXPECT_EQ(handOvers(), 1);
    EXPECT_FALSE(crank->activeSelf());
    EXPECT_FALSE(world.component<AudioSource>("MixingSound")->isPlaying());
    EXPECT_FALSE(world.logged("hook abandoned"));
    // The stage is over and put away.
    EXPECT_FALSE(bowl->gameObject().activeInHierarchy());
}

// A child who finishes a dish and picks another plays the dough stage again in the same run:
// the spoon is handed over again, not left waiting from the first time.
TEST_P(DoughScene, ASecondLevelInTheSameRunHandsTheSpoonOverAgain) {
    playTheDough();
    ASSERT_EQ(handOvers(), 1);
    ASSERT_NO_FATAL_FAILURE(openStage(world, GetParam(), 1));
    playTheDough();
    EXPECT_EQ(handOvers(), 2);
    EXPECT_EQ(ForNextScene::scene_counter, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryDish, DoughScene, everyDish(), dishCaseName);

}  // namespace
