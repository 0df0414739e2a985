// Every touch of a level is answered in its frame, with a sound and with something the child
// sees change where the finger is, for every dish:
// - each stage's targets, pressed one after the other as the stage opens (what a child who
//   taps everything in sight would do), and
// - every press and every drop the autoplay makes while it plays the whole level, which
//   reaches what comes and goes within a stage (the knife, the sauce, the cheese, the oven).
// What a target is comes from support/TouchTargets.h: what a press would reach at the moment.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "app/autoplay/Autoplay.h"
#include "flow/ForNextScene.h"
#include "flow/MemoryPrefs.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/album.h"
#include "support/LevelStage.h"
#include "support/TestWorld.h"
#include "support/TouchTargets.h"

using namespace pw;
using pw::test::MemoryPrefs;
using pw::test::TestWorld;
using pw::test::TouchTarget;

namespace {

constexpr int kMaxFrames = 60 * 900;

bool overlaps(const Quad& q, const Rect& r) {
    const float hw = std::abs(q.size.x) / 2, hh = std::abs(q.size.y) / 2;
    return q.center.x + hw > r.x && q.center.x - hw < r.x + r.w && q.center.y + hh > r.y &&
           q.center.y - hh < r.y + r.h;
}

bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f &&
           std::abs(a.b - b.b) < 0.05f && std::abs(a.a - b.a) < 0.05f;
}

// The same picture in nearly the same place, size and colour: a steady pulse or a slow glide
// moves a little from one frame to the next, a press's answer far more.
bool sameLook(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || a.sprite != b.sprite || a.text != b.text) return false;
    const float grow =
        std::max(std::abs(a.quad.size.x - b.quad.size.x) / std::max(1.0f, std::abs(b.quad.size.x)),
                 std::abs(a.quad.size.y - b.quad.size.y) / std::max(1.0f, std::abs(b.quad.size.y)));
    return std::abs(a.quad.center.x - b.quad.center.x) < 2 &&
           std::abs(a.quad.center.y - b.quad.center.y) < 2 && grow < 0.02f &&
           near(a.color, b.color) && std::abs(a.quad.rotation - b.quad.rotation) < 1;
}

// Whether what is drawn over the box changed between the two frames: a picture that came,
// went, or looks different.
bool changedOver(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                 const Rect& box) {
    std::vector<const DrawItem*> was, is;
    for (auto& it : before)
        if (overlaps(it.quad, box)) was.push_back(&it);
    for (auto& it : after)
        if (overlaps(it.quad, box)) is.push_back(&it);
    if (was.size() != is.size()) return true;
    for (const DrawItem* a : is) {
        bool matched = false;
        for (const DrawItem* b : was) matched = matched || sameLook(*a, *b);
        if (!matched) return true;
    }
    return false;
}

const TouchTarget* targetAt(const std::vector<TouchTarget>& targets, Vec2 p) {
    for (auto& t : targets)
        if (t.box.contains(p)) return &t;
    return nullptr;
}

// A world of the whole game at 1920 x 1080, where screen pixels are reference pixels.
struct LevelRun {
    MemoryPrefs prefs;
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<autoplay::Autoplay> player;

    LevelRun(int dish, const std::string& until) {
        TestWorld::Setup setup;
        setup.prefs = &prefs;
        world = std::make_unique<TestWorld>(setup);
        world->engine().setScreenSize(1920, 1080);
        EXPECT_TRUE(world->loadScene(0));
        world->step();
        autoplay::Options options;
        options.choices = {dish, 1};
        options.until = *autoplay::Target::parse(until);
        player = std::make_unique<autoplay::Autoplay>(world->engine(), options);
    }
    bool inLevel() const { return dishes::isLevelScene(world->engine().currentScene()); }
    std::string where() const {
        return "stage " + std::to_string(ForNextScene::scene_counter) + ", frame " +
               std::to_string(world->engine().frameCount());
    }
    // One frame of play; the trace lines it added.
    std::vector<std::string> step() {
        const size_t from = world->trace().size();
        player->beforeStep();
        world->step();
        player->afterStep();
        return {world->trace().begin() + long(from), world->trace().end()};
    }
};

bool sounded(const std::vector<std::string>& lines) {
    for (auto& l : lines)
        if (l.find(" sound ") != std::string::npos) return true;
    return false;
}

std::vector<DrawItem> drawn(Engine& e) { return e.drawList().items; }

// The faults of a press at the middle of `t`, given the frame before it was drawn so.
void pressAndCheck(TestWorld& w, const TouchTarget& t, const std::string& where,
                   std::vector<std::string>& faults) {
    const std::vector<DrawItem> before = drawn(w.engine());
    const size_t from = w.trace().size();
    w.pressScreen(t.box.center());
    const std::vector<std::string> lines(w.trace().begin() + long(from), w.trace().end());
    const bool heard = sounded(lines);
    const bool seen = changedOver(before, drawn(w.engine()), t.box);
    if (!heard || !seen)
        faults.push_back(where + ": a press on " + t.name + " gave " +
                         (heard  ? "no visible answer"
                          : seen ? "no sound"
                                 : "neither sound nor sight"));
    w.releaseScreen();
    w.step(40);  // the answer and whatever the press started have time to settle
}

// The stage's targets now; false while there are none or an ad or a prompt takes the presses.
bool stageTargets(TestWorld& w, std::vector<TouchTarget>& out) {
    out = test::touchTargets(w.engine());
    for (auto& t : out)
        if (!test::touchTargetObject(w.engine(), t.name)) return false;
    return !out.empty();
}

void closeAd(TestWorld& w, const std::vector<TouchTarget>& targets) {
    for (auto& t : targets)
        if (t.name == "full-screen ad close button") {
            w.pressScreen(t.box.center());
            w.releaseScreen();
        }
}

// Plays to the stage and waits there until the child can press its things: the loading panel
// lifted, a full-screen ad closed, the stage's things popped in.
void openStage(LevelRun& run, const std::string& until, std::vector<TouchTarget>& targets) {
    for (int f = 0; f < kMaxFrames && !run.player->finished(); ++f) run.step();
    ASSERT_EQ(run.player->exitCode(), 0) << until << ": " << run.player->message();
    for (int f = 0; f < 600 && !stageTargets(*run.world, targets); ++f) {
        closeAd(*run.world, targets);
        run.world->step();
    }
    run.world->step(90);
    ASSERT_TRUE(stageTargets(*run.world, targets)) << until;
}

class EveryTouchAnswered : public ::testing::TestWithParam<int> {};

TEST_P(EveryTouchAnswered, EachStagesTargetsAnswerAPressAsTheStageOpens) {
    const int dish = GetParam();
    // The shop is the level itself; stage N opens with the level's Nth next press.
    for (std::string stage : {"level", "stage1", "stage2", "stage3", "stage4", "stage5"}) {
        LevelRun run(dish, stage);
        std::vector<TouchTarget> targets;
        openStage(run, stage, targets);
        if (HasFatalFailure()) return;
        std::vector<std::string> faults;
        for (const TouchTarget& first : targets) {
            // Each is pressed where it is now: an earlier press may have moved or hidden it.
            auto now = test::touchTargets(run.world->engine());
            const TouchTarget* t = nullptr;
            for (auto& n : now)
                if (n.name == first.name) t = &n;
            if (t) pressAndCheck(*run.world, *t, stage + " " + run.where(), faults);
        }
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

TEST_P(EveryTouchAnswered, EveryPressAndDropOfAWholeLevelIsAnswered) {
    const int dish = GetParam();
    LevelRun run(dish, "done");
    std::vector<std::string> faults;
    std::map<int, int> pressesByStage;
    std::vector<TouchTarget> targets;
    std::vector<DrawItem> before;
    struct Held {
        std::string name;
        Vec3 from;
        Ref<GameObject> object;
    } held;
    for (int f = 0; f < kMaxFrames && !run.player->finished(); ++f) {
        const bool level = run.inLevel() && !ScreenCover::active();
        if (level && !run.world->engine().pointer().held) {
            targets = test::touchTargets(run.world->engine());
            before = drawn(run.world->engine());
        }
        const auto lines = run.step();
        const PointerFrame& p = run.world->engine().pointer();
        if (!level) continue;
        if (p.pressed) {
            held = {};
            // A full-screen ad's close button is the ad's, not the stage's.
            const TouchTarget* t = targetAt(targets, p.position);
            if (t && test::touchTargetObject(run.world->engine(), t->name)) {
                ++pressesByStage[ForNextScene::scene_counter];
                const bool heard = sounded(lines);
                const bool seen = changedOver(before, drawn(run.world->engine()), t->box);
                if (!heard || !seen)
                    faults.push_back(run.where() + ": the press on " + t->name + " gave " +
                                     (heard ? "no visible answer" : "no sound"));
                held.name = t->name;
                held.object = test::touchTargetObject(run.world->engine(), t->name);
                if (GameObject* o = held.object.get()) held.from = o->transform().position();
            }
        }
        if (p.released && held.object) {
            // A thing that was carried and is still there to be picked up again was put down.
            GameObject* o = held.object.get();
            const Vec3 d = o->transform().position() - held.from;
            bool still = false;
            for (auto& t : test::touchTargets(run.world->engine())) still |= t.name == held.name;
            if (still && std::hypot(d.x, d.y) > 0.3f && !sounded(lines))
                faults.push_back(run.where() + ": the drop of " + held.name + " gave no sound");
            held = {};
        }
    }
    ASSERT_TRUE(run.player->finished());
    ASSERT_EQ(run.player->exitCode(), 0) << run.player->message();
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n"
                                << ::testing::PrintToString(faults);
    // It saw the child's presses of every stage, not an empty level.
    for (int stage = 0; stage < 6; ++stage) EXPECT_GT(pressesByStage[stage], 0) << stage;
}

// The clips the trace says sounded in these lines.
std::vector<std::string> clips(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (size_t at = l.find(" sound "); at != std::string::npos) out.push_back(l.substr(at + 7));
    return out;
}

TEST_P(EveryTouchAnswered, TheCelebrationSoundsAsThePizzaComesOutOfTheOven) {
    LevelRun run(GetParam(), "done");
    const size_t keptBefore = Album::pizzas().size();
    int cheers = 0, cheersBeforeTheOven = 0;
    for (int f = 0; f < kMaxFrames && !run.player->finished(); ++f)
        for (const std::string& clip : clips(run.step())) {
            const bool cheer = clip == "celebrate_00" || clip == "celebrate_01" ||
                               clip == "vo_superb" || clip == "vo_yummy";
            if (!cheer) continue;
            ++cheers;
            // Not before the last stage's bake has ended: the pizza out of the oven is kept
            // in that frame, and the next button only follows once it has been admired.
            if (ForNextScene::scene_counter < 5 || Album::pizzas().size() == keptBefore)
                ++cheersBeforeTheOven;
        }
    ASSERT_EQ(run.player->exitCode(), 0) << run.player->message();
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(cheersBeforeTheOven, 0);
}

// Pressed while the game cannot take it: soft, and the thing shakes, in the press's frame.
TEST(TouchAnswerLevel, ATapWhileTheLastPieceFliesAndTheJugBeforeTheFlourAreRefusedSoftly) {
    {
        LevelRun run(0, "stage5");
        std::vector<TouchTarget> targets;
        openStage(run, "stage5", targets);
        if (HasFatalFailure()) return;
        TestWorld& w = *run.world;
        Button* cap = w.component<Button>("GreenCap");
        ASSERT_TRUE(cap && cap->enabled());
        const Vec2 at = w.component<RectTransform>("GreenCap")->screenRect().center();
        w.pressScreen(at);
        w.releaseScreen();
        ASSERT_FALSE(cap->enabled()) << "the piece is on its way";
        const size_t from = w.trace().size();
        w.pressScreen(at);
        EXPECT_EQ(clips({w.trace().begin() + long(from), w.trace().end()}),
                  std::vector<std::string>{"soft_tap"});
        EXPECT_TRUE(cap->shaking());
        w.releaseScreen();
    }
    {
        LevelRun run(0, "stage1");
        std::vector<TouchTarget> targets;
        openStage(run, "stage1", targets);
        if (HasFatalFailure()) return;
        TestWorld& w = *run.world;
        ASSERT_FALSE(w.component<BoxCollider2D>("Jug")->enabled()) << "the jug waits";
        const Vec3 jug = w.object("Jug")->transform().position();
        const size_t from = w.trace().size();
        w.pressOn("Jug");
        EXPECT_EQ(clips({w.trace().begin() + long(from), w.trace().end()}),
                  std::vector<std::string>{"soft_tap"});
        // Shown shaking, and left where it was: it is not picked up.
        TouchLooks::Drawn look;
        EXPECT_TRUE(w.engine().touchLooks().lookOf(*w.object("Jug"), look));
        EXPECT_GT(std::abs(look.shift), 0);
        w.dragTo(jug + Vec3{2, 2, 0});
        EXPECT_EQ(w.object("Jug")->transform().position(), jug);
        w.release();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, EveryTouchAnswered, test::everyDish(), test::dishCaseName);

}  // namespace
