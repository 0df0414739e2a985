// The run's random numbers in the trace: each stream counts what it draws and folds it into a
// digest, and the engine writes one line for each stream that drew in a frame, so a change in
// what the random numbers gave shows as a changed trace, and the same seed gives the same one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/RandomStream.h"
#include "platform/engine.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

TEST(RandomStream, GivesWhatItsGeneratorGivesAndSumsUpTheDrawsOnce) {
    RandomStream s("game", std::mt19937());  // the generator's standard seed, 5489
    EXPECT_EQ(s.takeSummary(), "") << "nothing drawn, nothing to say";
    EXPECT_EQ(s(), 3499211612u);  // the standard's first number for that seed
    EXPECT_EQ(s.drawn(), 1u);
    // FNV-1a of the number's four bytes, low first, as 8 hex digits.
    EXPECT_EQ(s.takeSummary(), "game 1 a28a0309");
    EXPECT_EQ(s.drawn(), 0u);
    EXPECT_EQ(s.takeSummary(), "") << "a summary starts the next count";
    for (int i = 0; i < 3; ++i) s();
    const std::string three = s.takeSummary();
    EXPECT_EQ(three.substr(0, 7), "game 3 ");
    EXPECT_EQ(three.size(), 15u);
    EXPECT_NE(three, "game 3 a28a0309");
}

TEST(RandomStream, TheDigestTellsDifferentNumbersApartAndTheSameOnesAlike) {
    RandomStream a("game", std::mt19937(1)), b("game", std::mt19937(1)), c("game", std::mt19937(2));
    for (int i = 0; i < 5; ++i) {
        a();
        b();
        c();
    }
    const std::string first = a.takeSummary();
    EXPECT_EQ(first, b.takeSummary());
    EXPECT_NE(first, c.takeSummary());
}

// The trace lines of kind `random`, frame and text.
std::vector<std::string> randomLines(const TestWorld& world) {
    std::vector<std::string> out;
    for (const std::string& l : world.trace())
        if (l.find(" random ") != std::string::npos) out.push_back(l);
    return out;
}

TEST(RandomTrace, AFrameThatDrewTracesEachStreamOnceAndAQuietFrameNothing) {
    TestWorld world;
    world.step();
    EXPECT_TRUE(randomLines(world).empty());
    world.engine().randomStream("monkey")();
    Random::range(1, 10);
    Random::value();
    world.step();  // frame 1
    world.step();  // frame 2: nothing drawn
    const std::vector<std::string> lines = randomLines(world);
    ASSERT_EQ(lines.size(), 2u);
    // The game's stream first, then the others in the order they were made.
    EXPECT_EQ(lines[0].substr(0, 16), "1 random game 2 ");
    EXPECT_EQ(lines[1].substr(0, 18), "1 random monkey 1 ");
}

// What a few draws of each stream trace, for a seed.
std::vector<std::string> tracedDraws(uint32_t seed) {
    TestWorld::Setup setup;
    setup.seed = seed;
    TestWorld world(setup);
    for (int frame = 0; frame < 3; ++frame) {
        Random::range(1, 10);
        world.engine().randomStream("gate")();
        world.step();
    }
    return randomLines(world);
}

TEST(RandomTrace, TheSameSeedTracesTheSameDrawsAndAnotherSeedOthers) {
    const std::vector<std::string> a = tracedDraws(1), b = tracedDraws(1), c = tracedDraws(2);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a, b);
    ASSERT_EQ(c.size(), 6u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], c[i]) << a[i];
}

TEST(RandomTrace, AStreamOfItsOwnLeavesTheGamesNumbersAsTheSeedGivesThem) {
    std::vector<int> plain, besideAnother;
    {
        TestWorld world;
        for (int i = 0; i < 20; ++i) plain.push_back(Random::range(0, 1000));
    }
    {
        TestWorld world;
        RandomStream& own = world.engine().randomStream("monkey");
        for (int i = 0; i < 20; ++i) {
            own();
            besideAnother.push_back(Random::range(0, 1000));
        }
        EXPECT_EQ(&own, &world.engine().randomStream("monkey")) << "one stream per name";
        EXPECT_NE(&own, &world.engine().rng());
    }
    EXPECT_EQ(plain, besideAnother);
}

TEST(RandomTrace, StreamsOfOtherNamesDrawOtherNumbers) {
    TestWorld world;
    std::vector<uint32_t> monkey, gate;
    for (int i = 0; i < 8; ++i) {
        monkey.push_back(world.engine().randomStream("monkey")());
        gate.push_back(world.engine().randomStream("gate")());
    }
    EXPECT_NE(monkey, gate);
}

}  // namespace
