// What the hierarchy answers is kept between its changes (whether an object is active in it,
// the first live component of a kind): every kind of change must show in the very next
// answer, even when the same question was answered just before it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// A holder of the sprite three levels down: root > middle > holder.
struct Tree {
    GameObject* root;
    GameObject* middle;
    GameObject* holder;
    GameObject* elsewhere;  // an inactive object of its own
};

struct Edit {
    const char* what;
    std::function<void(Tree&)> apply;
    bool holderActive;  // afterwards
    bool spriteFound;   // afterwards
};
void PrintTo(const Edit& e, std::ostream* os) { *os << e.what; }

class HierarchyEdition : public ::testing::TestWithParam<Edit> {};

TEST_P(HierarchyEdition, TheNextAnswerFollowsTheChange) {
    const Edit& e = GetParam();
    TestWorld world;
    Engine& engine = world.engine();
    Tree t;
    t.root = engine.createObject("root");
    t.middle = engine.createObject("middle", t.root);
    t.holder = engine.createObject("holder", t.middle);
    t.elsewhere = engine.createObject("elsewhere");
    t.elsewhere->setActive(false);
    t.holder->addComponent<SpriteRenderer>();
    // Asked once before the change, so that an answer is kept.
    ASSERT_TRUE(t.holder->activeInHierarchy());
    ASSERT_NE(findComponent<SpriteRenderer>(), nullptr);

    e.apply(t);
    EXPECT_EQ(t.holder->activeInHierarchy(), e.holderActive) << e.what;
    EXPECT_EQ(findComponent<SpriteRenderer>() != nullptr, e.spriteFound) << e.what;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, HierarchyEdition,
    ::testing::Values(
        Edit{"the root deactivated", [](Tree& t) { t.root->setActive(false); }, false, false},
        Edit{"the root deactivated and activated again",
             [](Tree& t) {
                 t.root->setActive(false);
                 (void)t.holder->activeInHierarchy();
                 (void)findComponent<SpriteRenderer>();
                 t.root->setActive(true);
             },
             true, true},
        Edit{"the middle moved under an inactive object",
             [](Tree& t) { t.middle->setParent(t.elsewhere); }, false, false},
        Edit{"the holder moved from under an inactive root to the top",
             [](Tree& t) {
                 t.root->setActive(false);
                 (void)t.holder->activeInHierarchy();
                 (void)findComponent<SpriteRenderer>();
                 t.holder->setParent(nullptr);
             },
             true, true},
        Edit{"the middle destroyed", [](Tree& t) { t.middle->destroy(); }, false, false},
        Edit{"the sprite removed", [](Tree& t) { t.holder->removeComponent<SpriteRenderer>(); },
             true, false},
        Edit{"the sprite removed, then another added elsewhere active",
             [](Tree& t) {
                 t.holder->removeComponent<SpriteRenderer>();
                 (void)findComponent<SpriteRenderer>();
                 t.root->addComponent<SpriteRenderer>();
             },
             true, true}));

TEST(HierarchyEditionAcrossEngines, NoAnswerOutlivesTheEngineItCameFrom) {
    {
        TestWorld first;
        first.engine().createObject("holder")->addComponent<SpriteRenderer>();
        ASSERT_NE(findComponent<SpriteRenderer>(), nullptr);
    }
    TestWorld second;
    EXPECT_EQ(findComponent<SpriteRenderer>(), nullptr);
}

}  // namespace
