// A scene file of any bytes: the loader builds what it can, reports the rest and throws it all
// away, as --validate does, with the game's components and prefabs known.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

pw::Engine& engine() {
    static std::unique_ptr<pw::Engine> e = [] {
        pw::registerGameTypes();
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        return std::make_unique<pw::Engine>(std::move(c));
    }();
    return *e;
}

// The loader reads scenes from files; one file per fuzzing process, written over each time.
const std::string& scenePath() {
    static const std::string path = "/tmp/pw-fuzz-scene-" + std::to_string(::getpid()) + ".json";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(scenePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    std::vector<std::string> errors;
    const bool ok = pw::SceneLoader::validate(engine(), scenePath(), errors);
    // A refusal always says why.
    if (!ok && errors.empty()) __builtin_trap();
    return 0;
}
