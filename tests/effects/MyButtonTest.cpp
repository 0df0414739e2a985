// The pressable sprite button: a press sends its operation by name to every component of the
// target object (without argument for -1, else with the number) and bounces the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/MyButton.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Stands in for the components a button reaches: it has the operation both without and
// with a number, and notes each call.
class ButtonTargetProbe : public Component {
    PW_COMPONENT(ButtonTargetProbe)
public:
    void Bake() { calls.push_back("Bake()"); }
    void BakeWith(int n) { calls.push_back("Bake(" + std::to_string(n) + ")"); }
    std::vector<std::string> calls;
};
PW_TYPE(ButtonTargetProbe)
void ButtonTargetProbe::describe(TypeBuilder<ButtonTargetProbe>& t) {
    t.op("Bake", &ButtonTargetProbe::Bake).op("Bake", &ButtonTargetProbe::BakeWith);
}

class MyButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerType<ButtonTargetProbe>();
        ASSERT_TRUE(world.load("effects/buttons.json"));
        world.step();
    }
    std::vector<std::vector<std::string>> ovenCalls() const {
        std::vector<std::vector<std::string>> out;
        for (Component* c : world.object("Oven")->components())
            if (auto* p = dynamic_cast<ButtonTargetProbe*>(c)) out.push_back(p->calls);
        return out;
    }
    TestWorld world;
};

struct PressCase {
    std::string button;
    std::string call;  // what each component of the oven hears
};

TEST_F(MyButtonTest, APressCallsTheOperationOnEveryComponentOfTheTarget) {
    const std::vector<PressCase> cases = {
        {"Plain Button", "Bake()"},  // parameterInt left at -1: no argument
        {"Zero Button", "Bake(0)"},  // 0 is a number like any other
        {"Shape Button", "Bake(2)"},
    };
    std::vector<std::string> want;
    for (const auto& c : cases) {
        world.tapOn(c.button);
        want.push_back(c.call);
        const auto calls = ovenCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], want) << c.button;
        EXPECT_EQ(calls[1], want) << c.button;
    }
    EXPECT_EQ(world.component<MyButton>("Plain Button")->parameterInt, -1);
}

TEST_F(MyButtonTest, ItBouncesForAFifthOfASecond) {
    Transform& t = world.object("Plain Button")->transform();
    world.pressOn("Plain Button");
    EXPECT_EQ(t.localScale(), (Vec3{1.1f, 1.1f, 1}));
    world.step(10);  // the finger may stay down: the bounce does not wait for it
    EXPECT_EQ(t.localScale(), (Vec3{1.1f, 1.1f, 1}));
    world.step(3);
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
    world.release();
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(MyButtonTest, AButtonOfAnotherSizeComesBackToPlainSize) {
    Transform& t = world.object("Wide Button")->transform();
    world.tapOn("Wide Button");
    EXPECT_EQ(t.localScale(), (Vec3{1.1f, 1.1f, 1}));
    world.stepSeconds(0.25f);
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(MyButtonTest, AnUnwiredButtonIsAbandonedWithoutCallOrBounce) {
    // A scene cannot leave the target out (it is a load fault), but it can be gone at run time.
    world.object("Unwired Button")->getComponent<MyButton>()->targetObject = nullptr;
    world.tapOn("Unwired Button");
    EXPECT_TRUE(world.logged("MyButton.targetObject is empty on \"Unwired Button\""));
    EXPECT_EQ(world.object("Unwired Button")->transform().localScale(), (Vec3{1, 1, 1}));
    for (const auto& calls : ovenCalls()) EXPECT_TRUE(calls.empty());
}

}  // namespace
