#include <gtest/gtest.h>

#include "../../engine/UiTestKit.h"
#include "backends/web/core/ObjectLocator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"

namespace pw::web {
namespace {

// A 1280 x 720 screen: UI reference pixels are 2/3 of a screen pixel, and the default camera
// (orthographic size 5) shows 10 world units in 720 lines, 72 pixels a unit.
class Locator : public ::testing::Test {
protected:
    Locator() : w(1280, 720) {}
    void addCamera() {
        GameObject* cam = w.engine.createObject("camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>();
    }
    GameObject* box(const std::string& name, Vec3 at, Vec2 size) {
        GameObject* o = w.engine.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
    void expectRect(const std::optional<Rect>& r, Rect want) {
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->x, want.x, 0.01f);
        EXPECT_NEAR(r->y, want.y, 0.01f);
        EXPECT_NEAR(r->w, want.w, 0.01f);
        EXPECT_NEAR(r->h, want.h, 0.01f);
    }
    uitest::UiWorld w;
    ObjectLocator locate{w.engine};
};

TEST_F(Locator, AUiElementIsItsLaidOutRectangle) {
    GameObject* root = w.canvas("canvas");
    w.button("PlayButton", root, {150, -90}, {300, 120});
    w.step();
    // 300 x 120 reference pixels are 200 x 80 on screen, centred 100 right and 60 below the
    // middle (640, 360).
    expectRect(locate.screenRect("PlayButton"), {640 + 100 - 100, 360 - 60 - 40, 200, 80});
}

TEST_F(Locator, AWorldObjectIsItsColliderThroughTheCamera) {
    addCamera();
    box("Dough", {2, 1, 0}, {2, 1});
    w.step();
    // World x 1..3, y 0.5..1.5 at 72 pixels a unit from the centre.
    expectRect(locate.screenRect("Dough"), {640 + 72, 360 + 36, 144, 72});
}

TEST_F(Locator, AnObjectWithNoShapeIsThePointWhereItStands) {
    addCamera();
    w.engine.createObject("Marker")->transform().setPosition({-1, -2, 0});
    expectRect(locate.screenRect("Marker"), {640 - 72, 360 - 144, 0, 0});
}

TEST_F(Locator, OnlyActiveObjectsAreFoundAndTheFirstOneWins) {
    addCamera();
    box("Button", {-3, 0, 0}, {1, 1})->setActive(false);
    box("Button", {3, 0, 0}, {1, 1});
    box("Button", {0, 3, 0}, {1, 1});
    w.step();
    expectRect(locate.screenRect("Button"), {640 + 3 * 72 - 36, 360 - 36, 72, 72});
    EXPECT_FALSE(locate.screenRect("Nothing").has_value());
}

TEST_F(Locator, AWorldObjectWithoutACameraIsNowhere) {
    box("Dough", {0, 0, 0}, {1, 1});
    EXPECT_FALSE(locate.screenRect("Dough").has_value());
}

}  // namespace
}  // namespace pw::web
