// The object model and the frame: lifecycle hooks, the order of a frame, weak handles,
// triggers, pointer routing, routines and delayed calls, by-name messages.
#include <gtest/gtest.h>

#include "engine/AnimationClip.h"
#include "engine/Assets.h"
#include "platform/tween.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Most tests here step a TestWorld's engine frame by frame and compare the log in g_events with
// the sequence they expect. Probe fills that log with lines such as "a update", the object's name
// and then what happened to it. The log is global, so the fixture empties it before each of its
// tests, and tests that first need a setup frame or an attached Probe often empty it again to drop
// the lines this caused. The tests of transforms, camera and angles read values from the engine
// directly instead.
std::vector<std::string> g_events;

// Records every hook it receives, tagged with its object's name.
class Probe : public Component {
    PW_COMPONENT(Probe)
public:
    // No hook of Probe changes this; only the test of class-level fields writes it, to see it go
    // back to the 0 given in describe.
    static int instances;
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onTriggerEnter(BoxCollider2D& o) override { note("enter " + o.gameObject().name()); }
    void onTriggerStay(BoxCollider2D& o) override { note("stay " + o.gameObject().name()); }
    void onTriggerExit(BoxCollider2D& o) override { note("exit " + o.gameObject().name()); }
    void Ping() { note("ping"); }
    void PingInt(int i) { note("ping " + std::to_string(i)); }
    void PingText(const std::string& s) { note("ping " + s); }
    // Logs on both sides of a use of the handle. With an empty target the call through it ends the
    // whole operation, so "before" is in the log and "after" is not.
    void UseTarget() {
        note("before");
        target->setActive(false);
        note("after");
    }
    // Mutes the log only: the hooks still arrive. It can be set only after addComponent has
    // returned, so the "create" line of an active object is already written by then.
    bool quiet = false;
    // A weak handle: it reads empty as soon as its object is destroyed, so the probe doesn't keep
    // the object alive for use.
    Ref<GameObject> target;

private:
    void note(const std::string& what) {
        if (!quiet) g_events.push_back(gameObject().name() + " " + what);
    }
};
int Probe::instances = 0;
PW_TYPE(Probe)
void Probe::describe(TypeBuilder<Probe>& t) {
    // Three functions share the name "Ping" and the message's argument selects one: none gives
    // Ping, an int PingInt, a string PingText. Tests reach fields and operations by these strings,
    // so renaming one here breaks messages, invokes and animation events that use it.
    t.setting("target", &Probe::target)
        .setting("quiet", &Probe::quiet)
        .classField("instances", &Probe::instances, 0)
        .op("Ping", &Probe::Ping)
        .op("Ping", &Probe::PingInt)
        .op("Ping", &Probe::PingText)
        .op("UseTarget", &Probe::UseTarget);
}

class EngineCore : public ::testing::Test {
protected:
    // The type is registered before any test adds a Probe. The camera gets the MainCamera tag and
    // stands at x = y = 0, which the tests that convert screen positions count on.
    void SetUp() override {
        registerType<Probe>();
        g_events.clear();
        GameObject* cam = world.engine().createObject("camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>();
    }
    // The box is centred on its position, so the default size reaches 0.5 to each side: boxes at x
    // 0 and 0.9 overlap by 0.1, while boxes at 0 and 5 are well apart.
    GameObject* box(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
        GameObject* o = world.engine().createObject(name);
        o->transform().setPosition(at);
        o->addComponent<BoxCollider2D>()->setSize(size);
        return o;
    }
    // Matches the text anywhere in a line, the object's name included, and keeps the log's order.
    // A leading space in the part, as in " b", leaves out lines that merely start with that name.
    std::vector<std::string> eventsWith(const std::string& part) const {
        std::vector<std::string> out;
        for (auto& e : g_events)
            if (e.find(part) != std::string::npos) out.push_back(e);
        return out;
    }
    TestWorld world;
};

// The create hook runs inside addComponent, before any step. The second frame adds an update but
// no second start.
TEST_F(EngineCore, CreateRunsAtOnceStartRunsOnTheNextFrameBeforeTheFirstUpdate) {
    GameObject* o = world.engine().createObject("a");
    o->addComponent<Probe>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a create"}));
    world.step(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a create", "a start", "a update", "a update"}));
}

// Activating the parent is enough to create the child's component, and it happens inside
// setActive, before the next step. Three frames spent inactive leave no trace at all.
TEST_F(EngineCore, AnInactiveObjectIsCreatedOnItsFirstActivation) {
    GameObject* parent = world.engine().createObject("group");
    parent->setActive(false);
    GameObject* child = world.engine().createObject("child", parent);
    child->addComponent<Probe>();
    world.step(3);
    EXPECT_TRUE(g_events.empty());
    parent->setActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"child create"}));
    world.step();
    EXPECT_EQ(g_events.back(), "child update");
}

// Disabling comes too late to hold back create, which ran in addComponent. Start isn't lost, only
// put off to the first frame in which the component is enabled.
TEST_F(EngineCore, DisabledComponentGetsNoHooksUntilEnabled) {
    GameObject* o = world.engine().createObject("a");
    Probe* p = o->addComponent<Probe>();
    p->setEnabled(false);
    world.step(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a create"}));
    p->setEnabled(true);
    world.step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a create", "a start", "a update"}));
}

// The names are out of alphabetical order on purpose: a list sorted by name would give a, b, c and
// fail.
TEST_F(EngineCore, UpdatesRunInCreationOrder) {
    for (const char* n : {"c", "a", "b"}) world.engine().createObject(n)->addComponent<Probe>();
    world.step();
    EXPECT_EQ(eventsWith("update"), (std::vector<std::string>{"c update", "a update", "b update"}));
}

// One frame is set up so that every stage has exactly one thing to report about "a", which makes
// the log show the order of the stages themselves.
TEST_F(EngineCore, FrameRunsStartTriggerPointerUpdateRoutineTweenAnimatorInThatOrder) {
    GameObject* a = box("a", {0, 0, 0});
    GameObject* b = box("b", {0.9f, 0, 0});
    Probe* pa = a->addComponent<Probe>();
    // Box b overlaps a and so causes its trigger, but b's own hooks would only clutter the
    // expected list.
    b->addComponent<Probe>()->quiet = true;
    // An animation whose event at its very start calls Ping on the animator's object.
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // The event sits at time 0 and carries no argument, so the first animated frame fires it and
    // it reaches the Ping without parameters.
    clip->events.push_back({0, "Ping", AnimationEvent::Arg::None, 0, {}});
    auto* anim = a->addComponent<Animator>();
    anim->addState({"go", clip, false, 1});
    pa->startRoutine(0, [] { g_events.push_back("routine"); });
    // The tween goes to where the object already is, so it moves nothing, and it is short enough
    // to complete within the single step.
    tween::move(a->transform(), {0, 0, 0}, 0.001f).onComplete([] { g_events.push_back("tween"); });
    // At x = -0.3 the press is inside a, which spans -0.5 to 0.5, and outside b, which begins at
    // 0.4.
    world.engine().pointerDown(world.toScreen({-0.3f, 0, 0}));
    // Drops the create lines of both probes, b's included, since it was muted only after its
    // create.
    g_events.clear();
    world.step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a start", "a enter b", "a down", "a update",
                                                  "routine", "tween", "a ping"}));
}

// Using an empty handle must cost the current hook and nothing more: sendMessage returns as usual,
// the log names the field and the object holding it, and the same probe is updated in later
// frames.
TEST_F(EngineCore, EmptyHandleAbandonsOnlyThatHookAndNamesFieldAndObject) {
    GameObject* o = world.engine().createObject("holder");
    Probe* p = o->addComponent<Probe>();
    GameObject* t = world.engine().createObject("target");
    p->target = t;
    t->destroy();
    EXPECT_TRUE(p->target.empty());
    o->sendMessage("UseTarget");
    EXPECT_EQ(eventsWith("before").size(), 1u);
    EXPECT_TRUE(eventsWith("after").empty());
    ASSERT_EQ(world.countLogs("Probe.target"), 1);
    EXPECT_TRUE(world.logged("\"holder\""));
    world.step(2);  // the game goes on
    EXPECT_EQ(eventsWith("holder update").size(), 2u);
}

// Removal and destruction show at once, without a step: the handles, getComponent and the lookup
// by name all come up empty. The probe is removed before its first frame, so it gets no update
// either.
TEST_F(EngineCore, HandleToRemovedComponentReadsEmptyAndFreeingWaitsForFrameEnd) {
    GameObject* o = world.engine().createObject("a");
    Probe* p = o->addComponent<Probe>();
    Ref<Probe> ref(p);
    Ref<GameObject> objRef(o);
    o->removeComponent(p);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->getComponent<Probe>(), nullptr);
    world.step();
    EXPECT_TRUE(eventsWith("update").empty());
    o->destroy();
    EXPECT_FALSE(objRef);
    EXPECT_EQ(world.object("a"), nullptr);
}

// Only a carries a Probe, so b's side of each contact isn't logged. The first overlapping frame
// gives enter alone, the second gives stay, and the first frame apart gives exit.
TEST_F(EngineCore, TriggersReportEnterStayExit) {
    GameObject* a = box("a", {0, 0, 0});
    a->addComponent<Probe>();
    GameObject* b = box("b", {5, 0, 0});
    world.step();
    b->transform().setPosition({0.5f, 0, 0});
    world.step(2);
    b->transform().setPosition({5, 0, 0});
    world.step();
    EXPECT_EQ(eventsWith(" b"), (std::vector<std::string>{"a enter b", "a stay b", "a exit b"}));
}

// Both boxes cover the same spot, so sorting order 5 wins over 1. The press then binds the pointer
// to that object: the drags at x = 8 hit neither box and still go to "high", as does the release.
TEST_F(EngineCore, PressGoesToTopColliderAndDragAndReleaseStayWithIt) {
    GameObject* low = box("low", {0, 0, 0});
    low->addComponent<SpriteRenderer>()->setSortingOrder(1);
    low->addComponent<Probe>();
    GameObject* high = box("high", {0, 0, 0});
    high->addComponent<SpriteRenderer>()->setSortingOrder(5);
    high->addComponent<Probe>();
    world.step();
    g_events.clear();
    world.press({0, 0, 0});
    world.dragTo({8, 0, 0}, 2);  // far off both boxes
    world.release();
    std::vector<std::string> pointer;
    // The whole ending is compared because " up" is also found inside " update", and both probes
    // are updated in every one of these frames.
    for (auto& e : g_events)
        if (e.ends_with(" down") || e.ends_with(" drag") || e.ends_with(" up"))
            pointer.push_back(e);
    EXPECT_EQ(pointer,
              (std::vector<std::string>{"high down", "high drag", "high drag", "high up"}));
}

// Press and release both arrive before the step. The release is held over to the following frame,
// so that a quick tap isn't lost and game code sees the two in separate frames.
TEST_F(EngineCore, TapInOneFrameStillGivesPressThenRelease) {
    GameObject* o = box("a", {0, 0, 0});
    o->addComponent<Probe>();
    world.step();
    g_events.clear();
    Vec2 s = world.toScreen({0, 0, 0});
    world.engine().pointerDown(s);
    world.engine().pointerUp(s);
    world.step();
    auto count = [](const char* e) { return std::count(g_events.begin(), g_events.end(), e); };
    EXPECT_EQ(count("a down"), 1);
    EXPECT_EQ(count("a up"), 0);
    world.step();
    EXPECT_EQ(count("a up"), 1);
}

// The move to x = 5 leaves the box, which ends at 0.5. Had the press been tested at the latest
// position it would have missed; the move shows in the pointer by the second frame.
TEST_F(EngineCore, PressIsReadWhereItHappenedEvenWhenMovesFollowInTheSameFrame) {
    GameObject* o = box("a", {0, 0, 0});
    o->addComponent<Probe>();
    world.step();
    g_events.clear();
    world.engine().pointerDown(world.toScreen({0, 0, 0}));
    world.engine().pointerMove(world.toScreen({5, 0, 0}));
    world.step();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a down"), 1);
    world.step();
    Vec2 p = world.engine().pointer().position;
    EXPECT_NEAR(p.x, world.toScreen({5, 0, 0}).x, 1e-3);
}

// With the time scale at 0, one second passes for the real-time routine only. Back at scale 1,
// 0.45 s is still short of the 0.5 s delay, and a further 0.1 s makes 0.55 s and runs the scaled
// one.
TEST_F(EngineCore, RoutinesFollowScaledTimeUnlessAskedForRealTime) {
    GameObject* o = world.engine().createObject("a");
    Probe* p = o->addComponent<Probe>();
    p->quiet = true;
    g_events.clear();
    p->startRoutine(0.5f, [] { g_events.push_back("scaled"); });
    p->startRoutine(
        0.5f, [] { g_events.push_back("real"); }, true);
    Time::setTimeScale(0);
    world.stepSeconds(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    world.stepSeconds(0.45f);
    EXPECT_EQ(g_events.size(), 1u);
    world.stepSeconds(0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"real", "scaled"}));
}

// Both wait 0.1 s and 0.2 s go by with the object inactive. The routine is dropped, yet the call
// made by name through invoke still arrives, even on an inactive object.
TEST_F(EngineCore, DeactivationStopsRoutinesButNotDelayedCalls) {
    GameObject* o = world.engine().createObject("a");
    Probe* p = o->addComponent<Probe>();
    g_events.clear();
    p->startRoutine(0.1f, [] { g_events.push_back("routine"); });
    p->invoke("Ping", 0.1f);
    p->quiet = false;
    o->setActive(false);
    world.stepSeconds(0.2f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a ping"}));
}

// The sound stops inside setActive; no frame has to pass before isPlaying answers false.
TEST_F(EngineCore, HidingAnObjectSilencesItsSound) {
    GameObject* o = world.engine().createObject("radio");
    auto* source = o->addComponent<AudioSource>();
    source->setClip(world.engine().assets().clip("sounds/music_loop.wav"));
    source->play();
    world.step();
    ASSERT_TRUE(source->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

// The return value counts the components that took the message, here two on the same object. Each
// message reaches both before the next is sent, and an unknown name gives 0 and a log line rather
// than a failure.
TEST_F(EngineCore, MessagesByNameReachEveryComponentWithThatOperation) {
    GameObject* o = world.engine().createObject("a");
    o->addComponent<Probe>();
    o->addComponent<Probe>();
    g_events.clear();
    EXPECT_EQ(o->sendMessage("Ping"), 2);
    EXPECT_EQ(o->sendMessage("Ping", 7), 2);
    EXPECT_EQ(o->sendMessage("Ping", std::string("x")), 2);
    EXPECT_EQ(o->sendMessage("Nothing"), 0);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a ping", "a ping", "a ping 7", "a ping 7",
                                                  "a ping x", "a ping x"}));
    EXPECT_TRUE(world.logged("no operation \"Nothing\""));
}

// This test doesn't use the fixture, so it registers Probe itself. The 5 left behind must read 0
// once the next world is up, or one run would leak into another.
TEST(ClassLevelFields, ResetAtEachRunTracedAtStartAndWhenTheyChange) {
    registerType<Probe>();
    {
        TestWorld earlier;
        Probe::instances = 5;  // left over from an earlier run in the same process
    }
    TestWorld world;
    EXPECT_EQ(Probe::instances, 0);
    // Tracing has to be on before the field is written, or the starting 0 would not be in the
    // trace.
    world.engine().traceStatics(true);
    Probe::instances = 3;
    world.step();
    world.step();
    auto& t = world.trace();
    auto count = [&](const std::string& line) { return std::count(t.begin(), t.end(), line); };
    // A trace line is the frame, then the field and its value. Frame 0 has the starting 0 and the
    // change to 3; frame 1 has no line because the value stayed 3.
    EXPECT_EQ(count("0 static Probe.instances 0"), 1);
    EXPECT_EQ(count("0 static Probe.instances 3"), 1);
    EXPECT_EQ(count("1 static Probe.instances 3"), 0);
}

// Scale applies first, then rotation, then position: the child's local (1, 0) becomes (2, 0),
// turns by 90 degrees to (0, 2) and lands at (2, 3) after adding (2, 1).
TEST_F(EngineCore, WorldTransformsComposeThroughParents) {
    GameObject* parent = world.engine().createObject("p");
    parent->transform().setPosition({2, 1, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = world.engine().createObject("c", parent);
    child->transform().setLocalPosition({1, 0, 0});
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    // Setting a world position has to undo the parent's transform: the offset (-2, -1) turned back
    // and halved gives a local position of (-0.5, 1).
    child->transform().setPosition({0, 0, 0});
    Vec3 back = child->transform().position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    // The child inherits the parent's turn, so its right points up. The length stays 1, unaffected
    // by the parent's scale of 2.
    Vec3 r = child->transform().right();
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
}

// Screen y grows upwards: 216 is 144 px below the middle of 360, which is 2 units down, and 712 is
// 72 px right of 640, which is 1 unit.
TEST_F(EngineCore, CameraConvertsBetweenScreenAndWorld) {
    Camera* cam = world.engine().mainCamera();
    ASSERT_NE(cam, nullptr);
    // 720 px show 10 world units: 72 px per unit, centred on the camera.
    Vec3 w = cam->screenToWorld({640 + 72, 360 - 144, 0});
    EXPECT_NEAR(w.x, 1, 1e-4);
    EXPECT_NEAR(w.y, -2, 1e-4);
    Vec3 s = cam->worldToScreen({1, -2, 0});
    EXPECT_NEAR(s.x, 712, 1e-3);
    EXPECT_NEAR(s.y, 216, 1e-3);
}

// The 16:9 width is a minimum. At 1024x768 a half height of 5 would show only 6.67 to each side,
// short of 8.89, so the half height grows to 8.89 * 3 / 4 = 6.67. Wider screens keep 5 and gain at
// the sides. The layout size stays 5 throughout, whatever is actually shown.
TEST_F(EngineCore, TheCameraShowsTheLayoutsWidthOrMoreOnEveryScreenShape) {
    Camera* cam = world.engine().mainCamera();
    ASSERT_NE(cam, nullptr);
    // The camera's size is 5: a 16:9 screen shows 10 units high and 17.8 wide.
    const struct {
        int w, h;
        float halfHeight, halfWidth;
    } cases[] = {
        {1280, 720, 5, 5 * 16.0f / 9},
        {1560, 720, 5, 5 * 19.5f / 9},  // a phone sees more at the sides
        {1584, 720, 5, 5 * 2.2f},
        {1024, 768, 5 * 16.0f / 9 * 3 / 4, 5 * 16.0f / 9},  // a tablet: the same width, taller
    };
    for (auto& c : cases) {
        world.engine().setScreenSize(c.w, c.h);
        EXPECT_NEAR(cam->orthographicSize(), c.halfHeight, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->layoutOrthographicSize(), 5, 1e-6) << c.w << "x" << c.h;
        // The camera is centred on x = y = 0, so the top right corner of the screen equals the
        // half width and half height.
        const Vec3 corner = cam->screenToWorld({float(c.w), float(c.h), 0});
        EXPECT_NEAR(corner.x, c.halfWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(corner.y, c.halfHeight, 1e-3) << c.w << "x" << c.h;
    }
}

// From 350 to 10 the plain difference is -340, and one full turn added makes it 20. Exactly 180
// stays positive, while 181 becomes -179.
TEST(AngleHelpers, ShortestDifferenceLiesInMinus180To180) {
    struct Case {
        float from, to, want;
    } cases[] = {{0, 90, 90},   {90, 0, -90},   {350, 10, 20}, {10, 350, -20},
                 {0, 180, 180}, {0, 181, -179}, {720, 0, 0}};
    for (auto c : cases)
        EXPECT_NEAR(deltaAngle(c.from, c.to), c.want, 1e-4) << c.from << "->" << c.to;
    EXPECT_NEAR(atan2Deg(1, 0), 90, 1e-4);
    EXPECT_NEAR(atan2Deg(0, -1), 180, 1e-4);
}

}  // namespace

// The list may be changed from inside the loop. The second probe, removed before its turn, isn't
// visited, and the one added during the walk is seen only by the next walk. The transform counts
// as a component and comes first.
TEST_F(EngineCore, AWalkOverComponentsSkipsTheRemovedAndLeavesTheAddedForTheNextOne) {
    GameObject* o = world.engine().createObject("o");
    Probe* first = o->addComponent<Probe>();
    Probe* second = o->addComponent<Probe>();
    std::vector<Component*> seen;
    for (Component* c : o->components()) {
        seen.push_back(c);
        if (c == first) {
            o->removeComponent(second);
            o->addComponent<Probe>();
        }
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &o->transform());
    EXPECT_EQ(seen[1], first);
    std::vector<Component*> now = o->components().toVector();
    ASSERT_EQ(now.size(), 3u) << "the transform, the first probe and the one added";
    EXPECT_EQ(now[1], first);
    EXPECT_NE(now[2], second);
}

// A beat that queues itself again keeps its place among the posts around it, as if it had
// posted a copy of itself at that point.
TEST_F(EngineCore, APostedBeatQueuedAgainRunsEveryFrameInItsPlace) {
    std::vector<std::string> ran;
    Engine& e = world.engine();
    e.post([&] {
        ran.push_back("early");
        e.post([&] { ran.push_back("before"); });
        e.postAgain();
        e.postAgain();  // once is enough
        e.post([&] { ran.push_back("after"); });
    });
    world.step();
    world.step();
    world.step();
    // The first step runs "early" alone, which queues "before", itself and "after" for the next
    // frame. Each later step runs those three in that order, so three steps give 1 + 3 + 3 = 7
    // entries.
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "before", "early", "after", "before", "early",
                                             "after"}));
    e.postAgain();  // outside a posted function: nothing to queue
    world.step();
    // The fourth step adds the usual three to the seven. The call made outside a posted function
    // adds nothing, or the count would be higher.
    EXPECT_EQ(ran.size(), 10u);
}
