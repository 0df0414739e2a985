// Animators: states played by name, pausing by disabling, rebinding to the default pose,
// track sampling, animation events by name, and the clip file's load errors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AnimationClip.h"
#include "engine/SceneLoader.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Drives an Animator over a small fixture scene and checks what it does to the objects and which
// events it sends. Most tests call play and advance directly to hit exact clip times, while a few
// step the world so that engine frames do the advancing. Probe components on the animated objects
// append each event they hear to this shared list, in call order, and the tests empty it between
// phases so that a check sees just its own calls. The later tests need no scene: they parse clips
// from JSON strings through a context without files, or sample tracks built by hand.
std::vector<std::string> g_calls;

// Receives the clips' events; every call is noted as "<object> <what>".
class AnimEventProbe : public Component {
    PW_COMPONENT(AnimEventProbe)
public:
    void Beat(int i) { note("Beat " + std::to_string(i)); }
    void Cue() { note("Cue"); }
    void CueInt(int i) { note("Cue " + std::to_string(i)); }
    void CueText(const std::string& s) { note("Cue " + s); }
    // Runs while the animator is still inside advance, which is the point of it. With two probes
    // on Cook it is called twice; the second play finds the state already running and leaves it at
    // time 0.
    void SwitchTo(const std::string& state) {
        note("SwitchTo " + state);
        getComponent<Animator>()->play(state);
    }
    // Disables the animator from within one of its own events. The second probe still hears the
    // same event and repeats the call, which changes nothing further.
    void Pause() {
        note("Pause");
        getComponent<Animator>()->setEnabled(false);
    }

private:
    // The object's name leads each entry, so a call that reached a child's probe by mistake would
    // show up as different from one on Cook.
    void note(const std::string& what) { g_calls.push_back(gameObject().name() + " " + what); }
};
PW_TYPE(AnimEventProbe)
void AnimEventProbe::describe(TypeBuilder<AnimEventProbe>& t) {
    // Three overloads share the name "Cue", taking nothing, an int or a string, so the argument an
    // event carries decides which one is called.
    t.op("Beat", &AnimEventProbe::Beat)
        .op("Cue", &AnimEventProbe::Cue)
        .op("Cue", &AnimEventProbe::CueInt)
        .op("Cue", &AnimEventProbe::CueText)
        .op("SwitchTo", &AnimEventProbe::SwitchTo)
        .op("Pause", &AnimEventProbe::Pause);
}

// Another kind of component with one operation of the same name.
class AnimCueProbe : public Component {
    PW_COMPONENT(AnimCueProbe)
public:
    // Registered without an argument form, so an event carrying an int or a string passes this
    // component by.
    void Cue() { g_calls.push_back(gameObject().name() + " other Cue"); }
};
PW_TYPE(AnimCueProbe)
void AnimCueProbe::describe(TypeBuilder<AnimCueProbe>& t) { t.op("Cue", &AnimCueProbe::Cue); }

// Points the world at the test fixtures, so scene and clip paths in these tests are relative to
// that directory.
TestWorld::Setup fixtureAssets() {
    TestWorld::Setup s;
    s.assetsDir = PW_TEST_FIXTURES;
    return s;
}

// Compares each component within 1e-4, since interpolated values such as 1 + 2 * 0.3 are not exact
// in float.
void expectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

void expectNear(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

// Loads the scene but steps no frame, so a test body begins before the engine has run the
// animator. Tests that depend on that first frame call world.step() themselves.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The probe types must be registered before the load, because the scene itself places them
        // on its objects.
        registerType<AnimEventProbe>();
        registerType<AnimCueProbe>();
        // The list is global and outlives a test, so calls left by the previous one would
        // otherwise be counted here.
        g_calls.clear();
        ASSERT_TRUE(world.load("anim/animator_scene.json"));
        cook = world.object("Cook");
        arm = world.object("arm");
        hand = world.object("hand");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the bodies can
        // use these pointers without checking them again.
        ASSERT_TRUE(cook && arm && hand);
        anim = cook->getComponent<Animator>();
        ASSERT_NE(anim, nullptr);
    }

    // The calls since the last take().
    std::vector<std::string> take() {
        // Swapping with an empty vector hands over the calls and clears the shared list in one go.
        std::vector<std::string> out;
        out.swap(g_calls);
        return out;
    }
    // The Beat numbers heard by the first probe on Cook (each event reaches both of its
    // probes, which tests of the message itself check).
    std::vector<int> beats() {
        // Turns the pairs of equal entries into single numbers: "Cook Beat 2" twice and then "Cook
        // Beat 0" twice gives {2, 0}. As it goes through take(), calls other than beats are
        // dropped as well.
        std::vector<int> out;
        std::vector<std::string> calls = take();
        for (size_t i = 0; i < calls.size(); ++i) {
            // rfind with position 0 can match at the start alone, so this is a prefix test.
            if (calls[i].rfind("Cook Beat ", 0) != 0) continue;
            EXPECT_TRUE(i + 1 < calls.size() && calls[i + 1] == calls[i]) << "second probe";
            // "Cook Beat " is ten characters long; the number follows it.
            out.push_back(std::stoi(calls[i].substr(10)));
            // Steps over the second probe's copy, which the line above has just compared.
            ++i;
        }
        return out;
    }

    TestWorld world{fixtureAssets()};
    GameObject* cook = nullptr;
    GameObject* arm = nullptr;
    GameObject* hand = nullptr;
    Animator* anim = nullptr;
};

// ---- events -------------------------------------------------------------------------------

struct WindowCase {
    const char* name;
    const char* state;
    // Runs parallel to beatsPerStep: the test indexes both with the same i, so a case needs one
    // list of beats, possibly empty, for each step.
    std::vector<float> steps;
    std::vector<std::vector<int>> beatsPerStep;  // the clip has beats 0, 1, 2 at 0, 0.5, 1
};

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimes) {
    // A step covers the times after its start up to and including its end, and a state's very
    // first step includes time 0 as well. So two steps of 1 s give {0, 1, 2, 0} and then {1, 2,
    // 0}: the beat at the wrap belongs to the first step and is not sent again. A step of 2.6 s
    // holds two whole passes and the beats at 2 and 2.5. In "slow", four steps of 0.5 s are needed
    // to reach the end at 1, so its clip runs at half speed.
    const WindowCase cases[] = {
        {"looping: 0 at the start, end and start again on the wrap",
         "beatLoop",
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.5f},
         {{0}, {1}, {}, {2, 0}, {}, {1}}},
        {"once: the end fires, then nothing more",
         "beatOnce",
         {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
         {{0}, {1}, {}, {2}, {}}},
        {"a frame spanning several passes fires each pass",
         "beatLoop",
         {2.6f},
         {{0, 1, 2, 0, 1, 2, 0, 1}}},
        {"whole passes", "beatLoop", {1, 1}, {{0, 1, 2, 0}, {1, 2, 0}}},
        {"speed scales the clip's time",
         "slow",
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
         {{0}, {1}, {}, {2, 0}, {}}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        anim->rebind();  // the default state from its start: each case begins afresh
        // After the rebind beatLoop is already the running state, and play leaves a running
        // state's time alone. Without the rebind, "whole passes" would begin at 0.6, where the 2.6
        // s case left off.
        anim->play(c.state);
        take();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            anim->advance(c.steps[i]);
            EXPECT_EQ(beats(), c.beatsPerStep[i]) << "step " << i;
        }
    }
}

TEST_F(AnimatorTest, EngineFramesFireTheEventsOfTheDefaultState) {
    world.step();  // starts the animator; its first advance reaches time 0
    EXPECT_EQ(anim->currentState(), "beatLoop");
    EXPECT_EQ(beats(), (std::vector<int>{0}));
    world.step(39);  // to 0.67 s
    EXPECT_EQ(beats(), (std::vector<int>{1}));
    world.step(30);  // to 1.17 s: the end, and the start of the second pass
    EXPECT_EQ(beats(), (std::vector<int>{2, 0}));
    // Half a second more, to about 1.67 s, passes the second pass's middle beat at 1.5 s but not
    // its end at 2 s.
    world.step(30);
    EXPECT_EQ(beats(), (std::vector<int>{1}));
}

TEST_F(AnimatorTest, AnEventCallsItsOperationOnEveryComponentOfTheAnimatorsObject) {
    anim->play("messages");
    take();
    anim->advance(0.35f);
    // Calls are grouped by event in time order, and within an event by component, so this also
    // pins the order in which the components are reached.
    std::vector<std::string> want = {
        "Cook Cue",       "Cook Cue",       "Cook other Cue",  // no argument: all three have it
        "Cook Cue sauce", "Cook Cue sauce",                    // a string: only the probes
        "Cook Cue 7",     "Cook Cue 7",
    };
    EXPECT_EQ(take(), want) << "the child's probe hears nothing";
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsTheFramesEvents) {
    anim->play("switch");
    take();
    // Both events lie inside this one step, so the missing Beat 99 shows that the old state's
    // later events are dropped once an event has switched away.
    anim->advance(0.25f);  // passes SwitchTo at 0.1 and Beat 99 at 0.2
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Cook SwitchTo beatOnce", "Cook SwitchTo beatOnce"}));
    EXPECT_EQ(anim->currentState(), "beatOnce");
    // The 0.15 s of the step left after the switch is not carried into the new state.
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
    anim->advance(0.1f);
    // The new state's own event at time 0 waits for the next advance.
    EXPECT_EQ(beats(), (std::vector<int>{0}));
}

// ---- states -------------------------------------------------------------------------------

TEST_F(AnimatorTest, PlayByNameSwitchesKeepsARunningStateAndRestartsAFinishedOne) {
    anim->play("beatOnce");
    EXPECT_EQ(anim->currentState(), "beatOnce");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);

    anim->advance(0.4f);
    anim->play("beatOnce");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.4f) << "the same running state keeps its time";

    // 0.4 + 0.8 is 1.2 s, past the clip's length of 1, so the time is held at 1 instead of
    // wrapping.
    anim->advance(0.8f);
    EXPECT_TRUE(anim->finished());
    EXPECT_FLOAT_EQ(anim->stateTime(), 1) << "a finished state holds its last frame";
    take();
    anim->play("beatOnce");
    EXPECT_FALSE(anim->finished());
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
    anim->advance(0.1f);
    EXPECT_EQ(beats(), (std::vector<int>{0})) << "a restarted state fires its start again";

    anim->play("beatLoop");
    anim->advance(0.3f);
    // beatOnce was left at 0.1, so a time of 0 here shows that a state is not resumed where it was
    // last left.
    anim->play("beatOnce");
    EXPECT_EQ(anim->currentState(), "beatOnce");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0) << "switching starts the new state from its start";

    anim->play("beatLoop");
    // beatLoop was left at 0.3 and starts again at 0. Seven whole passes and 0.3 remain; had it
    // resumed, the time would be 0.6.
    anim->advance(7.3f);
    EXPECT_FALSE(anim->finished()) << "a looping state never finishes";
    EXPECT_NEAR(anim->stateTime(), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    anim->play("beatOnce");
    anim->advance(0.4f);
    // The failed play must not stop or restart the running state, so both its name and its time
    // are checked.
    anim->play("dance");
    EXPECT_EQ(anim->currentState(), "beatOnce");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.4f);
    EXPECT_TRUE(world.logged("no state \"dance\""));
}

TEST_F(AnimatorTest, ADisabledAnimatorPausesAndCarriesOnWhenEnabled) {
    anim->play("pause");
    take();
    // Twenty frames are a third of a second, far enough past 0.1 s that an animator which failed
    // to pause would be caught by the time check.
    world.step(20);  // the Pause event at 0.1 s disables the animator
    EXPECT_EQ(take(), (std::vector<std::string>{"Cook Pause", "Cook Pause"}));
    ASSERT_FALSE(anim->enabled());
    float pausedAt = anim->stateTime();
    // The pause takes effect in the frame that passes the event, so the time may lie up to one
    // frame of 1/60 s from 0.1.
    EXPECT_NEAR(pausedAt, 0.1f, 1.0f / 60 + 1e-4f);

    world.step(60);
    anim->advance(1);  // even a direct call does nothing while disabled
    EXPECT_FLOAT_EQ(anim->stateTime(), pausedAt);
    EXPECT_TRUE(take().empty());

    anim->setEnabled(true);
    world.step(40);  // 0.67 s more passes the Beat at 0.6
    EXPECT_EQ(beats(), (std::vector<int>{5}));
    // Time goes on from the paused point, without the 60 frames spent disabled. The tolerance is
    // wider because forty frame times have been added up in float.
    EXPECT_NEAR(anim->stateTime(), pausedAt + 40.0f / 60, 1e-3f);
}

TEST_F(AnimatorTest, AnInactiveObjectsAnimatorHoldsStill) {
    anim->play("beatOnce");
    anim->advance(0.2f);
    // Here the animator component itself stays enabled; it is the inactive object that must stop
    // the direct advance below.
    cook->setActive(false);
    anim->advance(0.5f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.2f);
}

// ---- tracks -------------------------------------------------------------------------------

struct PoseRow {
    float advance;  // seconds on from the previous row
    Vec3 armPosition;
    float armRotation;
    Vec3 armScale;
    // Alpha stays 0.8 in each row: the clip's colour keys give three channels, and the fourth must
    // keep the scene's value.
    Color armColor;
    const char* armSprite;
    Vec3 handPosition;
    bool handActive;
    Vec3 cookPosition;
};

// The rows fall at 0.1, 0.3, 0.55, 0.8, 1.1 and 1.6 s. At 0.3 the arm's x is 1 + 2 * 0.3 = 1.6 and
// its turn 0.3 * 90 = 27 degrees, replacing the scene's 10 instead of adding to it. At 0.1 the
// hand is already at its first key's (0, 0, 0), though that key is at 0.25. The last two rows lie
// past the end and repeat the final pose.
TEST_F(AnimatorTest, TracksInterpolateStepAndHoldTheirEnds) {
    // The arm starts at (1, 1, 0), turned 10 degrees, colour (0.5, 0.6, 0.7, 0.8); the hand at
    // (0.5, 0, -1). The clip: arm position (1, 1) to (3, 5), rotation 0 to 90, scale (1, 1) to
    // (2, 3), colour (1, 1, 1) to (0, 0.5, 0) over 1 s; the hand steps through (0, 0, 0),
    // (1, 2, 3), (4, 4, 4) at 0.25, 0.5, 0.75 and is hidden from 0.5 to 0.9; the sprite
    // changes at 0.5; the Cook itself moves from (0, 0, 0) to (0, 2, 1) by 0.5.
    const PoseRow rows[] = {
        {0.1f,
         {1.2f, 1.4f, 0},
         9,
         {1.1f, 1.2f, 1},
         {0.9f, 0.95f, 0.9f, 0.8f},
         "sprites/a.svg",
         {0, 0, 0},
         true,
         {0, 0.4f, 0.2f}},
        {0.2f,
         {1.6f, 2.2f, 0},
         27,
         {1.3f, 1.6f, 1},
         {0.7f, 0.85f, 0.7f, 0.8f},
         "sprites/a.svg",
         {0, 0, 0},
         true,
         {0, 1.2f, 0.6f}},
        {0.25f,
         {2.1f, 3.2f, 0},
         49.5f,
         {1.55f, 2.1f, 1},
         {0.45f, 0.725f, 0.45f, 0.8f},
         "sprites/b.svg",
         {1, 2, 3},
         false,
         {0, 2, 1}},
        {0.25f,
         {2.6f, 4.2f, 0},
         72,
         {1.8f, 2.6f, 1},
         {0.2f, 0.6f, 0.2f, 0.8f},
         "sprites/b.svg",
         {4, 4, 4},
         false,
         {0, 2, 1}},
        {0.3f,
         {3, 5, 0},
         90,
         {2, 3, 1},
         {0, 0.5f, 0, 0.8f},
         "sprites/b.svg",
         {4, 4, 4},
         true,
         {0, 2, 1}},
        {0.5f,
         {3, 5, 0},
         90,
         {2, 3, 1},
         {0, 0.5f, 0, 0.8f},
         "sprites/b.svg",
         {4, 4, 4},
         true,
         {0, 2, 1}},
    };
    anim->play("pose");
    float t = 0;
    for (const PoseRow& r : rows) {
        anim->advance(r.advance);
        t += r.advance;
        // The label is capped at 1 because the clip holds its end there.
        SCOPED_TRACE("at " + std::to_string(std::min(t, 1.0f)) + " s");
        expectNear(arm->transform().localPosition(), r.armPosition, "arm position");
        EXPECT_NEAR(arm->transform().localEulerAngles().z, r.armRotation, 1e-3f);
        expectNear(arm->transform().localScale(), r.armScale, "arm scale");
        auto* sr = arm->getComponent<SpriteRenderer>();
        expectNear(sr->color(), r.armColor, "arm colour (alpha not animated)");
        EXPECT_EQ(sr->sprite().name(), r.armSprite);
        expectNear(hand->transform().localPosition(), r.handPosition, "hand position");
        EXPECT_EQ(hand->activeSelf(), r.handActive);
        expectNear(cook->transform().localPosition(), r.cookPosition, "own position");
    }
    EXPECT_TRUE(anim->finished());
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultPoseAndStartsTheDefaultState) {
    SpriteRenderer* sr = arm->getComponent<SpriteRenderer>();
    // Taken before anything plays, so these are the scene's own values and not a pose from a clip.
    const Vec3 armPos = arm->transform().localPosition(), armScale = arm->transform().localScale();
    const float armRot = arm->transform().localEulerAngles().z;
    const Color armColor = sr->color();
    const Sprite armSprite = sr->sprite();
    const Vec3 handPos = hand->transform().localPosition(),
               cookPos = cook->transform().localPosition();

    anim->play("pose");
    // 0.6 s is after the sprite change at 0.5 and inside the hand's hidden stretch from 0.5 to
    // 0.9. The two asserts below make sure there really is something to restore.
    anim->advance(0.6f);
    ASSERT_FALSE(hand->activeSelf());
    ASSERT_NE(sr->sprite(), armSprite);
    take();

    anim->rebind();
    expectNear(arm->transform().localPosition(), armPos, "arm position");
    EXPECT_FLOAT_EQ(arm->transform().localEulerAngles().z, armRot);
    expectNear(arm->transform().localScale(), armScale, "arm scale");
    expectNear(sr->color(), armColor, "arm colour");
    EXPECT_EQ(sr->sprite(), armSprite);
    expectNear(hand->transform().localPosition(), handPos, "hand position");
    // The hand is inactive at the moment of the rebind, so the restore has to reach inactive
    // objects too.
    EXPECT_TRUE(hand->activeSelf());
    expectNear(cook->transform().localPosition(), cookPos, "own position");
    EXPECT_EQ(anim->currentState(), "beatLoop");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);

    anim->advance(0.1f);
    EXPECT_EQ(beats(), (std::vector<int>{0})) << "the default state plays from its start";
}

TEST_F(AnimatorTest, TheDefaultPoseIsTheOneTheObjectsHadWhenTheAnimatorStarted) {
    // Read before the first step. The rebinds below must return here and not to (7, 7, 0), which
    // was set after the animator had started.
    const Vec3 start = arm->transform().localPosition();
    world.step();                                  // the animator starts here
    arm->transform().setLocalPosition({7, 7, 0});  // moved by code afterwards
    anim->play("pose");
    anim->advance(0.5f);
    anim->rebind();
    expectNear(arm->transform().localPosition(), start, "arm position");
    anim->play("pose");
    // At 0.75 the arm is at (2.5, 4). A rebind that took a fresh default pose from a playing clip
    // would drift on this second round.
    anim->advance(0.75f);
    anim->rebind();  // and again, from another point of the clip
    expectNear(arm->transform().localPosition(), start, "arm position");
}

TEST_F(AnimatorTest, ATrackOfAMissingObjectIsLoggedOnceAndTheOthersStillPlay) {
    // The loader insists that every track's object is there; one can still go missing later.
    arm->findChild("finger")->setName("thumb");
    world.step();  // the animator starts and binds its tracks
    // Gives the animator a second chance to report the missing object; the count must still be
    // one.
    anim->rebind();
    EXPECT_EQ(world.countLogs("\"arm/finger\", which is not there"), 1);
    anim->play("lost");
    // The clip "lost" also moves the arm, and half a second in it stands at (2, 0, 0) despite the
    // unbound track.
    anim->advance(0.5f);
    expectNear(arm->transform().localPosition(), {2, 0, 0}, "arm position");
}

// ---- clip files ---------------------------------------------------------------------------

TEST_F(AnimatorTest, ABrokenOrMissingClipFileIsALoadErrorOfTheStatesSetting) {
    struct Case {
        const char* scene;
        // Fragments that must all occur in the one message: the setting in the scene, the clip
        // file's name and, for a file that can be read, the path of the fault inside it.
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {"anim/bad_clip_scene.json",
         {"/objects/0/components/0/states", "/0/clip", "bad_property.json", "/tracks/0/property"}},
        {"anim/missing_clip_scene.json",
         {"/objects/0/components/0/states", "/0/clip", "no_such_clip.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::vector<std::string> errors;
        // Calls the loader directly, so the error texts come back in a vector to be examined.
        EXPECT_FALSE(SceneLoader::load(world.engine(),
                                       std::string(PW_TEST_FIXTURES) + "/" + c.scene, errors));
        // One bad clip gives one error, with no follow-up faults. The assert also guards the
        // errors[0] below.
        ASSERT_EQ(errors.size(), 1u);
        for (const char* part : c.parts)
            EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
    }
}

// Clip parsing without a scene: sprites come back empty, no other files are read.
class NoFiles : public LoadContext {
public:
    GameObject* object(const std::string&) override { return nullptr; }
    Sprite sprite(const std::string&) override { return Sprite(); }
    AudioClip clip(const std::string&) override { return AudioClip(); }
    // Reports failure as the interface has it, with a null result and the reason in err.
    const Value* dataFile(const std::string&, std::string& err) override {
        err = "no files here";
        return nullptr;
    }
};

// Returns false for malformed JSON as well as for a faulty clip. A false result alone does not
// tell which, so a test of a particular fault has to look at err too.
bool parseClip(const std::string& json, AnimationClip& clip, std::string& err) {
    Value v;
    if (!SceneLoader::parseJson(json, v, err)) return false;
    NoFiles ctx;
    return AnimationClip::parse(v, ctx, clip, err);
}

TEST(AnimationClipFile, FaultsAreNamedByTheirJsonPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Where two keys disagree, the later one is blamed: times 0.5 and then 0.2 give /keys/1, as
    // does a key of three values after one of two. Expected texts ending in ": " also fix where
    // the path stops, so "/length: " cannot match a fault deeper down.
    const Case cases[] = {
        {R"({"tracks": []})", "/length: "},
        {R"({"length": -1})", "/length: "},
        {R"({"length": 1, "loop": true})", "/loop: unknown key"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1]]}]})",
         "/tracks/0/keys/0: expected [time, 2 or 3 scale values]"},
        {R"({"length": 1, "tracks": [{"property": "rotation", "keys": []}]})",
         "/tracks/0/keys: expected a non-empty array"},
        {R"({"length": 1, "tracks": [{"property": "rotation", "keys": [[0.5, 1], [0.2, 2]]}]})",
         "/tracks/0/keys/1: keys are in time order"},
        {R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, 1, 2], [1, 1, 2, 3]]}]})",
         "/tracks/0/keys/1: every key of a track has the same size"},
        {R"({"length": 1, "tracks": [{"property": "color", "keys": [[0, 1, "red", 1]]}]})",
         "/tracks/0/keys/0: expected a number"},
        {R"({"length": 1, "tracks": [{"property": "sprite", "keys": [[0, 3]]}]})",
         "/tracks/0/keys/0: expected a sprite path"},
        {R"({"length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1]]}]})",
         "/tracks/0/property: expected one of"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1]], "path": 3}]})",
         "/tracks/0/path: expected a string"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1]], "loop": 1}]})",
         "/tracks/0/loop: unknown key"},
        {R"({"length": 1, "events": [{"time": 1.5, "function": "Spon"}]})",
         "/events/0/time: outside the clip"},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "/events/0/function: "},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "F", "int": 1, "string": "a"}]})",
         "/events/0: an event takes one argument at most"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "F", "int": 1.5}]})",
         "/events/0/int: expected an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new clip and error text for each case, so that nothing from an earlier fault can
        // satisfy a later check.
        AnimationClip clip;
        std::string err;
        EXPECT_FALSE(parseClip(c.json, clip, err));
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

TEST(AnimationClipFile, AGoodClipReadsWhole) {
    AnimationClip clip;
    std::string err;
    // The events are deliberately out of time order, with two at 0.5, and the active track mixes a
    // number with a boolean as its values.
    ASSERT_TRUE(parseClip(R"({"length": 2,
        "tracks": [{"path": "a/b", "property": "active", "keys": [[0, 1], [1, false]]},
                   {"property": "rotation", "step": true, "keys": [[0, 0], [2, 90]]},
                   {"property": "sprite", "keys": [[0, null]]}],
        "events": [{"time": 1.5, "function": "Late"},
                   {"time": 0.5, "function": "First", "int": 3},
                   {"time": 0.5, "function": "Second", "string": "x"}]})",
                          clip, err))
        << err;
    EXPECT_FLOAT_EQ(clip.length, 2);
    ASSERT_EQ(clip.tracks.size(), 3u);
    EXPECT_EQ(clip.tracks[0].path, "a/b");
    EXPECT_TRUE(clip.tracks[0].step) << "active always steps";
    EXPECT_FLOAT_EQ(clip.tracks[0].sample(0.99f).v[0], 1);
    // A stepped key takes over exactly at its own time: 0.99 still gives the first key, 1 the
    // second.
    EXPECT_FLOAT_EQ(clip.tracks[0].sample(1).v[0], 0);
    EXPECT_TRUE(clip.tracks[1].step);
    // Interpolating between 0 and 90 would give 85.5 here, so 0 shows that "step" was honoured.
    EXPECT_FLOAT_EQ(clip.tracks[1].sample(1.9f).v[0], 0);
    // Width counts a key's values without its time.
    EXPECT_EQ(clip.tracks[1].width, 1);
    EXPECT_TRUE(clip.tracks[2].keys[0].sprite.empty());
    ASSERT_EQ(clip.events.size(), 3u);
    EXPECT_EQ(clip.events[0].function, "First") << "sorted by time, file order kept at one time";
    EXPECT_EQ(clip.events[0].arg, AnimationEvent::Arg::Int);
    EXPECT_EQ(clip.events[0].intArg, 3);
    EXPECT_EQ(clip.events[1].function, "Second");
    EXPECT_EQ(clip.events[1].stringArg, "x");
    EXPECT_EQ(clip.events[2].function, "Late");
    EXPECT_EQ(clip.events[2].arg, AnimationEvent::Arg::None);
}

}  // namespace

// ---- times no clip holds ------------------------------------------------------------------

// Sampling stays on the keys for any time at all: before the first key (a NaN included) it is
// the first key's value, past the last (infinity included) the last's, never a value read from
// beyond the keys.
TEST(AnimationTrackSample, AnyTimeGivesAValueOfTheKeys) {
    AnimationTrack one, three;
    // These tracks are filled in by hand without the parser, so width has to be set here to match
    // the single value in each key.
    one.width = three.width = 1;
    one.property = three.property = AnimatedProperty::Rotation;
    // One key object is reused; the vectors keep copies, so changing it later does not touch keys
    // already stored.
    AnimationKey k;
    k.time = 0.5f, k.v[0] = 7;
    one.keys = {k};
    for (float t : {0.0f, 1.0f, 2.0f}) {
        k.time = t, k.v[0] = 10 * t + 1;  // 1, 11, 21
        three.keys.push_back(k);
    }
    // Comparisons with a NaN are false, so a search for the surrounding keys by time cannot be
    // relied on to stop at a valid one.
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        float t;
        float oneKey, threeKeys;
    };
    // With keys 1, 11 and 21 at times 0, 1 and 2, time 0.5 gives 6 and 1.5 gives 16. The lone key
    // at 0.5 gives 7 whatever the time.
    const Case cases[] = {
        {nan, 7, 1},  {-nan, 7, 1},  {-inf, 7, 1}, {-1, 7, 1},     {0, 7, 1},
        {0.5f, 7, 6}, {1.5f, 7, 16}, {2, 7, 21},   {1e30f, 7, 21}, {inf, 7, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Compared exactly, since with one key there is nothing to interpolate.
        EXPECT_EQ(one.sample(c.t).v[0], c.oneKey);
        EXPECT_FLOAT_EQ(three.sample(c.t).v[0], c.threeKeys);
    }
}

// A state given in code with a speed no frame can follow holds where it is: its time and the
// pose it gives stay finite, frame after frame, looping or not.
TEST_F(AnimatorTest, AnInfiniteSpeedGivenInCodeHoldsTheStateWhereItIs) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        // Starts from a copy of a state the scene loaded, so the new one has a usable clip and
        // differs in name, loop and speed.
        AnimatorState s = anim->states().front();
        // A name of its own for each round makes play switch to the state just added.
        s.name = loop ? "endless" : "endless once";
        s.loop = loop;
        // Infinity times a frame's 1/60 s is still infinity, and wrapping that into a looping
        // clip's length with a remainder would give NaN.
        s.speed = INFINITY;
        anim->addState(s);
        anim->play(s.name);
        // Several frames, because each advance builds on the time the last one left, and a value
        // that is not finite would stay in it.
        for (int i = 0; i < 5; ++i) {
            anim->advance(1.0f / 60);
            EXPECT_TRUE(std::isfinite(anim->stateTime())) << anim->stateTime();
            const Vec3 p = arm->transform().localPosition();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                << p.x << ", " << p.y << ", " << p.z;
        }
    }
}
