// A screen cover lifts its world objects over the UI and takes every press while it is
// active: nothing under it shows through or hears the pointer, and it all comes back when
// the cover goes. The level's loading panel is one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/ForNextScene.h"
#include "platform/ScreenCover.h"
#include "sdk/PressProbe.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// The tests recognise a drawn item by its colour alone, compared exactly, so these must differ
// from one another and match the colours in the fixture scene.
constexpr Color kPanel{0.9f, 0.2f, 0.2f, 1}, kBar{0.2f, 0.9f, 0.2f, 1};
constexpr Color kPiece{0.2f, 0.2f, 0.9f, 1}, kButton{0.9f, 0.9f, 0.2f, 1};
constexpr Color kBackdrop{0.2f, 0.2f, 0.2f, 1};

struct Covered {
    TestWorld world{[] {
        TestWorld::Setup s;
        s.assetsDir = PW_TEST_FIXTURES;
        return s;
    }()};
    PressProbe* piece = nullptr;
    int clicks = 0;

    // The probe type is registered before it is added to the piece. The click listener keeps this
    // object's address, so a Covered must stay where it was built. The closing step runs one frame
    // before a test looks at anything.
    Covered() {
        registerType<PressProbe>();
        EXPECT_TRUE(world.load("ui/screen_cover.json"));
        piece = world.object("Piece")->addComponent<PressProbe>();
        world.component<Button>("UiButton")->onClick().addListener([this] { ++clicks; });
        world.step();
    }
    // Switches the panel and runs a frame, so that callers see the world after the change has been
    // taken up.
    void cover(bool on) {
        world.object("Panel")->setActive(on);
        world.step();
    }
    // The button sits 320 units left of centre in a layout 1080 units high. On a 1280 by 720
    // screen that is 320 * 720 / 1080 = 213.3 pixels, which gives about (426.7, 360).
    Vec2 buttonAt() const { return {1280 / 2.0f - 320 * 720 / 1080.0f, 720 / 2.0f}; }
    // Where each colour comes in the frame's draw list; -1 when it is not drawn.
    int drawnAt(Color c) {
        // The index serves as depth: a later item is drawn over an earlier one. The first item of
        // the colour counts if there are several.
        const auto& items = world.engine().drawList().items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].color == c) return static_cast<int>(i);
        return -1;
    }
};

TEST(ScreenCover, IsDrawnOverTheUiWithItsBackdropUnderneath) {
    Covered c;
    EXPECT_EQ(c.drawnAt(kPanel), -1);
    EXPECT_LT(c.drawnAt(kPiece), c.drawnAt(kButton)) << "uncovered, the UI is over the world";

    c.cover(true);
    c.world.component<SpriteRenderer>("Bar")->setSize({1, 0.57f});
    const int backdrop = c.drawnAt(kBackdrop), panel = c.drawnAt(kPanel);
    // Must stop the test on -1, as the value is used as an index into the list below.
    ASSERT_GE(backdrop, 0);
    EXPECT_GT(backdrop, c.drawnAt(kButton)) << "the whole cover comes after the UI";
    EXPECT_GT(backdrop, c.drawnAt(kPiece)) << "and after the world, whatever its sorting order";
    EXPECT_LT(backdrop, panel);
    EXPECT_GT(c.drawnAt(kBar), c.drawnAt(kPanel)) << "its own sprites keep their order";
    const auto& fill = c.world.engine().drawList().items[backdrop];
    EXPECT_EQ(fill.kind, DrawItem::Kind::Fill);
    EXPECT_EQ(fill.quad.size, (Vec2{1280, 720})) << "the backdrop fills the screen";

    // No step follows, so the draw list has to reflect the disabled cover at once. The panel
    // object itself stays active and is still drawn, only now beneath the UI.
    c.world.component<ScreenCover>("Panel")->setEnabled(false);
    EXPECT_LT(c.drawnAt(kPanel), c.drawnAt(kButton)) << "a disabled cover is plain world";
}

TEST(ScreenCover, TakesEveryPressWhileActive) {
    Covered c;
    c.cover(true);
    c.world.pressScreen(c.buttonAt());
    EXPECT_TRUE(EventSystem::isPointerOverUi()) << "raw pointer readers keep off too";
    c.world.releaseScreen();
    EXPECT_EQ(c.clicks, 0) << "the button under the cover";
    // Taken before the drag, to show afterwards that the piece did not move at all.
    const Vec3 rest = c.world.object("Piece")->transform().position();
    c.world.pressOn("Piece");
    c.world.dragTo(rest + Vec3{-2, 1, 0});
    c.world.release();
    EXPECT_EQ(c.piece->presses, 0) << "the world under the cover";
    EXPECT_EQ(c.world.object("Piece")->transform().position(), rest);

    c.cover(false);
    c.world.pressScreen(c.buttonAt());
    c.world.releaseScreen();
    // The count is a running total, so 1 also shows that the press made under the cover was not
    // merely delayed.
    EXPECT_EQ(c.clicks, 1) << "uncovered, the button works again";
    c.world.pressOn("Piece");
    EXPECT_EQ(c.piece->presses, 1);
}

TEST(ScreenCover, EndsAGestureItCutsShort) {
    Covered c;
    const Vec3 rest = c.world.object("Piece")->transform().position();
    c.world.pressOn("Piece");
    c.world.dragTo(rest + Vec3{-2, 1, 0});
    // The pointer is still down here. The frame inside this call must both release the piece and
    // undo its drag, before the real release below.
    c.cover(true);
    EXPECT_EQ(c.piece->releases, 1) << "released as the cover came";
    EXPECT_EQ(c.world.object("Piece")->transform().position(), rest) << "the drag went home";
    c.world.release();
    EXPECT_EQ(c.piece->releases, 1) << "and only once";

    c.cover(false);
    // Here the press lands while uncovered and the release while covered; a click needs both to
    // reach the button.
    c.world.pressScreen(c.buttonAt());
    c.cover(true);
    c.world.releaseScreen();
    EXPECT_EQ(c.clicks, 0) << "a button pressed before the cover does not click under it";
}

// In every level the loading panel that covers a stage change is a screen cover, and its bar
// still fills the way the sequencer fills it.
TEST(ScreenCover, EveryLevelsLoadingPanelCoversTheStageChange) {
    // Each level gets a fresh world, and the level number is added to the messages to tell which
    // one failed.
    for (int level : {3, 4, 5}) {
        TestWorld world;
        ASSERT_TRUE(world.loadScene(level)) << level;
        world.step();
        EXPECT_EQ(ScreenCover::active(), nullptr) << level;
        // Starts the stage change by sending the message by name, without going through a button
        // press.
        world.object("Main Camera")->sendMessage("OnClickNext");
        world.step();
        ScreenCover* cover = ScreenCover::active();
        // Must be an ASSERT, since the cover is dereferenced next.
        ASSERT_NE(cover, nullptr) << level;
        EXPECT_EQ(cover->gameObject().name(), "LoadingPanel") << level;
        const auto* bar = world.component<SpriteRenderer>("FillingBar");
        // One step has run since the message, so the bar is 1/60, about 0.0167, wide. Only the
        // width grows; the height stays at 0.57.
        EXPECT_NEAR(bar->size().x, 1.0f / 60, 1e-4f) << level << ": one frame of filling";
        EXPECT_FLOAT_EQ(bar->size().y, 0.57f) << level;
        world.stepSeconds(5);
        EXPECT_EQ(ScreenCover::active(), nullptr) << level << ": gone once the bar is full";
    }
}

}  // namespace
