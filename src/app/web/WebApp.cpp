#include "app/web/WebApp.h"

#include "app/App.h"
#include "app/FrameDriver.h"
#include "app/RunSeed.h"
#include "app/autoplay/Autoplay.h"
#include "app/hint/HintHand.h"
#include "backends/web/WebBackend.h"
#include "backends/web/core/ObjectLocator.h"
#include "engine/Engine.h"
#include "flow/AdsConsent.h"
#include "flow/Dishes.h"
#include "flow/MainMenu.h"
#include "flow/loading.h"
#include "platform/store.h"
#include "sdk/RatingPrompt.h"

namespace pw::web {

namespace {

// Every key the game keeps: an item under one of these is ours even when the list of keys
// beside them has lost it.
std::vector<std::string> gameKeys() {
    return {MainMenu::kConsentKey, AdsConsent::kPanelStartedKey, sdk::RatingPrompt::kEventsKey,
            sdk::RatingPrompt::kAnsweredKey};
}

// A phone's screen stays on while a level is played, if the game asks for it (it does from
// the menu on): left on the menu or the selection, the phone may sleep as it would.
bool screenStaysOn(const Engine& engine) {
    return dishes::isLevelScene(engine.currentScene()) &&
           engine.sleepTimeout() == Screen::kNeverSleep;
}

}  // namespace

WebApp::WebApp() : options_(parseWebQuery(page_.query())), prefs_(gameKeys()) {
    const float fixedStep = options_.hz > 0 ? 1.0f / float(options_.hz) : 0;
    backend_ = std::make_unique<WebBackend>(page_, audio_, kAssetsDir, fixedStep);
    backend_->keepScreenOnWhile(screenStaysOn);
    // The page fetches the sounds once the game shows: no need to list them before.
    backend_->afterFirstFrame([] { WebAudio::announceClips(kAssetsDir); });
    Store::setOpener([this](const std::string& address) { page_.openAddress(address); });
}

// Defaulted here because the unique_ptr members need complete types to delete, and the header only
// forward declares them.
WebApp::~WebApp() = default;

bool WebApp::start() {
    registerGameTypes();
    EngineConfig c;
    c.assetsDir = kAssetsDir;
    // The data package has each sound's header only; the page fetches the sounds themselves.
    c.soundsAreHeaders = true;
    c.seed = runSeed(options_.seed);
    // Given or taken from the clock, the seed is what replays this run.
    page_.log("seed " + std::to_string(c.seed));
    c.platform = PlatformKind::Web;
    c.reachability = page_.reachability();
    c.audio = &audio_;
    c.prefs = &prefs_;
    c.album = &album_;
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
    if (options_.hints) hint_ = std::make_unique<hint::HintHand>(*engine_);
    FrameDriver::Settings s;
    s.player = player_.get();
    s.hint = hint_.get();
    // The page stays when the player is done; its verdict goes to the page.
    s.endAtVerdict = false;
    s.onVerdict = [this](const autoplay::Autoplay& p) {
        page_.autoplayFinished(p.exitCode(), p.message());
    };
    driver_ = std::make_unique<FrameDriver>(*engine_, *backend_, std::move(s));
    driver_->run();
    return true;
}

std::optional<Rect> WebApp::locate(const std::string& name) const {
    if (!engine_) return std::nullopt;
    return ObjectLocator(*engine_).screenRect(name);
}

}  // namespace pw::web
