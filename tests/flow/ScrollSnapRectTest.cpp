// The paged scroll view: page layout, direction, starting page, the buttons' delayed page
// turns and their states, fast swipes against slow drags, the exponential snap, the nearest
// page, and the indicator icons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flow/MenuWorld.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SelectionScript.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::MenuWorld;
using pw::test::TestWorld;

namespace {

// Screen pixels for one canvas unit: 720 / 1080 is 2/3, so a drag of 150 units is 100 pixels on
// the screen.
constexpr float kCanvasScale = 720.0f / 1080.0f;  // the test screen is 1280 x 720

// Holds one world and the scroll view under test. `snap` is set by open() and points into that
// world, so it is valid until the next open(). Tests that build a TestWorld of their own don't
// call open(), which leaves world_ empty and keeps to one engine.
class Pages : public ::testing::Test {
protected:
    // Loads the view; `before` may change it before its first frame.
    void open(const std::function<void(TestWorld&)>& before = {}) {
        // Assigning straight away would build the new world before the old one is destroyed, and
        // two would exist for a moment.
        world_.reset();  // one engine at a time
        world_ = std::make_unique<TestWorld>();
        ASSERT_TRUE(world().load("menu/pages.json"));
        // This has to come between the load and the first step: the view lays out its pages and
        // reads its settings in its first frame, so a later change of size, direction or starting
        // page would miss that.
        if (before) before(world());
        world().step();
        snap = world().component<ScrollSnapRect>("View");
        ASSERT_NE(snap, nullptr);
    }
    // These helpers look the object up by name at each call, so they follow world_ when open()
    // replaces it.
    RectTransform& content() { return *world().component<RectTransform>("Content"); }
    Vec2 at() { return content().anchoredPosition(); }
    Button& button(const std::string& name) { return *world().component<Button>(name); }
    Image& icon(int i) { return *world().component<Image>("Icon" + std::to_string(i)); }
    void click(const std::string& name) {
        world().pressScreen(world().component<RectTransform>(name)->screenRect().center());
        world().releaseScreen();
    }
    // Counts over the whole trace of the current world, so a test that presses several times
    // compares with the running total.
    int clicks() const {
        int n = 0;
        for (auto& l : world().trace())
            if (l.find(" sound click_02") != std::string::npos) ++n;
        return n;
    }
    // A drag across the view's middle that moves the content by about `units` (negative:
    // towards the next page) over `frames` moves; the release is left to the caller.
    void dragContent(float units, int frames) {
        Vec2 mid = world().component<RectTransform>("View")->screenRect().center();
        // The view begins to follow once the finger is 50 reference pixels from the press, and
        // from there on: the first move takes it just past that point.
        float dir = units < 0 ? -1.0f : 1.0f;
        // 51 units are 34 pixels, with the sign of the drag, so the finger has passed the starting
        // point before the measured part begins.
        float slop = dir * 51 * kCanvasScale;
        world().pressScreen(mid);
        world().dragScreen({mid.x + slop, mid.y}, 1);
        // For -150 units the finger ends 34 + 100 = 134 pixels left of the middle. The first move
        // has used up one frame, so the rest gets `frames` - 1, and callers need to pass more than
        // one.
        world().dragScreen({mid.x + slop + units * kCanvasScale, mid.y}, frames - 1);
    }
    // Three seconds cover the 0.6 s wait of a button or a fast swipe and the snap that follows it.
    void settle(float seconds = 3) { world().stepSeconds(seconds); }

    TestWorld& world() const { return *world_; }

    std::unique_ptr<TestWorld> world_;
    ScrollSnapRect* snap = nullptr;
};

// Compares each axis on its own, and a difference equal to `eps` already counts as not near.
bool near(Vec2 a, Vec2 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

// ---- layout ---------------------------------------------------------------------------------

TEST_F(Pages, PagesSitSideBySideAtTheViewsSize) {
    // A content position is the negated position of the page it shows: with page 0 at -800 the
    // content has to stand at 800 to bring it to the middle. The content size is 0 across the
    // paging direction because the anchors stretch it there.
    struct Case {
        const char* what;
        Vec2 view;
        bool horizontal;
        Vec2 contentSize;
        std::vector<Vec2> pages;      // anchored positions of the pages
        std::vector<Vec2> positions;  // content positions that show each page
    };
    // Page i of three sits at (i - 1) times the page size, and the vertical strip runs downwards,
    // so its signs are reversed. For 801 the integer halves are 400 and, for the content of 2403,
    // 1201, and 400 - 1201 still gives -801. For 800.7 the fraction is dropped first, so the
    // content is 3 * 800 = 2400.
    const Case cases[] = {
        {"800 wide",
         {800, 600},
         true,
         {2400, 0},
         {{-800, 0}, {0, 0}, {800, 0}},
         {{800, 0}, {0, 0}, {-800, 0}}},
        {"801 wide: integer halves",
         {801, 600},
         true,
         {2403, 0},
         {{-801, 0}, {0, 0}, {801, 0}},
         {{801, 0}, {0, 0}, {-801, 0}}},
        {"800.7 wide: whole units",
         {800.7f, 600},
         true,
         {2400, 0},
         {{-800, 0}, {0, 0}, {800, 0}},
         {{800, 0}, {0, 0}, {-800, 0}}},
        {"600 high",
         {800, 600},
         false,
         {0, 1800},
         {{0, 600}, {0, 0}, {0, -600}},
         {{0, -600}, {0, 0}, {0, 600}}},
    };
    for (const Case& c : cases) {
        // open() has stored the new world before it calls this, so content() inside the lambda
        // already finds the new scene's object.
        open([&](TestWorld& w) {
            w.component<RectTransform>("View")->setSizeDelta(c.view);
            auto* s = w.component<ScrollRect>("View");
            s->setHorizontal(c.horizontal);
            s->setVertical(!c.horizontal);
            if (!c.horizontal) {  // a vertical strip: fixed height, full width
                content().setAnchorMin({0, 0.5f});
                content().setAnchorMax({1, 0.5f});
            }
        });
        EXPECT_EQ(content().sizeDelta(), c.contentSize) << c.what;
        // Stops the test if the count is wrong, since the loop below indexes three positions.
        ASSERT_EQ(snap->_pagePositions.size(), 3u) << c.what;
        for (int i = 0; i < 3; ++i) {
            auto* page = world().component<RectTransform>("Page" + std::to_string(i));
            EXPECT_TRUE(near(page->anchoredPosition(), c.pages[i])) << c.what << " page " << i;
            EXPECT_TRUE(near(snap->_pagePositions[i], c.positions[i])) << c.what << " page " << i;
        }
        // The upper limit for a fast swipe is the size of one page along the paging direction, for
        // example 2403 / 3 = 801 or 1800 / 3 = 600.
        EXPECT_EQ(snap->_fastSwipeThresholdMaxLimit,
                  int(c.horizontal ? c.contentSize.x / 3 : c.contentSize.y / 3))
            << c.what;
        // (A view of a fraction wider keeps the content inside it by that fraction.)
        EXPECT_TRUE(near(at(), c.positions[0], 0.5f)) << c.what << ": on the first page";
        EXPECT_EQ(snap->_pageCount, 3);
    }
}

TEST_F(Pages, TheDirectionComesFromTheScrollViewsSwitches) {
    struct Case {
        bool h, v;
        bool horizontal, warned;
    };
    const char* warning =
        "Confusing setting of horizontal/vertical direction. Default set to horizontal.";
    // Just one switch on decides the direction without a word. Both on or both off is ambiguous,
    // so the view falls back to horizontal and logs the warning once.
    for (Case c : {Case{true, false, true, false}, Case{true, true, true, true},
                   Case{false, true, false, false}, Case{false, false, true, true}}) {
        TestWorld w;
        ASSERT_TRUE(w.load("menu/pages.json"));
        w.component<ScrollRect>("View")->setHorizontal(c.h);
        w.component<ScrollRect>("View")->setVertical(c.v);
        w.step();
        auto* s = w.component<ScrollSnapRect>("View");
        EXPECT_EQ(s->_horizontal, c.horizontal) << c.h << c.v;
        EXPECT_EQ(w.countLogs(warning), c.warned ? 1 : 0) << c.h << c.v;
    }
}

TEST_F(Pages, TheStartingPageIsClampedToThePages) {
    struct Case {
        int starting, shown;
    };
    // With three pages the valid indexes are 0 to 2, so 5 becomes 2 and -3 becomes 0.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{5, 2}, Case{-3, 0}}) {
        TestWorld w;
        ASSERT_TRUE(w.load("menu/pages.json"));
        auto* s = w.component<ScrollSnapRect>("View");
        s->startingPage = c.starting;
        w.step();
        EXPECT_EQ(s->_currentPage, c.shown) << c.starting;
        EXPECT_TRUE(near(w.component<RectTransform>("Content")->anchoredPosition(),
                         s->_pagePositions[size_t(c.shown)]))
            << c.starting;
        // The icon of the page shown, and buttons that work, whatever the setting said.
        EXPECT_EQ(s->_previousPageSelectionIndex, c.shown) << c.starting;
        // One listener exactly: none would leave the button dead, and two would turn two pages for
        // a single press.
        EXPECT_EQ(w.component<Button>("Next")->onClick().listenerCount(), 1) << c.starting;
        EXPECT_EQ(w.component<Button>("Prev")->onClick().listenerCount(), 1) << c.starting;
    }
}

// ---- the buttons ------------------------------------------------------------------------------

TEST_F(Pages, NextClicksAtThePressAndTurnsThePageSixTenthsLater) {
    open();
    click("Next");
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(button("Prev").interactable()) << "at the press";
    world().stepSeconds(0.5f);
    // At 0.5 s neither the page index nor the snap has changed, so the turn itself waits and not
    // just the movement.
    EXPECT_EQ(snap->_currentPage, 0);
    EXPECT_FALSE(snap->_lerp);
    world().stepSeconds(0.1f);
    EXPECT_EQ(snap->_currentPage, 1);
    // The log counts pages from one, so index 1 appears as current2.
    EXPECT_TRUE(world().logged("current2  Pagecount3"));
    settle();
    EXPECT_EQ(at(), snap->_pagePositions[1]);
    EXPECT_TRUE(button("Next").interactable());
}

TEST_F(Pages, TwoQuickPressesTurnTwoPagesAndTheLastPageBlocksNext) {
    open();
    click("Next");
    // The second press falls inside the first one's 0.6 s wait. The two waits run side by side and
    // each turns one page, from 0 to 1 and on to 2.
    world().stepSeconds(0.3f);
    click("Next");
    settle();
    EXPECT_EQ(snap->_currentPage, 2);
    EXPECT_EQ(at(), snap->_pagePositions[2]);
    EXPECT_TRUE(world().logged("current2  Pagecount3"));
    EXPECT_TRUE(world().logged("current3  Pagecount3"));
    EXPECT_FALSE(button("Next").interactable());
    EXPECT_TRUE(button("Prev").interactable());
    // A not-interactable button takes no press.
    click("Next");
    settle(1);
    // The count stays at the two earlier presses, so the blocked button did not even make its
    // sound.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Pages, PreviousBackToTheFirstPageBlocksPreviousAndFreesNext) {
    open([](TestWorld& w) { w.component<ScrollSnapRect>("View")->startingPage = 2; });
    // Sets the buttons by hand to the state that paging forward to the last page leaves, so the
    // changes checked below come from the presses on Prev.
    button("Prev").setInteractable(true);
    button("Next").setInteractable(false);
    click("Prev");
    EXPECT_TRUE(button("Next").interactable()) << "at the press";
    settle(1);
    EXPECT_EQ(snap->_currentPage, 1);
    // Page 1 still has a page before it, so Prev stays usable here and is blocked on reaching page
    // 0.
    EXPECT_TRUE(button("Prev").interactable());
    click("Prev");
    settle();
    EXPECT_EQ(snap->_currentPage, 0);
    EXPECT_EQ(at(), snap->_pagePositions[0]);
    EXPECT_FALSE(button("Prev").interactable());
}

TEST_F(Pages, BeyondTheEndsTheButtonsSnapBackToTheSamePage) {
    open([](TestWorld& w) { w.component<ScrollSnapRect>("View")->startingPage = 2; });
    // Calls the method directly, because a blocked button would take no press and the limit inside
    // the paging code would go untested.
    snap->NextScreen();
    settle();
    EXPECT_EQ(snap->_currentPage, 2);
    EXPECT_TRUE(world().logged("current3  Pagecount3"));
    // Goes to the first page directly instead of paging back, so that PreviousScreen() starts at
    // the lower end.
    snap->_currentPage = 0;
    snap->SetPage(0);
    snap->PreviousScreen();
    settle();
    EXPECT_EQ(snap->_currentPage, 0);
    EXPECT_EQ(at(), snap->_pagePositions[0]);
}

// ---- swipes -----------------------------------------------------------------------------------

TEST_F(Pages, AFastShortSwipeTurnsThePageAfterTheWaitAndASlowOneSnapsBackAtOnce) {
    struct Case {
        const char* what;
        int startPage;
        float units;  // content move; negative is towards the next page
        int frames;
        bool fast;
        int endPage;
    };
    // Frames are 1/60 s, so 6 make 0.1 s and 24 make 0.4 s. Pages are 800 units apart here. A
    // swipe is fast when it is short in time, long enough, and under one page: 850 is over that
    // limit but still ends on page 1, because that is the nearest. The slow 150 and the short 80
    // are both under half a page, so they return to where they began.
    const Case cases[] = {
        {"150 towards next in 0.1 s", 0, -150, 6, true, 1},
        {"150 towards next in 0.4 s", 0, -150, 24, false, 0},
        {"150 back in 0.1 s", 1, 150, 6, true, 0},
        {"a whole page in 0.1 s", 0, -850, 6, false, 1},
        {"under the distance", 1, -80, 6, false, 1},
    };
    for (const Case& c : cases) {
        open(
            [&](TestWorld& t) { t.component<ScrollSnapRect>("View")->startingPage = c.startPage; });
        dragContent(c.units, c.frames);
        // The tolerance of 20 units leaves room for the extra unit past the starting point and for
        // the view's own handling of the drag.
        float moved = snap->_startPosition.x - at().x;
        EXPECT_NEAR(std::abs(moved), std::abs(c.units), 20) << c.what << ": the drag moved it";
        world().releaseScreen();
        // A fast swipe goes the way of the buttons, with the click at once and the page turn after
        // the wait. A slow one makes no sound.
        EXPECT_EQ(clicks(), c.fast ? 1 : 0) << c.what;
        EXPECT_EQ(snap->_lerp, !c.fast) << c.what << ": a slow drag snaps at once";
        EXPECT_FALSE(snap->_dragging);
        if (c.fast) {
            world().stepSeconds(0.5f);
            EXPECT_FALSE(snap->_lerp) << c.what << ": still waiting";
            EXPECT_EQ(snap->_currentPage, c.startPage) << c.what;
        }
        settle();
        EXPECT_EQ(snap->_currentPage, c.endPage) << c.what;
        EXPECT_EQ(at(), snap->_pagePositions[size_t(c.endPage)]) << c.what;
    }
}

TEST_F(Pages, ANewDragStopsARunningSnap) {
    open();
    snap->LerpToPage(2);
    // Three frames are enough to be under way and too few to arrive, so the assertion below
    // confirms that there is a running snap to stop.
    world().step(3);
    ASSERT_TRUE(snap->_lerp);
    // dragContent() leaves the finger down, so the state checked next is that of a drag still
    // going on.
    dragContent(-60, 6);
    EXPECT_FALSE(snap->_lerp);
    EXPECT_TRUE(snap->_dragging);
    world().releaseScreen();
    EXPECT_TRUE(snap->_lerp) << "its own end snaps again";
}

// ---- the snap -------------------------------------------------------------------------------

TEST_F(Pages, TheSnapClosesInExponentiallyAndEndsExactlyOnThePageWithTheViewStill) {
    // Without inertia the scroll view adds no glide of its own, so each frame's movement can be
    // compared with the snap's formula alone.
    open([](TestWorld& w) { w.component<ScrollRect>("View")->setInertia(false); });
    snap->LerpToPage(2);
    const Vec2 target = snap->_pagePositions[2];
    // The share of the remaining distance covered in one frame of 1/60 s. If it were 0.1, the 1600
    // units from page 0 to page 2 would shrink to 1440, then to 1296, with smaller steps as the
    // page comes nearer.
    const float t = snap->decelerationRate / 60.0f;
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the snap fails to finish.
    while (snap->_lerp && frames < 600) {
        Vec2 before = at();
        Vec2 expected = before + (target - before) * t;
        world().step();
        ++frames;
        Vec2 d = expected - target;
        // 0.25 is a squared distance, so the snap has to end once the frame's new position is
        // within half a unit of the page. It then puts the content exactly on the target, which
        // the formula by itself would merely approach.
        if (d.x * d.x + d.y * d.y < 0.25f) {
            EXPECT_FALSE(snap->_lerp) << "frame " << frames;
            EXPECT_EQ(at(), target);
        } else {
            EXPECT_TRUE(snap->_lerp) << "frame " << frames;
            EXPECT_NEAR(at().x, expected.x, 1e-2f) << "frame " << frames;
        }
    }
    // Rules out a jump straight to the page, which would also satisfy the final checks.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(at(), target);
    EXPECT_EQ(world().component<ScrollRect>("View")->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(snap->_currentPage, 2);
}

TEST_F(Pages, TheSnapStopsTheGlideWhenItEnds) {
    open();
    // Inertia is left on here, so the quick drag gives the view a velocity. If that outlived the
    // snap, the content would drift off the page it had just reached.
    dragContent(-300, 6);
    world().releaseScreen();
    ASSERT_NE(world().component<ScrollRect>("View")->velocity().x, 0.0f) << "the view glides";
    settle();
    EXPECT_FALSE(snap->_lerp);
    EXPECT_EQ(world().component<ScrollRect>("View")->velocity(), (Vec2{0, 0}));
}

TEST_F(Pages, TheNearestPageIsTheClosestAndTiesGoToTheLowerPage) {
    struct Case {
        float x;
        int current, nearest;
    };
    open();
    // The pages are shown at 800, 0 and -800. 400 is equally far from the first two and goes to
    // page 0, while 399 is 401 from page 0 and 399 from page 1. 3000 lies beyond the first page
    // and still gives 0. `current` differs from the expected page in each case, so returning the
    // current page would fail.
    for (Case c : {Case{800, 2, 0}, Case{400, 2, 0}, Case{399, 0, 1}, Case{-400, 0, 1},
                   Case{-401, 0, 2}, Case{3000, 1, 0}}) {
        snap->_currentPage = c.current;
        // No frame runs between this and the query, so nothing can move the content away from the
        // tested position.
        content().setAnchoredPosition({c.x, 0});
        EXPECT_EQ(snap->GetNearestPage(), c.nearest) << c.x;
    }
}

// ---- the page indicator ---------------------------------------------------------------------

TEST_F(Pages, TheIndicatorMarksTheCurrentPageAndFollowsDragsAndSnaps) {
    open();
    EXPECT_TRUE(snap->_showPageSelection);
    EXPECT_EQ(icon(0).sprite(), snap->selectedPage);
    EXPECT_EQ(icon(0).fillAmount(), 1.0f);
    EXPECT_EQ(world().component<RectTransform>("Icon0")->sizeDelta(), (Vec2{64, 64}));
    EXPECT_TRUE(icon(1).sprite().empty()) << "untouched until it is left";
    // Dragged past half a page, the next icon lights up before the release.
    dragContent(-500, 12);
    EXPECT_EQ(icon(1).sprite(), snap->selectedPage);
    EXPECT_EQ(icon(0).sprite(), snap->unselectedPage);
    // The mark is a size as well as a sprite: 64 units for the current page's icon and 44 for one
    // that has been left.
    EXPECT_EQ(world().component<RectTransform>("Icon0")->sizeDelta(), (Vec2{44, 44}));
    world().releaseScreen();
    settle();
    EXPECT_EQ(snap->_previousPageSelectionIndex, 1);
}

TEST_F(Pages, MissingOrMismatchedIconsAreReportedAndPagingGoesOn) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&)> change;
        const char* warning;
        bool shown;
    };
    // A wrong number of icons or a missing sprite turns the whole indicator off, the latter
    // without a warning to look for. A single icon without its Image is reported, and the others
    // go on working.
    const Case cases[] = {
        {"a fourth icon", [](TestWorld& w) { w.engine().createObject("Icon3", w.object("Icons")); },
         "Different count of pages and selection icons - will not show page selection", false},
        {"no icons",
         [](TestWorld& w) { w.component<ScrollSnapRect>("View")->pageSelectionIcons = nullptr; },
         "Different count of pages and selection icons - will not show page selection", false},
        {"an icon without its image",
         [](TestWorld& w) { w.object("Icon1")->removeComponent<Image>(); },
         "Page selection icon at position 1 is missing Image component", true},
        {"no selected sprite",
         [](TestWorld& w) { w.component<ScrollSnapRect>("View")->selectedPage = Sprite(); },
         nullptr, false},
    };
    for (const Case& c : cases) {
        TestWorld w;
        ASSERT_TRUE(w.load("menu/pages.json"));
        // Applied before the first step, since the view checks its icons when it starts.
        c.change(w);
        w.step();
        auto* s = w.component<ScrollSnapRect>("View");
        EXPECT_EQ(s->_showPageSelection, c.shown) << c.what;
        if (c.warning) {
            EXPECT_EQ(w.countLogs(c.warning), 1) << c.what;
        }
        // Both calls come within the same frame and each has its own wait, so the view goes from
        // page 0 to page 2.
        s->NextScreen();
        s->NextScreen();
        w.stepSeconds(3);
        EXPECT_EQ(s->_currentPage, 2) << c.what << ": paging works without the indicator";
        // In this case the way leads past Icon1, which has no Image, and the mark still has to
        // arrive at Icon2.
        if (c.shown) {
            EXPECT_EQ(w.component<Image>("Icon2")->sprite(), s->selectedPage) << c.what;
        }
    }
}

// ---- the game's own dish selection ----------------------------------------------------------

TEST(DishPages, ASwipeOverADishTurnsThePageWithoutChoosingItAndATapChoosesIt) {
    MemoryPrefs prefs({{"PolicyOff", 100}});
    MenuWorld w(prefs);
    ASSERT_TRUE(w->loadScene(1));
    w->step();
    auto* snap = w->component<ScrollSnapRect>("DishPages");
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->_pageCount, 3);
    // One page is as wide as the canvas: 1280 pixels divided by 2/3 are 1920 units.
    EXPECT_EQ(snap->_fastSwipeThresholdMaxLimit, 1920);
    Vec2 dish = w->component<RectTransform>("Dish0Button")->screenRect().center();
    w->pressScreen(dish);
    // 300 pixels are 450 units, under half of the 1920-unit page, so the nearest page would still
    // be the first. It is the speed, 0.1 s, that turns the page.
    w->dragScreen({dish.x - 300, dish.y}, 6);
    w->releaseScreen();
    w->stepSeconds(3);
    EXPECT_EQ(snap->_currentPage, 1);
    // The drag began on the dish button, and the three seconds outlast the wait of a dish press,
    // so a press taken by mistake would show as a scene change.
    EXPECT_EQ(w->engine().currentScene(), 1) << "a swipe is no press of the dish";
    w.click("Dish1Button");
    w->stepSeconds(0.65f);
    EXPECT_EQ(w->engine().currentScene(), 2);
    // Counter is static, so the chosen dish can still be read after the selection scene has been
    // replaced.
    EXPECT_EQ(SelectionScript::Counter, 1);
}

}  // namespace
