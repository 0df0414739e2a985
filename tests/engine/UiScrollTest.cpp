// The scroll view: drags move its content past a threshold that a child's wobble stays under,
// the hooks of a paging component on the same object come after the view's own handling, and
// the glide decays.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestKit.h"

using namespace pw;
using pw::uitest::UiWorld;

namespace {

// What a paging component on the scroll view sees.
class UiDragRecorder : public Component {
    PW_COMPONENT(UiDragRecorder)
public:
    std::vector<std::string> seen;
    std::vector<PointerData> data;
    RectTransform* content = nullptr;
    void onBeginDrag(const PointerData& d) override { note("begin", d); }
    void onDrag(const PointerData& d) override { note("drag", d); }
    void onEndDrag(const PointerData& d) override { note("end", d); }

private:
    void note(const char* what, const PointerData& d) {
        seen.push_back(std::string(what) + " " +
                       std::to_string(int(std::lround(content->anchoredPosition().x))));
        data.push_back(d);
    }
};
PW_TYPE(UiDragRecorder)
void UiDragRecorder::describe(TypeBuilder<UiDragRecorder>&) {}

// At 1280 x 720 a screen pixel is 1.5 reference pixels.
class UiScroll : public ::testing::Test {
protected:
    UiScroll() : w(1280, 720) {}
    void SetUp() override {
        GameObject* root = w.canvas("canvas");
        GameObject* view = w.image("view", root, {0, 0}, {800, 600});
        scroll = view->addComponent<ScrollRect>();
        scroll->setVertical(false);
        // Three pages of 800: page 0 shows when the content sits at x = 800.
        content = w.box("content", view, {800, 0}, {2400, 600})->getComponent<RectTransform>();
        scroll->setContent(content);
        recorder = view->addComponent<UiDragRecorder>();
        recorder->content = content;
        w.step();
    }
    Vec2 at(float x, float y) const { return w.screenAt({x, y}); }
    float x() const { return content->anchoredPosition().x; }

    UiWorld w;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    UiDragRecorder* recorder = nullptr;
};

TEST_F(UiScroll, ContentFollowsThePointerOnceTheDragHasBegun) {
    w.press(w.screenAt({0, 0}));
    Vec2 start = w.engine.pointer().position;
    w.moveTo(start + Vec2{-30, 0});  // 45 reference pixels: still a tap
    EXPECT_FALSE(scroll->dragging());
    w.moveTo(start + Vec2{-40, 0});  // 60: past the threshold, the drag begins here
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(800, x()) << "the threshold is not a jump";
    w.dragTo(start + Vec2{-140, 30}, 4);
    EXPECT_NEAR(800 - 150, x(), 0.01f);
    EXPECT_FLOAT_EQ(0, content->anchoredPosition().y) << "vertical scrolling is off";
    w.release();
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(UiScroll, TheSwitchesChooseTheAxesThatMove) {
    content->setSizeDelta({2400, 1800});
    content->setAnchoredPosition({0, 0});
    const struct {
        bool horizontal, vertical;
        Vec2 moved;
    } cases[] = {{true, false, {-90, 0}},
                 {false, true, {0, 90}},
                 {true, true, {-90, 90}},
                 {false, false, {0, 0}}};
    for (auto& c : cases) {
        content->setAnchoredPosition({0, 0});
        scroll->setHorizontal(c.horizontal);
        scroll->setVertical(c.vertical);
        scroll->setInertia(false);
        w.press(w.screenAt({0, 0}));
        Vec2 start = w.engine.pointer().position;
        w.moveTo(start + Vec2{-30, 30});
        w.dragTo(start + Vec2{-90, 90}, 3);
        w.release();
        EXPECT_NEAR(c.moved.x, content->anchoredPosition().x, 0.01f) << c.horizontal << c.vertical;
        EXPECT_NEAR(c.moved.y, content->anchoredPosition().y, 0.01f) << c.horizontal << c.vertical;
    }
}

TEST_F(UiScroll, SmallMovesAreNoDragAndTheButtonUnderStillClicks) {
    int clicks = 0;
    Button* dish = w.button("dish", &content->gameObject(), {-800, 0}, {300, 300});
    dish->onClick().addListener([&] { ++clicks; });
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    // A child's wobble: 47 reference pixels, just under the 50 at which a drag begins.
    w.moveTo(p + Vec2{-20, 8});
    w.moveTo(p + Vec2{-30, 10});
    w.release(p + Vec2{-30, 10});
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_FLOAT_EQ(800, x());
    EXPECT_EQ(1, clicks);

    // A real drag that starts on the button takes the gesture: no click.
    w.press(p);
    w.dragTo(p + Vec2{-60, 0}, 3);
    w.release(p + Vec2{-60, 0});
    EXPECT_EQ(1, clicks);
    EXPECT_LT(x(), 800);
}

TEST_F(UiScroll, HooksComeBeginDragEndAfterTheViewsOwnHandling) {
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    w.moveTo(p + Vec2{-20, 0});  // 30 reference pixels: no drag yet
    w.moveTo(p + Vec2{-40, 0});
    w.moveTo(p + Vec2{-60, 0});
    w.moveTo(p + Vec2{-60, 0});  // no move, no drag event
    w.moveTo(p + Vec2{-80, 0});
    w.release(p + Vec2{-80, 0});
    // In each drag the content has already followed the pointer: 30 more per 20 pixels.
    EXPECT_EQ(
        (std::vector<std::string>{"begin 800", "drag 800", "drag 770", "drag 740", "end 740"}),
        recorder->seen);
    ASSERT_EQ(5u, recorder->data.size());
    for (auto& d : recorder->data) EXPECT_EQ(p, d.pressPosition);
    EXPECT_EQ((Vec2{p.x - 60, p.y}), recorder->data[2].position);
    EXPECT_EQ((Vec2{-20, 0}), recorder->data[2].delta);
}

TEST_F(UiScroll, OnlyEnabledComponentsGetTheHooks) {
    recorder->setEnabled(false);
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    w.dragTo(p + Vec2{-60, 0}, 3);
    w.release(p + Vec2{-60, 0});
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_LT(x(), 800) << "the view itself still scrolls";

    // A disabled view does not scroll, and nothing on it hears of a drag.
    recorder->setEnabled(true);
    scroll->setEnabled(false);
    float before = x();
    w.press(p);
    w.dragTo(p + Vec2{-60, 0}, 3);
    w.release(p + Vec2{-60, 0});
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_FLOAT_EQ(before, x());
}

TEST_F(UiScroll, ContentStaysWithinItsBounds) {
    scroll->setInertia(false);
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    w.dragTo(p + Vec2{300, 0}, 5);  // towards before the first page
    EXPECT_FLOAT_EQ(800, x());
    w.dragTo(p + Vec2{-1200, 0}, 10);  // far past the last page
    EXPECT_NEAR(-800, x(), 0.05f);
    w.release();
    // Put out of bounds from code, it is brought back on the next frame.
    content->setAnchoredPosition({1000, 0});
    w.step();
    EXPECT_NEAR(800, x(), 0.05f);
}

TEST_F(UiScroll, TheGlideDecaysByTheDecelerationRate) {
    content->setAnchoredPosition({0, 0});
    scroll->setVelocity({-600, 0});
    float v = -600, pos = 0;
    for (int i = 0; i < 30; ++i) {
        w.step();
        v *= std::pow(0.135f, UiWorld::kStep);
        pos += v * UiWorld::kStep;
        ASSERT_NEAR(v, scroll->velocity().x, 0.01f) << "frame " << i;
        ASSERT_NEAR(pos, x(), 0.05f) << "frame " << i;
    }
    // Half a second later it has lost more than half its speed; in the end it stops.
    EXPECT_GT(scroll->velocity().x, -600 * 0.5f);
    w.step(60 * 4);
    EXPECT_EQ(0, scroll->velocity().x);
    float rest = x();
    w.step(10);
    EXPECT_FLOAT_EQ(rest, x());
}

TEST_F(UiScroll, AQuickSwipeLeavesTheContentGliding) {
    content->setAnchoredPosition({0, 0});
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    w.dragTo(p + Vec2{-100, 0}, 5);
    w.release();
    EXPECT_LT(scroll->velocity().x, -100);
    float released = x();
    w.step(5);
    EXPECT_LT(x(), released) << "it glides on in the same direction";
}

TEST_F(UiScroll, GlideRunsOnUnscaledTimeAndStopsOnRequest) {
    content->setAnchoredPosition({0, 0});
    w.engine.setTimeScale(0);
    scroll->setVelocity({-600, 0});
    w.step(5);
    EXPECT_LT(x(), -10) << "a paused game still lets the view glide";
    w.engine.setTimeScale(1);

    scroll->setVelocity({0, 0});
    float here = x();
    w.step(5);
    EXPECT_FLOAT_EQ(here, x());

    // A finger put down stops it too.
    scroll->setVelocity({-600, 0});
    w.press(w.screenAt({0, 0}));
    EXPECT_EQ((Vec2{0, 0}), scroll->velocity());
    here = x();
    w.step(5);
    EXPECT_FLOAT_EQ(here, x());
    w.release();
}

TEST_F(UiScroll, WithoutInertiaItStopsWhenReleased) {
    content->setAnchoredPosition({0, 0});
    scroll->setInertia(false);
    scroll->setVelocity({-600, 0});
    w.step();
    EXPECT_EQ((Vec2{0, 0}), scroll->velocity());
    EXPECT_FLOAT_EQ(0, x());
}

TEST_F(UiScroll, AnEmptyContentIsReportedAndTheHooksStillRun) {
    scroll->setContent(nullptr);
    recorder->content = recorder->getComponent<RectTransform>();
    Vec2 p = w.screenAt({0, 0});
    w.press(p);
    w.dragTo(p + Vec2{-60, 0}, 3);
    w.release();
    EXPECT_TRUE(w.logged("ScrollRect.content is empty on \"view\""));
    ASSERT_FALSE(recorder->seen.empty());
    EXPECT_EQ("begin", recorder->seen.front().substr(0, 5));
    EXPECT_EQ("end", recorder->seen.back().substr(0, 3));
}

}  // namespace
