// The lists a frame walks hold the components of active objects only, in creation order,
// whatever order objects go inactive and active again, and a hook that (de)activates objects
// in the middle of a walk neither repeats nor skips anyone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

std::vector<std::string> g_updates;

// Notes its every-frame hook; can switch another object on or off from it, once.
class LiveProbe : public Component {
    PW_COMPONENT(LiveProbe)
public:
    void onUpdate() override {
        g_updates.push_back(gameObject().name());
        if (GameObject* t = toggle.get()) {
            toggle.reset();
            t->setActive(!t->activeSelf());
        }
    }
    Ref<GameObject> toggle;
};
PW_TYPE(LiveProbe)
void LiveProbe::describe(TypeBuilder<LiveProbe>&) {}

class LiveListTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerType<LiveProbe>();
        g_updates.clear();
    }
    LiveProbe* probe(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.engine().createObject(name, parent);
        return o->addComponent<LiveProbe>();
    }
    std::vector<std::string> oneFrame() {
        g_updates.clear();
        world.step();
        return g_updates;
    }
    TestWorld world;
};

using Names = std::vector<std::string>;

TEST_F(LiveListTest, ObjectsBackFromInactiveTakeTheirPlaceInCreationOrder) {
    for (const char* n : {"a", "b", "c", "d"}) probe(n);
    world.step();
    for (const char* n : {"a", "b"}) world.object(n)->setActive(false);
    EXPECT_EQ(oneFrame(), (Names{"c", "d"}));
    for (const char* n : {"b", "a"}) world.object(n)->setActive(true);
    EXPECT_EQ(oneFrame(), (Names{"a", "b", "c", "d"}));
}

TEST_F(LiveListTest, AGroupsBranchJoinsAndLeavesWithIt) {
    GameObject* group = world.engine().createObject("group");
    probe("before");
    probe("inner", group);
    probe("deeper", &probe("middle", group)->gameObject());
    probe("after");
    group->setActive(false);
    world.step();
    EXPECT_EQ(oneFrame(), (Names{"before", "after"}));
    group->setActive(true);
    EXPECT_EQ(oneFrame(), (Names{"before", "inner", "middle", "deeper", "after"}));
    // A child switched off on its own stays out when its group comes back.
    world.object("middle")->setActive(false);
    group->setActive(false);
    group->setActive(true);
    EXPECT_EQ(oneFrame(), (Names{"before", "inner", "after"}));
}

// What a hook switches mid-walk: a later object joins this very frame, an earlier one the
// next, and one switched off before its turn misses it.
struct MidWalk {
    const char* name;
    const char* toggler;  // whose hook switches
    const char* target;   // this object
    bool targetStartsActive;
    Names thisFrame, nextFrame;
    friend void PrintTo(const MidWalk& m, std::ostream* os) { *os << m.name; }
};

class LiveListsMidWalk : public LiveListTest, public ::testing::WithParamInterface<MidWalk> {};

TEST_P(LiveListsMidWalk, NeitherRepeatsNorSkips) {
    const MidWalk& c = GetParam();
    for (const char* n : {"a", "b", "c", "d"}) probe(n);
    world.step();  // every one past its first frame
    GameObject* target = world.object(c.target);
    if (!c.targetStartsActive) target->setActive(false);
    world.component<LiveProbe>(c.toggler)->toggle = target;
    EXPECT_EQ(oneFrame(), c.thisFrame) << c.name;
    EXPECT_EQ(oneFrame(), c.nextFrame) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Walks, LiveListsMidWalk,
    ::testing::Values(
        MidWalk{"a later one on", "b", "d", false, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        MidWalk{"an earlier one on", "c", "a", false, {"b", "c", "d"}, {"a", "b", "c", "d"}},
        MidWalk{"a later one off", "a", "c", true, {"a", "b", "d"}, {"a", "b", "d"}},
        MidWalk{"an earlier one off", "c", "a", true, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        MidWalk{"itself off", "b", "b", true, {"a", "b", "c", "d"}, {"a", "c", "d"}}),
    [](const ::testing::TestParamInfo<MidWalk>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(LiveListTest, InactiveCollidersAreNotInTheListAFrameWalks) {
    GameObject* groups[3];
    for (GameObject*& g : groups) {
        g = world.engine().createObject("group");
        for (int i = 0; i < 4; ++i)
            world.engine().createObject("box", g)->addComponent<BoxCollider2D>();
        g->setActive(false);
    }
    world.engine().createObject("live")->addComponent<BoxCollider2D>();
    EXPECT_EQ(world.engine().colliders().size(), 1u);
    groups[1]->setActive(true);
    EXPECT_EQ(world.engine().colliders().size(), 5u);
    groups[1]->destroy();
    world.step();
    ASSERT_EQ(world.engine().colliders().size(), 1u);
    EXPECT_EQ(world.engine().colliders()[0]->gameObject().name(), "live");
}

}  // namespace
