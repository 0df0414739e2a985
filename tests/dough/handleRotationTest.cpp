// The crank handle: its angle maths, turning forward only, the stirring animation and sound it
// drives, and the two ways it ends (the dough's fourth layer, the whisk's finished sauce).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dough/DoughWorld.h"
#include "dough/Doughfunctions.h"
#include "dough/handleRotation.h"
#include "platform/tween.h"
#include "sauce/Whisk.h"

using namespace pw;
using namespace dough_test;

namespace {

// Angles are in degrees, counterclockwise from the positive x axis, with y pointing up.
TEST(handleRotation, AngleMaths) {
    const Vec3 c{100, 100, 0};
    struct PointerCase {
        Vec3 pointer;
        float degrees;
    };
    // The pointer is measured relative to the centre: (100, 50) lies at (0, -50) from it, which
    // gives -90 and not 270.
    for (auto [p, deg] : std::vector<PointerCase>{{{150, 100, 0}, 0},
                                                  {{100, 150, 0}, 90},
                                                  {{50, 100, 0}, 180},
                                                  {{100, 50, 0}, -90},
                                                  {{150, 150, 0}, 45}}) {
        EXPECT_NEAR(handleRotation::pointerAngle(p, c), deg, 1e-4f) << p.x << "," << p.y;
    }
    // axisAngle takes a direction without a centre, and its length does not matter: (0.5, -0.5) is
    // shorter than one and still gives -45.
    EXPECT_NEAR(handleRotation::axisAngle({0, 1, 0}), 90, 1e-4f);
    EXPECT_NEAR(handleRotation::axisAngle({-1, 0, 0}), 180, 1e-4f);
    EXPECT_NEAR(handleRotation::axisAngle({0.5f, -0.5f, 0}), -45, 1e-4f);

    struct TurnCase {
        float current, target, turn;
    };
    // The turn is target minus current, brought by whole turns into the range above -180 up to and
    // including 180. From 350 to 10 is -340, plus 360 is 20; from 0 to 190 becomes -170; from 90
    // to -90 is exactly -180 and counts as 180.
    for (auto [cur, tgt, d] :
         std::vector<TurnCase>{{0, 10, 10},       // forward
                               {10, 0, -10},      // backward
                               {350, 10, 20},     // forward over 0
                               {10, 350, -20},    // backward over 0
                               {0, 180, 180},     // half a turn counts forward
                               {0, 190, -170},    // a jump past half a turn is backward
                               {90, -90, 180},    // targets may be negative
                               {270, -100, -10},  // a negative target behind the handle
                               {0, 720, 0},       // whole turns are no turn
                               {45, 45, 0}}) {    // no movement
        EXPECT_NEAR(handleRotation::turn(cur, tgt), d, 1e-3f) << cur << " to " << tgt;
    }
}

struct Crank {
    std::unique_ptr<TestWorld> w;
    Vec2 centre;
    GameObject* handle = nullptr;
    Animator* stirring = nullptr;

    // The stirring object is renamed before a test can grab the handle, because its name decides
    // which animation state is played.
    explicit Crank(const std::string& stirrerName = "spoon") : w(loadDough("handle.json")) {
        handle = w->object("Handle");
        w->object("spoon")->setName(stirrerName);
        stirring = w->object(stirrerName)->getComponent<Animator>();
        // Kept in screen pixels, as the finger positions below are computed round it.
        centre = w->toScreen(handle->transform().position());
    }
    float angle() const { return handle->transform().eulerAngles().z; }
    // Grabs the handle `radius` pixels out at `degrees`, then moves round by `by` degrees a
    // frame for `frames` frames.
    float at = 0;
    // Sets the angle from which turn() goes on, so a grab has to come before the first turn.
    void grab(float degrees) {
        at = degrees;
        w->pressScreen(Finger::around(centre, 60, at));
    }
    // Sends one drag per frame, even when `by` is 0, so turn(0, n) is a held finger that still
    // delivers drags. The angle adds up without being wrapped at 360.
    void turn(float by, int frames) {
        for (int i = 0; i < frames; ++i) {
            at += by;
            w->dragScreen(Finger::around(centre, 60, at), 1);
        }
    }
};

TEST(handleRotation, TurnsForwardOnlyAndStirsWhileItDoes) {
    Crank k;
    ASSERT_TRUE(k.w);
    k.grab(30);
    EXPECT_TRUE(k.w->component<AudioSource>("MixingSound")->isPlaying());
    k.turn(0, 3);
    EXPECT_NEAR(k.angle(), 0, 1e-3f) << "grabbed anywhere, holding still turns nothing";
    EXPECT_EQ(handleRotation::count, 0);
    EXPECT_FALSE(k.stirring->enabled());

    // The finger goes from 30 back to 0 degrees while the handle stays at 0.
    k.turn(-5, 6);  // clockwise
    EXPECT_NEAR(k.angle(), 0, 1e-3f);
    EXPECT_EQ(handleRotation::count, 0);
    EXPECT_FALSE(k.stirring->enabled());

    k.turn(5, 6);  // back to where it was grabbed: still no forward turn of the handle
    EXPECT_NEAR(k.angle(), 0, 1e-3f);
    // The finger goes from 30 to 60, so the handle, grabbed at 30, ends at 30. Each of the six
    // frames moves it forward and adds one to the count.
    k.turn(5, 6);  // now past it, counterclockwise
    EXPECT_NEAR(k.angle(), 30, 0.05f) << "the grabbed spot stays under the finger";
    EXPECT_EQ(handleRotation::count, 6);
    EXPECT_TRUE(k.stirring->enabled());
    EXPECT_EQ(k.stirring->currentState(), "spoonrotation");

    k.turn(-5, 1);
    EXPECT_FALSE(k.stirring->enabled()) << "backward pauses the stirring";
    EXPECT_NEAR(k.angle(), 30, 0.05f);
    // The finger jumps from 55 to 255, which asks the handle for 225. From its 30 degrees that is
    // 195, taken as -165, so it stays put.
    k.turn(200, 1);  // a jump past half a turn
    EXPECT_NEAR(k.angle(), 30, 0.05f) << "counts as backward";
    EXPECT_FALSE(k.stirring->enabled());
}

TEST(handleRotation, LettingGoStopsTheSoundAndTheStirring) {
    Crank k;
    ASSERT_TRUE(k.w);
    k.grab(0);
    k.turn(6, 5);
    ASSERT_TRUE(k.stirring->enabled());
    // Hidden first, so that the last check shows the release itself brings the cursor back.
    Input::setCursorVisible(false);
    k.w->releaseScreen();
    EXPECT_FALSE(k.stirring->enabled());
    EXPECT_FALSE(k.w->component<AudioSource>("MixingSound")->isPlaying());
    EXPECT_TRUE(Input::cursorVisible());
}

// tween::kill returns how many tweens it ended on the sprite, which serves here as the count of
// those running. Sixty drag frames must leave one, and after that kill further drags must start
// exactly one more.
TEST(handleRotation, KeepsOneColourTweenWhileTurned) {
    Crank k;
    ASSERT_TRUE(k.w);
    auto& sprite = *k.handle->getComponent<SpriteRenderer>();
    k.grab(0);
    k.turn(4, 60);
    EXPECT_GT(sprite.color().r, 0.8f) << "on its way to white";
    EXPECT_LT(sprite.color().r, 1.0f);
    EXPECT_EQ(tween::kill(sprite), 1) << "one tween, not one per drag frame";
    k.turn(4, 3);
    EXPECT_EQ(tween::kill(sprite), 1) << "a new one once the last is gone";
}

TEST(handleRotation, TheStirringObjectPicksItsState) {
    // The match is exact and case-sensitive: "Whisk" plays "whisk", while lower-case "whisk" gets
    // the spoon's state.
    for (auto [name, state] : std::vector<std::pair<std::string, std::string>>{
             {"spoon", "spoonrotation"}, {"Whisk", "whisk"}, {"whisk", "spoonrotation"}}) {
        Crank k(name);
        ASSERT_TRUE(k.w);
        k.grab(0);
        k.turn(5, 2);
        EXPECT_EQ(k.stirring->currentState(), state) << name;
    }
}

TEST(handleRotation, TheFourthDoughLayerEndsTheStirringOnce) {
    Crank k;
    ASSERT_TRUE(k.w);
    GameObject& next = *k.w->object("Next");
    k.grab(0);
    k.turn(5, 3);
    EXPECT_FALSE(next.activeSelf());
    // The layer count is a static shared with the dough, so the test sets it directly. The handle
    // looks at it during a drag and puts it back to 0 when it ends the stage.
    Doughfunctions::ismixing = 4;
    k.turn(0, 1);  // holding still is a drag frame too
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(Doughfunctions::ismixing, 0);
    EXPECT_FALSE(k.handle->activeSelf());
    EXPECT_FALSE(k.stirring->enabled());
    EXPECT_FALSE(k.w->component<AudioSource>("MixingSound")->isPlaying());
    EXPECT_TRUE(k.w->component<ParticleSystem>("End")->isPlaying());
    EXPECT_TRUE(k.handle->getComponent<handleRotation>()) << "the dough's handle keeps its parts";
    // Were these drags still handled, the ended stage could be touched again; the count must stay
    // at 0 through them and the release.
    k.turn(5, 3);
    k.w->releaseScreen();
    EXPECT_EQ(Doughfunctions::ismixing, 0) << "a hidden handle takes no more drags";
}

TEST(handleRotation, TheFinishedSauceEndsTheWhisking) {
    Crank k("Whisk");
    ASSERT_TRUE(k.w);
    k.grab(0);
    // The sauce ends through this static flag, which the handle clears as it reacts, so the next
    // stirring does not end at once.
    Whisk::completesouse = true;
    k.turn(5, 1);
    EXPECT_FALSE(Whisk::completesouse);
    EXPECT_TRUE(k.w->object("Next")->activeSelf());
    EXPECT_FALSE(k.handle->activeSelf());
    // Unlike the dough ending, this one also strips the handle of its script and its box. The
    // object itself is only switched off, so k.handle can still be queried.
    EXPECT_FALSE(k.handle->getComponent<handleRotation>());
    EXPECT_FALSE(k.handle->getComponent<BoxCollider2D>());
    EXPECT_FALSE(k.w->component<AudioSource>("MixingSound")->isPlaying());
    EXPECT_TRUE(k.w->component<ParticleSystem>("Star")->isPlaying());
}

TEST(handleRotation, StirsInSilenceWithoutAMixingSound) {
    Crank k;
    ASSERT_TRUE(k.w);
    k.w->object("MixingSound")->destroy();
    // One frame passes so that the sound object is gone before the grab, which would otherwise
    // start its sound.
    k.w->step();
    k.grab(0);
    // Takes the run through the ending as well, so the grab, the forward turn and the finish all
    // have to cope without the sound.
    Doughfunctions::ismixing = 4;
    k.turn(5, 1);
    EXPECT_TRUE(k.w->object("Next")->activeSelf()) << "a missing sound never blocks the stage";
}

}  // namespace
