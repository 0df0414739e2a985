// The UI lays itself out only when something it depends on has changed. Whatever changed, the
// frame must come out as a full layout would make it: each case below changes one thing
// between frames, and a whole dish played by the autoplay changes everything there is.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "app/autoplay/Autoplay.h"
#include "support/TestWorld.h"

using namespace pw;

namespace {

// Nine significant digits are enough to tell any two different floats apart, so a position that is
// off by the smallest step still gives a different text.
std::string show(const Quad& q) {
    char b[160];
    std::snprintf(b, sizeof b, "(%.9g %.9g %.9g %.9g r%.9g %d%d)", q.center.x, q.center.y, q.size.x,
                  q.size.y, q.rotation, q.flipX, q.flipY);
    return b;
}

// Everything a backend would draw, one line an item.
std::vector<std::string> drawn(Engine& e) {
    // Sprites are written as addresses, so the lines compare only within one run of the program.
    // Two different assets with the same content count as different, which is what a stale sprite
    // would look like.
    std::vector<std::string> out;
    for (const DrawItem& it : e.drawList().items) {
        char b[160];
        std::snprintf(b, sizeof b, "%d %p %.9g %.9g %.9g %.9g fill %.9g mask %d %p ", int(it.kind),
                      static_cast<const void*>(it.sprite), it.color.r, it.color.g, it.color.b,
                      it.color.a, it.fill, int(it.mask), static_cast<const void*>(it.maskSprite));
        // The item's text is appended as a string instead of going through the buffer, so a long
        // label cannot be cut off and hide a difference near its end.
        out.push_back(b + show(it.quad) + show(it.maskQuad) + " " + it.text + " " +
                      std::to_string(it.fontSize) + " " + std::to_string(int(it.align)));
    }
    return out;
}

// The frame as drawn, then as a full layout draws it.
void expectLaidOut(Engine& e, const std::string& when) {
    // The lines must be copied before layout() runs. Read afterwards, both sides would describe
    // the full layout and the comparison could not fail.
    std::vector<std::string> now = drawn(e);
    e.ui().layout();
    // A failed ASSERT leaves only this helper, not the test that called it. A caller that loops
    // has to check HasFatalFailure() itself.
    ASSERT_EQ(now, drawn(e)) << when;
}

// The name becomes the suffix of the test's name, so it has to be unique among the cases and made
// of letters, digits and underscores only. It also labels a failed comparison.
struct Change {
    const char* name;
    std::function<void(uitest::UiWorld&)> make;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of Change.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class UiRefresh : public ::testing::TestWithParam<Change> {};

// Callers use the result without a null check, so a name used in a case must match one given when
// the test builds its scene.
GameObject* find(uitest::UiWorld& w, const char* name) { return w.engine.find(name); }

// Draws one frame, applies the change, draws a second frame and compares that with a full layout.
// The scene has a part for each case: a child under Panel to follow its parent, a second canvas to
// reorder against, and a holder outside the canvases.
TEST_P(UiRefresh, AChangeBetweenFramesShowsInTheNextFrame) {
    uitest::UiWorld w;
    GameObject* holder = w.engine.createObject("Holder");  // a world object above a canvas
    GameObject* low = w.canvas("Low", 0);
    GameObject* high = w.canvas("High", 1);
    high->setParent(holder, false);
    GameObject* panel = w.image("Panel", low, {-300, 0}, {400, 300});
    w.image("Inside", panel, {50, 20}, {100, 100});
    w.image("Badge", high, {300, 100}, {150, 150});
    // It starts inactive so that the "Activated" case has something to switch on.
    w.image("Spare", low, {0, -300}, {200, 100})->setActive(false);
    w.box("Label", low, {0, 300}, {500, 80})->addComponent<Text>()->setText("a long enough text");
    // This frame settles the scene. Without it the change would be part of the very first layout,
    // and nothing would show whether a later change is noticed.
    w.step();
    std::vector<std::string> before = drawn(w.engine);
    GetParam().make(w);
    w.step();
    // A change without visible effect would pass the comparison below even if the UI had ignored
    // it, so the case must first prove that it alters the picture.
    EXPECT_NE(drawn(w.engine), before) << "the change should show";
    expectLaidOut(w.engine, GetParam().name);
}

RectTransform* rectOf(uitest::UiWorld& w, const char* name) {
    return find(w, name)->getComponent<RectTransform>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiRefresh,
    ::testing::Values(
        Change{"AnchoredPosition",
               [](uitest::UiWorld& w) {
                   rectOf(w, "Panel")->setAnchoredPosition({10, 10});
               }},
        Change{"SizeDelta",
               [](uitest::UiWorld& w) {
                   rectOf(w, "Panel")->setSizeDelta({600, 100});
               }},
        Change{"Anchors",
               [](uitest::UiWorld& w) {
                   // The anchors go from a single point at the centre to the corners of Panel, so
                   // the element now depends on its parent's size as well.
                   rectOf(w, "Inside")->setAnchorMin({0, 0});
                   rectOf(w, "Inside")->setAnchorMax({1, 1});
               }},
        Change{"Pivot",
               [](uitest::UiWorld& w) {
                   rectOf(w, "Panel")->setPivot({0, 1});
               }},
        Change{"MovedFromOutside",
               [](uitest::UiWorld& w) {
                   // Goes through the plain transform instead of a RectTransform setter, so the UI
                   // has to notice a move made behind the layout's own interface.
                   find(w, "Panel")->transform().setLocalPosition({5, 6, 0});
               }},
        Change{"Deactivated", [](uitest::UiWorld& w) { find(w, "Panel")->setActive(false); }},
        Change{
            "Activated",
            [](uitest::UiWorld& w) { w.engine.find("Low")->findChild("Spare")->setActive(true); }},
        Change{"Reparented",
               [](uitest::UiWorld& w) { find(w, "Inside")->setParent(find(w, "Badge"), false); }},
        Change{"Destroyed", [](uitest::UiWorld& w) { find(w, "Badge")->destroy(); }},
        Change{"ImageAdded",
               [](uitest::UiWorld& w) {
                   GameObject* o = w.box("Late", find(w, "Low"), {400, -200}, {100, 100});
                   o->addComponent<Image>();
               }},
        Change{"ImageRemoved",
               [](uitest::UiWorld& w) { find(w, "Inside")->removeComponent<Image>(); }},
        Change{
            "CanvasOrder",
            [](uitest::UiWorld& w) { find(w, "Low")->getComponent<Canvas>()->setSortingOrder(5); }},
        Change{
            "CanvasSwitchedOff",
            [](uitest::UiWorld& w) { find(w, "Low")->getComponent<Canvas>()->setEnabled(false); }},
        Change{"CanvasReference",
               [](uitest::UiWorld& w) {
                   // On the 1920 x 1080 screen this takes the canvas scale from 1 to 1.5, so
                   // everything on Low changes size though no element was touched.
                   find(w, "Low")->getComponent<Canvas>()->setReferenceResolution({1280, 720});
               }},
        Change{"ScreenSize", [](uitest::UiWorld& w) { w.engine.setScreenSize(1280, 720); }},
        Change{"WorldObjectAboveACanvasScaled",
               [](uitest::UiWorld& w) {
                   // Holder is the parent of the canvas High, so Badge must be drawn differently
                   // although nothing on that canvas was changed.
                   find(w, "Holder")->transform().setLocalScale({2, 2, 1});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every frame of a whole dish, from the menu back to the dish selection.
TEST(UiRefreshWholeDish, EveryFrameComesOutAsAFullLayoutWouldMakeIt) {
    test::TestWorld world;
    ASSERT_TRUE(world.loadScene(0));
    autoplay::Options options;
    options.choices = {1, 2};
    options.until = *autoplay::Target::parse("done");
    autoplay::Autoplay player(world.engine(), options);
    // At most 18000 frames, so a player that gets stuck ends in the failed assertion after the
    // loop instead of running forever.
    for (int frame = 0; frame < 60 * 300 && !player.finished(); ++frame) {
        player.beforeStep();
        world.step();
        player.afterStep();
        expectLaidOut(world.engine(), "frame " + std::to_string(frame));
        // Stops at the first frame that differs; otherwise the remaining frames could each repeat
        // the same failure.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(player.exitCode(), 0) << player.message();
}

}  // namespace
