// Particle effects: the burst, how particles move, shrink and fade, determinism under a seed,
// and the promise that a warm effect does not allocate.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Settings are given the way a scene file gives them, through the component's description.
class NoFiles : public LoadContext {
public:
    // The settings used here are numbers, booleans and arrays, so none of these lookups has to
    // find anything.
    GameObject* object(const std::string&) override { return nullptr; }
    Sprite sprite(const std::string&) override { return Sprite(); }
    AudioClip clip(const std::string&) override { return AudioClip(); }
    const Value* dataFile(const std::string&, std::string&) override { return nullptr; }
};

// Ranges and colours are both given as plain arrays of numbers: two for a range, four for a
// colour.
Value floats(std::initializer_list<double> xs) {
    Value v = Value::array();
    for (double x : xs) v.push(Value::number(x));
    return v;
}

// A failed ASSERT returns from this helper only, so the test that called it carries on with the
// failure recorded.
void set(ParticleSystem& ps, const char* name, const Value& v) {
    NoFiles ctx;
    std::string err;
    const FieldInfo* f = ps.type().field(name);
    ASSERT_NE(f, nullptr) << name;
    ASSERT_TRUE(f->assign(ps, v, ctx, err)) << name << ": " << err;
}

// A burst of 12 straight up at 2 units a second, living 1 s, shrinking from 1 to 0 and
// fading from opaque red to clear blue.
ParticleSystem* makeEffect(Engine& e, Vec3 at, const char* name = "fx") {
    GameObject* o = e.createObject(name);
    o->transform().setPosition(at);
    // A speed range with equal ends and a spread of 0 take chance out of the movement, so tests
    // can check exact positions and change only what they need.
    auto* ps = o->addComponent<ParticleSystem>();
    set(*ps, "count", Value::integer(12));
    set(*ps, "lifetime", Value::number(1));
    set(*ps, "speed", floats({2, 2}));
    set(*ps, "spread", Value::number(0));
    set(*ps, "startSize", Value::number(1));
    set(*ps, "endSize", Value::number(0));
    set(*ps, "startColor", floats({1, 0, 0, 1}));
    set(*ps, "endColor", floats({0, 0, 1, 0}));
    return ps;
}

// Leaves out z, as the effects here move in the plane.
float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Particles : public ::testing::Test {
protected:
    Engine& engine() { return world.engine(); }
    TestWorld world;
};

TEST_F(Particles, PlayBurstsCountParticlesAtTheObjectsWorldPosition) {
    GameObject* parent = engine().createObject("parent");
    parent->transform().setPosition({10, 5, 0});
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->gameObject().setParent(parent, false);
    ps->transform().setLocalPosition({1, 1, 0});
    EXPECT_FALSE(ps->isPlaying());

    ps->play();
    ASSERT_EQ(ps->particles().size(), 12u);
    EXPECT_TRUE(ps->isPlaying());
    for (auto& p : ps->particles()) {
        // Compared exactly, because no time has passed: parent (10, 5) plus local (1, 1) is (11,
        // 6).
        EXPECT_EQ(p.position, (Vec3{11, 6, 0}));
        EXPECT_FLOAT_EQ(p.size, 1);
        EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    }
}

TEST_F(Particles, ParticlesShrinkAndFadeOverTheirLifetimeThenTheEffectEnds) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->play();
    struct Row {
        float advance, size;
        Color color;
    };
    // The advances add up, so the rows stand at ages 0.25, 0.5 and 0.9 of a 1 s life. Size and
    // colour run in a straight line between start and end: at 0.9 the size is 0.1, red 0.1, blue
    // 0.9 and alpha 0.1.
    const Row rows[] = {
        {0.25f, 0.75f, {0.75f, 0, 0.25f, 0.75f}},
        {0.25f, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {0.4f, 0.1f, {0.1f, 0, 0.9f, 0.1f}},
    };
    for (const Row& r : rows) {
        ps->advance(r.advance);
        ASSERT_EQ(ps->particles().size(), 12u);
        const auto& p = ps->particles()[0];
        EXPECT_NEAR(p.size, r.size, 1e-4f);
        EXPECT_NEAR(p.color.r, r.color.r, 1e-4f);
        EXPECT_NEAR(p.color.b, r.color.b, 1e-4f);
        EXPECT_NEAR(p.color.a, r.color.a, 1e-4f);
    }
    // Brings the age to 1.1 s, past the lifetime. The particles are then removed, and an effect
    // with none left no longer counts as playing.
    ps->advance(0.2f);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, TheyFlyAlongTheObjectsUpAxisAtASpeedInRangeAndFall) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->transform().setLocalEulerAngles({0, 0, 90});  // up now points to -x
    ps->play();
    ps->advance(0.5f);
    for (auto& p : ps->particles()) {
        // 2 units a second for 0.5 s is 1 unit, along the turned axis.
        EXPECT_NEAR(p.position.x, -1, 1e-4f);
        EXPECT_NEAR(p.position.y, 0, 1e-4f);
    }

    ParticleSystem* wide = makeEffect(engine(), {0, 0, 0}, "wide");
    set(*wide, "spread", Value::number(360));
    set(*wide, "speed", floats({1, 3}));
    wide->play();
    wide->advance(0.5f);
    float nearest = 1e9f, farthest = 0;
    for (auto& p : wide->particles()) {
        nearest = std::min(nearest, distance(p.position, {}));
        farthest = std::max(farthest, distance(p.position, {}));
    }
    // Speeds from 1 to 3 over 0.5 s give distances from 0.5 to 1.5 in any direction. The small
    // slack is for rounding.
    EXPECT_GE(nearest, 0.5f - 1e-4f);
    EXPECT_LE(farthest, 1.5f + 1e-4f);
    EXPECT_GT(farthest - nearest, 0.1f) << "speeds differ within the range";

    ParticleSystem* falling = makeEffect(engine(), {0, 0, 0}, "falling");
    set(*falling, "gravity", Value::number(10));
    falling->play();
    // The exact fall is 2 * 0.5 - 10 * 0.25 / 2 = -0.25. Moving in small steps shifts that
    // slightly, so only the sign is checked, at an age when the particles are still alive.
    for (int i = 0; i < 30; ++i) falling->advance(1.0f / 60);
    EXPECT_LT(falling->particles()[0].position.y, 0)
        << "2 up, pulled down at 10: below after 0.5 s";
}

// The positions of a burst made in a fresh run with this seed.
std::vector<Vec3> burstWithSeed(uint32_t seed) {
    TestWorld::Setup s;
    s.seed = seed;
    // Each call builds its own world, so no random numbers drawn by an earlier burst can affect
    // this one.
    TestWorld world(s);
    ParticleSystem* ps = makeEffect(world.engine(), {0, 0, 0});
    set(*ps, "spread", Value::number(360));
    set(*ps, "speed", floats({1, 3}));
    set(*ps, "randomRotation", Value::boolean(true));
    set(*ps, "spin", Value::number(90));
    ps->play();
    ps->advance(0.3f);
    std::vector<Vec3> out;
    // The rotation travels in z, so a single comparison of the lists covers both where the
    // particles are and how they are turned.
    for (auto& p : ps->particles()) out.push_back({p.position.x, p.position.y, p.rotation});
    return out;
}

TEST(ParticleDeterminism, TheSameSeedThrowsTheSameBurst) {
    std::vector<Vec3> a = burstWithSeed(7), b = burstWithSeed(7), c = burstWithSeed(8);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    // Without a different seed to compare, a burst that took no notice of the seed would pass too.
    EXPECT_NE(a, c);
}

TEST_F(Particles, PlayingAgainReplacesTheBurstAndStopClearsIt) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->play();
    // Half of the life is gone, so an old particle left in the list would show a size of 0.5, and
    // added ones would bring the count to 24.
    ps->advance(0.5f);
    ps->transform().setPosition({3, 0, 0});
    ps->play();  // from where the object is now
    ASSERT_EQ(ps->particles().size(), 12u);
    for (auto& p : ps->particles()) {
        EXPECT_EQ(p.position, (Vec3{3, 0, 0}));
        EXPECT_FLOAT_EQ(p.size, 1) << "fresh particles";
    }
    ps->stop();
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, AWarmEffectDoesNotAllocate) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->play();
    // Taken after the first play, which is allowed to allocate. From here on the same block of
    // memory has to serve each burst.
    const ParticleSystem::Particle* storage = ps->particles().data();
    size_t capacity = ps->particles().capacity();
    for (int burst = 0; burst < 3; ++burst) {
        // 70 frames are about 1.17 s against a life of 1 s. The emptied list must keep its
        // capacity for the next play.
        for (int i = 0; i < 70; ++i) ps->advance(1.0f / 60);  // past the lifetime: all gone
        EXPECT_TRUE(ps->particles().empty());
        ps->play();
        EXPECT_EQ(ps->particles().data(), storage) << "burst " << burst;
        EXPECT_EQ(ps->particles().capacity(), capacity);
    }
}

TEST_F(Particles, AnEffectOnAnInactiveObjectHoldsStill) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    ps->play();
    ps->gameObject().setActive(false);
    // On an active object this would lift the particles by 1 unit. Switching the object back on
    // must neither catch up on that time nor clear the burst.
    ps->advance(0.5f);
    ps->gameObject().setActive(true);
    ASSERT_FALSE(ps->particles().empty());
    EXPECT_EQ(ps->particles()[0].position, (Vec3{0, 0, 0}));
}

TEST_F(Particles, PlayOnAwakeBurstsWhenTheObjectFirstBecomesActive) {
    GameObject* o = engine().createObject("fx");
    // Inactive before the component is added, so that both settings are in place when the first
    // activation triggers the burst inside setActive.
    o->setActive(false);
    auto* ps = o->addComponent<ParticleSystem>();
    set(*ps, "count", Value::integer(5));
    set(*ps, "playOnAwake", Value::boolean(true));
    EXPECT_FALSE(ps->isPlaying());
    o->setActive(true);
    EXPECT_EQ(ps->particles().size(), 5u);
}

TEST_F(Particles, TheEngineAdvancesEffectsEachFrame) {
    ParticleSystem* ps = makeEffect(engine(), {0, 0, 0});
    world.step();  // the effect's first frame
    ps->play();
    world.step(30);
    ASSERT_EQ(ps->particles().size(), 12u);
    // 30 frames are half of the 1 s life, so alpha is halfway from 1 to 0. The 31 frames that
    // follow make 61, just over the second.
    EXPECT_NEAR(ps->particles()[0].color.a, 0.5f, 1e-3f);
    world.step(31);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
