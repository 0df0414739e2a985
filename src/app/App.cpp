// Boot: options to engine configuration, the first scene, and the loop of the chosen
// backend.
#include "app/App.h"

#include <cstdio>
#include <memory>

#include "app/TraceFile.h"
#include "engine/Engine.h"
#include "engine/FilePrefsStorage.h"
#include "engine/HeadlessAudio.h"
#include "engine/SceneLoader.h"

namespace pw {

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kHeadlessDefaultFrames = 600;

void printLog(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

EngineConfig baseConfig(const Options& o, const std::string& assets) {
    EngineConfig c;
    c.assetsDir = assets;
    c.seed = o.seed;
    c.reachability = o.offline ? Reachability::NotReachable : Reachability::ViaLocalArea;
    c.logSink = printLog;
    return c;
}

int runHeadless(const Options& o, EngineConfig config) {
    HeadlessAudio audio;
    config.audio = &audio;
    config.platform = PlatformKind::Headless;
    Engine engine(std::move(config));
    if (!engine.loadScene(o.scene)) {
        std::fprintf(stderr, "pizza-workshop: scene %d could not be loaded\n", o.scene);
        return 1;
    }
    engine.traceStatics(true);
    int frames = o.frames >= 0 ? o.frames : kHeadlessDefaultFrames;
    for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
        audio.advance(kHeadlessStep);
        engine.step(kHeadlessStep);
    }
    return 0;
}

}  // namespace

int runValidate(const Options& o) {
    EngineConfig c = baseConfig(o, findAssetsDir(o.assetsDir, nullptr));
    Engine engine(std::move(c));
    int bad = 0;
    for (const std::string& file : o.validate) {
        std::vector<std::string> errors;
        if (SceneLoader::validate(engine, file, errors)) {
            std::printf("%s: ok\n", file.c_str());
            continue;
        }
        ++bad;
        for (auto& e : errors) std::printf("%s\n", e.c_str());
    }
    return bad ? 1 : 0;
}

int runGame(const Options& o, const char* argv0) {
    std::string assets = findAssetsDir(o.assetsDir, argv0);
    TraceFile trace;
    if (!o.traceFile.empty()) {
        std::string why;
        if (!trace.open(o.traceFile, why)) {
            std::fprintf(stderr, "pizza-workshop: cannot write the trace: %s\n", why.c_str());
            return 1;
        }
    }
    FilePrefsStorage prefs(o.prefsDir.empty() ? defaultPrefsDir() : o.prefsDir);
    EngineConfig config = baseConfig(o, assets);
    config.prefs = &prefs;
    if (trace.isOpen()) config.traceSink = [&trace](const std::string& l) { trace.write(l); };
    return runHeadless(o, std::move(config));
}

}  // namespace pw
