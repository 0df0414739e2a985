// The game in a desktop window: SDL2 window and renderer, pointer input, sound, focus and
// screenshots around the engine's frame. The program makes one, hands audio() and the view
// size to the engine it creates, and runs its frames through the frame driver.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/common/FrameChange.h"
#include "backends/common/FrameClock.h"
#include "backends/common/Letterbox.h"
#include "engine/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace pw {

class Engine;
class AsyncAudio;
class SdlAudio;
class PointerTracker;
class SdlRenderer;

struct SdlOptions {
    bool fullscreen = false;
    std::string screenshotFile;  // with screenshotFrame >= 0: that frame is saved as PNG
    int screenshotFrame = -1;    // counted from 0, like the engine's frames
    std::string title = "Pizza Workshop";
    // The folder the draw list's sprites and the clips are relative to; empty: the engine's.
    std::string assetsDir;
    // > 0: every frame steps exactly this many seconds instead of the real time (screenshots
    // that come out the same on every run).
    float fixedStep = 0;
    int width = 1280, height = 720;  // the window's size when not fullscreen
    // Seconds on a monotonic clock; empty: the system's performance counter. Tests pass their
    // own so that what they check of frame times never depends on how busy the machine is.
    std::function<double()> clock;
};

class SdlBackend : public FrameHost {
public:
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Opened on a thread of its own (see AsyncAudio); silent when there is no device.
    AudioOut* audio();
    // The sound once the device has opened (waits for that); nullptr without one.
    SdlAudio* audioDevice();
    // The game's screen in pixels: the renderer's output, or the part of it the letterbox
    // leaves (only outside the shapes from 4:3 to 7:3).
    int viewWidth() const { return box_.view().w; }
    int viewHeight() const { return box_.view().h; }
    const char* rendererName() const;

    // Frames until the window closes, Escape, or `frame` says the run is over, at most about
    // 60 a second. 1 when a screenshot could not be saved, or the run ended by itself before
    // the frame asked for one; else 0.
    int loop(Engine& engine, const std::function<bool()>& frame) override;
    // Window events and fingers; while the window is out of sight, a nap and Skip.
    Input takeInput() override;
    float nextStep() override;
    // Draws nothing when the frame would show what the window shows already.
    void draw(const DrawList& list) override;
    // The screenshot when its frame has come, then the frame on screen if it was drawn.
    void present() override;

private:
    double nowSeconds() const;
    bool openWindow();
    bool openRenderer();
    void openGpuRenderer();
    bool openSoftwareRenderer();
    void openAudio();
    void pollEvents();
    void handle(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& key);
    void onWindow(const SDL_WindowEvent& window);
    void updatePause();
    void syncView();
    void applyEngineSettings();
    void finishRun();
    void noteFrameTime();
    void throttle(double frameStart) const;
    bool takeScreenshot();

    SdlOptions options_;
    std::string error_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<AsyncAudio> audio_;
    Letterbox box_;
    FrameClock clock_;
    FrameChange onScreen_;
    bool drawn_ = false;  // this frame was drawn, to be presented

    // Valid during loop().
    Engine* engine_ = nullptr;
    std::unique_ptr<SdlRenderer> painter_;
    std::unique_ptr<PointerTracker> pointer_;
    bool quit_ = false, shot_ = false;
    int frame_ = 0, code_ = 0;
    bool focused_ = true, minimized_ = false, paused_ = false;
    int cursorShown_ = -1, screenSaver_ = -1;
    // With PW_REPORT_FRAMES: the longest time between two presented frames, and the frame
    // that ended it.
    bool reportFrames_ = false;
    double lastPresent_ = 0, longestGap_ = 0;
    int longestGapFrame_ = -1;
};

// The per-user folder for saved preferences (created if missing); empty if there is none.
std::string sdlPrefsDir();

}  // namespace pw
