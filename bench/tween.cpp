// What tweens cost a frame: starting one every frame (the crank handle does, on every drag
// frame), many running at once, and sequences. Each benchmark also reports the heap
// allocations per frame once the pool is warm; it should read 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Engine.h"
#include "engine/TweenSystem.h"
#include "platform/tween.h"

namespace {

size_t g_allocations = 0;

}  // namespace

// Counting every heap allocation of the program is the simplest honest measure of "allocates
// nothing": it sees the pool, the callbacks' storage and anything else on the way. GCC, once it
// inlines these replacements, takes the malloc/free pair for a new/free mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60;

struct World {
    pw::Engine engine{pw::EngineConfig{}};
    pw::TweenSystem& tweens = engine.tweens();
    pw::GameObject* make(const char* name) {
        pw::GameObject* o = engine.createObject(name);
        o->addComponent<pw::SpriteRenderer>();
        return o;
    }
};

// Runs `frame` while the pool warms up, then measures it, with allocations per frame.
template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 600; ++i) frame();
    const size_t before = g_allocations;
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(g_allocations - before) / double(state.iterations()));
}

// A two-second colour tween with a small callback started every frame: about 120 alive.
void StartOneTweenPerFrame(benchmark::State& state) {
    World w;
    pw::GameObject* handle = w.make("handle");
    auto* sprite = handle->getComponent<pw::SpriteRenderer>();
    int done = 0;
    measure(state, [&] {
        pw::tween::color(*sprite, {1, 1, 1, 1}, 2).onComplete([&done, sprite] {
            done += sprite != nullptr;
        });
        w.tweens.advance(kFrame, kFrame);
    });
    benchmark::DoNotOptimize(done);
}
BENCHMARK(StartOneTweenPerFrame);

// N objects pulsing and blinking forever: the advance step alone.
void ManyConcurrentTweens(benchmark::State& state) {
    World w;
    for (int i = 0; i < state.range(0); ++i) {
        pw::GameObject* o = w.make("item");
        pw::tween::scale(o->transform(), {1.2f, 1.2f, 0}, 0.5f).loops(-1, pw::LoopType::Yoyo);
        pw::tween::color(*o->getComponent<pw::SpriteRenderer>(), {0.5f, 0.5f, 0.5f, 1}, 1)
            .loops(-1);
    }
    measure(state, [&] { w.tweens.advance(kFrame, kFrame); });
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(ManyConcurrentTweens)->Arg(16)->Arg(256)->Arg(4096);

// A hop-then-callback sequence started every 30 frames, as the packing at the till does.
void SequenceEveryHalfSecond(benchmark::State& state) {
    World w;
    pw::GameObject* item = w.make("item");
    int frame = 0, calls = 0;
    measure(state, [&] {
        if (frame++ % 30 == 0) {
            pw::tween::sequence()
                .append(pw::tween::jump(item->transform(), {2, 0, 0}, 1, 1, 0.4f))
                .join(pw::tween::scale(item->transform(), {0.5f, 0.5f, 0}, 0.2f))
                .appendCallback([&calls] { ++calls; });
        }
        w.tweens.advance(kFrame, kFrame);
    });
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(SequenceEveryHalfSecond);

}  // namespace
