// Tweens: every kind lands on its end value, eases, delays, loops, callbacks, kill and pause,
// vanished targets, sequences, and a pool that stops growing once warm.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TweenSystem.h"
#include "platform/tween.h"

using namespace pw;

namespace {

// Drives tweens through an engine stepped in fixed frames of 1/60 s and compares positions,
// scales, colours, handle states and callback counts at frames worked out by hand. A test starts a
// tween on a component, steps a number of frames, then reads the component back, so the state
// shared between engine and test is the scene itself. The ease tests need no engine and call the
// curve function directly. Exact comparison is used where a tween must have written its very end
// value, and a tolerance where the value is computed on the way.
constexpr float kFrame = 1.0f / 60;

// Compares component by component, so a failure names the axis that is off. The tolerance absorbs
// float rounding from summed frame times and from world-to-local conversion.
void expectNear(Vec3 got, Vec3 want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

void expectNear(Color got, Color want, float tol = 1e-4f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

// Gives each test a fresh engine holding one object, the box, with its transform at hand. Tests
// that run several cases in a loop share that box, so they put its position back before each case.
class Tweens : public ::testing::Test {
protected:
    // At time scale 1, n frames are n/60 s: 30 frames are half a second, 6 frames a tenth.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    float x() const { return box->transform().localPosition().x; }

    // The engine must stay declared before box and tr: members are initialised in declaration
    // order, and both of the others are obtained through it.
    Engine engine{EngineConfig{}};
    GameObject* box = engine.createObject("box");
    // A reference into the box, valid while the box lives; tests that need a vanishing target
    // destroy another object instead.
    Transform& tr = box->transform();
};

// ---- kinds ------------------------------------------------------------------------------------

struct KindCase {
    std::string name;
    // Takes the object as a parameter because the table is built before the item of any case
    // exists.
    std::function<Tween(GameObject&)> start;  // a 1-second tween of the box (child of a parent)
    std::function<Vec3(GameObject&)> read;    // the value it drives
    Vec3 end;
};

// World and local kinds must not be mixed up, which the parent at (5, 5) with scale 2 brings out:
// the world end (3, -2) of move is local ((3 - 5) / 2, (-2 - 5) / 2) = (-1, -3.5). So move and
// jump are read through position(), the local kinds through localPosition().
TEST_F(Tweens, EveryKindLandsOnItsEndValueWhenItsTimeIsUp) {
    // The box sits under a moved, scaled parent, so world and local values differ.
    const std::vector<KindCase> cases = {
        {"move",
         [](GameObject& o) {
             return tween::move(o.transform(), {3, -2, 0}, 1);
         },
         [](GameObject& o) { return o.transform().position(); },
         {3, -2, 0}},
        {"localMove",
         [](GameObject& o) {
             return tween::localMove(o.transform(), {0.3f, 0.7f, 0}, 1);
         },
         [](GameObject& o) { return o.transform().localPosition(); },
         {0.3f, 0.7f, 0}},
        {"localMoveY",
         [](GameObject& o) { return tween::localMoveY(o.transform(), 0.9f, 1); },
         [](GameObject& o) { return o.transform().localPosition(); },
         {0.1f, 0.9f, 0.2f}},
        {"scale",
         [](GameObject& o) {
             return tween::scale(o.transform(), {1.2f, 1.2f, 0}, 1);
         },
         [](GameObject& o) { return o.transform().localScale(); },
         {1.2f, 1.2f, 0}},
        {"jump",
         [](GameObject& o) {
             return tween::jump(o.transform(), {2, 1, 0}, 2, 1, 1);
         },
         [](GameObject& o) { return o.transform().position(); },
         {2, 1, 0}},
        {"localJump",
         [](GameObject& o) {
             return tween::localJump(o.transform(), {0.1f, 0.3f, 0}, 1, 3, 1);
         },
         [](GameObject& o) { return o.transform().localPosition(); },
         {0.1f, 0.3f, 0}},
        {"color",
         [](GameObject& o) {
             return tween::color(*o.getComponent<SpriteRenderer>(), {0.5f, 0.25f, 0, 0.5f}, 1);
         },
         [](GameObject& o) {
             // A Vec3 has room for three numbers, so blue and alpha are added into z: the end
             // colour gives 0 + 0.5 = 0.5.
             Color c = o.getComponent<SpriteRenderer>()->color();
             return Vec3{c.r, c.g, c.b + c.a};
         },
         {0.5f, 0.25f, 0.5f}},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = engine.createObject("parent");
        parent->transform().setPosition({5, 5, 0});
        parent->transform().setLocalScale({2, 2, 1});
        GameObject* o = engine.createObject("item", parent);
        // Non-zero x and z let the localMoveY case show that it keeps them: from (0.1, 0.2, 0.2)
        // it must end at (0.1, 0.9, 0.2).
        o->transform().setLocalPosition({0.1f, 0.2f, 0.2f});
        o->addComponent<SpriteRenderer>();
        Tween t = k.start(*o);
        // 59 frames are just short of the second. Sixty float steps of 1/60 need not add up to
        // exactly 1, so stopping here and then taking one more frame pins the end to the 60th.
        frames(59);
        EXPECT_TRUE(t.active());
        frames(1);  // the 60th frame of 1/60 s ends it
        EXPECT_FALSE(t.active());
        expectNear(k.read(*o), k.end);
        frames(10);
        expectNear(k.read(*o), k.end);  // and it stays there
        parent->destroy();
        frames(1);
    }
}

// Compared with EXPECT_EQ because start + (end - start) can miss the end by a rounding error in
// float. The hop and the elastic swing must also contribute exactly nothing at the end.
TEST_F(Tweens, LocalEndValuesAreExact) {
    tr.setLocalPosition({0.1f, 0.1f, 0});
    tween::localJump(tr, {0.3f, 0.7f, 0}, 2, 1, 0.5f);
    GameObject* other = engine.createObject("other");
    tween::scale(other->transform(), {0.3f, 0.7f, 0.9f}, 0.5f).ease(Ease::InOutElastic);
    frames(30);
    EXPECT_EQ(tr.localPosition(), (Vec3{0.3f, 0.7f, 0}));
    EXPECT_EQ(other->transform().localScale(), (Vec3{0.3f, 0.7f, 0.9f}));
}

TEST_F(Tweens, LocalMoveYLeavesXAndZToOthers) {
    tween::localMoveY(tr, 4, 1).ease(Ease::Linear);
    frames(30);
    // The tween is half way, at y = 2. Keeping y and replacing x and z shows that later frames
    // write y alone; a tween that wrote its whole remembered position would undo the 7 and the 3.
    tr.setLocalPosition({7, tr.localPosition().y, 3});  // someone else moves x and z
    frames(30);
    EXPECT_EQ(tr.localPosition(), (Vec3{7, 4, 3}));
}

// After the end point come the hop height, the number of hops and the seconds. Linear ease makes
// the share of frames equal the share of the path, so the expected points can be read off
// directly.
TEST_F(Tweens, JumpHopsOnTopOfTheStraightPath) {
    tween::jump(tr, {2, 0, 0}, 1.5f, 1, 1).ease(Ease::Linear);
    GameObject* twice = engine.createObject("twice");
    tween::jump(twice->transform(), {4, 0, 0}, 1, 2, 1).ease(Ease::Linear);
    // 15 of 60 frames along a path of 4 gives x = 1; with two hops a quarter of the time is the
    // middle of the first, so y is the full height 1.
    frames(15);  // a quarter: the two-hop jump is at the top of its first hop
    expectNear(twice->transform().position(), {1, 1, 0});
    frames(15);  // half way: the single hop is at its top, the double one lands between hops
    expectNear(tr.position(), {1, 1.5f, 0});
    expectNear(twice->transform().position(), {2, 0, 0});
}

// ---- eases ------------------------------------------------------------------------------------

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The ends are compared exactly, because an error at 1 would be multiplied by the whole
    // distance a tween covers.
    for (Ease e : {Ease::Default, Ease::Linear, Ease::OutQuad, Ease::InOutElastic}) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(tween::evaluate(e, 0), 0);
        EXPECT_EQ(tween::evaluate(e, 1), 1);
        EXPECT_EQ(tween::evaluate(e, -0.5f), 0);  // out of range clamps to the ends
        EXPECT_EQ(tween::evaluate(e, 1.5f), 1);
    }
}

// The OutQuad values follow 1 - (1 - t)^2: at 0.5 that is 1 - 0.25 = 0.75, at 0.25 it is 1 -
// 0.5625 = 0.4375.
TEST(TweenEase, CurvesBetweenTheEnds) {
    struct Point {
        Ease ease;
        float t, value;
    };
    for (const Point& p : std::vector<Point>{{Ease::Linear, 0.25f, 0.25f},
                                             {Ease::Linear, 0.5f, 0.5f},
                                             {Ease::OutQuad, 0.5f, 0.75f},
                                             {Ease::OutQuad, 0.25f, 0.4375f},
                                             {Ease::InOutElastic, 0.5f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(int(p.ease)) + " at " + std::to_string(p.t));
        EXPECT_NEAR(tween::evaluate(p.ease, p.t), p.value, 1e-5f);
    }
    // Default stands for whichever ease kDefaultEase names, so both must agree exactly along the
    // curve and not just at the ends.
    for (float t = 0.05f; t < 1; t += 0.05f)
        EXPECT_EQ(tween::evaluate(Ease::Default, t), tween::evaluate(kDefaultEase, t));
    // The elastic ease swings past both ends on its way.
    float lowest = 0, highest = 1;
    // The extremes start at 0 and 1, the range of a plain ease, so the checks below pass only if
    // some sample leaves that range by more than 0.05 on both sides.
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min(lowest, tween::evaluate(Ease::InOutElastic, t));
        highest = std::max(highest, tween::evaluate(Ease::InOutElastic, t));
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

// All three cover a distance of 1 in the same second, so x after 30 frames is the eased value at
// 0.5 itself: 0.5 for linear and 0.75 for OutQuad.
TEST_F(Tweens, ATweenFollowsItsEaseAndNamingNoneMeansTheDefault) {
    GameObject* linear = engine.createObject("linear");
    GameObject* quad = engine.createObject("quad");
    tween::localMove(tr, {1, 0, 0}, 1);
    tween::localMove(linear->transform(), {1, 0, 0}, 1).ease(Ease::Linear);
    tween::localMove(quad->transform(), {1, 0, 0}, 1).ease(Ease::OutQuad);
    frames(30);
    EXPECT_NEAR(linear->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(quad->transform().localPosition().x, 0.75f, 1e-4f);
    EXPECT_NEAR(x(), tween::evaluate(kDefaultEase, 0.5f), 1e-4f);
}

// ---- delay, time --------------------------------------------------------------------------------

TEST_F(Tweens, TheStartValueIsTakenWhenTheDelayEnds) {
    int done = 0;
    // Had the start been taken on creation, the tween would run from 0 and be at 5 half way; taken
    // when the delay ends, it runs from 4.
    Tween t = tween::localMove(tr, {10, 0, 0}, 1).delay(0.5f).ease(Ease::Linear).onComplete([&] {
        ++done;
    });
    frames(15);
    tr.setLocalPosition({4, 0, 0});  // moved by someone else during the delay
    frames(14);
    EXPECT_EQ(x(), 4);  // the delay is still running: untouched
    // Frame 60 is 30 frames after the 30-frame delay, so x is 4 + (10 - 4) * 0.5 = 7.
    frames(31);         // 0.5 s into the tween itself
    EXPECT_NEAR(x(), 7, 1e-3f);
    frames(29);
    EXPECT_EQ(done, 0);
    frames(1);  // delay plus duration: 90 frames
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x(), 10);
    EXPECT_FALSE(t.active());
}

TEST_F(Tweens, TimeScaleZeroFreezesThem) {
    tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear);
    frames(30);
    engine.setTimeScale(0);
    // Tweens advance by scaled time, so a hundred frames at scale 0 add nothing and x stays half
    // way.
    frames(100);
    EXPECT_NEAR(x(), 0.5f, 1e-4f);
    engine.setTimeScale(2);  // double speed: the other half takes 15 frames
    frames(15);
    EXPECT_EQ(x(), 1);
}

// ---- loops --------------------------------------------------------------------------------------

struct LoopCase {
    std::string name;
    // Number of passes in all, not of repeats: 1 plays once, and -1 goes on until killed.
    int count;
    LoopType type;
    // Must be in rising frame order and before endFrame, since the test steps forward by the
    // difference from the previous sample.
    std::vector<std::pair<int, float>> samples;  // (frame, x) along the way
    int endFrame;                                // when it completes; -1 never
    // Where the last pass leaves x: a yoyo of 2 passes comes back to 0, one of 3 ends at 1. Not
    // read when endFrame is -1.
    float endX;
};

// A pass is 60 frames. At frame 75 a restart is 15 frames into its second pass, at 0.25, while a
// yoyo is on its way back, at 1 - 0.25 = 0.75. Frame 615 follows ten passes, so a yoyo is going
// forward again at 0.25; at 675 it is going back.
TEST_F(Tweens, LoopsRestartOrYoyoAndCompleteAfterTheirCount) {
    const std::vector<LoopCase> cases = {
        {"once", 1, LoopType::Restart, {{30, 0.5f}}, 60, 1},
        {"restart 3", 3, LoopType::Restart, {{30, 0.5f}, {75, 0.25f}, {150, 0.5f}}, 180, 1},
        {"yoyo 2", 2, LoopType::Yoyo, {{45, 0.75f}, {75, 0.75f}, {90, 0.5f}}, 120, 0},
        {"yoyo 3", 3, LoopType::Yoyo, {{90, 0.5f}, {150, 0.5f}}, 180, 1},
        {"restart forever", -1, LoopType::Restart, {{90, 0.5f}, {615, 0.25f}}, -1, 0},
        {"yoyo forever", -1, LoopType::Yoyo, {{75, 0.75f}, {615, 0.25f}, {675, 0.75f}}, -1, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = engine.createObject(c.name);
        o->transform().setLocalPosition({0, 0, 0});
        int done = 0;
        Tween t = tween::localMove(o->transform(), {1, 0, 0}, 1)
                      .ease(Ease::Linear)
                      .loops(c.count, c.type)
                      .onComplete([&] { ++done; });
        int frame = 0;
        for (auto [at, want] : c.samples) {
            frames(at - frame);
            frame = at;
            EXPECT_NEAR(o->transform().localPosition().x, want, 1e-3f) << "frame " << at;
        }
        if (c.endFrame < 0) {
            EXPECT_TRUE(t.active());
            EXPECT_EQ(done, 0);
            t.kill();
        } else {
            // Stops one frame before the end to show that the callback waits for the last pass and
            // does not run at the end of each one.
            frames(c.endFrame - 1 - frame);
            EXPECT_EQ(done, 0);
            frames(1);
            EXPECT_EQ(done, 1);
            EXPECT_EQ(o->transform().localPosition().x, c.endX);
            // A further second shows that a completed tween neither starts another pass nor calls
            // back again.
            frames(60);
            EXPECT_EQ(done, 1);
        }
        o->destroy();
        frames(1);
    }
}

// No ease is named, yet the expected values do not depend on it: frames 30 and 60 are the turning
// points, where an ease is exactly 1 or 0. The z component goes to 0 and must return to 1 with the
// others.
TEST_F(Tweens, AYoyoPulseSwingsEveryComponentOfTheScale) {
    tween::scale(tr, {1.2f, 1.2f, 0}, 0.5f).loops(-1, LoopType::Yoyo);
    frames(30);
    expectNear(tr.localScale(), {1.2f, 1.2f, 0});
    frames(30);
    expectNear(tr.localScale(), {1, 1, 1});
}

// ---- callbacks
// ------------------------------------------------------------------------------------

TEST_F(Tweens, TheCallbackRunsOnceSeesTheEndValueAndMayChainAnotherTween) {
    std::vector<float> seen;
    // The callback has to run after the last value is written, or it would record an x short of 1.
    // The inner callback is set from within the outer one, so the system must accept new tweens
    // while it is running callbacks.
    tween::localMove(tr, {1, 0, 0}, 0.5f).onComplete([&] {
        seen.push_back(x());
        tween::localMove(tr, {2, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
            seen.push_back(x());
        });
    });
    frames(30);
    EXPECT_EQ(seen, (std::vector<float>{1}));
    EXPECT_EQ(x(), 1);  // a tween started by a callback waits for the next frame
    // The chained move starts from 1 and is a quarter second into its half second: 1 + 0.5 = 1.5.
    // A frame lost between the two tweens would show here.
    frames(15);
    EXPECT_NEAR(x(), 1.5f, 1e-4f);
    frames(15);
    EXPECT_EQ(seen, (std::vector<float>{1, 2}));
    frames(60);
    EXPECT_EQ(seen.size(), 2u);
}

// Both tweens last 0.1 s and so end in the same sixth frame. The exception must cut short just the
// callback that raised it: it may not leave frames() or keep the other callback from running.
TEST_F(Tweens, ACallbackMeetingAnEmptyHandleIsAbandonedAlone) {
    Ref<GameObject> gone;
    bool after = false, other = false;
    tween::localMove(tr, {1, 0, 0}, 0.1f).onComplete([&] {
        gone->setActive(false);  // throws: the handle is empty
        after = true;
    });
    tween::localMoveY(tr, 1, 0.1f).onComplete([&] { other = true; });
    frames(6);
    EXPECT_FALSE(after);
    EXPECT_TRUE(other);
}

// ---- kill and pause
// ---------------------------------------------------------------------------------

TEST_F(Tweens, KillStopsWhereItIsOrCompletesOnRequest) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill(true)" : "kill(false)");
        tr.setLocalPosition({0, 0, 0});
        int done = 0;
        Tween t = tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear).onComplete([&] { ++done; });
        frames(30);
        // Kill acts at once, so the checks follow without a frame in between. Plain kill leaves x
        // at 0.5 and runs no callback; kill(true) writes the end value 1 and runs the callback
        // before it returns.
        t.kill(complete);
        EXPECT_FALSE(t.active());
        EXPECT_EQ(done, complete ? 1 : 0);
        const float want = complete ? 1.0f : 0.5f;
        EXPECT_NEAR(x(), want, 1e-4f);
        frames(60);
        EXPECT_NEAR(x(), want, 1e-4f);
        EXPECT_EQ(done, complete ? 1 : 0);
        t.kill(true);  // a stale handle does nothing
        EXPECT_EQ(done, complete ? 1 : 0);
    }
}

// Ten frames are far short of the 5 s delay, so the tween has not begun to move anything.
// Completing it must still write the end scale and run the callback.
TEST_F(Tweens, KillCompletingATweenStillInItsDelayPutsItAtItsEnd) {
    int done = 0;
    Tween t = tween::scale(tr, {3, 3, 3}, 1).delay(5).onComplete([&] { ++done; });
    frames(10);
    t.kill(true);
    EXPECT_EQ(tr.localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, KillByTargetTakesOnlyThatComponentsTweens) {
    GameObject* other = engine.createObject("other");
    auto* sprite = box->addComponent<SpriteRenderer>();
    int done = 0;
    tween::localMove(tr, {1, 0, 0}, 1).onComplete([&] { ++done; });
    tween::scale(tr, {2, 2, 2}, 1).onComplete([&] { ++done; });
    Tween colour = tween::color(*sprite, {0, 0, 0, 1}, 1);
    Tween elsewhere = tween::localMove(other->transform(), {1, 0, 0}, 1);
    frames(10);
    // The count returned is of tweens taken: the move and the scale. The colour tween is on the
    // same object but another component, so matching goes by component, not by object.
    EXPECT_EQ(tween::kill(tr, true), 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tr.localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(tr.localScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(colour.active());
    EXPECT_TRUE(elsewhere.active());
    EXPECT_EQ(tween::kill(tr), 0);
}

TEST_F(Tweens, AStaleHandleNeverReachesTheTweenThatReusedItsRecord) {
    Tween first = tween::localMove(tr, {1, 0, 0}, 0.1f);
    frames(6);
    ASSERT_FALSE(first.active());
    // The first tween has ended, so its record may be handed to this one. The old handle must
    // notice that and do nothing; a kill or pause that got through would keep x from reaching 2.
    Tween second = tween::localMove(tr, {2, 0, 0}, 1);
    first.kill();
    first.pause();
    EXPECT_TRUE(second.active());
    frames(60);
    EXPECT_EQ(x(), 2);
    // A handle that was never given a tween ignores calls too, and the chained setters must still
    // return something to chain on.
    Tween none;
    none.delay(1).loops(3).kill(true);
    EXPECT_FALSE(none.active());
}

TEST_F(Tweens, PauseByTargetFreezesBothBlinksOfASpriteAndPlayResumes) {
    auto* sprite = box->addComponent<SpriteRenderer>();
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Two blinks started in one frame take the same start colour and so stay identical.
    Tween a = tween::color(*sprite, grey, 1).loops(-1);
    Tween b = tween::color(*sprite, grey, 1).loops(-1);
    tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear);
    frames(30);
    // The sprite starts white and heads for 0.5, so a channel has dropped by half of the eased
    // progress: 1 - 0.5 * ease(0.5).
    const float half = 1 - 0.5f * tween::evaluate(kDefaultEase, 0.5f);
    expectNear(sprite->color(), {half, half, half, 1});
    EXPECT_EQ(tween::pause(*sprite), 2);
    // A colour unlike the one the blinks last wrote, so a write from a paused tween would be seen.
    sprite->setColor({1, 1, 1, 1});
    frames(30);
    EXPECT_EQ(sprite->color(), (Color{1, 1, 1, 1}));  // paused: nothing writes
    EXPECT_EQ(x(), 1);                                // the transform's tween went on
    EXPECT_TRUE(a.active());
    a.play();
    frames(1);  // resumes where it paused, half way, not from the start
    // Time spent paused does not count: 30 frames before the pause and 1 after it give 31/60.
    const float next = 1 - 0.5f * tween::evaluate(kDefaultEase, 31.0f / 60);
    expectNear(sprite->color(), {next, next, next, 1});
    EXPECT_TRUE(b.active());
}

// ---- vanished targets
// ----------------------------------------------------------------------------

TEST_F(Tweens, ATweenWhoseTargetVanishesIsDroppedWithoutItsCallback) {
    // Covers both ways of losing a target: its object is destroyed, or the component alone is
    // removed while the object stays. One frame later the handles must be inactive, and completing
    // such a handle must not bring the callback back.
    GameObject* doomed = engine.createObject("doomed");
    auto* sprite = box->addComponent<SpriteRenderer>();
    int done = 0;
    Tween moving = tween::move(doomed->transform(), {1, 1, 0}, 1).onComplete([&] { ++done; });
    Tween fading = tween::color(*sprite, {0, 0, 0, 0}, 1).onComplete([&] { ++done; });
    frames(10);
    doomed->destroy();
    box->removeComponent(sprite);
    frames(1);
    EXPECT_FALSE(moving.active());
    EXPECT_FALSE(fading.active());
    moving.kill(true);
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens().liveCount(), 0u);
}

TEST_F(Tweens, ACallbackIsDroppedWhenTheComponentThatSetItIsGone) {
    // A plate hops food onto itself and bursts when the hop ends; if the plate is gone by
    // then, its burst must not run on it.
    GameObject* plate = engine.createObject("plate");
    Component* owner = plate->addComponent<SpriteRenderer>();
    int done = 0;
    // What is set up inside guard belongs to the owner component. The tween's target is the box,
    // which survives, so a dropped callback can be put down to the owner's end and not to a lost
    // target.
    engine.guard(owner, [&] {
        tween::move(tr, {1, 0, 0}, 0.5f).onComplete([&] { ++done; });
        tween::sequence().appendInterval(0.5f).appendCallback([&] { ++done; });
    });
    // Adds 10 where the guarded callbacks add 1, so the final 10 proves that this one ran and
    // neither of the others did. It also moves the same box and is expected to have the last word
    // on x.
    tween::move(tr, {2, 0, 0}, 0.5f).onComplete([&] { done += 10; });  // set outside any hook
    frames(5);
    plate->destroy();
    frames(60);
    EXPECT_EQ(done, 10);
    EXPECT_NEAR(x(), 2, 1e-4);
}

// ---- sequences ---------------------------------------------------------------------------------

TEST_F(Tweens, ASequencePlaysAppendedJoinedIntervalsAndCallbacksInOrder) {
    std::vector<std::string> log;
    // Timeline in seconds: wait 0 to 0.5, cb1, slide 0.5 to 1.5 with grow beside it from 0.5 to 1,
    // cb2 at 1.5, last move 1.5 to 2.5. The slide keeps its own callback, which must run before
    // cb2.
    Tween slide = tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear).onComplete([&] {
        log.push_back("slide");
    });
    Tween grow = tween::scale(tr, {2, 2, 2}, 0.5f).ease(Ease::Linear);
    Sequence s = tween::sequence()
                     .appendInterval(0.5f)
                     .appendCallback([&] { log.push_back("cb1 x=" + std::to_string(x())); })
                     .append(slide)
                     .join(grow)
                     .appendCallback([&] { log.push_back("cb2 x=" + std::to_string(x())); })
                     .append(tween::localMove(tr, {3, 0, 0}, 1).ease(Ease::Linear))
                     .onComplete([&] { log.push_back("done"); });
    frames(15);
    EXPECT_EQ(x(), 0);  // the slide belongs to the sequence and waits for its turn
    EXPECT_TRUE(log.empty());
    frames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"cb1 x=0.000000"}));
    // The joined growth starts with the slide but lasts half as long, so at this point x is 0.25
    // while the scale is already half way from 1 to 2.
    frames(15);  // 0.25 s into the slide and the joined growth
    EXPECT_NEAR(x(), 0.25f, 1e-3f);
    EXPECT_NEAR(tr.localScale().x, 1.5f, 1e-3f);
    frames(44);
    EXPECT_EQ(log.size(), 1u);
    frames(1);  // 1.5 s: the slide has ended, the callback after it runs
    EXPECT_EQ(log, (std::vector<std::string>{"cb1 x=0.000000", "slide", "cb2 x=1.000000"}));
    EXPECT_EQ(tr.localScale(), (Vec3{2, 2, 2}));
    // Frame 120 is half way through the last move: 1 + (3 - 1) * 0.5 = 2. A start value taken when
    // the sequence was built would give 1.5.
    frames(30);  // the last move started from where the slide left the box
    EXPECT_NEAR(x(), 2, 1e-3f);
    frames(29);
    EXPECT_TRUE(s.active());
    frames(1);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.active());
    EXPECT_FALSE(slide.active());
}

TEST_F(Tweens, SequenceLoopsReplayTheTimelineOrPlayItBack) {
    struct Case {
        std::string name;
        int count;
        LoopType type;
        // At frame 75 the second 1-second pass is 0.25 s in. A restart is back in the opening
        // interval with x rewound to 0; a yoyo has played back from 1 s to 0.75 s, the middle of
        // the move, so x is 0.5.
        float xAt75, endX;
        std::string calls;  // callbacks crossed, in order
    };
    for (const Case& c : std::vector<Case>{{"restart", 2, LoopType::Restart, 0, 1, "abab"},
                                           {"yoyo", 2, LoopType::Yoyo, 0.5f, 0, "abba"}}) {
        SCOPED_TRACE(c.name);
        tr.setLocalPosition({0, 0, 0});
        std::string calls;
        int done = 0;
        // A pass is 0.5 s of waiting and 0.5 s of moving, with a callback at either edge. Played
        // backwards the edges are met in reverse, which makes the calls abba instead of abab.
        tween::sequence()
            .appendCallback([&] { calls += 'a'; })
            .appendInterval(0.5f)
            .append(tween::localMove(tr, {1, 0, 0}, 0.5f).ease(Ease::Linear))
            .appendCallback([&] { calls += 'b'; })
            .loops(c.count, c.type)
            .onComplete([&] { ++done; });
        frames(45);
        EXPECT_NEAR(x(), 0.5f, 1e-3f);
        frames(30);  // 1.25 s: the second pass
        EXPECT_NEAR(x(), c.xAt75, 1e-3f);
        frames(44);
        EXPECT_EQ(done, 0);
        frames(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(x(), c.endX);
        EXPECT_EQ(calls, c.calls);
        frames(60);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Tweens, ARestartingSequenceOfMovesOfOneObjectRewindsToTheFirstMove) {
    // 1.99 s a pass, so the second pass begins in the middle of frame 120.
    tween::sequence()
        .append(tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear))
        .append(tween::localMove(tr, {3, 0, 0}, 0.99f).ease(Ease::Linear))
        .loops(2);
    // Both moves drive x, so a new pass must put back the start of the first one, 0, and not carry
    // on from 3. The 0.01 s left over from frame 120 has to go into the new pass, or the later
    // positions would lag behind.
    frames(90);
    EXPECT_NEAR(x(), 1 + 2 * 0.5f / 0.99f, 1e-3f);
    frames(30);  // 0.01 s into the second pass: the first move plays again from 0
    EXPECT_NEAR(x(), 0.01f, 1e-3f);
    // Three seconds less the first pass of 1.99 is 1.01 s, which is 0.01 s into the second move.
    frames(60);
    EXPECT_NEAR(x(), 1 + 2 * 0.01f / 0.99f, 1e-3f);
}

TEST_F(Tweens, AForeverSequenceKeepsPlayingUntilKilled) {
    int calls = 0, done = 0;
    Sequence s = tween::sequence()
                     .append(tween::localMove(tr, {1, 0, 0}, 0.5f).ease(Ease::Linear))
                     .appendCallback([&] { ++calls; })
                     .loops(-1)
                     .onComplete([&] { ++done; });
    frames(600);  // ten seconds: twenty passes
    EXPECT_EQ(calls, 20);
    frames(15);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    // An endless sequence has no final pass to jump to, so completing plays out the current one: x
    // reaches 1, its callback makes the 21st call, and onComplete runs once.
    s.kill(true);  // finishes the pass under way
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(done, 1);
}

// Killed half way through the slide. Plain kill leaves the scale untouched because its turn never
// came; kill(true) runs through the rest in timeline order, so cb still comes before done. Either
// way the slide's own handle dies with the sequence.
TEST_F(Tweens, KillingASequenceStopsItsTweens) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill(true)" : "kill(false)");
        tr.setLocalPosition({0, 0, 0});
        tr.setLocalScale({1, 1, 1});
        std::vector<std::string> log;
        Tween slide = tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear);
        Sequence s = tween::sequence()
                         .append(slide)
                         .appendCallback([&] { log.push_back("cb"); })
                         .append(tween::scale(tr, {3, 3, 3}, 1))
                         .onComplete([&] { log.push_back("done"); });
        frames(30);
        s.kill(complete);
        EXPECT_FALSE(slide.active());
        EXPECT_NEAR(x(), complete ? 1 : 0.5f, 1e-3f);
        EXPECT_EQ(tr.localScale(), (complete ? Vec3{3, 3, 3} : Vec3{1, 1, 1}));
        frames(120);
        EXPECT_NEAR(x(), complete ? 1 : 0.5f, 1e-3f);
        EXPECT_EQ(log,
                  (complete ? std::vector<std::string>{"cb", "done"} : std::vector<std::string>{}));
    }
}

// The lost tween is the shorter one, and the joined move still sets the length at 1 s. Frame 60
// must therefore bring both the callback and the completion, although one target went at frame 10.
TEST_F(Tweens, ASequenceGoesOnWhenOneOfItsTargetsVanishes) {
    GameObject* doomed = engine.createObject("doomed");
    std::vector<std::string> log;
    tween::sequence()
        .append(tween::localMove(doomed->transform(), {1, 0, 0}, 0.5f))
        .join(tween::localMove(tr, {1, 0, 0}, 1))
        .appendCallback([&] { log.push_back("cb"); })
        .onComplete([&] { log.push_back("done"); });
    frames(10);
    doomed->destroy();
    frames(50);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
}

TEST_F(Tweens, KillAndPauseByTargetReachTweensInsideSequences) {
    int done = 0;
    GameObject* other = engine.createObject("other");
    Sequence s = tween::sequence()
                     .append(tween::localMove(tr, {1, 0, 0}, 1).ease(Ease::Linear))
                     .join(tween::localMove(other->transform(), {1, 0, 0}, 1).ease(Ease::Linear))
                     .onComplete([&] { ++done; });
    frames(30);
    // Reaches one tween inside the sequence, not the sequence. Time goes on for the timeline, so
    // it completes at frame 60 with the paused move still half way and the killed one left where
    // it was.
    EXPECT_EQ(tween::pause(other->transform()), 1);
    EXPECT_EQ(tween::kill(tr), 1);
    frames(30);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    EXPECT_NEAR(other->transform().localPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(done, 1);  // the timeline itself still ran to its end
    EXPECT_FALSE(s.active());
}

// ---- pool
// ----------------------------------------------------------------------------------------

// Settling: on its way somewhere (a move, scale or jump with an end), as opposed to at rest,
// pulsing for ever, waiting out its delay, paused, or only changing colour.
TEST_F(Tweens, SettlingMeansATweenWithAnEndIsMovingTheTargetNow) {
    TweenSystem& t = engine.tweens();
    EXPECT_FALSE(t.settling(tr));
    tween::scale(tr, {2, 2, 1}, 1).delay(0.5f);
    frames(10);
    EXPECT_FALSE(t.settling(tr)) << "still in its delay";
    // Frame 50 is 20 frames past the 30-frame delay and well inside the 60-frame scale; the next
    // 60 frames carry it beyond its end at frame 90.
    frames(40);
    EXPECT_TRUE(t.settling(tr));
    frames(60);
    EXPECT_FALSE(t.settling(tr)) << "arrived";

    Tween pulse = tween::scale(tr, {1.2f, 1.2f, 1}, 0.5f).loops(-1, LoopType::Yoyo);
    frames(10);
    EXPECT_FALSE(t.settling(tr)) << "a pulse for ever is its resting look";
    // Killed before the next stage, as are the ones after it, so settling(tr) answers for a single
    // tween at a time.
    pulse.kill();

    Tween hop = tween::localJump(tr, {1, 0, 0}, 1, 1, 1);
    frames(10);
    EXPECT_TRUE(t.settling(tr));
    hop.pause();
    // Asked without a frame in between: the answer must change as soon as the tween is paused.
    EXPECT_FALSE(t.settling(tr)) << "paused";
    hop.kill();

    auto* sprite = box->addComponent<SpriteRenderer>();
    tween::color(*sprite, {1, 1, 1, 0}, 1);
    frames(10);
    EXPECT_FALSE(t.settling(*sprite)) << "a fade moves nothing";

    // A tween inside a sequence is judged by the loops of the sequence as well as its own: the
    // same move counts here and does not count in the endless sequence below.
    Sequence finite = tween::sequence().append(tween::localMove(tr, {3, 0, 0}, 1));
    frames(10);
    EXPECT_TRUE(t.settling(tr)) << "inside a sequence with an end";
    finite.kill();
    Sequence forever = tween::sequence().append(tween::localMove(tr, {3, 0, 0}, 1)).loops(-1);
    frames(10);
    EXPECT_FALSE(t.settling(tr)) << "inside a sequence for ever";
    forever.kill();
}

// A colour tween lives 120 frames and one starts each frame, so the number alive levels off after
// two seconds. From then on ended records must cover the new starts.
TEST_F(Tweens, StartingATweenEveryFrameReusesThePool) {
    auto* sprite = box->addComponent<SpriteRenderer>();
    int done = 0;
    auto oneFrame = [&](int i) {
        // Like the crank handle: a fresh two-second colour tween on every drag frame.
        tween::color(*sprite, {1, 1, 1, 1}, 2).onComplete([&done] { ++done; });
        if (i % 30 == 0) tween::sequence().append(tween::localMoveY(tr, float(i), 0.5f));
        frames(1);
    };
    // 240 frames are two full tween lifetimes, enough for starts and ends to balance before the
    // pool size is noted.
    for (int i = 0; i < 240; ++i) oneFrame(i);
    const size_t warm = engine.tweens().poolSize();
    const int doneWarm = done;
    for (int i = 240; i < 1200; ++i) oneFrame(i);
    EXPECT_EQ(engine.tweens().poolSize(), warm);
    // In the steady state one colour tween ends for each one started, so the 960 frames from 240
    // to 1200 bring 960 callbacks.
    EXPECT_EQ(done - doneWarm, 960);
    // About 120 colour tweens overlap, plus a sequence and its move that last 30 frames and are
    // replaced every 30. The bound leaves little room for ended tweens still counted as live.
    EXPECT_LE(engine.tweens().liveCount(), 125u);
}

}  // namespace
