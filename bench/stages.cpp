// What the frames of each stage cost while the autoplay plays the dishes headless, as the
// program does with --headless --autoplay: the heaviest and the 99th-percentile frame of every
// stage, the heap allocations of a steady frame (the stage reached and left alone), and how
// much faster than real time a whole dish goes from the menu to done.
//
// A frame here is what every backend does each frame: the engine's step and the draw list.
// Heap allocations are counted by this program's own operator new, only inside those two
// calls and the hint hand's look at the frame (with the hand on, as in a window), so the
// autoplay player's own bookkeeping does not count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/App.h"
#include "app/autoplay/Autoplay.h"
#include "app/hint/HintHand.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "flow/ForNextScene.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace ap = pw::autoplay;

// ---- the stages ----------------------------------------------------------------------------

enum class Stage { Menu, Selection, Loading, Shop, Dough, Shape, Sauce, Cutting, Toppings, None };

constexpr const char* kStageNames[] = {"menu",  "selection", "loading", "shop",    "dough",
                                       "shape", "sauce",     "cutting", "toppings"};

Stage stageOf(const pw::Engine& e) {
    switch (e.currentScene()) {
        case 0:
            return Stage::Menu;
        case 1:
            return Stage::Selection;
        case 2:
            return Stage::Loading;
        case 3:
        case 4:
        case 5:
            break;
        default:
            return Stage::None;
    }
    // The next presses so far open the stages in turn; the oven is the toppings' last step
    // and the sixth press leaves the level.
    static constexpr Stage kByPresses[] = {Stage::Shop,  Stage::Dough,   Stage::Shape,
                                           Stage::Sauce, Stage::Cutting, Stage::Toppings};
    int presses = std::clamp(ForNextScene::scene_counter, 0, 5);
    return kByPresses[presses];
}

// Where the autoplay stops to leave a stage alone; the menu needs no player at all.
std::optional<ap::Target> targetOf(Stage s) {
    using K = ap::Target::Kind;
    switch (s) {
        case Stage::Menu:
            return std::nullopt;
        case Stage::Selection:
            return ap::Target{K::Selection, 0};
        case Stage::Shop:
            return ap::Target{K::Level, 0};
        case Stage::Dough:
            return ap::Target{K::Stage, 1};
        case Stage::Shape:
            return ap::Target{K::Stage, 2};
        case Stage::Sauce:
            return ap::Target{K::Stage, 3};
        case Stage::Cutting:
            return ap::Target{K::Stage, 4};
        case Stage::Toppings:
            return ap::Target{K::Stage, 5};
        default:
            return std::nullopt;
    }
}

// ---- one headless run of the program ---------------------------------------------------------

struct Run {
    pw::HeadlessBackend host{1.0f / 60};
    std::unique_ptr<pw::Engine> engine;
    std::unique_ptr<ap::Autoplay> player;
    std::unique_ptr<pw::hint::HintHand> hint;
    long lastAllocations = 0;

    Run(int dish, std::optional<ap::Target> until, bool hints = false) {
        pw::registerGameTypes();
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.audio = host.audio();
        c.platform = pw::PlatformKind::Headless;
        engine = std::make_unique<pw::Engine>(std::move(c));
        engine->loadScene(0);
        engine->traceStatics(true);
        if (hints) hint = std::make_unique<pw::hint::HintHand>(*engine);
        if (!until) return;
        ap::Options o;
        o.choices = {dish, 0};
        o.until = *until;
        player = std::make_unique<ap::Autoplay>(*engine, o);
    }

    bool playing() const { return player && !player->finished(); }
    bool failed() const { return player && player->finished() && player->exitCode() != 0; }

    // One frame as the frame driver runs it; returns its time in seconds.
    double frame() {
        bool play = playing();
        if (play) player->beforeStep();
        float dt = host.nextStep();
        Clock::time_point t0, t1;
        lastAllocations = allocationsOf([&] {
            t0 = Clock::now();
            engine->step(dt);
            if (hint) hint->afterStep();
            benchmark::DoNotOptimize(engine->drawList().items.data());
            t1 = Clock::now();
        });
        if (play) player->afterStep();
        return std::chrono::duration<double>(t1 - t0).count();
    }

    // The player stopped at its target: the finger it may still hold comes up, and the stage
    // is left alone long enough for its opening tweens, panels and ads to settle.
    void settle() {
        player.reset();
        engine->pointerUp(engine->pointer().position);
        for (int i = 0; i < 600; ++i) frame();
    }
};

struct Samples {
    std::vector<double> seconds;
    long allocations = 0;

    void add(double s, long a) { seconds.push_back(s), allocations += a; }
    void report(benchmark::State& state) {
        if (seconds.empty()) return;
        std::sort(seconds.begin(), seconds.end());
        size_t p99 = std::min(seconds.size() - 1, seconds.size() * 99 / 100);
        state.counters["max_us"] = seconds.back() * 1e6;
        state.counters["p99_us"] = seconds[p99] * 1e6;
        state.counters["allocs_per_frame"] = double(allocations) / double(seconds.size());
    }
};

// ---- the benchmarks ----------------------------------------------------------------------------

// Each iteration is one frame of the stage while the autoplay plays it. The frames before the
// stage are played untimed; when a run leaves the stage the next dish starts from the menu.
void BM_AutoplayStage(benchmark::State& state, Stage stage) {
    int dish = 0;
    auto run = std::make_unique<Run>(dish, ap::Target{ap::Target::Kind::Done, 0});
    Samples samples;
    for (auto _ : state) {
        while (true) {
            if (!run->playing()) {
                if (run->failed()) {
                    state.SkipWithError(run->player->message().c_str());
                    return;
                }
                dish = (dish + 1) % 3;
                run.reset();  // one engine at a time
                run = std::make_unique<Run>(dish, ap::Target{ap::Target::Kind::Done, 0});
            }
            double s = run->frame();
            if (stageOf(*run->engine) != stage) continue;
            state.SetIterationTime(s);
            samples.add(s, run->lastAllocations);
            break;
        }
    }
    samples.report(state);
}

// Each iteration is one frame of a stage the autoplay has reached and then left alone; with
// the hint hand on, the frames take in its showings of the next move to the idle child.
void BM_SteadyStage(benchmark::State& state, Stage stage, bool hints) {
    Run run(0, targetOf(stage), hints);
    while (run.playing()) run.frame();
    if (run.failed()) {
        state.SkipWithError(run.player->message().c_str());
        return;
    }
    run.settle();
    if (stageOf(*run.engine) != stage) {
        state.SkipWithError("the stage did not stay put once left alone");
        return;
    }
    Samples samples;
    long allocatingFrames = 0;
    for (auto _ : state) {
        double s = run.frame();
        state.SetIterationTime(s);
        samples.add(s, run.lastAllocations);
        if (run.lastAllocations) ++allocatingFrames;
    }
    samples.report(state);
    state.counters["allocating_frames"] = double(allocatingFrames);
}

// A whole dish, headless at 60 Hz, from a fresh start on the menu until the dish selection
// is back: how many seconds of game time go by per second of the machine's.
void BM_WholeDish(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Run run(int(state.range(0)), ap::Target{ap::Target::Kind::Done, 0});
        while (run.playing()) run.frame();
        auto t1 = Clock::now();
        if (run.failed()) {
            state.SkipWithError(run.player->message().c_str());
            return;
        }
        gameSeconds += run.engine->time();
        wallSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    state.counters["realtime_factor"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_WholeDish)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2);

[[maybe_unused]] const bool registered = [] {
    for (int i = 0; i <= int(Stage::Toppings); ++i) {
        Stage s = Stage(i);
        std::string name = kStageNames[i];
        // Enough frames to take in the stage of more than one dish.
        benchmark::RegisterBenchmark(("BM_AutoplayStage/" + name).c_str(), BM_AutoplayStage, s)
            ->UseManualTime()
            ->Iterations(5000)
            ->Unit(benchmark::kMicrosecond);
        if (s == Stage::Loading) continue;  // the loading scene moves on by itself
        for (bool hints : {false, true})
            benchmark::RegisterBenchmark(
                ((hints ? "BM_SteadyStageHints/" : "BM_SteadyStage/") + name).c_str(),
                BM_SteadyStage, s, hints)
                ->UseManualTime()
                ->Iterations(3000)
                ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
