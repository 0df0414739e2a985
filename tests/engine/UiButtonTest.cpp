// Buttons and the event system: when a press clicks, what it blocks, what it selects, and the
// scene's click bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "UiTestKit.h"

using namespace pw;
using pw::uitest::UiWorld;

namespace {

// Drives a pointer over buttons on a canvas and checks what each press, move and release sets off.
// Every test gets its own world with a camera and an empty canvas, adds buttons to it, and then
// sends pointer input at points measured from the screen centre. Results come back through local
// click counters, the event system's selection, the log, the draw list and g_calls. That list is
// global because the probe's methods write to it from inside the engine, so SetUp empties it
// before each test. Wherever a test destroys an object, it steps the world before relying on the
// object being gone.
std::vector<std::string> g_calls;

// Stands for a game component: counts world presses and takes by-name calls.
class UiClickProbe : public Component {
    PW_COMPONENT(UiClickProbe)
public:
    int downs = 0;
    // Never assigned, so it stays empty and Broken() always fails on it.
    Ref<GameObject> missing;
    void onPointerDown() override { ++downs; }
    void Pick() { g_calls.push_back(gameObject().name() + " Pick"); }
    void PickNumber(int n) {
        g_calls.push_back(gameObject().name() + " Pick " + std::to_string(n));
    }
    // The three Pick variants leave different text in g_calls, so a test can tell which one ran:
    // "target Pick", "target Pick 2" or "target Pick home".
    void PickName(const std::string& s) { g_calls.push_back(gameObject().name() + " Pick " + s); }
    void Broken() { missing->setActive(false); }
};
PW_TYPE(UiClickProbe)
void UiClickProbe::describe(TypeBuilder<UiClickProbe>& t) {
    // The setting's name matters to a test, which expects the log to say "UiClickProbe.missing is
    // empty". Three methods share the op name "Pick", and the argument kind of the binding decides
    // which of them is called.
    t.setting("missing", &UiClickProbe::missing)
        .op("Pick", &UiClickProbe::Pick)
        .op("Pick", &UiClickProbe::PickNumber)
        .op("Pick", &UiClickProbe::PickName)
        .op("Broken", &UiClickProbe::Broken);
}

class UiButtons : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        GameObject* cam = w.engine.createObject("camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>();
        root = w.canvas("canvas");
    }
    // A world collider under the screen centre, two units wide (216 pixels at 1080 lines).
    UiClickProbe* worldBox() {
        GameObject* o = w.engine.createObject("worldBox");
        o->addComponent<BoxCollider2D>()->setSize({2, 2});
        return o->addComponent<UiClickProbe>();
    }
    // The listener writes through `clicks`, so the counter must live as long as the button can
    // still be clicked. The button covers 100 pixels to each side of the centre and 50 up and
    // down; the tests choose their points by these limits.
    Button* centreButton(int* clicks) {
        Button* b = w.button("ok", root, {0, 0}, {200, 100});
        b->onClick().addListener([clicks] { ++*clicks; });
        return b;
    }
    UiWorld w;
    // Belongs to the engine inside `w`; not to be deleted here.
    GameObject* root = nullptr;
};

TEST_F(UiButtons, ClicksOnlyWhenInteractableAndEnabled) {
    const struct {
        bool interactable, enabled;
        int clicks;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    for (auto& c : cases) {
        int clicks = 0;
        Button* b = centreButton(&clicks);
        b->setInteractable(c.interactable);
        b->setEnabled(c.enabled);
        w.tap(w.screenAt({0, 0}));
        EXPECT_EQ(c.clicks, clicks)
            << "interactable " << c.interactable << ", enabled " << c.enabled;
        // The next case puts its button on the same spot, so this one has to be gone first. Its
        // listener also points at this iteration's `clicks`.
        b->gameObject().destroy();
        w.step();
    }
}

TEST_F(UiButtons, ClickComesOnReleaseOverTheSameButton) {
    int clicks = 0;
    centreButton(&clicks);
    w.press(w.screenAt({0, 0}));
    EXPECT_EQ(0, clicks) << "not on the press";
    w.release(w.screenAt({0, 0}));
    EXPECT_EQ(1, clicks);

    // Released elsewhere: no click.
    w.press(w.screenAt({0, 0}));
    // 300 is well outside the button, whose right edge is at 100.
    w.moveTo(w.screenAt({300, 0}));
    w.release(w.screenAt({300, 0}));
    EXPECT_EQ(1, clicks);

    // Out and back in before the release: a click, as on the desktop.
    w.press(w.screenAt({0, 0}));
    w.moveTo(w.screenAt({300, 0}));
    // Back inside, but not where the press began: only the button under the release counts, not
    // the exact point.
    w.moveTo(w.screenAt({50, 10}));
    w.release(w.screenAt({50, 10}));
    EXPECT_EQ(2, clicks);

    // Pressed outside, released over it: no click.
    w.press(w.screenAt({300, 0}));
    w.moveTo(w.screenAt({0, 0}));
    w.release(w.screenAt({0, 0}));
    EXPECT_EQ(2, clicks);
}

TEST_F(UiButtons, ClickingAChildOfAButtonClicksTheButton) {
    int clicks = 0;
    Button* b = centreButton(&clicks);
    // The icon lies over the middle of the button and has no Button of its own, so the press has
    // to find its way up to the parent.
    w.image("icon", &b->gameObject(), {0, 0}, {50, 50});
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(1, clicks);
}

TEST_F(UiButtons, ADisabledButtonLetsThePressThroughToTheButtonHoldingIt) {
    int outer = 0, inner = 0;
    Button* big = w.button("big", root, {0, 0}, {600, 600});
    big->onClick().addListener([&] { ++outer; });
    Button* small = w.button("small", &big->gameObject(), {0, 0}, {100, 100});
    small->onClick().addListener([&] { ++inner; });
    // The small button's image is still under the pointer; only its Button component is passed
    // over, and the search goes on to the parent.
    small->setEnabled(false);
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(0, inner);
    EXPECT_EQ(1, outer);
    // Not interactable is different: it takes the press and does nothing.
    small->setEnabled(true);
    small->setInteractable(false);
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(0, inner);
    // Still 1 from the first tap: a button that is not interactable ends the search instead of
    // passing the press up to the big one.
    EXPECT_EQ(1, outer);
}

TEST_F(UiButtons, APressOnUiNeverReachesTheWorldBehindIt) {
    UiClickProbe* box = worldBox();
    // Only the image's raycast flag decides whether the world hears the press. The state of the
    // button makes no difference, as the two middle rows show.
    const struct {
        const char* what;
        bool interactable, enabled, raycastTarget;
        int worldDowns;
    } cases[] = {
        {"working button", true, true, true, 0},
        {"button not interactable", false, true, true, 0},
        {"button component disabled", true, false, true, 0},
        {"image that lets presses through", true, true, false, 1},
    };
    for (auto& c : cases) {
        int clicks = 0;
        Button* b = centreButton(&clicks);
        b->setInteractable(c.interactable);
        b->setEnabled(c.enabled);
        b->getComponent<Image>()->setRaycastTarget(c.raycastTarget);
        // The box outlives the loop, so its count has to start again for each case.
        box->downs = 0;
        w.tap(w.screenAt({0, 0}));
        EXPECT_EQ(c.worldDowns, box->downs) << c.what;
        b->gameObject().destroy();
        w.step();
    }
    // Beside the button the world gets the press.
    int clicks = 0;
    centreButton(&clicks);
    box->downs = 0;
    // The button ends 50 above the centre and the box 108, so 80 is on the box alone.
    w.tap(w.screenAt({0, 80}));  // above the button, still on the box
    EXPECT_EQ(1, box->downs);
    EXPECT_EQ(0, clicks);
}

// The press belongs to the UI from where it began. Reaching the box with the pointer still down
// must not count as a press on it, and letting go off the button must not click.
TEST_F(UiButtons, DraggingFromAButtonDoesNotMoveTheWorld) {
    UiClickProbe* box = worldBox();
    int clicks = 0;
    centreButton(&clicks);
    w.press(w.screenAt({0, 0}));
    w.dragTo(w.screenAt({0, 80}), 4);  // onto the part of the box the button does not cover
    w.release(w.screenAt({0, 80}));
    EXPECT_EQ(0, box->downs);
    EXPECT_EQ(0, clicks);
}

TEST_F(UiButtons, APressSelectsItsButtonAndAPressOffTheUiClearsIt) {
    int clicks = 0;
    Button* b = centreButton(&clicks);
    GameObject* panel = w.image("panel", root, {500, 0}, {200, 200});
    EXPECT_EQ(nullptr, EventSystem::selected());

    w.press(w.screenAt({0, 0}));
    EXPECT_EQ(&b->gameObject(), EventSystem::selected()) << "selected on the press";
    w.release(w.screenAt({0, 0}));
    EXPECT_EQ(&b->gameObject(), EventSystem::selected()) << "and it stays selected";

    w.tap(w.screenAt({-700, 0}));  // nothing of the UI there
    EXPECT_EQ(nullptr, EventSystem::selected());

    // Selected by code, since a press would not select a panel. This gives the next tap something
    // to clear.
    EventSystem::setSelected(panel);
    EXPECT_EQ(panel, EventSystem::selected());
    w.tap(w.screenAt({500, 0}));  // a panel is not a button
    EXPECT_EQ(nullptr, EventSystem::selected());

    b->setInteractable(false);
    // Also set by code, so that the tap has to clear a selection and not merely fail to make one.
    EventSystem::setSelected(&b->gameObject());
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(nullptr, EventSystem::selected()) << "an unavailable button is not selected";

    b->setInteractable(true);
    // Selects the button again through a real press, so that the destruction below hits a live
    // selection.
    w.tap(w.screenAt({0, 0}));
    b->gameObject().destroy();
    w.step();
    EXPECT_EQ(nullptr, EventSystem::selected()) << "a destroyed selection reads as none";
}

// The panel spans -100 to 100 and the label 300 to 500, so the three points fall on the panel, on
// the label and on nothing. No press is needed for the answer to change.
TEST_F(UiButtons, PointerOverUiFollowsThePointer) {
    w.image("panel", root, {0, 0}, {200, 200});
    GameObject* label = w.box("label", root, {400, 0}, {200, 200});
    label->addComponent<Text>()->setText("hello");
    w.moveTo(w.screenAt({50, 50}));
    EXPECT_TRUE(EventSystem::isPointerOverUi());
    w.moveTo(w.screenAt({400, 0}));
    EXPECT_FALSE(EventSystem::isPointerOverUi()) << "a label does not take presses";
    w.moveTo(w.screenAt({-400, 0}));
    EXPECT_FALSE(EventSystem::isPointerOverUi());
}

TEST_F(UiButtons, TheLaterCanvasIsOnTop) {
    int low = 0, high = 0;
    GameObject* top = w.canvas("popup", 5);
    Button* over = w.button("over", top, {0, 0});
    over->onClick().addListener([&] { ++high; });
    // Creation order alone would put this one on top, so the test fails if the canvas order is
    // ignored.
    Button* under = w.button("under", root, {0, 0});  // created later, but on a lower canvas
    under->onClick().addListener([&] { ++low; });
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(1, high);
    EXPECT_EQ(0, low);
    over->gameObject().setActive(false);
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(1, low) << "a hidden element takes no presses";
}

TEST_F(UiButtons, LaterSiblingsAreOnTop) {
    std::vector<std::string> order;
    Button* first = w.button("first", root, {0, 0});
    first->onClick().addListener([&] { order.push_back("first"); });
    Button* second = w.button("second", root, {50, 0});
    second->onClick().addListener([&] { order.push_back("second"); });
    w.tap(w.screenAt({25, 0}));   // where they overlap
    w.tap(w.screenAt({-75, 0}));  // only the first
    // One entry per tap: where the two overlap, only the upper button clicks and the press is not
    // shared.
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), order);
}

TEST_F(UiButtons, BindingsRunBeforeListenersWithTheirArguments) {
    GameObject* target = w.engine.createObject("target");
    target->addComponent<UiClickProbe>();
    int clicks = 0;
    Button* b = centreButton(&clicks);
    // Added before the bindings are set, yet expected last: the order does not depend on which was
    // attached first.
    b->onClick().addListener([] { g_calls.push_back("listener"); });
    ClickBinding none{target, "Pick"};
    ClickBinding number{target, "Pick", ClickBinding::Arg::Int, 2};
    // The 0 only fills the integer's place so that "home" lands in the string's.
    ClickBinding name{target, "Pick", ClickBinding::Arg::String, 0, "home"};
    b->setBindings({none, number, name});
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(
        (std::vector<std::string>{"target Pick", "target Pick 2", "target Pick home", "listener"}),
        g_calls);
    EXPECT_EQ(1, clicks);
}

TEST_F(UiButtons, ABindingReachesAHiddenTargetWhichAByNameMessageDoesNot) {
    // A button that shows what it calls: the target is inactive until the call.
    GameObject* hidden = w.engine.createObject("hidden");
    hidden->addComponent<UiClickProbe>();
    GameObject* below = w.engine.createObject("below");
    below->setParent(hidden);
    below->addComponent<UiClickProbe>();
    hidden->setActive(false);
    // Zero receivers: the message skips an inactive object, which makes the calls through bindings
    // below meaningful.
    EXPECT_EQ(0, hidden->sendMessage("Pick", 1));
    Button* b = w.button("ok", root, {0, 0});
    // `below` is active itself and hidden only through its parent, so both ways of being inactive
    // are covered.
    b->setBindings(
        {ClickBinding{hidden, "Pick", ClickBinding::Arg::Int, 7}, ClickBinding{below, "Pick"}});
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ((std::vector<std::string>{"hidden Pick 7", "below Pick"}), g_calls);
    EXPECT_FALSE(hidden->activeSelf()) << "the call alone shows nothing";
}

TEST_F(UiButtons, AnEmptyBindingOrListenerIsAbandonedAlone) {
    GameObject* target = w.engine.createObject("target");
    target->addComponent<UiClickProbe>();
    Button* b = w.button("ok", root, {0, 0});
    ClickBinding gone{nullptr, "Pick"};
    ClickBinding broken{target, "Broken"};
    ClickBinding fine{target, "Pick"};
    // The order matters: the good binding comes last, so it runs only if neither failure before it
    // stops the rest.
    b->setBindings({gone, broken, fine});
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ((std::vector<std::string>{"target Pick"}), g_calls);
    // The two failures are logged against different objects: an empty target against the button
    // that holds the binding, an empty reference inside the call against the component that used
    // it.
    EXPECT_TRUE(w.logged("Button.onClick is empty on \"ok\""));
    EXPECT_TRUE(w.logged("UiClickProbe.missing is empty on \"target\""));
}

TEST_F(UiButtons, AListenerOfAGoneComponentDoesNotRun) {
    GameObject* owner = w.engine.createObject("owner");
    auto* probe = owner->addComponent<UiClickProbe>();
    int clicks = 0;
    Button* b = centreButton(&clicks);
    // The second argument ties the listener to the probe. The lambda holds a bare pointer, so it
    // must not run once the probe is destroyed.
    b->onClick().addListener([probe] { probe->Pick(); }, probe);
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(1u, g_calls.size());
    owner->destroy();
    w.step();
    w.tap(w.screenAt({0, 0}));
    EXPECT_EQ(1u, g_calls.size());
    // The second tap did click, since the untied counter went from 1 to 2; only the probe's
    // listener was left out.
    EXPECT_EQ(2, clicks);
    b->onClick().removeAllListeners();
    EXPECT_EQ(0, b->onClick().listenerCount());
}

TEST_F(UiButtons, AnUnavailableButtonIsDrawnGreyedAndADisabledOneIsNot) {
    int clicks = 0;
    Button* b = centreButton(&clicks);
    b->getComponent<Image>()->setColor({1, 0.5f, 0.5f, 1});
    // Reads the draw list afresh on each call and returns a copy, so `grey` keeps its value while
    // the button changes. The button is the only thing drawn, hence item 0.
    auto colourOf = [&] {
        const DrawList& d = w.engine.drawList();
        return d.items.at(0).color;
    };
    EXPECT_EQ((Color{1, 0.5f, 0.5f, 1}), colourOf());
    b->setInteractable(false);
    Color grey = colourOf();
    Color dim = b->disabledColor();
    EXPECT_FLOAT_EQ(dim.r, grey.r);
    // The disabled colour multiplies the image's own instead of replacing it: red is 1 and gives
    // dim.r, green is 0.5 and gives half of dim.g.
    EXPECT_FLOAT_EQ(0.5f * dim.g, grey.g);
    EXPECT_LT(grey.r, 1) << "greyed";
    EXPECT_FLOAT_EQ(1, grey.a) << "opaque: nothing behind it shows through";
    b->setInteractable(true);
    b->setEnabled(false);
    EXPECT_EQ((Color{1, 0.5f, 0.5f, 1}), colourOf()) << "disabled keeps its look";
    b->setEnabled(true);
    w.press(w.screenAt({0, 0}));
    EXPECT_LT(colourOf().r, 1) << "held down it darkens";
    w.release(w.screenAt({0, 0}));
    EXPECT_EQ((Color{1, 0.5f, 0.5f, 1}), colourOf());
}

TEST_F(UiButtons, AnUnavailableButtonAnswersAPressWithAShortShakeAtEveryRate) {
    int clicks = 0;
    Button* b = centreButton(&clicks);
    w.image("mark", &b->gameObject(), {0, 0}, {50, 50});  // what is drawn on the button
    b->setInteractable(false);
    w.step();
    // Item 0 is the button and item 1 the mark on it, as a parent is drawn before its child.
    auto xs = [&] {
        const DrawList& d = w.engine.drawList();
        return std::pair{d.items.at(0).quad.center.x, d.items.at(1).quad.center.x};
    };
    const auto [rest, markRest] = xs();
    const Vec2 at = w.screenAt({0, 0});
    for (int hz : {30, 60, 144}) {
        const float dt = 1.0f / float(hz);
        // Goes to the engine directly, so that every frame, the one with the press included, lasts
        // exactly `dt`.
        w.engine.pointerDown(at);
        w.engine.step(dt);
        auto [x, mark] = xs();
        EXPECT_GT(std::abs(x - rest), 2) << hz << " Hz: it moves in the frame of the press";
        EXPECT_FLOAT_EQ(x - rest, mark - markRest) << hz << " Hz: what is on it moves along";
        // Starts from the frame of the press, which the loop below would otherwise leave out of
        // the maximum.
        float reach = std::abs(x - rest);
        // 15, 30 and 72 frames for the three rates, so each gets the same half second for the
        // shake to end.
        for (int f = 0; f < hz / 2; ++f) {  // half a second
            w.engine.step(dt);
            reach = std::max(reach, std::abs(xs().first - rest));
        }
        w.engine.pointerUp(at);
        w.engine.step(dt);
        // The extra 0.01 allows for rounding in the float positions.
        EXPECT_LE(reach, 12.01f) << hz << " Hz: 12 reference pixels at most";
        // All rates share one button and one `rest`, so a shake that had not died out would also
        // spoil the next round.
        EXPECT_FLOAT_EQ(xs().first, rest) << hz << " Hz: still again";
    }
    EXPECT_EQ(0, clicks);
    // A button that takes the press clicks instead of shaking.
    b->setInteractable(true);
    w.press(at);
    EXPECT_FLOAT_EQ(xs().first, rest);
    w.release(at);
    EXPECT_EQ(1, clicks);
}

}  // namespace
