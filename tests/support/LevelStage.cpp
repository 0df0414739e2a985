/*
 * Opens a stage by loading a dish's level and pressing next, measures boxes in reference pixels,
 * reads event times from animator clips and lets the autoplay play on. World boxes and UI
 * rectangles both pass through screen pixels, then through one factor taken from the screen's
 * height. Failed checks are recorded inside the helpers, so a caller gets no result to test.
 */
#include "support/LevelStage.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimationClip.h"
#include "flow/ForNextScene.h"

namespace pw::test {

void openStage(TestWorld& world, int dish, int presses, const std::function<void()>& beforePress) {
    ASSERT_TRUE(world.loadScene(dishes::levelScene(dish)));
    world.step();
    for (int press = 0; press < presses; ++press) {
        if (beforePress) beforePress();
        findComponent<ForNextScene>()->OnClickNext();
        world.step();
    }
    // An assertion here ends only this function; the calling test runs on unless it checks for a
    // fatal failure.
    ASSERT_EQ(ForNextScene::scene_counter, presses);
}

// ---- measures ------------------------------------------------------------------------------

float gapBetween(const Rect& a, const Rect& b) {
    // Of the four signed distances the largest counts, so a diagonal pair 1 apart across and 3
    // apart upwards has a gap of 3, not the straight-line distance.
    return std::max({a.x - (b.x + b.w), b.x - (a.x + a.w), a.y - (b.y + b.h), b.y - (a.y + a.h)});
}

namespace {
float toReference(TestWorld& world) {
    // One factor serves both axes, so shapes keep their proportions: a screen 720 high gives 1.5.
    return 1080.0f / static_cast<float>(world.engine().screenHeight());
}
}  // namespace

Rect referenceRect(TestWorld& world, RectTransform& rect) {
    const Rect s = rect.screenRect();
    const float k = toReference(world);
    return {s.x * k, s.y * k, s.w * k, s.h * k};
}

Rect referenceRect(TestWorld& world, const GameObject& ui) {
    return referenceRect(world, *ui.getComponent<RectTransform>());
}

Rect referenceRect(TestWorld& world, const Rect& b) {
    Camera* cam = world.engine().mainCamera();
    const Vec3 lo = cam->worldToScreen({b.x, b.y, 0});
    const Vec3 hi = cam->worldToScreen({b.x + b.w, b.y + b.h, 0});
    const float k = toReference(world);
    // The corners may project in either order, so the lower one becomes the origin and the size
    // stays positive.
    return {std::min(lo.x, hi.x) * k, std::min(lo.y, hi.y) * k, std::fabs(hi.x - lo.x) * k,
            std::fabs(hi.y - lo.y) * k};
}

Rect referenceRect(TestWorld& world, const BoxCollider2D& box) {
    return referenceRect(world, box.bounds());
}

float alpha(const GameObject* o) { return o->getComponent<SpriteRenderer>()->color().a; }

// ---- clips ---------------------------------------------------------------------------------

const AnimatorState& stateNamed(const GameObject& o, const std::string& name) {
    // Static, so the reference returned after a recorded failure stays valid and the test can go
    // on.
    static const AnimatorState none;
    for (auto& s : o.getComponent<Animator>()->states())
        if (s.name == name) return s;
    ADD_FAILURE() << o.name() << " has no state " << name;
    return none;
}

const AnimatorState& onlyState(const GameObject& o) {
    static const AnimatorState none;
    auto* a = o.getComponent<Animator>();
    if (!a || a->states().size() != 1) {
        ADD_FAILURE() << o.name() << " should have an animator with one state";
        return none;
    }
    return a->states().front();
}

std::vector<float> eventTimes(const AnimatorState& s, const std::string& function) {
    std::vector<float> out;
    if (s.clip)
        for (auto& e : s.clip->events)
            if (e.function == function) out.push_back(e.time);
    return out;
}

std::vector<float> eventTimes(const GameObject& o, const std::string& function) {
    std::vector<float> out;
    for (auto& s : o.getComponent<Animator>()->states()) {
        const std::vector<float> times = eventTimes(s, function);
        // Times are appended state by state and are not sorted across the clips.
        out.insert(out.end(), times.begin(), times.end());
    }
    return out;
}

// ---- the stage played ----------------------------------------------------------------------

StageAutoplay::StageAutoplay(TestWorld& world, const std::string& until, float hz, float maxSeconds,
                             autoplay::Choices choices)
    : world_(world), hz_(hz) {
    autoplay::Options options;
    options.choices = choices;
    // The text must parse as a target, since the result is dereferenced unchecked.
    options.until = *autoplay::Target::parse(until);
    // The limit is a point on the engine's clock: with 12 s gone and 30 allowed, it is 42.
    options.maxSeconds = world.engine().time() + maxSeconds;
    player_ = std::make_unique<autoplay::Autoplay>(world.engine(), options);
}

void StageAutoplay::frame() {
    // The player acts on both sides of the step, and stepAt keeps the audio in time with the
    // engine at this rate.
    player_->beforeStep();
    stepAt(world_, hz_);
    player_->afterStep();
}

void StageAutoplay::playOut(int maxFrames) {
    for (int frame = 0; frame < maxFrames && !player_->finished(); ++frame) this->frame();
    // The exit code is judged only once the player has stopped; running out of frames fails here
    // first.
    ASSERT_TRUE(player_->finished());
    EXPECT_EQ(player_->exitCode(), 0) << player_->message();
}

}  // namespace pw::test
