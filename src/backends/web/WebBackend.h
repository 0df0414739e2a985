// The game in a browser page: frames on the browser's animation frames, the canvas and its
// letterbox, the pointer, and what a hidden tab means (no stepping, no sound). The page's
// start-up (src/app/web) makes one, hands its view size to the engine it creates, and runs
// its frames through the frame driver.
#pragma once

#include <functional>
#include <memory>

#include "backends/common/FrameClock.h"
#include "backends/common/Letterbox.h"
#include "backends/web/WebPage.h"
#include "backends/web/WebPainter.h"
#include "engine/Backend.h"

namespace pw {
class Engine;
}

namespace pw::web {

class WebPointer;

class WebBackend : public FrameHost {
public:
    // `fixedStep` > 0: every frame steps exactly that (?hz=N), else the time between frames.
    WebBackend(const WebPage& page, AudioOut& audio, std::string assetsDir, float fixedStep = 0);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The game's screen in canvas pixels: the canvas, or the part of it the letterbox leaves.
    int viewWidth() const { return box_.view().w; }
    int viewHeight() const { return box_.view().h; }

    // Hands `frame` to the browser's animation frames and returns 0 at once.
    int loop(Engine& engine, const std::function<bool()>& frame) override;
    // The page's state, then its pointer events; Skip while the page is hidden.
    Input takeInput() override;
    float nextStep() override;
    // Tells the page when the first whole frame has been drawn.
    void draw(const DrawList& list) override;
    // The browser shows the canvas when the animation frame's callback returns.
    void present() override {}

    // When the screen is to be kept on, asked once a frame; the page hears of each change.
    void keepScreenOnWhile(std::function<bool(const Engine&)> wanted) {
        screenOnWanted_ = std::move(wanted);
    }
    // Work the first picture need not wait for: done once, in the frame after the first whole
    // one is drawn.
    void afterFirstFrame(std::function<void()> work) { afterFirst_ = std::move(work); }

private:
    static void frameThunk(void* self);
    bool followPage();  // false while the page is hidden
    void syncView();
    void followScreenOn();

    const WebPage& page_;
    AudioOut& audio_;
    WebPainter painter_;
    Letterbox box_;
    FrameClock clock_;
    Engine* engine_ = nullptr;
    std::unique_ptr<WebPointer> pointer_;
    std::function<bool()> frame_;
    std::function<bool(const Engine&)> screenOnWanted_;
    std::function<void()> afterFirst_;
    bool screenOn_ = false;
    int hides_ = 0;
    bool paused_ = false;
    bool shown_ = false;
    Reachability reachability_ = Reachability::ViaLocalArea;
};

}  // namespace pw::web
