// The background music object: the first one lives through every scene change, and a copy
// brought by a scene opened again goes away before it can play.
#include <gtest/gtest.h>

#include "flow/BgSoundController.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// The music object with its controller listed before its audio source, and after it.
class Music : public ::testing::TestWithParam<const char*> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use first without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(world.load(GetParam()));
        world.step();
        first = world.object("Music");
        ASSERT_NE(first, nullptr);
    }

    // Objects already destroyed are skipped, so a copy that has gone doesn't count even while the
    // engine's list still holds it.
    int liveMusicObjects() {
        int n = 0;
        for (auto& o : world.engine().objects())
            if (!o->destroyed() && o->name() == "Music") ++n;
        return n;
    }
    // Looks up the voice by the index of the source's slot; no voice, a stopped one or another
    // clip all count as not playing.
    bool firstStillPlays() {
        auto* source = first->getComponent<AudioSource>();
        const HeadlessAudio::Voice* v = world.audio().voice(static_cast<int>(source->slot().index));
        return v && !v->stopped && v->clip == "music_loop";
    }

    TestWorld world;
    // Not owned: it points into world and is read again after later loads, which works only while
    // the object is kept.
    GameObject* first = nullptr;
};

TEST_P(Music, TheFirstMusicObjectRegistersAndIsKeptAcrossLoads) {
    auto* controller = first->getComponent<BgSoundController>();
    EXPECT_EQ(BgSoundController::instance.get(), controller);
    EXPECT_EQ(BgSoundController::Instance().get(), controller);
    EXPECT_TRUE(first->keptAcrossLoads());
    EXPECT_TRUE(firstStillPlays());
}

TEST_P(Music, ItSurvivesASceneWithoutMusic) {
    ASSERT_TRUE(world.load("flow/plain.json"));
    world.step();
    EXPECT_EQ(world.object("Music"), first);
    // Finding the table shows that the new scene did open; otherwise the music's survival would
    // prove nothing.
    EXPECT_NE(world.object("Table"), nullptr);
    EXPECT_TRUE(firstStillPlays());
}

TEST_P(Music, OpeningTheSceneAgainLeavesOnlyTheFirstOnePlaying) {
    // The second round shows that the first reload left the registration intact. Comparing
    // pointers rules out a copy having taken the original's place.
    for (int reload = 0; reload < 2; ++reload) {
        ASSERT_TRUE(world.load(GetParam()));
        world.step(3);
        EXPECT_EQ(liveMusicObjects(), 1);
        EXPECT_EQ(world.object("Music"), first);
        EXPECT_EQ(BgSoundController::instance.get(), first->getComponent<BgSoundController>());
    }
    EXPECT_TRUE(firstStillPlays());
}

INSTANTIATE_TEST_SUITE_P(ComponentOrders, Music,
                         ::testing::Values("flow/music.json", "flow/music_source_first.json"));

TEST(MusicReload, ACopyListedBeforeItsSourceGoesBeforeTheMusicCouldStartAgain) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/music.json"));
    world.step();
    // A restart would leave the same clip playing, so the number of starts is compared instead.
    int startsBefore = world.audio().starts();
    ASSERT_TRUE(world.load("flow/music.json"));
    world.step();
    // Neither the copy nor the first one started the music again.
    EXPECT_EQ(world.audio().starts(), startsBefore);
}

// The inner block ends the first world before the next is built. The static instance is checked
// before loading, since the scene would fill it again.
TEST(MusicRun, ANewRunStartsWithNoMusicController) {
    {
        TestWorld world;
        ASSERT_TRUE(world.load("flow/music.json"));
        world.step();
        ASSERT_TRUE(BgSoundController::instance);
    }
    TestWorld next;
    EXPECT_FALSE(BgSoundController::instance);
    ASSERT_TRUE(next.load("flow/music.json"));
    next.step();
    EXPECT_EQ(BgSoundController::instance.get(), next.component<BgSoundController>("Music"));
}

}  // namespace
