// The desktop renderer draws a frame with an active screen cover the way the engine lists
// it: the cover's picture, not the UI button or the world piece under it, fills those pixels.
#include <gtest/gtest.h>

#include "backends/sdl/OffscreenCanvas.h"
#include "backends/sdl/SdlRenderer.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

using testing::OffscreenCanvas;
using testing::Rgba;

bool near(Rgba got, Color want) {
    auto off = [](int a, float b) { return std::abs(a - int(b * 255 + 0.5f)) > 4; };
    return !off(got.r, want.r) && !off(got.g, want.g) && !off(got.b, want.b);
}

TEST(ScreenCoverDraw, TheCoverHidesTheUiAndTheWorldOnScreen) {
    test::TestWorld::Setup setup;
    setup.assetsDir = PW_TEST_FIXTURES;
    test::TestWorld world(setup);
    ASSERT_TRUE(world.load("ui/screen_cover.json"));
    world.step();
    const int w = world.engine().screenWidth(), h = world.engine().screenHeight();
    OffscreenCanvas canvas("software", w, h);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    SdlRenderer renderer(canvas.renderer(), PW_TEST_FIXTURES, [](const std::string&) {});
    const int buttonX = int(w / 2.0f - 320.0f * h / 1080), pieceX = int(w / 2.0f + 3 * h / 10.0f);
    const Color button{0.9f, 0.9f, 0.2f, 1}, piece{0.2f, 0.2f, 0.9f, 1};
    const Color panel{0.9f, 0.2f, 0.2f, 1}, backdrop{0.2f, 0.2f, 0.2f, 1};

    renderer.draw(world.engine().drawList(), {0, 0, w, h});
    EXPECT_TRUE(near(canvas.at(buttonX, h / 2), button));
    EXPECT_TRUE(near(canvas.at(pieceX, h / 2), piece));

    world.object("Panel")->setActive(true);
    world.step();
    renderer.draw(world.engine().drawList(), {0, 0, w, h});
    EXPECT_TRUE(near(canvas.at(buttonX, h / 2), panel)) << "the UI button is under the panel";
    EXPECT_TRUE(near(canvas.at(pieceX, h / 2), panel)) << "so is the world";
    // The panel picture is 20 x 12 units on a view 17.8 wide: the backdrop shows nowhere
    // here, but a narrower picture would leave it at the edges instead of the stage.
    world.component<SpriteRenderer>("Panel")->setSize({4, 4});
    renderer.draw(world.engine().drawList(), {0, 0, w, h});
    EXPECT_TRUE(near(canvas.at(buttonX, h / 2), backdrop));
    EXPECT_TRUE(near(canvas.at(w / 2, h / 2), panel));
}

}  // namespace
}  // namespace pw
