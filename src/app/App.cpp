// Boot: options to engine configuration, the first scene, and the frames of the chosen
// backend (headless or a window) through the frame driver, with the autoplay player when
// asked.
#include "app/App.h"

#include <cstdio>
#include <memory>

#include "app/FrameDriver.h"
#include "app/RunSeed.h"
#include "app/TraceFile.h"
#include "app/autoplay/Autoplay.h"
#include "app/hint/HintHand.h"
#include "app/monkey/Monkey.h"
#include "backends/headless/FileAlbumStorage.h"
#include "backends/headless/FilePrefsStorage.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "sdk/SimAds.h"

namespace pw {

namespace {

// The limit of a headless run given neither --frames nor --autoplay, so that it ends by itself: at
// 60 steps a second, ten seconds of game time.
constexpr int kHeadlessDefaultFrames = 600;

void printLog(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The settings every run shares. runHeadless and runWindow add the audio and the platform before
// they build the engine; runValidate uses these as they are.
EngineConfig baseConfig(const Options& o, const std::string& assets) {
    EngineConfig c;
    c.assetsDir = assets;
    c.seed = runSeed(o.seed);
    c.reachability = o.offline ? Reachability::NotReachable : Reachability::ViaLocalArea;
    c.logSink = printLog;
    return c;
}

std::unique_ptr<autoplay::Autoplay> makeAutoplay(const Options& o, Engine& engine) {
    if (!o.autoplay) return nullptr;
    autoplay::Options a;
    a.choices = {o.dish, o.shape};
    // Text that does not parse gives a default Target instead of an error; parseOptions has
    // already limited --until to its known words.
    a.until = autoplay::Target::parse(o.until).value_or(autoplay::Target{});
    a.maxSeconds = o.maxSeconds;
    return std::make_unique<autoplay::Autoplay>(engine, a);
}

// The first scene: a build index, or a file of its own (traced as build index -1).
bool startScene(Engine& engine, const Options& o) {
    bool ok =
        o.sceneFile.empty() ? engine.loadScene(o.scene) : engine.loadSceneFile(o.sceneFile, -1);
    if (ok) {
        engine.traceStatics(true);
        return true;
    }
    std::string what = o.sceneFile.empty() ? "scene " + std::to_string(o.scene) : o.sceneFile;
    std::fprintf(stderr, "pizza-workshop: %s could not be loaded\n", what.c_str());
    return false;
}

// The run's exit code: the autoplay's verdict when it gave one, else the backend's.
int runResult(const autoplay::Autoplay* player, int backendCode) {
    // A player still unfinished, as when --frames runs out first, has given no verdict, so the
    // backend's code stands.
    if (!player || !player->finished()) return backendCode;
    if (player->exitCode() != 0) std::fprintf(stderr, "%s\n", player->message().c_str());
    return player->exitCode();
}

// The random player's report goes to standard error; a fault it met fails the run.
int monkeyResult(const monkey::Monkey* m, int code) {
    if (!m) return code;
    std::fprintf(stderr, "%s\n", m->report().c_str());
    // A fault only turns 0 into 1; a code that already reports a failure passes through unchanged.
    return m->faulty() && code == 0 ? 1 : code;
}

int runFrames(Engine& engine, FrameHost& host, const Options& o, int maxFrames) {
    if (!startScene(engine, o)) return 1;
    auto player = makeAutoplay(o, engine);
    auto hint = hintsOn(o) ? std::make_unique<hint::HintHand>(engine) : nullptr;
    auto monkey = o.monkey ? std::make_unique<monkey::Monkey>(engine) : nullptr;
    FrameDriver::Settings s;
    s.maxFrames = maxFrames;
    s.player = player.get();
    s.hint = hint.get();
    s.monkey = monkey.get();
    FrameDriver driver(engine, host, std::move(s));
    return monkeyResult(monkey.get(), runResult(player.get(), driver.run()));
}

// Each step has the same length: --hz 50 gives 0.02 s, and 0, meaning not given, gives 1/60 s.
int runHeadless(const Options& o, EngineConfig config) {
    // Outlives the engine: sources release their voices at the end.
    HeadlessBackend host(1.0f / float(o.hz > 0 ? o.hz : kDefaultHeadlessHz));
    config.audio = host.audio();
    config.platform = PlatformKind::Headless;
    Engine engine(std::move(config));
    // An autoplay run goes until its verdict; the time limit is its own.
    const int frames = o.frames >= 0 ? o.frames : (o.autoplay ? -1 : kHeadlessDefaultFrames);
    return runFrames(engine, host, o, frames);
}

int runWindow(const Options& o, EngineConfig config) {
    SdlOptions w;
    w.fullscreen = o.fullscreen;
    w.screenshotFile = o.screenshotFile;
    w.screenshotFrame = o.screenshotFrame;
    // Without --hz the field keeps its default, and the window steps by real time.
    if (o.hz > 0) w.fixedStep = 1.0f / float(o.hz);
    w.assetsDir = config.assetsDir;
    SdlBackend window(w);
    if (!window.ok()) {
        std::fprintf(stderr, "pizza-workshop: no window: %s\n", window.error().c_str());
        return 1;
    }
    // The view size is known only once the window is open, and the engine takes the config by
    // move, so these fields are filled in between the two.
    config.audio = window.audio();
    config.platform = PlatformKind::Desktop;
    config.screenWidth = window.viewWidth();
    config.screenHeight = window.viewHeight();
    // Declared after the window so that it is destroyed first, as with the headless host.
    Engine engine(std::move(config));
    return runFrames(engine, window, o, o.frames);
}

}  // namespace

int runValidate(const Options& o) {
    // Each file against its own assets folder; one engine per folder, made when it changes.
    const EngineConfig base = baseConfig(o, std::string());
    std::unique_ptr<Engine> engine;
    std::string engineAssets;
    int bad = 0;
    for (const std::string& file : o.validate) {
        const std::string assets = sceneAssetsDir(o.assetsDir, file, nullptr);
        if (!engine || assets != engineAssets) {
            EngineConfig c = base;
            c.assetsDir = assets;
            engine.reset();
            engine = std::make_unique<Engine>(std::move(c));
            engineAssets = assets;
        }
        std::vector<std::string> errors;
        if (SceneLoader::validate(*engine, file, errors)) {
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
    sdk::SimAdsConfig ads;
    ads.failUnits = o.adsFail;
    sdk::SimAds::configure(ads);
    std::string prefsDir = o.prefsDir;
    if (prefsDir.empty()) prefsDir = o.headless ? defaultPrefsDir() : sdlPrefsDir();
    FilePrefsStorage prefs(prefsDir);
    FileAlbumStorage album(prefsDir);
    EngineConfig config = baseConfig(o, assets);
    // Given or taken from the clock, the seed is what replays this run: it goes out first.
    std::fprintf(stderr, "seed %u\n", unsigned(config.seed));
    config.prefs = &prefs;
    config.album = &album;
    if (trace.isOpen()) config.traceSink = [&trace](const std::string& l) { trace.write(l); };
    int code = o.headless ? runHeadless(o, std::move(config)) : runWindow(o, std::move(config));
    std::string why;
    if (!trace.close(why)) {
        std::fprintf(stderr, "pizza-workshop: the trace is incomplete: %s\n", why.c_str());
        return code != 0 ? code : 1;
    }
    return code;
}

}  // namespace pw
