// The animation events of the dough stage, called the way the clips call them: the spoon's
// hand-over after the pouring milestones, the mix layers faded in by the stirring, and the
// rolled dough's growth up to the shape choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dough/DoughWorld.h"
#include "dough/Doughfunctions.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"

using namespace pw;
using namespace dough_test;

namespace {

// Counts the components instead of asking whether there is one, because a second hand-over would
// add a second Drag that a plain lookup can't tell from the first.
int dragsOn(TestWorld& w, const std::string& name) {
    int n = 0;
    for (Component* c : w.object(name)->components())
        if (dynamic_cast<Drag*>(c)) ++n;
    return n;
}

struct HandOverCase {
    std::string name;
    std::vector<int> milestonesPerFrame;  // pouring milestones reached in each frame
    int drags;                            // drag components the spoon ends with
};

TEST(Doughfunctions, TheSpoonIsHandedOverOnceOnTheFourthMilestoneOrLater) {
    const std::vector<HandOverCase> cases = {
        {"one milestone a frame", {1, 1, 1, 1}, 1},
        {"three are not enough", {1, 1, 1}, 0},
        {"a repeated event steps over four", {3, 2}, 1},
        {"all at once", {5}, 1},
        {"four more after the hand-over", {1, 1, 1, 1, 0, 1, 1, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        auto w = loadDough("bowl.json");
        ASSERT_TRUE(w);
        auto* bag = w->component<Doughfunctions>("floor");
        // The events of one frame are all called before the step. With {3, 2} a check made once a
        // frame sees 3 and then 5 but never 4, so a test for exactly four would miss the
        // hand-over. The 0 in the last case is a frame without events.
        for (int n : c.milestonesPerFrame) {
            for (int i = 0; i < n; ++i) bag->_Animation();
            w->step();
        }
        // A further frame gives a late or repeated hand-over the chance to happen before the drags
        // are counted.
        w->step();
        EXPECT_EQ(dragsOn(*w, "spoon"), c.drags) << c.name;
        // The fade arrives together with the drag, so a spoon that isn't handed over must have
        // neither.
        EXPECT_EQ(w->component<fadeinout>("spoon") != nullptr, c.drags > 0) << c.name;
    }
}

// The pours in the order their clips bring them: the spoon comes with the jug's last step, after
// the water has shown, and not one milestone earlier.
TEST(Doughfunctions, TheSpoonComesOnlyOnceTheJugHasPouredTheWater) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    auto* bag = w->component<Doughfunctions>("floor");
    auto* jug = w->component<Doughfunctions>("Jug");
    ASSERT_TRUE(bag && jug);
    struct Step {
        const char* what;
        std::function<void()> event;
    };
    const std::vector<Step> steps = {
        {"the flour shows", [&] { bag->FlourVisible(); }},
        {"the flour bag is done", [&] { bag->_Animation(); }},
        {"the water shows", [&] { jug->WaterVisible(); }},
        {"the jug is done", [&] { jug->_Animation(); }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].event();
        w->step();
        const int handedOver = i + 1 == steps.size() ? 1 : 0;
        EXPECT_EQ(dragsOn(*w, "spoon"), handedOver) << steps[i].what;
        EXPECT_EQ(w->component<fadeinout>("spoon") != nullptr, handedOver == 1) << steps[i].what;
    }
}

// Spoon-stirring events at a given screen rate until all four layers show.
int sponCallsToMix(TestWorld& w, float hz) {
    auto* spoon = w.component<Doughfunctions>("spoon");
    int calls = 0;
    // The counter is static and reaches 4 when the mixing is done. The cap of 1000 calls ends the
    // loop if a layer never fills, and the caller's count then fails.
    while (Doughfunctions::ismixing < 4 && calls < 1000) {
        // A frame passes before every call because the alpha added depends on that frame's time.
        stepAt(w, hz);
        spoon->Spon();
        ++calls;
    }
    return calls;
}

TEST(Doughfunctions, StirringFadesInTheFourLayersInTurnAtEveryScreenRate) {
    // 80 x frame time per call: one call makes a layer whole at 30 and 60 Hz, two at 144 Hz;
    // one more call then moves on to the next layer.
    const std::vector<std::pair<float, int>> cases = {{30, 8}, {60, 8}, {144, 12}};
    for (auto [hz, calls] : cases) {
        auto w = loadDough("bowl.json");
        ASSERT_TRUE(w);
        // At 60 Hz a call adds 80 / 60 = 1.33, so a layer takes one call to fill and one to move
        // on: 2 x 4 = 8. At 144 Hz a call adds 0.56, so it takes two and one: 3 x 4 = 12.
        EXPECT_EQ(sponCallsToMix(*w, hz), calls) << hz << " Hz";
        for (const char* layer : {"Mix0", "Mix1", "Mix2", "Mix3"}) {
            // Alpha isn't clamped and can pass 1, so only a lower bound is checked. Red staying at
            // 1 shows that the fade leaves the tint alone.
            EXPECT_GE(spriteOf(*w, layer).color().a, 0.99f) << layer << " at " << hz << " Hz";
            EXPECT_EQ(spriteOf(*w, layer).color().r, 1.0f);
        }
    }
}

TEST(Doughfunctions, StirringFadesTheLayersOneAfterAnother) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    auto* spoon = w->component<Doughfunctions>("spoon");
    w->step();
    spoon->Spon();
    EXPECT_NEAR(spriteOf(*w, "Mix0").color().a, 80.0f / 60, 1e-4f);
    EXPECT_EQ(spriteOf(*w, "Mix1").color().a, 0);
    EXPECT_EQ(Doughfunctions::ismixing, 0) << "the next call moves on";
    // This call finds Mix0 full and only moves the counter, so Mix1 is still clear afterwards and
    // starts to fade on the third call.
    spoon->Spon();
    EXPECT_EQ(Doughfunctions::ismixing, 1);
    EXPECT_EQ(spriteOf(*w, "Mix1").color().a, 0);
}

TEST(Doughfunctions, StirringAfterTheLastLayerDoesNothing) {
    auto w = loadDough("bowl.json");
    ASSERT_TRUE(w);
    sponCallsToMix(*w, 60);
    // A copy of the finished colour: one more fading call would raise its alpha by 1.33 and be
    // noticed.
    const Color last = spriteOf(*w, "Mix3").color();
    w->component<Doughfunctions>("spoon")->Spon();
    EXPECT_EQ(Doughfunctions::ismixing, 4);
    EXPECT_EQ(spriteOf(*w, "Mix3").color(), last);
}

TEST(Doughfunctions, ABowlWithFewerLayersIsMixedWhenItsLastLayerShows) {
    for (size_t layers : {size_t(0), size_t(1), size_t(3)}) {
        auto w = loadDough("bowl.json");
        ASSERT_TRUE(w);
        // Shortens the spoon's own list, the one that its Spon calls walk through.
        w->component<Doughfunctions>("spoon")->mix.resize(layers);
        // Two calls for each layer, then one that finds no layer left and ends the mixing: 1 call
        // for no layers, 3 for one and 7 for three. The full set of four needs no such extra call,
        // as its counter gets to 4 by itself.
        EXPECT_EQ(sponCallsToMix(*w, 60), static_cast<int>(2 * layers + 1)) << layers;
        // The end value is 4 however short the list is, so code waiting for 4 isn't left hanging
        // by a smaller bowl.
        EXPECT_EQ(Doughfunctions::ismixing, 4) << layers;
        EXPECT_TRUE(w->logs().empty()) << "no layer past the end is touched";
    }
}

// ---- the rolled dough -----------------------------------------------------------------------

struct GrowCase {
    std::string name;
    Vec3 startScale;
    int hiddenOnCall;       // the changeShape call that hides the flat dough
    int growthCalls;        // calls that grow it before the one that finishes
    float firstHeightStep;  // the first call's growth of the height: the depth goes into it
};

TEST(Doughfunctions, TheRolledDoughGrowsEvenlyThenOpensTheShapes) {
    const std::vector<GrowCase> cases = {
        {"from 0", {0, 0, 0}, 5, 10, 0.1f},
        {"from 0.1", {0.1f, 0.1f, 0}, 4, 9, 0.1f},
        {"from 0.2", {0.2f, 0.2f, 0}, 3, 8, 0.1f},
        {"from 0.05", {0.05f, 0.05f, 0}, 5, 10, 0.1f},
        {"with depth 1", {0.1f, 0.1f, 1}, 4, 9, 1.1f},
    };
    for (const auto& c : cases) {
        auto w = loadDough("roll.json");
        ASSERT_TRUE(w);
        Transform& shaped = w->object("ShapeDough")->transform();
        shaped.setLocalScale(c.startScale);
        auto* roller = w->component<Doughfunctions>("Roll");
        auto* heart = w->component<Button>("Heart");
        EXPECT_FALSE(heart->interactable()) << c.name << ": closed until the dough is grown";
        Doughfunctions::isMaking = true;
        int hiddenOn = 0;
        for (int call = 1; call <= c.growthCalls; ++call) {
            const Vec3 before = shaped.localScale();
            roller->changeShape();
            if (!hiddenOn && !w->object("Dough")->activeSelf()) hiddenOn = call;
            const Vec3 s = shaped.localScale();
            EXPECT_NEAR(s.x - before.x, 0.1f, 1e-5f) << c.name << ", call " << call;
            EXPECT_NEAR(s.y - before.y, call == 1 ? c.firstHeightStep : 0.1f, 1e-5f)
                << c.name << ": the height's step, call " << call;
            EXPECT_EQ(s.z, 0.0f) << c.name << ", call " << call;
            EXPECT_FALSE(heart->interactable()) << c.name;
        }
        EXPECT_EQ(hiddenOn, c.hiddenOnCall) << c.name;
        EXPECT_GE(shaped.localScale().x, 1.0f) << c.name;
        const int before = Doughfunctions::counter;
        roller->changeShape();
        EXPECT_FALSE(Doughfunctions::isMaking) << c.name;
        EXPECT_EQ(Doughfunctions::counter, before + 1) << c.name;
        EXPECT_FALSE(w->component<Animator>("Roll")->enabled()) << c.name;
        EXPECT_TRUE(heart->interactable()) << c.name;
        EXPECT_TRUE(w->component<Button>("Circle")->interactable()) << c.name;
        const Vec3 done = shaped.localScale();
        roller->changeShape();
        EXPECT_EQ(shaped.localScale(), done) << c.name << ": nothing once it has stopped";
    }
}

TEST(Doughfunctions, TheRolledDoughWaitsForTheRollingPin) {
    auto w = loadDough("roll.json");
    ASSERT_TRUE(w);
    EXPECT_FALSE(Doughfunctions::isMaking) << "cleared on the first frame";
    const Vec3 s = w->object("ShapeDough")->transform().localScale();
    // Called with the flag still off, as an event would be before the pin is used: the scale must
    // not change at all, so it is compared without a tolerance.
    w->component<Doughfunctions>("Roll")->changeShape();
    EXPECT_EQ(w->object("ShapeDough")->transform().localScale(), s);
}

}  // namespace
