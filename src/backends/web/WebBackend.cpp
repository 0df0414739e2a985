#include "backends/web/WebBackend.h"

#include <utility>

#include <emscripten.h>

#include "backends/web/WebPointer.h"
#include "engine/Engine.h"

namespace pw::web {

namespace {

double nowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

WebBackend::WebBackend(const WebPage& page, AudioOut& audio, std::string assetsDir, float fixedStep)
    : page_(page),
      audio_(audio),
      painter_(std::move(assetsDir), [&page](const std::string& l) { page.log(l); }),
      clock_(FrameClock::kDefaultMaxStep, fixedStep) {
    syncView();
    reachability_ = page_.reachability();
    hides_ = page_.visibility().hides;
}

WebBackend::~WebBackend() = default;

int WebBackend::loop(Engine& engine, const std::function<bool()>& frame) {
    engine_ = &engine;
    frame_ = frame;
    pointer_ = std::make_unique<WebPointer>(engine);
    engine.setReachability(reachability_);
    clock_.restart(nowSeconds());
    // 0 frames a second: the browser's animation frames, which also stop in a hidden tab.
    emscripten_set_main_loop_arg(&WebBackend::frameThunk, this, 0, 0);
    return 0;
}

void WebBackend::frameThunk(void* self) {
    auto* backend = static_cast<WebBackend*>(self);
    if (!backend->frame_()) emscripten_cancel_main_loop();
}

FrameHost::Input WebBackend::takeInput() {
    if (shown_ && afterFirst_) std::exchange(afterFirst_, nullptr)();
    if (!followPage()) return Input::Skip;
    syncView();
    followScreenOn();
    pointer_->poll(box_);
    return Input::Step;
}

float WebBackend::nextStep() { return clock_.tick(nowSeconds()); }

void WebBackend::draw(const DrawList& list) {
    const bool whole = painter_.draw(list, box_.view());
    if (whole && !shown_) {
        shown_ = true;
        page_.firstFrameShown();
    }
}

// Away from the page, nothing moves and nothing sounds; on return the clock starts afresh, so
// the first frame back steps by one frame's time, not by the time spent away. A press that was
// down when the page went is released: its end never reaches us.
bool WebBackend::followPage() {
    const WebPage::Visibility v = page_.visibility();
    const bool paused = v.hidden;
    const bool wentAway = v.hides != hides_;
    hides_ = v.hides;
    if (wentAway || paused) pointer_->cancel();
    if (paused != paused_) {
        paused_ = paused;
        audio_.pauseAll(paused);
    }
    if (paused) return false;
    if (wentAway) clock_.restart(nowSeconds());
    const Reachability r = page_.reachability();
    if (r != reachability_) engine_->setReachability(reachability_ = r);
    return true;
}

// Asked while the page shows; the page itself lets the lock go while it is hidden.
void WebBackend::followScreenOn() {
    const bool on = screenOnWanted_ && screenOnWanted_(*engine_);
    if (on == screenOn_) return;
    screenOn_ = on;
    page_.keepScreenOn(on);
}

void WebBackend::syncView() {
    int w = 0, h = 0;
    WebPainter::syncCanvas(w, h);
    if (w != box_.outputWidth() || h != box_.outputHeight()) box_ = Letterbox(w, h);
    const PixelRect& v = box_.view();
    if (engine_ && (engine_->screenWidth() != v.w || engine_->screenHeight() != v.h))
        engine_->setScreenSize(v.w, v.h);
}

}  // namespace pw::web
