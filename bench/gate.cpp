// The parental gate left open: a million frames of the gate over the main menu, as a grown-up
// who walked away leaves it. Memory and the frame's time stay flat: the draw list's texts reuse
// the buffers of the frames before (they once took a new one every frame, kept for ever, and
// the list's search through them made each frame slower than the last).
//
// Counters: the time of a frame over the first and the last ten thousand frames, the heap
// allocations of a frame after the first block (counted by this program's own operator new,
// only inside the engine's step and draw list), the resident memory gained from the end of the
// first block to the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "AllocationCounter.h"
#include "app/App.h"
#include "backends/headless/HeadlessAudio.h"
#include "engine/Engine.h"
#include "sdk/ParentalGate.h"

namespace {

constexpr long kBlock = 10000;

long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct GateRun {
    pw::HeadlessAudio audio;
    std::unique_ptr<pw::Engine> engine;
    GateRun() {
        pw::registerGameTypes();
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.audio = &audio;
        c.platform = pw::PlatformKind::Desktop;  // a grown-up to ask
        engine = std::make_unique<pw::Engine>(std::move(c));
        engine->loadScene(0);
        engine->step(1.0f / 60);
        pw::sdk::ParentalGate::current()->ask("To open the store, please answer:", [] {});
    }
    // A block of frames as every backend runs them; its time in seconds.
    double frames(long n) {
        auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < n; ++i) {
            engine->step(1.0f / 60);
            benchmark::DoNotOptimize(engine->drawList().items.data());
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_GateOpenFor(benchmark::State& state) {
    const long total = state.range(0);
    for (auto _ : state) {
        GateRun run;
        const double first = run.frames(kBlock);
        const long rssAfterFirst = residentKb();
        double last = first;
        const long allocations = allocationsOf([&] {
            for (long done = kBlock; done < total; done += kBlock) last = run.frames(kBlock);
        });
        if (!pw::sdk::ParentalGate::existing() || !pw::sdk::ParentalGate::existing()->showing())
            state.SkipWithError("the gate closed on its own");
        state.counters["first_us_per_frame"] = first / kBlock * 1e6;
        state.counters["last_us_per_frame"] = last / kBlock * 1e6;
        state.counters["allocs_per_frame"] = double(allocations) / double(total - kBlock);
        state.counters["rss_growth_kb"] = double(residentKb() - rssAfterFirst);
    }
}
BENCHMARK(BM_GateOpenFor)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("frames");

}  // namespace
