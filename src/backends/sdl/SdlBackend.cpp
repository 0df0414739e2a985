#include "backends/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/common/PointerTracker.h"
#include "backends/sdl/AsyncAudio.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/Engine.h"

namespace pw {

namespace {

constexpr const char* kAppFolder = "pizza-workshop";
// Without working vsync (offscreen, some X servers) the loop would spin; ~60 frames a second
// is all the game needs.
constexpr double kMinFrameSeconds = 1.0 / 62;

void logLine(const std::string& line) {
    std::fprintf(stderr, "pizza-workshop: %s\n", line.c_str());
}

// bench/window_startup sets PW_REPORT_FRAMES to learn when the first frame is on screen (by
// the system's monotonic clock, which the benchmark compares with the moment it started us)
// and how long the longest time between two frames was.
bool reportFrames() { return SDL_getenv("PW_REPORT_FRAMES") != nullptr; }

void reportFirstFrame() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "pizza-workshop: first frame presented at %.6f s\n",
                 std::chrono::duration<double>(now).count());
}

double systemSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

}  // namespace

double SdlBackend::nowSeconds() const {
    return options_.clock ? options_.clock() : systemSeconds();
}

SdlBackend::SdlBackend(const SdlOptions& options)
    : options_(options), clock_(FrameClock::kDefaultMaxStep, options.fixedStep) {
    // Mouse and touch take one path: the mouse's left button arrives as a finger, and fingers
    // do not also arrive as a mouse. These must be set before SDL starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __GLIBC__
    // The pictures are rasterised on many threads at once; with an arena of its own each
    // would keep the memory it freed (~8 MB more at the peak of a level's first frame).
    mallopt(M_ARENA_MAX, 1);
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    if (!openWindow() || !openRenderer()) return;
    openAudio();
    syncView();
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

AudioOut* SdlBackend::audio() { return audio_.get(); }

SdlAudio* SdlBackend::audioDevice() { return audio_ ? audio_->waitForDevice() : nullptr; }

const char* SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

bool SdlBackend::openWindow() {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (!window_) error_ = std::string("cannot open a window: ") + SDL_GetError();
    return window_ != nullptr;
}

// OpenGL where there is a GPU; SDL's software renderer, drawing straight into the window
// without an OpenGL framebuffer, where OpenGL would run on a software rasteriser (see
// RendererChoice.h). A renderer named in SDL_RENDER_DRIVER wins over both.
bool SdlBackend::openRenderer() {
    if (const char* forced = SDL_getenv("SDL_RENDER_DRIVER")) {
        if (SDL_strcasecmp(forced, "software") == 0) return openSoftwareRenderer();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) logLine(std::string("renderer: ") + SDL_GetError());
    } else if (!glIsSoftwareOnly(GlEnvironment::current())) {
        openGpuRenderer();
    }
    return renderer_ || openSoftwareRenderer();
}

void SdlBackend::openGpuRenderer() {
    const int gl = driverIndex("opengl");
    if (gl < 0) return;
    renderer_ =
        SDL_CreateRenderer(window_, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) return;
    // The context is current now: its renderer string tells a GPU from a software rasteriser
    // that the device nodes did not give away.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name && !isSoftwareRasteriser(reinterpret_cast<const char*>(name))) return;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

bool SdlBackend::openSoftwareRenderer() {
    // Must be set before the window's surface is first made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    if (!renderer_) error_ = std::string("cannot make a renderer: ") + SDL_GetError();
    return renderer_ != nullptr;
}

void SdlBackend::openAudio() {
    audio_ = std::make_unique<AsyncAudio>(
        [dir = options_.assetsDir](std::string& whyNot) -> std::unique_ptr<SdlAudio> {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                whyNot = std::string("no audio: ") + SDL_GetError();
                return nullptr;
            }
            auto audio = SdlAudio::open(dir, logLine, whyNot);
            // On this thread the wait for SDL's driver thread to end holds nobody up.
            if (!audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return audio;
        },
        logLine);
}

void SdlBackend::syncView() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    if (w != box_.outputWidth() || h != box_.outputHeight()) box_ = Letterbox(w, h);
    const PixelRect& v = box_.view();
    if (engine_ && (engine_->screenWidth() != v.w || engine_->screenHeight() != v.h))
        engine_->setScreenSize(v.w, v.h);
}

int SdlBackend::loop(Engine& engine, const std::function<bool()>& frame) {
    if (!ok()) return 1;
    const std::string assets = options_.assetsDir.empty() ? engine.assetsDir() : options_.assetsDir;
    if (audio_ && options_.assetsDir.empty()) audio_->setAssetsDir(assets);
    painter_ = std::make_unique<SdlRenderer>(renderer_, assets, logLine);
    engine_ = &engine;
    pointer_ = std::make_unique<PointerTracker>(engine);
    quit_ = shot_ = false;
    onScreen_.forget();
    frame_ = code_ = 0;
    reportFrames_ = reportFrames();
    longestGap_ = 0;
    longestGapFrame_ = -1;
    clock_.restart(nowSeconds());
    while (!quit_) {
        const double frameStart = nowSeconds();
        if (!frame()) break;
        throttle(frameStart);
    }
    finishRun();
    return code_;
}

FrameHost::Input SdlBackend::takeInput() {
    pollEvents();
    if (quit_) return Input::Quit;
    if (paused_) {
        SDL_WaitEventTimeout(nullptr, 100);  // asleep until something happens
        return Input::Skip;
    }
    syncView();
    return Input::Step;
}

// Measured after the events: a resume among them has just restarted the clock.
float SdlBackend::nextStep() { return clock_.tick(nowSeconds()); }

void SdlBackend::draw(const DrawList& list) {
    applyEngineSettings();
    // The frame a screenshot is taken of is always drawn, so that it reads a fresh picture.
    drawn_ = frame_ == options_.screenshotFrame || !onScreen_.same(list, box_.view());
    if (!drawn_) return;
    painter_->draw(list, box_.view());
    onScreen_.shown(list, box_.view());
}

void SdlBackend::present() {
    if (frame_ == options_.screenshotFrame) {
        shot_ = true;
        if (!takeScreenshot()) code_ = 1;
    }
    if (drawn_) SDL_RenderPresent(renderer_);
    if (reportFrames_) noteFrameTime();
    ++frame_;
}

void SdlBackend::noteFrameTime() {
    const double now = nowSeconds();
    if (frame_ == 0) reportFirstFrame();
    if (frame_ > 0 && now - lastPresent_ > longestGap_) {
        longestGap_ = now - lastPresent_;
        longestGapFrame_ = frame_;
    }
    lastPresent_ = now;
}

void SdlBackend::finishRun() {
    if (reportFrames_ && longestGapFrame_ > 0)
        std::fprintf(stderr,
                     "pizza-workshop: longest time between frames %.1f ms, before frame %d of %d\n",
                     longestGap_ * 1000, longestGapFrame_, frame_);
    if (!shot_ && options_.screenshotFrame >= 0) {
        logLine("no screenshot: the run ended before frame " +
                std::to_string(options_.screenshotFrame));
        // A run that ended by itself (out of frames) before the frame is a mistake in the
        // command; closing the window early, or the game quitting, is not.
        if (!quit_ && !engine_->quitRequested()) code_ = 1;
    }
    pointer_.reset();
    painter_.reset();
    engine_ = nullptr;
}

bool SdlBackend::takeScreenshot() {
    std::string why;
    if (saveScreenshot(renderer_, options_.screenshotFile, why)) return true;
    logLine(why);
    return false;
}

void SdlBackend::throttle(double frameStart) const {
    const double spent = nowSeconds() - frameStart;
    if (spent < kMinFrameSeconds) SDL_Delay(Uint32((kMinFrameSeconds - spent) * 1000));
}

void SdlBackend::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlBackend::handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    const FingerId id{f.touchId, f.fingerId};
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            onKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            onWindow(event.window);
            break;
        case SDL_FINGERDOWN:
            // The pointer's rules follow the game's multi-touch setting at the moment of the press.
            if (!paused_) pointer_->fingerDown(id, f.x, f.y, box_, engine_->multiTouch());
            break;
        case SDL_FINGERMOTION:
            pointer_->fingerMotion(id, f.x, f.y, box_);
            break;
        case SDL_FINGERUP:
            pointer_->fingerUp(id, f.x, f.y, box_);
            break;
        default:
            break;
    }
}

void SdlBackend::onKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE) quit_ = true;
    if (key.keysym.sym == SDLK_F11 && !key.repeat) {
        const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlBackend::onWindow(const SDL_WindowEvent& window) {
    // Uncovered, resized, shown again: the window may have lost the picture it held.
    onScreen_.forget();
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            return;
    }
    updatePause();
}

// Away from the game, nothing moves and nothing sounds; on return the clock starts afresh, so
// the first frame back steps by one frame's time, not by the time spent away.
void SdlBackend::updatePause() {
    const bool paused = !focused_ || minimized_;
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) pointer_->cancel();
    if (audio_) audio_->pauseAll(paused);
    if (!paused) clock_.restart(nowSeconds());
}

void SdlBackend::applyEngineSettings() {
    const int cursor = engine_->cursorVisible() ? SDL_ENABLE : SDL_DISABLE;
    if (cursor != cursorShown_) SDL_ShowCursor(cursorShown_ = cursor);
    const int saver = engine_->sleepTimeout() == Screen::kNeverSleep ? 0 : 1;
    if (saver == screenSaver_) return;
    screenSaver_ = saver;
    if (saver)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::string sdlPrefsDir() {
    char* path = SDL_GetPrefPath("", kAppFolder);
    if (!path) return {};
    std::string dir = path;
    SDL_free(path);
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace pw
