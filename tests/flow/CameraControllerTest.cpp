// Drag panning of the level camera: bounds from the background, horizontal moves only,
// clamping, and the presses that must not start a drag.
#include <gtest/gtest.h>

#include <ostream>

#include "flow/CameraController.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// 1280 x 720 screen, orthographic size 5: 72 pixels per unit, half the view 8.888... wide.
constexpr float kPixelsPerUnit = 72;
constexpr float kHalfView = 5.0f * 1280.0f / 720.0f;
const Vec2 kCentre{640, 360};

class CameraPan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.load("flow/camera_pan.json"));
        world.step();
        controller = world.component<CameraController>("Main Camera");
        camera = &world.object("Main Camera")->transform();
        ASSERT_NE(controller, nullptr);
    }
    // A drag over empty background, `dx` pixels to the right.
    void drag(Vec2 from, float dx) {
        world.pressScreen(from);
        world.dragScreen({from.x + dx, from.y + 30}, 6);
        world.releaseScreen();
    }

    TestWorld world;
    CameraController* controller = nullptr;
    Transform* camera = nullptr;
};

TEST_F(CameraPan, CreationAndFirstFrameSetUpTheController) {
    EXPECT_EQ(CameraController::instance.get(), controller);
    EXPECT_TRUE(controller->isTouchEnabled);
    EXPECT_EQ(controller->myCamera.get(), world.component<Camera>("Main Camera"));
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(controller->onTouchMove);
}

TEST_F(CameraPan, BoundsKeepTheViewInsideTheScaledBackground) {
    // The background is 15 wide, scaled by 2, centred at x = 2: it spans -13 to 17.
    EXPECT_NEAR(controller->minimum_CameraX, kHalfView + (2 - 15), 1e-4);
    EXPECT_NEAR(controller->maximum_CameraX, (2 + 15) - kHalfView, 1e-4);
}

TEST_F(CameraPan, TheBoundsFollowTheScreensShapeWhenItChanges) {
    // A phone held sideways at 19.5:9 sees 5 x 19.5 / 9 either side of the camera; a tablet at
    // 4:3 the width of 16:9 (and more above and below).
    const struct {
        int w, h;
        float halfView;
    } shapes[] = {{1560, 720, 5.0f * 19.5f / 9}, {1024, 768, kHalfView}, {1280, 720, kHalfView}};
    for (auto& s : shapes) {
        world.engine().setScreenSize(s.w, s.h);
        world.step();
        EXPECT_NEAR(controller->minimum_CameraX, s.halfView + (2 - 15), 1e-4) << s.w << "x" << s.h;
        EXPECT_NEAR(controller->maximum_CameraX, (2 + 15) - s.halfView, 1e-4) << s.w << "x" << s.h;
    }
    // A camera the new bounds leave outside is brought in at once.
    camera->setPosition({-6, 0, -10});
    world.engine().setScreenSize(1560, 720);
    world.step();
    EXPECT_NEAR(camera->position().x, 5.0f * 19.5f / 9 - 13, 1e-4);
    // A drag far to the left stops where the wide view meets the background's right edge.
    drag({1400, 360}, -1300);
    EXPECT_NEAR(camera->position().x, 17 - 5.0f * 19.5f / 9, 1e-3);
}

struct DragCase {
    const char* name;
    float dx;       // pixels to the right
    float cameraX;  // where the camera ends
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class CameraDrag : public CameraPan, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CameraDrag, TheCameraFollowsOnlyHorizontallyWithinItsBounds) {
    drag(kCentre, GetParam().dx);
    Vec3 at = camera->position();
    EXPECT_NEAR(at.x, GetParam().cameraX, 1e-3);
    EXPECT_EQ(at.y, 1);  // the drag went up too, the camera did not
    EXPECT_EQ(at.z, -10);
    EXPECT_FALSE(controller->onTouchMove);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CameraDrag,
    ::testing::Values(DragCase{"LeftMovesTheCameraRight", -144, 2},
                      DragCase{"RightMovesTheCameraLeft", 144, -2},
                      DragCase{"FarLeftStopsAtTheMaximum", -1000, 17 - kHalfView},
                      DragCase{"FarRightStopsAtTheMinimum", 1000, -13 + kHalfView}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraPan, EachDragStartsFromWhereTheCameraIs) {
    drag(kCentre, -144);
    drag({900, 500}, -72);
    EXPECT_NEAR(camera->position().x, 3, 1e-3);
    EXPECT_NEAR(controller->CameraStartingPostion.x, 2, 1e-3);
    EXPECT_EQ(controller->TouchStartingPosition, (Vec3{900, 500, 0}));
    EXPECT_EQ(controller->currentTouchPosition, (Vec3{828, 530, 0}));
}

TEST_F(CameraPan, ThePressFrameDoesNotMoveTheCamera) {
    world.pressScreen(kCentre);
    EXPECT_TRUE(controller->onTouchMove);
    EXPECT_EQ(camera->position(), (Vec3{0, 1, -10}));
    world.dragScreen({kCentre.x - kPixelsPerUnit, kCentre.y}, 1);
    EXPECT_NEAR(camera->position().x, 1, 1e-4);
}

TEST_F(CameraPan, AfterTheReleaseThePointerNoLongerPans) {
    drag(kCentre, -144);
    world.dragScreen({0, 360}, 4);  // moving with no finger down
    EXPECT_NEAR(camera->position().x, 2, 1e-3);
}

TEST_F(CameraPan, APressOnAUiButtonDoesNotStartADrag) {
    auto* button = world.component<RectTransform>("Home Button");
    ASSERT_NE(button, nullptr);
    Vec2 on = button->screenRect().center();
    world.pressScreen(on);
    EXPECT_FALSE(controller->onTouchMove);
    world.dragScreen({on.x - 300, on.y}, 6);
    world.releaseScreen();
    EXPECT_EQ(camera->position(), (Vec3{0, 1, -10}));
    // The next press on empty background pans again.
    drag(kCentre, 144);
    EXPECT_NEAR(camera->position().x, -2, 1e-3);
}

TEST_F(CameraPan, ASelectedUiElementBlocksTheStartOfADrag) {
    EventSystem::setSelected(world.object("Home Button"));
    controller->OnTouchBegin({});
    EXPECT_FALSE(controller->onTouchMove);
    EventSystem::setSelected(nullptr);
    controller->OnTouchBegin({});
    EXPECT_TRUE(controller->onTouchMove);
}

TEST_F(CameraPan, StopBlocksPressesAndDragsAlreadyStarted) {
    CameraController::stop = true;
    drag(kCentre, -144);
    EXPECT_EQ(camera->position(), (Vec3{0, 1, -10}));
    // A drag begun before stop was set goes no further either.
    CameraController::stop = false;
    world.pressScreen(kCentre);
    world.dragScreen({kCentre.x - 72, kCentre.y}, 2);
    CameraController::stop = true;
    world.dragScreen({kCentre.x - 288, kCentre.y}, 2);
    EXPECT_NEAR(camera->position().x, 1, 1e-3);
}

TEST_F(CameraPan, ADisabledControllerDoesNotPanAndKeepsItsDragFlag) {
    world.pressScreen(kCentre);
    controller->setEnabled(false);
    world.dragScreen({kCentre.x - 144, kCentre.y}, 3);
    world.releaseScreen();
    EXPECT_EQ(camera->position(), (Vec3{0, 1, -10}));
    EXPECT_TRUE(controller->onTouchMove);  // the release went by unseen
    controller->OnTouchEnded();
    EXPECT_FALSE(controller->onTouchMove);
}

// A background narrower than the view puts the minimum above the maximum: targets below the
// minimum give the minimum, every other target the maximum.
struct NarrowCase {
    const char* name;
    float dx;
    bool atMinimum;
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }
};

class NarrowBackground : public CameraPan, public ::testing::WithParamInterface<NarrowCase> {
protected:
    void SetUp() override {
        CameraPan::SetUp();
        // 5 wide, scaled by 2: it spans -3 to 7.
        world.component<SpriteRenderer>("Kitchen")->setSize({5, 10});
        controller->SetCameraRelatedSettings();
    }
};

TEST_P(NarrowBackground, MinimumIsCheckedFirst) {
    float minimum = kHalfView + (2 - 5), maximum = (2 + 5) - kHalfView;
    ASSERT_NEAR(controller->minimum_CameraX, minimum, 1e-4);
    ASSERT_NEAR(controller->maximum_CameraX, maximum, 1e-4);
    ASSERT_GT(minimum, maximum);
    drag(kCentre, GetParam().dx);
    EXPECT_NEAR(camera->position().x, GetParam().atMinimum ? minimum : maximum, 1e-4);
}

// The minimum is about 5.89: a target x of dx / -72.
INSTANTIATE_TEST_SUITE_P(Targets, NarrowBackground,
                         ::testing::Values(NarrowCase{"Right", 144, true},
                                           NarrowCase{"SlightlyLeft", -72, true},
                                           NarrowCase{"JustBelowTheMinimum", -420, true},
                                           NarrowCase{"JustAboveTheMinimum", -430, false},
                                           NarrowCase{"FarLeft", -1000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPanScene, AMissingBackgroundAbandonsTheBoundsOnly) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/camera_pan.json"));
    world.component<CameraController>("Main Camera")->bgTransform = nullptr;
    world.step();
    EXPECT_TRUE(world.logged("CameraController.bgTransform is empty on \"Main Camera\""));
    auto* controller = world.component<CameraController>("Main Camera");
    EXPECT_TRUE(controller->myCamera);
}

}  // namespace
