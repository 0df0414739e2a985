// The level's stage sequencer: the dish kind and the resets at level start, what each next
// press shows and hides, the loading panel and its bar, the ad calls around it, and the
// return to the dish selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "flow/CameraController.h"
#include "flow/ForNextScene.h"
#include "flow/SelectionScript.h"
#include "flow/SoundManager_Own.h"
#include "sauce/Whisk.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

const char* const kStageObjects[] = {"Basket",         "Shopping",  "Doughmaking",   "Doughshape",
                                     "Doughshapegrid", "MakeSause", "MakeSauseid",   "Cutting",
                                     "Cuttingid",      "Topping",   "ToppingCanvas", "Oven"};

// Which stage objects are active while each stage is played.
std::vector<std::string> activeDuring(int stage) {
    switch (stage) {
        case 0:
            return {"Basket", "Shopping"};
        case 1:
            return {"Doughmaking"};
        case 2:
            return {"Doughshape", "Doughshapegrid"};
        case 3:
            return {"MakeSause", "MakeSauseid"};
        case 4:
            return {"Cutting", "Cuttingid"};
        case 5:
            return {"Topping", "ToppingCanvas"};
    }
    return {};
}

std::string fixtureAssets() { return std::string(PW_TEST_FIXTURES) + "/flow/assets"; }

class Level : public ::testing::Test {
protected:
    explicit Level(TestWorld::Setup setup = {}) : world(setup) {}

    void SetUp() override {
        ASSERT_TRUE(world.load("flow/level.json"));
        world.step();  // the level starts
        sequencer = world.component<ForNextScene>("Main Camera");
        panning = world.component<CameraController>("Main Camera");
        ASSERT_NE(sequencer, nullptr);
        ASSERT_NE(panning, nullptr);
    }

    // A stage component ends its stage by showing the button; the player presses it.
    void pressNext() {
        world.object("Next")->setActive(true);
        world.object("Main Camera")->sendMessage("OnClickNext");
    }
    // Presses through to the given stage, letting each loading bar fill.
    void playTo(int stage) {
        for (int i = 0; i < stage; ++i) {
            pressNext();
            world.stepSeconds(5);
        }
    }
    int traced(const std::string& part) const {
        return static_cast<int>(
            std::count_if(world.trace().begin(), world.trace().end(),
                          [&](const std::string& t) { return t.find(part) != std::string::npos; }));
    }
    int adCalls(const std::string& op) const { return traced("ad call MobAdsNetwork." + op); }
    int buttonSounds() const { return traced(" sound click_02"); }
    bool active(const std::string& name) const { return world.object(name)->activeSelf(); }
    Vec2 barSize() const { return world.component<SpriteRenderer>("FillingBar")->size(); }
    Vec3 cameraAt() const { return world.object("Main Camera")->transform().position(); }

    TestWorld world;
    ForNextScene* sequencer = nullptr;
    CameraController* panning = nullptr;
};

// ---- level start --------------------------------------------------------------------------

struct DishCase {
    const char* marker;  // name of the camera's first child
    int before;          // dish kind of the level played before
    int expected;
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const DishCase& c, std::ostream* os) {
        *os << c.marker << " after " << c.before;
    }
};

class DishKind : public ::testing::TestWithParam<DishCase> {};

TEST_P(DishKind, ComesFromTheNameOfTheCamerasFirstChild) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/level.json"));
    world.object("Scene")->setName(GetParam().marker);
    ForNextScene::scene = GetParam().before;
    world.step();
    EXPECT_EQ(ForNextScene::scene, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, DishKind,
    ::testing::Values(DishCase{"Scene", 2, 0}, DishCase{"Scene1", 0, 1}, DishCase{"Scene2", 0, 2},
                      // Names are compared exactly; anything else keeps the last level's kind.
                      DishCase{"scene1", 2, 2}, DishCase{"Scene3", 1, 1}, DishCase{"Scene1 ", 0, 0},
                      DishCase{"Kitchen", 2, 2}),
    [](const auto& info) {
        std::string n = info.param.marker;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n + "_after_" + std::to_string(info.param.before);
    });

TEST(LevelStart, ResetsWhatAnUnfinishedLevelLeft) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/level.json"));
    ForNextScene::scene_counter = 3;
    ForNextScene::doughshape1 = 2;
    Whisk::completesouse = true;  // a sauce whisked in the level before
    world.step();
    EXPECT_EQ(ForNextScene::scene_counter, 0);
    EXPECT_EQ(ForNextScene::doughshape1, 0);
    EXPECT_FALSE(Whisk::completesouse) << "it would end this level's first crank at once";
    auto* sequencer = world.component<ForNextScene>("Main Camera");
    EXPECT_FALSE(sequencer->isFilling);
    // The stage objects are left as the scene has them.
    EXPECT_TRUE(world.object("Shopping")->activeSelf());
    EXPECT_FALSE(world.object("LoadingPanel")->activeSelf());
}

// ---- next presses -------------------------------------------------------------------------

struct PressCase {
    int press;
    int showBanners;  // standard banner calls so far
    int hideBanners;
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << "press " << c.press; }
};

class NextPress : public Level, public ::testing::WithParamInterface<PressCase> {};

TEST_P(NextPress, SwapsTheStageUnderTheLoadingPanelAndRequestsTheAds) {
    const int n = GetParam().press;
    playTo(n - 1);
    world.object("Main Camera")->transform().setPosition({3, 1, -10});
    pressNext();

    EXPECT_EQ(ForNextScene::scene_counter, n);
    EXPECT_FALSE(active("Next"));
    std::vector<std::string> shown = activeDuring(n);
    for (const char* name : kStageObjects) {
        bool expected = std::find(shown.begin(), shown.end(), name) != shown.end();
        EXPECT_EQ(active(name), expected) << name;
    }
    // Every press sounds the button, resets the camera and ends panning.
    EXPECT_EQ(buttonSounds(), n);
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
    EXPECT_FALSE(panning->enabled());
    // The panel covers the swap with an empty bar while the custom banner shows.
    EXPECT_TRUE(active("LoadingPanel"));
    EXPECT_TRUE(sequencer->isFilling);
    EXPECT_EQ(barSize(), (Vec2{0, 0.57f}));
    EXPECT_EQ(adCalls("ShowCustomBanner"), n);
    EXPECT_EQ(adCalls("HideCustomBanner"), n - 1);
    EXPECT_EQ(adCalls("ShowInterstitial"), n - 1);
    EXPECT_EQ(adCalls("ShowBanner"), GetParam().showBanners);
    EXPECT_EQ(adCalls("HideBanner"), GetParam().hideBanners);

    // About 4.87 s later the bar is full: the panel and the custom banner go, and one
    // interstitial is asked for.
    world.stepSeconds(4.8f);
    EXPECT_TRUE(active("LoadingPanel"));
    EXPECT_EQ(adCalls("ShowInterstitial"), n - 1);
    world.stepSeconds(0.1f);
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_FALSE(sequencer->isFilling);
    EXPECT_GE(barSize().x, ForNextScene::kBarFull);
    EXPECT_EQ(adCalls("HideCustomBanner"), n);
    EXPECT_EQ(adCalls("ShowInterstitial"), n);
    world.stepSeconds(2);
    EXPECT_EQ(adCalls("ShowInterstitial"), n);
    // The stage that opened stays open.
    for (const std::string& name : shown) EXPECT_TRUE(active(name)) << name;
}

// The standard banner shows for the dough-shaping stage only: from the second press to the
// third.
INSTANTIATE_TEST_SUITE_P(FirstToFifth, NextPress,
                         ::testing::Values(PressCase{1, 0, 0}, PressCase{2, 1, 0},
                                           PressCase{3, 1, 1}, PressCase{4, 1, 1},
                                           PressCase{5, 1, 1}),
                         [](const auto& info) {
                             return "press" + std::to_string(info.param.press);
                         });

TEST_F(Level, TheBarGrowsOneUnitPerSecondOfGameTimeAndWaitsWhileTimeStands) {
    pressNext();
    world.stepSeconds(1);
    EXPECT_NEAR(barSize().x, 1, 0.02);
    EXPECT_FLOAT_EQ(barSize().y, 0.57f);
    Time::setTimeScale(0);
    world.stepSeconds(10);
    EXPECT_NEAR(barSize().x, 1, 0.02);
    EXPECT_TRUE(active("LoadingPanel"));
    EXPECT_EQ(adCalls("ShowInterstitial"), 0);
    Time::setTimeScale(1);
    world.stepSeconds(4);
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_EQ(adCalls("ShowInterstitial"), 1);
}

TEST_F(Level, APressWhileTheBarFillsStartsItAgainFromEmpty) {
    pressNext();
    world.stepSeconds(3);
    pressNext();
    EXPECT_EQ(barSize().x, 0);
    EXPECT_EQ(adCalls("ShowCustomBanner"), 2);
    world.stepSeconds(3);
    EXPECT_TRUE(active("LoadingPanel"));  // 6 s after the first press, 3 s after the second
    EXPECT_EQ(adCalls("ShowInterstitial"), 0);
    world.stepSeconds(2);
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_EQ(adCalls("HideCustomBanner"), 1);
    EXPECT_EQ(adCalls("ShowInterstitial"), 1);
}

TEST_F(Level, TheSceneNextButtonCallsTheSequencer) {
    world.object("Next")->setActive(true);
    Vec2 at = world.component<RectTransform>("Next")->screenRect().center();
    world.pressScreen(at);
    world.releaseScreen();
    EXPECT_EQ(ForNextScene::scene_counter, 1);
    EXPECT_TRUE(active("Doughmaking"));
    EXPECT_FALSE(active("Next"));
}

TEST_F(Level, AfterThePressTheCameraNoLongerPans) {
    world.pressScreen({640, 360});
    world.dragScreen({500, 360});
    world.releaseScreen();
    ASSERT_GT(cameraAt().x, 1);
    pressNext();
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
    world.pressScreen({640, 360});
    world.dragScreen({400, 360});
    world.releaseScreen();
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
}

TEST_F(Level, CounterValuesPastSixOnlySoundResetAndStopPanning) {
    ForNextScene::scene_counter = 6;
    world.object("Main Camera")->transform().setPosition({2, 0, -10});
    world.object("Main Camera")->sendMessage("OnClickNext");
    world.step();
    EXPECT_EQ(ForNextScene::scene_counter, 7);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
    EXPECT_FALSE(panning->enabled());
    EXPECT_TRUE(active("Shopping"));
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_EQ(adCalls("ShowCustomBanner"), 0);
    EXPECT_EQ(world.engine().currentScene(), 0);
}

TEST_F(Level, AnEmptyStageReferenceAbandonsThePressAtThatStep) {
    sequencer->shopping = nullptr;
    pressNext();
    EXPECT_TRUE(world.logged("ForNextScene.shopping is empty on \"Main Camera\""));
    EXPECT_EQ(ForNextScene::scene_counter, 1);
    EXPECT_FALSE(active("Next"));
    EXPECT_FALSE(active("Basket"));
    // Nothing after the empty one happened.
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_FALSE(active("Doughmaking"));
    EXPECT_EQ(adCalls("ShowCustomBanner"), 0);
}

TEST_F(Level, WithoutASoundServiceThePressIsAbandonedBeforeAnythingChanges) {
    world.object("Sound Manager")->destroy();
    world.step();
    pressNext();
    EXPECT_TRUE(world.logged("SoundManager_Own.Instance is empty"));
    EXPECT_EQ(ForNextScene::scene_counter, 0);
    EXPECT_TRUE(panning->enabled());
    EXPECT_TRUE(active("Shopping"));
}

// ---- the sixth press ------------------------------------------------------------------------

class SixthPress : public Level {
protected:
    SixthPress() : Level(setup()) {}
    static TestWorld::Setup setup() {
        TestWorld::Setup s;
        s.assetsDir = fixtureAssets();  // holds a dish selection scene at build index 1
        return s;
    }
};

TEST_F(SixthPress, LoadsTheDishSelectionWithoutPanelOrAds) {
    playTo(5);
    std::map<std::string, int> ads;
    for (const char* op :
         {"ShowBanner", "HideBanner", "ShowCustomBanner", "HideCustomBanner", "ShowInterstitial"})
        ads[op] = adCalls(op);
    world.object("Main Camera")->transform().setPosition({1, 1, -10});
    pressNext();
    EXPECT_EQ(ForNextScene::scene_counter, 6);
    EXPECT_EQ(buttonSounds(), 6);
    EXPECT_EQ(cameraAt(), (Vec3{0, 0, -10}));
    EXPECT_FALSE(panning->enabled());
    EXPECT_FALSE(active("LoadingPanel"));
    EXPECT_FALSE(sequencer->isFilling);
    // The dish selection is to open on the page of this level's dish.
    EXPECT_EQ(SelectionScript::madeDish, ForNextScene::scene);
    // The last stage is left as it is until the scene goes.
    EXPECT_TRUE(active("Topping"));
    EXPECT_TRUE(active("Next"));
    world.step();
    EXPECT_EQ(world.engine().currentScene(), 1);
    EXPECT_NE(world.object("Dish Selection"), nullptr);
    EXPECT_EQ(world.object("Topping"), nullptr);
    world.stepSeconds(6);
    for (auto& [op, calls] : ads) EXPECT_EQ(adCalls(op), calls) << op;
    // The level's values stay until the next level starts.
    EXPECT_EQ(ForNextScene::scene_counter, 6);
}

}  // namespace
