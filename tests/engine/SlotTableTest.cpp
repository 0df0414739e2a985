// Each engine keeps the slots of its own handles, so two engines run side by side, each as it
// would alone, and a handle of one reads as empty in the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/SlotTable.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Moves right a little every frame.
class SlotMover : public Component {
    PW_COMPONENT(SlotMover)
public:
    void onUpdate() override {
        Vec3 p = transform().position();
        transform().setPosition({p.x + 0.05f, p.y, p.z});
    }
};
PW_TYPE(SlotMover)
void SlotMover::describe(TypeBuilder<SlotMover>&) {}

// Traces where its target is each frame and what touches it; destroys the target after a
// while, so its handle goes empty and the hook is abandoned from then on.
class SlotWatcher : public Component {
    PW_COMPONENT(SlotWatcher)
public:
    void onStart() override {
        startRoutine(0.4f, [this] { target->destroy(); });
    }
    void onUpdate() override {
        trace("watch",
              target->name() + " at " +
                  std::to_string(int(std::lround(target->transform().position().x * 100))));
    }
    void onTriggerEnter(BoxCollider2D& o) override { trace("enter", o.gameObject().name()); }
    Ref<GameObject> target;
};
PW_TYPE(SlotWatcher)
void SlotWatcher::describe(TypeBuilder<SlotWatcher>& t) {
    t.setting("target", &SlotWatcher::target);
}

class SlotTables : public ::testing::Test {
protected:
    void SetUp() override {
        registerType<SlotMover>();
        registerType<SlotWatcher>();
    }
    // A mover that slides into a watcher's trigger, built in `engine` (which must be in use).
    static void build(Engine& engine) {
        GameObject* mover = engine.createObject("mover");
        mover->transform().setPosition({-1, 0, 0});
        mover->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
        mover->addComponent<SlotMover>();
        GameObject* watcher = engine.createObject("watcher");
        watcher->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
        watcher->addComponent<SlotWatcher>()->target = mover;
    }
    static constexpr int kFrames = 40;
};

TEST_F(SlotTables, TwoEnginesRunSideBySideEachAsItWouldAlone) {
    std::vector<std::string> alone;
    {
        TestWorld world;
        build(world.engine());
        world.step(kFrames);
        alone = world.trace();
    }
    ASSERT_FALSE(alone.empty());
    ASSERT_NE(std::find(alone.begin(), alone.end(), "0 watch mover at -95"), alone.end());
    ASSERT_TRUE(std::any_of(alone.begin(), alone.end(), [](const std::string& l) {
        return l.find(" enter mover") != std::string::npos;
    }));

    TestWorld first, second;
    {
        Engine::Use use(second.engine());
        // Other objects first, so that the same objects sit in other slots than in the first.
        for (int i = 0; i < 7; ++i)
            second.engine().createObject("filler")->addComponent<SlotMover>();
        build(second.engine());
    }
    {
        Engine::Use use(first.engine());
        build(first.engine());
    }
    for (int i = 0; i < kFrames; ++i) {
        first.step();
        second.step();
    }
    EXPECT_EQ(first.trace(), alone);
    EXPECT_EQ(second.trace(), alone);
    EXPECT_EQ(first.countLogs("SlotWatcher.target is empty"),
              second.countLogs("SlotWatcher.target is empty"));
    EXPECT_GT(first.countLogs("SlotWatcher.target is empty"), 0);
}

TEST_F(SlotTables, AHandleOfOneEngineReadsAsEmptyInAnother) {
    TestWorld first, second;
    Ref<GameObject> mine = first.engine().createObject("mine");
    Ref<GameObject> theirs = second.engine().createObject("theirs");
    ASSERT_EQ(mine.id().index, theirs.id().index) << "both the first slot of their table";
    {
        Engine::Use use(second.engine());
        EXPECT_TRUE(mine.empty());
        ASSERT_FALSE(theirs.empty());
        EXPECT_EQ(theirs->name(), "theirs");
    }
    {
        Engine::Use use(first.engine());
        ASSERT_FALSE(mine.empty());
        EXPECT_EQ(mine->name(), "mine");
        EXPECT_TRUE(theirs.empty());
    }
}

TEST_F(SlotTables, TheEngineInUseIsTheNewestUnlessOneIsPutInUse) {
    auto first = std::make_unique<TestWorld>();
    {
        TestWorld second;
        EXPECT_EQ(&Engine::current(), &second.engine());
        {
            Engine::Use use(first->engine());
            EXPECT_EQ(&Engine::current(), &first->engine());
        }
        EXPECT_EQ(&Engine::current(), &second.engine());
    }
    EXPECT_EQ(&Engine::current(), &first->engine()) << "the one left takes over";
    first.reset();
    EXPECT_FALSE(Engine::exists());
}

TEST(SlotTable, AReleasedSlotIsReusedWithANewGeneration) {
    SlotTable table;
    int a = 0, b = 0;
    SlotId ia = table.acquire(&a);
    EXPECT_EQ(table.lookup(ia), &a);
    table.release(ia);
    EXPECT_EQ(table.lookup(ia), nullptr);
    SlotId ib = table.acquire(&b);
    EXPECT_EQ(ib.index, ia.index);
    EXPECT_NE(ib.gen, ia.gen);
    EXPECT_EQ(table.lookup(ia), nullptr) << "the old handle stays empty";
    EXPECT_EQ(table.lookup(ib), &b);
    table.release(ia);  // a stale release leaves the new target alone
    EXPECT_EQ(table.lookup(ib), &b);
    EXPECT_EQ(table.lookup(SlotId{}), nullptr);
}

}  // namespace
