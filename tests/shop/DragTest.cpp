// The general drag: the grabbed spot stays under the pointer, dragged pieces sit at depth 0,
// let go they return to where they stood on their first frame, and a target that takes the
// piece mid-drag leaves it where it was taken.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween.h"
#include "shop/Drag.h"
#include "shop/DragTakerProbe.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

constexpr Vec3 kFlourRest{-3, 1, 2};

void expectNear(Vec3 got, Vec3 want, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// The flour bag (with a Drag) and the bowl (which takes what enters it), after one frame.
std::unique_ptr<TestWorld> flourAndBowl() {
    registerType<DragTakerProbe>();
    auto world = std::make_unique<TestWorld>();
    EXPECT_TRUE(world->load("shop/drag.json"));
    world->step();
    return world;
}

Vec3 at(const TestWorld& world, const std::string& name) {
    return world.object(name)->transform().position();
}

struct LetGoCase {
    std::string name;
    std::function<void(TestWorld&)> beforePress;  // runs after the first frame
    Vec3 dragBy;                                  // (0, 0, 0): no drag frame at all
};

TEST(Drag, LetGoWithoutATargetGoesBackToItsFirstFramePosition) {
    const std::vector<LetGoCase> cases = {
        {"press and release in place", [](TestWorld&) {}, {}},
        {"dragged away and let go", [](TestWorld&) {}, {2, -1.5f, 0}},
        {"moved by a tween after its first frame",
         [](TestWorld& w) {
             tween::move(w.object("Flour")->transform(), {0, -3, 5}, 0.1f);
             w.stepSeconds(0.2f);
         },
         {}},
        {"moved by a tween, then dragged",
         [](TestWorld& w) {
             tween::move(w.object("Flour")->transform(), {0, -3, 5}, 0.1f);
             w.stepSeconds(0.2f);
         },
         {-1, 1, 0}},
    };
    for (const auto& c : cases) {
        auto world = flourAndBowl();
        c.beforePress(*world);
        const Vec3 grab = world->centerOf("Flour");
        world->press(grab);
        if (!(c.dragBy == Vec3{})) world->dragTo(grab + c.dragBy, 3);
        Input::setCursorVisible(false);
        world->release();
        expectNear(at(*world, "Flour"), kFlourRest, c.name);
        EXPECT_TRUE(Input::cursorVisible()) << c.name;
    }
}

TEST(Drag, KeepsTheGrabbedSpotUnderThePointerAtDepthZero) {
    auto world = flourAndBowl();
    // Grabbed off-centre: that spot, not the centre, follows the pointer.
    const Vec3 grab = world->centerOf("Flour") + Vec3{0.3f, -0.2f, 0};
    world->press(grab);
    expectNear(at(*world, "Flour"), kFlourRest, "a press alone does not move it");
    const std::vector<Vec3> path = {{0.5f, 0, 0}, {0.5f, 1, 0}, {-2, 2.5f, 0}};
    for (const Vec3& by : path) {
        world->dragTo(grab + by, 1);
        const Vec3 want{kFlourRest.x + by.x, kFlourRest.y + by.y, 0};
        expectNear(at(*world, "Flour"), want,
                   "dragged by (" + std::to_string(by.x) + ", " + std::to_string(by.y) + ")");
    }
    world->release();
    EXPECT_FLOAT_EQ(at(*world, "Flour").z, kFlourRest.z) << "the rest depth comes back";
}

TEST(Drag, RaisesEachEventAtTheEndOfItsStep) {
    auto world = flourAndBowl();
    Drag* drag = world->component<Drag>("Flour");
    Transform& flour = world->object("Flour")->transform();
    std::vector<std::string> heard;
    std::vector<Vec3> seenAt;
    drag->ActionDownEvent.subscribe([&] {
        heard.push_back("down");
        seenAt.push_back(drag->offset);
    });
    drag->ActionMoveEvent.subscribe([&] {
        heard.push_back("move");
        seenAt.push_back(flour.position());
    });
    drag->ActionUpEvent.subscribe([&] {
        heard.push_back("up");
        seenAt.push_back(flour.position());
    });

    const Vec3 grab = world->centerOf("Flour") + Vec3{-0.25f, 0.4f, 0};
    world->press(grab);
    world->dragTo(grab + Vec3{1, 1, 0}, 2);
    world->release();

    ASSERT_EQ(heard, (std::vector<std::string>{"down", "move", "move", "up"}));
    // Each event sees its own step done: the offset taken, the new position, the rest spot.
    EXPECT_NEAR(seenAt[0].x, 0.25f, 1e-4f);
    EXPECT_NEAR(seenAt[0].y, -0.4f, 1e-4f);
    expectNear(seenAt[1], {kFlourRest.x + 0.5f, kFlourRest.y + 0.5f, 0}, "first drag frame");
    expectNear(seenAt[2], {kFlourRest.x + 1, kFlourRest.y + 1, 0}, "second drag frame");
    expectNear(seenAt[3], kFlourRest, "release");
}

TEST(Drag, ATargetThatTakesItMidDragLeavesItWhereItWasTaken) {
    for (auto mode : {DragTakerProbe::Mode::Remove, DragTakerProbe::Mode::Disable}) {
        const std::string name = mode == DragTakerProbe::Mode::Remove ? "removed" : "disabled";
        auto world = flourAndBowl();
        auto* bowl = world->component<DragTakerProbe>("Bowl");
        bowl->mode = mode;
        const Vec3 grab = world->centerOf("Flour");
        world->press(grab);
        world->dragTo(world->centerOf("Bowl"), 6);
        world->step();  // the bowl sees the flour arrive
        ASSERT_EQ(bowl->taken, 1) << name;
        // The finger goes on moving and lets go elsewhere: no more drag, no snap-back.
        world->dragTo({0, -3, 0}, 4);
        world->release();
        world->step();
        expectNear(at(*world, "Flour"), bowl->takenAt, name);
        EXPECT_NEAR(at(*world, "Flour").x, at(*world, "Bowl").x, 1e-4f) << name;
    }
}

TEST(Drag, AddedAtRunTimeRestsWhereItIsOnItsFirstFrame) {
    auto world = flourAndBowl();
    GameObject* spoon = world->engine().createObject("Spoon");
    spoon->transform().setPosition({1, -2, 0});
    spoon->addComponent<BoxCollider2D>()->setSize({1, 1});
    spoon->addComponent<Drag>();
    // Moved after being given the component but before its first frame.
    spoon->transform().setPosition({2, -3, 1.5f});
    world->step();
    const Vec3 grab = world->centerOf("Spoon");
    world->press(grab);
    world->dragTo(grab + Vec3{-1, 2, 0}, 3);
    world->release();
    expectNear(spoon->transform().position(), {2, -3, 1.5f}, "rest spot of the added drag");
}

}  // namespace
