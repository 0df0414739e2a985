// What one frame of the engine costs: stepping a scene and building its draw list, with a
// drag going on (triggers, pointer routing and tweens all at work).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/App.h"
#include "backends/headless/HeadlessAudio.h"
#include "engine/Engine.h"

namespace {

struct DemoRun {
    pw::HeadlessAudio audio;
    std::unique_ptr<pw::Engine> engine;
    DemoRun() {
        pw::registerGameTypes();
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.audio = &audio;
        engine = std::make_unique<pw::Engine>(std::move(c));
        engine->loadSceneFile(std::string(PW_SOURCE_ASSETS) + "/demo/demo.json", -1);
        engine->step(1.0f / 60);
    }
};

// A finger held down and swung left and right, one frame a benchmark iteration: the frame as
// a child dragging something makes it, with its draw list when `withDrawList`.
void swingPointerEachFrame(DemoRun& run, benchmark::State& state, bool withDrawList) {
    run.engine->pointerDown({300, 200});
    float t = 0;
    for (auto _ : state) {
        t += 1;
        run.engine->pointerMove({300 + 200 * std::sin(t / 30), 200});
        run.engine->step(1.0f / 60);
        if (withDrawList) benchmark::DoNotOptimize(run.engine->drawList().items.data());
    }
}

void BM_StepDemoScene(benchmark::State& state) {
    DemoRun run;
    swingPointerEachFrame(run, state, false);
}
BENCHMARK(BM_StepDemoScene);

void BM_DrawListDemoScene(benchmark::State& state) {
    DemoRun run;
    for (auto _ : state) {
        const pw::DrawList& list = run.engine->drawList();
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_DrawListDemoScene);

// Many sprites with colliders: the cost that grows with a busy stage.
void BM_StepManyColliders(benchmark::State& state) {
    DemoRun run;
    for (int i = 0; i < state.range(0); ++i) {
        pw::GameObject* o = run.engine->createObject("box");
        o->transform().setPosition({float(i % 20) - 10, float(i / 20) - 3, 0});
        o->addComponent<pw::SpriteRenderer>();
        o->addComponent<pw::BoxCollider2D>()->setSize({0.5f, 0.5f});
    }
    for (auto _ : state) run.engine->step(1.0f / 60);
}
BENCHMARK(BM_StepManyColliders)->Arg(50)->Arg(200)->Arg(800);

// A level keeps its later stages loaded as inactive groups: the frame, step and draw list,
// should cost the same whether none or a thousand of them wait.
void BM_FrameWithInactiveGroups(benchmark::State& state) {
    DemoRun run;
    for (int g = 0; g < state.range(0); ++g) {
        pw::GameObject* group = run.engine->createObject("stage");
        for (int i = 0; i < 10; ++i) {
            pw::GameObject* o = run.engine->createObject("piece", group);
            o->transform().setPosition({float(i) - 5, float(g % 7) - 3, 0});
            o->addComponent<pw::SpriteRenderer>();
            o->addComponent<pw::BoxCollider2D>()->setSize({0.5f, 0.5f});
            o->addComponent<pw::Animator>();
        }
        group->setActive(false);
    }
    run.engine->step(1.0f / 60);
    swingPointerEachFrame(run, state, true);
    state.counters["inactive components"] = double(state.range(0) * 10 * 4);
}
BENCHMARK(BM_FrameWithInactiveGroups)->Arg(0)->Arg(10)->Arg(100)->Arg(1000);

// A level's steady frame during the shop, the busiest stage: 48 goods with their colliders,
// the camera, the services, and every later stage's group loaded but inactive.
void BM_StepShopStage(benchmark::State& state) {
    pw::HeadlessAudio audio;
    pw::EngineConfig c;
    c.assetsDir = PW_SOURCE_ASSETS;
    c.audio = &audio;
    pw::registerGameTypes();
    pw::Engine engine(std::move(c));
    if (!engine.loadScene(3)) {
        state.SkipWithError("the level of dish 0 does not load");
        return;
    }
    for (int i = 0; i < 120; ++i) engine.step(1.0f / 60);  // past the first frames' set-up
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_StepShopStage);

}  // namespace
