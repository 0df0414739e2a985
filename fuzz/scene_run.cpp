// A scene file of any bytes, and when it loads, a few frames of it: the game's components
// start, update, take a finger's press, drag and release, animate and are drawn, with the
// game's components and prefabs known. Whatever loads runs without a fault.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"

namespace {

pw::Engine& engine() {
    // Never destroyed: objects it holds at exit would outlive the tables they are kept in.
    static pw::Engine* e = [] {
        pw::registerGameTypes();
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.logSink = [](const std::string&) {};
        return new pw::Engine(std::move(c));
    }();
    return *e;
}

const std::string& scenePath() {
    static const std::string path =
        "/tmp/pw-fuzz-scene-run-" + std::to_string(::getpid()) + ".json";
    return path;
}

constexpr int kFrames = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(scenePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    pw::Engine& e = engine();
    // Each input plays as a fresh run of the program: the class-level fields start over.
    pw::registry::resetStatics();
    if (!e.loadSceneFile(scenePath(), -1)) return 0;
    // A finger pressed at the middle of the screen, dragged and lifted while the frames run.
    for (int frame = 0; frame < kFrames; ++frame) {
        const pw::Vec2 at{640.0f + 40.0f * float(frame), 360.0f - 20.0f * float(frame)};
        if (frame == 2) e.pointerDown(at);
        if (frame > 2 && frame < 8) e.pointerMove(at);
        if (frame == 8) e.pointerUp(at);
        e.step(1.0f / 60);
        e.drawList();
    }
    return 0;
}
