// What refusing a hostile scene file costs: one object of N keys, each given twice or unknown,
// and a level scene for comparison. Every key is looked at once, so the time grows with N, not
// with N squared.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

std::unique_ptr<pw::Engine> engine() {
    pw::registerGameTypes();
    pw::EngineConfig c;
    c.assetsDir = PW_SOURCE_ASSETS;
    return std::make_unique<pw::Engine>(std::move(c));
}

void validate(benchmark::State& state, const std::string& text, bool good) {
    auto e = engine();
    for (auto _ : state) {
        std::vector<std::string> errors;
        if (pw::SceneLoader::validateText(*e, "bench.json", text, errors) != good)
            state.SkipWithError("verdict");
        benchmark::DoNotOptimize(errors.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_RefuseRepeatedKeys(benchmark::State& state) {
    std::string text = R"({"objects": [{)";
    for (int64_t i = 0; i < state.range(0); ++i) text += R"("name": "x", )";
    validate(state, text + R"("tag": "t"}]})", false);
}
BENCHMARK(BM_RefuseRepeatedKeys)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void BM_RefuseUnknownKeys(benchmark::State& state) {
    std::string text = R"({"objects": [{)";
    for (int64_t i = 0; i < state.range(0); ++i) text += "\"k" + std::to_string(i) + "\": 1, ";
    validate(state, text + R"("tag": "t"}]})", false);
}
BENCHMARK(BM_RefuseUnknownKeys)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void BM_ValidateLevelScene(benchmark::State& state) {
    auto e = engine();
    const std::string file = std::string(PW_SOURCE_ASSETS) + "/scenes/3_level_dish0.json";
    for (auto _ : state) {
        std::vector<std::string> errors;
        if (!pw::SceneLoader::validate(*e, file, errors)) state.SkipWithError("level refused");
    }
}
BENCHMARK(BM_ValidateLevelScene)->Unit(benchmark::kMillisecond);

}  // namespace
