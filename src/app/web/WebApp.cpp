#include "app/web/WebApp.h"

#include "app/App.h"
#include "app/autoplay/Autoplay.h"
#include "backends/web/WebBackend.h"
#include "backends/web/core/ObjectLocator.h"
#include "backends/web/core/WavStub.h"
#include "engine/Engine.h"
#include "platform/store.h"

namespace pw::web {

WebApp::WebApp() : options_(parseWebQuery(page_.query())) {
    std::string problems;
    restoreWavStubs(std::string(kAssetsDir) + "/sounds", problems);
    if (!problems.empty()) page_.log(problems);
    WebAudio::announceClips(kAssetsDir);
    backend_ = std::make_unique<WebBackend>(page_, audio_, kAssetsDir);
    Store::setOpener([this](const std::string& address) { page_.openAddress(address); });
}

WebApp::~WebApp() = default;

bool WebApp::start() {
    registerGameTypes();
    EngineConfig c;
    c.assetsDir = kAssetsDir;
    c.seed = options_.seed;
    c.platform = PlatformKind::Web;
    c.reachability = page_.reachability();
    c.audio = &audio_;
    c.prefs = &prefs_;
    c.screenWidth = backend_->viewWidth();
    c.screenHeight = backend_->viewHeight();
    c.logSink = [this](const std::string& line) { page_.log(line); };
    if (options_.trace) c.traceSink = [this](const std::string& line) { page_.trace(line); };
    engine_ = std::make_unique<Engine>(std::move(c));
    if (!engine_->loadScene(0)) {
        page_.log("pizza-workshop: scene 0 could not be loaded");
        return false;
    }
    engine_->traceStatics(true);
    if (options_.autoplay) {
        autoplay::Options a;
        a.choices = {options_.dish, options_.shape};
        a.until = autoplay::Target::parse(options_.until).value_or(autoplay::Target{});
        a.maxSeconds = options_.maxSeconds;
        player_ = std::make_unique<autoplay::Autoplay>(*engine_, a);
    }
    backend_->run(*engine_, [this] { afterFrame(); });
    return true;
}

// As on the desktop: the player looks at the frame just stepped, then feeds the next one.
void WebApp::afterFrame() {
    if (!player_ || player_->finished()) return;
    player_->afterStep();
    if (player_->finished())
        page_.autoplayFinished(player_->exitCode(), player_->message());
    else
        player_->beforeStep();
}

std::optional<Rect> WebApp::locate(const std::string& name) const {
    if (!engine_) return std::nullopt;
    return ObjectLocator(*engine_).screenRect(name);
}

}  // namespace pw::web
