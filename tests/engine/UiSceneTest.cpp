// UI objects as scene files give them: the settings arrive, the layout, the clicks through
// the bound operations, and a bad binding stops the load with its place in the file.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Records each call with its argument, so a test can check which operations a click ran, with what
// value and in which order.
class UiSceneProbe : public Component {
    PW_COMPONENT(UiSceneProbe)
public:
    std::vector<std::string> calls;
    void OnClickButton(int n) { calls.push_back("OnClickButton " + std::to_string(n)); }
    void onclicknext() { calls.push_back("onclicknext"); }
};
PW_TYPE(UiSceneProbe)
void UiSceneProbe::describe(TypeBuilder<UiSceneProbe>& t) {
    // A click binding names its operation by these strings, so they must match the "op" values in
    // the scene file exactly, including upper and lower case.
    t.op("OnClickButton", &UiSceneProbe::OnClickButton)
        .op("onclicknext", &UiSceneProbe::onclicknext);
}

class UiScene : public ::testing::Test {
protected:
    // The type has to be registered before a test loads its scene, because the file names it as a
    // component.
    void SetUp() override { registerType<UiSceneProbe>(); }
    // Gives screen pixels, as the press and drag calls expect. The tests step the world once after
    // loading, so that the rectangle has been laid out.
    Vec2 centreOf(const std::string& name) {
        return world.component<RectTransform>(name)->screenRect().center();
    }
    TestWorld world;
};

TEST_F(UiScene, SettingsFromTheFileShapeTheScreen) {
    ASSERT_TRUE(world.load("ui/menu.json"));
    world.step();
    // The headless screen is 1280 x 720: two thirds of the reference canvas.
    Rect bar = world.component<RectTransform>("Bar")->screenRect();
    // The scale is 1280 / 1920 = 2/3, so 200 reference pixels take 133.33 off the width and leave
    // about 1146.67. The 40 below become about 26.67.
    EXPECT_NEAR(1280 - 200 * 2.0f / 3, bar.w, 0.01f);
    EXPECT_NEAR(40 * 2.0f / 3, bar.y, 0.01f);
    EXPECT_FLOAT_EQ(1, world.component<Image>("Bar")->fillAmount())
        << "3 in the file is stored as 1";
    EXPECT_EQ(ImageType::Filled, world.component<Image>("Bar")->imageType());
    Rect label = world.component<RectTransform>("Label")->screenRect();
    Rect dish = world.component<RectTransform>("Dish Button")->screenRect();
    // Screen y grows upwards: the top edge of the label, y + h, meets the bottom edge of the
    // button.
    EXPECT_NEAR(dish.y, label.y + label.h, 0.01f) << "the label hangs under the button";
    EXPECT_EQ("Pizza", world.component<Text>("Label")->text());
    auto* scroll = world.component<ScrollRect>("Scroll View");
    EXPECT_EQ(world.component<RectTransform>("Content"), scroll->content());
    EXPECT_FALSE(scroll->vertical());
    EXPECT_FLOAT_EQ(0.2f, scroll->decelerationRate());
}

TEST_F(UiScene, AClickCallsTheBoundOperationsInOrder) {
    ASSERT_TRUE(world.load("ui/menu.json"));
    world.step();
    world.pressScreen(centreOf("Dish Button"));
    world.releaseScreen();
    // The comparison covers the whole list, so an extra, missing or swapped call fails as well as
    // a wrong argument.
    EXPECT_EQ((std::vector<std::string>{"OnClickButton 2", "onclicknext"}),
              world.component<UiSceneProbe>("Menu")->calls);
    EXPECT_EQ(world.object("Dish Button"), EventSystem::selected());
}

TEST_F(UiScene, TheScrollViewFromTheFileScrolls) {
    ASSERT_TRUE(world.load("ui/menu.json"));
    world.step();
    auto* content = world.component<RectTransform>("Content");
    world.pressScreen(centreOf("Scroll View"));
    // At two thirds scale, 100 screen pixels to the left are 150 reference pixels, well past the
    // 50 at which a drag begins.
    world.dragScreen(centreOf("Scroll View") + Vec2{-100, 0}, 5);
    world.releaseScreen();
    EXPECT_LT(content->anchoredPosition().x, 400);
    EXPECT_GE(content->anchoredPosition().x, -400) << "never past the content's end";
}

TEST_F(UiScene, AnUnresolvedClickTargetRejectsTheScene) {
    // The load must report failure, and the log must name both the setting and the id that was not
    // found, so that the author of a scene can locate the mistake.
    EXPECT_FALSE(world.load("ui/bad_binding.json"));
    EXPECT_TRUE(world.logged("onClick"));
    EXPECT_TRUE(world.logged("no object with id \"nobody\""));
    EXPECT_EQ(nullptr, world.object("Play")) << "nothing of it is left";
}

}  // namespace
