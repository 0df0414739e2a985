// The game in a browser page: the frame loop on the browser's animation frames, the canvas
// and its letterbox, the pointer, and what a hidden tab means (no stepping, no sound). The
// web program's main makes one, hands its view size to the engine it creates, and calls run().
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

class WebBackend {
public:
    WebBackend(const WebPage& page, AudioOut& audio, std::string assetsDir);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The game's screen in canvas pixels: the letterboxed 16:9 part of the canvas.
    int viewWidth() const { return box_.view().w; }
    int viewHeight() const { return box_.view().h; }

    // Starts the frame loop and returns at once; the browser calls each frame from then on:
    // page state, pointer, step, `perFrame`, draw. `engine` must outlive the page's run.
    void run(Engine& engine, std::function<void()> perFrame = {});

private:
    static void frameThunk(void* self);
    void frame();
    bool followPage();  // false while the page is hidden
    void syncView();

    const WebPage& page_;
    AudioOut& audio_;
    WebPainter painter_;
    Letterbox box_;
    FrameClock clock_;
    Engine* engine_ = nullptr;
    std::unique_ptr<WebPointer> pointer_;
    std::function<void()> perFrame_;
    int hides_ = 0;
    bool paused_ = false;
    bool shown_ = false;
    Reachability reachability_ = Reachability::ViaLocalArea;
};

}  // namespace pw::web
