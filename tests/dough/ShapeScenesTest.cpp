// The dough-shaping stage as each level scene builds it: the scene contract the pin, the dough,
// the rolling and the cutters rely on (names, tags, what starts hidden or switched off, who is
// wired to whom, in shape order), targets big enough for small fingers and clear of the sheet,
// a rolling that grows the sheet to full size and takes the pin off it before the shapes open
// at every screen rate, and each shape rolled and cut by the autoplay through the real pointer
// path.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "dough/BreadRoller.h"
#include "dough/DoughWorld.h"
#include "dough/Doughfunctions.h"
#include "dough/Punch.h"
#include "dough/RollerMouseDownup.h"
#include "effects/fadeinout.h"
#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"
#include "platform/SpriteRenderer.h"
#include "shop/Drag.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;
using namespace pw::test;

namespace {

const char* const kShapes[] = {"Round", "Heart", "Star"};

// Where every cutter cuts, in world units, and where it then goes in its parent's coordinates.
const Vec3 kCutSpot{0.12f, -0.84f, 0};
const Vec3 kAside{3.44f, -0.84f, 0};

bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

class ShapeStage {
protected:
    // The level of `dish`, freshly loaded, with its shaping stage open.
    void open(int dish) {
        buttons.clear();
        cutters.clear();
        world_.reset();  // one engine at a time
        world_ = std::make_unique<TestWorld>();
        // The second next press opens the shaping stage, under the loading panel.
        ASSERT_NO_FATAL_FAILURE(openStage(world(), dish, 2));
        pinHook = findComponent<RollerMouseDownup>();
        ASSERT_NE(pinHook, nullptr);
        pin = &pinHook->gameObject();
        dough = pinHook->dough.get();
        ASSERT_NE(dough, nullptr);
        auto* roller = dough->getComponent<BreadRoller>();
        ASSERT_NE(roller, nullptr);
        ASSERT_TRUE(roller->doughAnimator);
        rolling = roller->doughAnimator->getComponent<Doughfunctions>();
        ASSERT_NE(rolling, nullptr);
        sheet = rolling->shapedough.get();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(rolling->btns.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(rolling->btns[size_t(i)].get());
            ASSERT_NE(buttons.back(), nullptr);
            cutters.push_back(world().object(std::string(kShapes[i]) + "Cutter"));
            ASSERT_NE(cutters.back(), nullptr) << kShapes[i];
        }
    }

    // The loading panel and the interstitial after it take every press: a hand that plays the
    // stage itself starts once they are gone.
    void letThePanelGo() {
        auto* seq = findComponent<ForNextScene>();
        seq->isFilling = false;
        seq->loadingPanel->setActive(false);
    }

    Rect uiWorldRect(const GameObject& o) {
        Camera& cam = *world().engine().mainCamera();
        Rect s = o.getComponent<RectTransform>()->screenRect();
        Vec3 low = cam.screenToWorld({s.x, s.y, 0});
        Vec3 high = cam.screenToWorld({s.x + s.w, s.y + s.h, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    static Rect box(const GameObject& o) { return o.getComponent<BoxCollider2D>()->bounds(); }

    // The sheet's box once it has grown, its scale put back after.
    Rect fullSheet() {
        Transform& t = sheet->transform();
        const Vec3 s = t.localScale();
        t.setLocalScale({1, 1, 0});
        Rect r = box(*sheet);
        t.setLocalScale(s);
        return r;
    }

    // The pin pushed onto the dough by a finger at `hz` frames a second.
    void rollAt(float hz) {
        letThePanelGo();
        dough_test::Finger finger(world(), hz);
        finger.press(world().toScreen(world().centerOf("BreadRoller")));
        finger.slideTo(world().toScreen(dough->transform().position()), 20);
        finger.release();
    }

    TestWorld& world() { return *world_; }

    std::unique_ptr<TestWorld> world_;
    RollerMouseDownup* pinHook = nullptr;
    GameObject* pin = nullptr;
    GameObject* dough = nullptr;
    Doughfunctions* rolling = nullptr;
    GameObject* sheet = nullptr;
    std::vector<Button*> buttons;
    std::vector<GameObject*> cutters;
};

class ShapeScene : public ShapeStage, public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { open(GetParam()); }
};

TEST_P(ShapeScene, ThePinTheDoughAndTheSheetCarryWhatTheRollingLooksFor) {
    EXPECT_EQ(pin->name(), "BreadRoller");
    EXPECT_TRUE(pin->compareTag("roller"));
    EXPECT_NE(pin->getComponent<Drag>(), nullptr);
    EXPECT_NE(pin->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(pin->getComponent<fadeinout>(), nullptr);
    EXPECT_NE(dough->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(dough->getComponent<fadeinout>(), nullptr);
    // The rolling waits, switched off, for the pin; it grows the sheet from under the ball.
    auto* rollingAnimator = rolling->getComponent<Animator>();
    ASSERT_NE(rollingAnimator, nullptr);
    EXPECT_FALSE(rollingAnimator->enabled());
    EXPECT_EQ(rolling->dough.get(), dough);
    EXPECT_EQ(sheet->name(), "ShapeDough");
    EXPECT_NE(sheet->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(sheet->transform().localScale().y, 0.1f);
    // Laid in flat: the rolling adds the depth into the height on its first step.
    EXPECT_EQ(sheet->transform().localScale().z, 0.0f);
    for (Button* b : buttons) EXPECT_FALSE(b->interactable()) << b->gameObject().name();
}

TEST_P(ShapeScene, EachShapesButtonCallsItsOwnCutterWhichHoldsEveryListInShapeOrder) {
    GameObject* next = findComponent<ForNextScene>()->next.get();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kShapes[i]);
        GameObject* cutter = cutters[size_t(i)];
        ASSERT_EQ(buttons[size_t(i)]->bindings().size(), 1u);
        const ClickBinding& press = buttons[size_t(i)]->bindings().front();
        EXPECT_EQ(press.target.get(), cutter);
        EXPECT_EQ(press.op, "OnclickPunchButtons");
        EXPECT_EQ(press.intArg, i);
        EXPECT_FALSE(cutter->activeSelf());
        auto* punch = cutter->getComponent<Punch>();
        ASSERT_NE(punch, nullptr);
        ASSERT_EQ(punch->punches.size(), 3u);
        ASSERT_EQ(punch->punch.size(), 3u);
        ASSERT_EQ(punch->shapedoughMask.size(), 3u);
        ASSERT_EQ(punch->shapedough.size(), 3u);
        for (int j = 0; j < 3; ++j) {
            const std::string shape = kShapes[j];
            EXPECT_EQ(punch->punches[size_t(j)].get(), cutters[size_t(j)]);
            EXPECT_EQ(punch->punch[size_t(j)].get(), buttons[size_t(j)]);
            EXPECT_EQ(punch->shapedoughMask[size_t(j)]->name(), shape + "Mask");
            EXPECT_EQ(punch->shapedough[size_t(j)]->name(), shape + "Shape");
        }
        EXPECT_EQ(punch->olddough.get(), sheet);
        EXPECT_EQ(punch->next.get(), next);
        // Its cut waits, switched off, for the glide; it ends by showing the cut.
        EXPECT_FALSE(cutter->getComponent<Animator>()->enabled());
        const AnimatorState& cut = onlyState(*cutter);
        ASSERT_TRUE(cut.clip);
        EXPECT_FALSE(cut.loop);
        EXPECT_EQ(eventTimes(cut, "addingMask"), std::vector<float>{cut.clip->length});
    }
}

TEST_P(ShapeScene, TheCutShapesAndTheirMasksLieWhereTheCutterCutsAndTheMaskHidesTheWholeSheet) {
    auto* sheetSprite = sheet->getComponent<SpriteRenderer>();
    // Drawn only outside a mask: until a shape's mask shows, all of it.
    EXPECT_EQ(sheetSprite->maskInteraction(), MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(near(sheet->transform().position(), kCutSpot));
    Transform& t = sheet->transform();
    t.setLocalScale({1, 1, 0});
    const Rect sheetPicture = sheetSprite->bounds();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kShapes[i]);
        auto* punch = cutters[size_t(i)]->getComponent<Punch>();
        GameObject& shape = *punch->shapedough[size_t(i)];
        GameObject& mask = *punch->shapedoughMask[size_t(i)];
        EXPECT_FALSE(shape.activeSelf());
        EXPECT_FALSE(mask.activeSelf());
        shape.setActive(true);
        mask.setActive(true);
        EXPECT_TRUE(near(shape.transform().position(), kCutSpot));
        const Rect hidden = mask.getComponent<SpriteMask>()->bounds();
        EXPECT_LE(hidden.x, sheetPicture.x);
        EXPECT_LE(hidden.y, sheetPicture.y);
        EXPECT_GE(hidden.x + hidden.w, sheetPicture.x + sheetPicture.w);
        EXPECT_GE(hidden.y + hidden.h, sheetPicture.y + sheetPicture.h);
        // The cut shape itself is never masked; it is what the child keeps.
        EXPECT_EQ(shape.getComponent<SpriteRenderer>()->maskInteraction(), MaskInteraction::None);
        shape.setActive(false);
        mask.setActive(false);
    }
}

TEST_P(ShapeScene, OnlyThePinBlinksAtFirst) {
    letThePanelGo();
    world().stepSeconds(0.6f);
    // Half way through a blink the pin is grey; the dough waits, plain, to be pointed at.
    EXPECT_LT(pin->getComponent<SpriteRenderer>()->color().r, 0.99f);
    EXPECT_FLOAT_EQ(dough->getComponent<SpriteRenderer>()->color().r, 1);
}

TEST_P(ShapeScene, EveryTargetIsBigEnoughForAChildsFingerApartFromTheOthersAndClearOfTheSheet) {
    // 150 and 35 pixels of the 1920 x 1080 reference screen are 1.5 and 0.35 world units.
    std::map<std::string, Rect> targets = {{"pin", box(*pin)}, {"dough", box(*dough)}};
    for (int i = 0; i < 3; ++i) {
        targets[std::string(kShapes[i]) + " button"] =
            uiWorldRect(buttons[size_t(i)]->gameObject());
        cutters[size_t(i)]->setActive(true);
        targets[std::string(kShapes[i]) + " cutter"] = box(*cutters[size_t(i)]);
        cutters[size_t(i)]->setActive(false);
    }
    targets["next"] = uiWorldRect(*findComponent<ForNextScene>()->next);
    const Rect sheetBox = fullSheet();
    for (auto& [name, r] : targets) {
        EXPECT_GE(r.w, 1.5f) << name;
        EXPECT_GE(r.h, 1.5f) << name;
        // A pin or cutter touching the sheet or the dough at rest would roll or cut by itself.
        if (name == "pin" || name.ends_with("cutter")) {
            EXPECT_FALSE(r.overlaps(sheetBox)) << name;
            EXPECT_FALSE(r.overlaps(box(*dough))) << name;
        }
        for (auto& [other, o] : targets) {
            // Only the chosen cutter ever shows.
            if (other <= name || (name.ends_with("cutter") && other.ends_with("cutter"))) continue;
            EXPECT_GE(gapBetween(r, o), 0.35f) << name << " and " << other;
        }
    }
}

// Once aside it has shrunk to half: its picture is then clear of the board, not hanging over
// the board's edge.
TEST_P(ShapeScene, ACutterMovedAsideLandsOnScreenBesideTheSheetOffTheBoard) {
    Camera& cam = *world().engine().mainCamera();
    GameObject* stage = world().object("DoughShapingStage");
    ASSERT_NE(stage, nullptr);
    const GameObject* board = stage->findChild("Board");
    ASSERT_NE(board, nullptr);
    const Rect boardBox = board->getComponent<SpriteRenderer>()->bounds();
    for (GameObject* cutter : cutters) {
        const Transform* parent = cutter->transform().parent();
        const Vec3 aside = parent ? parent->transformPoint(kAside) : kAside;
        const SpriteAsset& picture = *cutter->getComponent<SpriteRenderer>()->sprite().asset();
        EXPECT_GT(aside.x - 0.5f * picture.width / 200.0f, boardBox.x + boardBox.w)
            << cutter->name();
        const Vec3 s = cam.worldToScreen(aside);
        EXPECT_TRUE(s.x > 0 && s.y > 0 && s.x < world().engine().screenWidth() &&
                    s.y < world().engine().screenHeight())
            << cutter->name();
        EXPECT_GT(aside.x, kCutSpot.x) << cutter->name();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, ShapeScene, everyDish(), dishCaseName);

// ---- the stage, played ----------------------------------------------------------------------

// The buttons open only once the sheet is full size, the dough is gone by then, and the pin has
// rolled off the sheet: it does not cover the sheet the child now cuts.
class ShapeRolling : public ShapeStage, public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ShapeRolling, GrowsTheSheetAndTakesThePinOffItBeforeTheShapesOpen) {
    const auto [dish, rate] = GetParam();
    const float hz = static_cast<float>(rate);
    open(dish);
    rollAt(hz);
    ASSERT_TRUE(rolling->getComponent<Animator>()->enabled()) << "the pin did not roll";
    bool open = false;
    for (int frame = 0; frame < int(10 * hz) && !open; ++frame) {
        open = buttons[0]->interactable();
        for (Button* b : buttons) EXPECT_EQ(b->interactable(), open);
        if (!open) {
            EXPECT_TRUE(Doughfunctions::isMaking);
            stepAt(world(), hz);
            continue;
        }
        EXPECT_GE(sheet->transform().localScale().x, 1 - 1e-5f);
        EXPECT_NEAR(sheet->transform().localScale().y, sheet->transform().localScale().x, 1e-5f)
            << "grown as wide as it is tall";
        EXPECT_FALSE(dough->activeSelf());
        EXPECT_FALSE(pin->getComponent<SpriteRenderer>()->bounds().overlaps(fullSheet()));
    }
    EXPECT_TRUE(open);
    EXPECT_FALSE(Doughfunctions::isMaking);
}

INSTANTIATE_TEST_SUITE_P(EveryDishAtEveryRate, ShapeRolling,
                         ::testing::Combine(everyDish(), ::testing::Values(30, 60, 144)),
                         dishAtRateCaseName);

class ShapeAutoplay : public ShapeStage, public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ShapeAutoplay, RollsAndCutsTheShapeThroughThePointerAndPressesNext) {
    const auto [dish, shape] = GetParam();
    open(dish);
    TestWorld& w = world();
    autoplay::Choices choices;
    choices.shape = shape;
    StageAutoplay(w, "stage3", 60, 60, choices).playOut(5000);
    EXPECT_EQ(ForNextScene::scene_counter, 3);
    EXPECT_EQ(ForNextScene::doughshape1, shape);
    for (int j = 0; j < 3; ++j) {
        const std::string name = kShapes[j];
        EXPECT_EQ(w.object(name + "Shape")->activeSelf(), j == shape) << name;
        EXPECT_EQ(w.object(name + "Mask")->activeSelf(), j == shape) << name;
        EXPECT_EQ(w.object(name + "Cutter")->activeSelf(), j == shape) << name;
    }
    // The leftover round the cut has lifted away.
    for (GameObject* child : w.object(std::string(kShapes[shape]) + "Mask")->children())
        EXPECT_FALSE(child->activeSelf()) << child->name();
    EXPECT_FALSE(w.logged("hook abandoned"));
    // The stage is over and put away.
    EXPECT_FALSE(w.object("ShapeDough")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(EveryDishAndShape, ShapeAutoplay,
                         ::testing::Combine(everyDish(), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return "Dish" + std::to_string(std::get<0>(info.param)) +
                                    kShapes[std::get<1>(info.param)];
                         });

}  // namespace
