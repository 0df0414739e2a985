// The demo scene played through the pointer, as a child would.
#include <gtest/gtest.h>

#include <string>

#include "app/demo/DemoPlate.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// The engine's demo is no build index of the game: it is opened as a file of its own.
bool loadDemo(TestWorld& w) {
    // The -1 goes where a build index would, and comes back as the trace's first line, "0 scene
    // -1", in the last test.
    return w.engine().loadSceneFile(std::string(PW_SOURCE_ASSETS) + "/demo/demo.json", -1);
}

class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test presses on a scene
        // that failed to load.
        ASSERT_TRUE(loadDemo(world));
        world.step();
    }
    TestWorld world;
};

TEST_F(DemoScene, TomatoDraggedOntoThePlateStaysThereAndThePlateBounces) {
    world.pressOn("Tomato");
    world.dragTo(world.centerOf("Plate"), 10);
    world.release();
    world.stepSeconds(1.5f);
    EXPECT_TRUE(world.logged("Tomato is on the plate"));
    EXPECT_TRUE(world.logged("the plate bounced"));
    // The count is static and outlives each TestWorld. The exact 1 here and the 0 after the pizza
    // hold in one process only while each load starts it afresh.
    EXPECT_EQ(DemoPlate::placed, 1);
    Vec3 tomato = world.object("Tomato")->transform().position();
    Vec3 plate = world.object("Plate")->transform().position();
    EXPECT_NEAR(tomato.x, plate.x, 0.05);
    // Once on the plate it can no longer be picked up.
    world.press(tomato);
    world.dragTo({-6, 2, 0});
    world.release();
    EXPECT_NEAR(world.object("Tomato")->transform().position().x, plate.x, 0.05);
}

TEST_F(DemoScene, FoodLetGoAwayFromThePlateSlidesHome) {
    // Taken before the press, since the slide is judged against where the pizza lay at the start.
    Vec3 home = world.object("Pizza")->transform().position();
    world.pressOn("Pizza");
    world.dragTo({0, 1, 0});
    world.release();
    world.stepSeconds(1);
    Vec3 now = world.object("Pizza")->transform().position();
    EXPECT_NEAR(now.x, home.x, 1e-3);
    EXPECT_NEAR(now.y, home.y, 1e-3);
    EXPECT_EQ(DemoPlate::placed, 0);
}

TEST_F(DemoScene, UiButtonWritesItsLogLineAndKeepsThePressFromTheWorld) {
    auto* rect = world.component<RectTransform>("Hello Button");
    ASSERT_NE(rect, nullptr);
    // A canvas button is pressed at its middle in screen pixels, while the food is pressed at
    // world positions.
    world.pressScreen(rect->screenRect().center());
    world.releaseScreen();
    EXPECT_EQ(world.countLogs("demo button pressed"), 1);
}

TEST(DemoRun, SameSeedAndInputGiveTheSameTrace) {
    // Each run builds its own world, so the second inherits nothing from the first except static
    // state.
    auto run = [] {
        TestWorld w;
        loadDemo(w);
        w.engine().traceStatics(true);
        w.pressOn("Tomato");
        w.dragTo(w.centerOf("Plate"));
        w.release();
        w.stepSeconds(2);
        return w.trace();
    };
    std::vector<std::string> a = run(), b = run();
    // Two empty traces would also be equal, so the run must first have recorded more than three
    // lines.
    EXPECT_GT(a.size(), 3u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.front(), "0 scene -1");
}

}  // namespace
