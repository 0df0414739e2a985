// The do-nothing effect: scene bindings to its start and stop resolve and change nothing.
#include <gtest/gtest.h>

#include "effects/Scaleeffect.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

TEST(Scaleeffect, StartAndStopAreCallableByNameAndLeaveTheButtonAsItWas) {
    TestWorld world;
    GameObject* o = world.engine().createObject("Old Button");
    o->transform().setLocalScale({1.5f, 1.5f, 1});
    o->addComponent<Scaleeffect>();
    world.step();
    for (const char* op : {"start", "stop"}) {
        EXPECT_EQ(o->sendMessage(op), 1) << op;
        world.stepSeconds(0.5f);
        EXPECT_EQ(o->transform().localScale(), (Vec3{1.5f, 1.5f, 1})) << op;
    }
    EXPECT_TRUE(world.logs().empty());
}

}  // namespace
