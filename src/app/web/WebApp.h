// The program run of the page: what the desktop's boot does (game types, engine settings, the
// first scene, the trace, the autoplay player), with the browser's storage, sound and canvas.
// It lives as long as the page; the browser drives it one animation frame at a time, through
// the same frame driver as the desktop program.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/web/WebAlbumStorage.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebPage.h"
#include "backends/web/WebPrefsStorage.h"
#include "backends/web/core/WebOptions.h"
#include "platform/math.h"

namespace pw {
class Engine;
class FrameDriver;
namespace autoplay {
class Autoplay;
}
namespace hint {
class HintHand;
}
}  // namespace pw

namespace pw::web {

class WebBackend;

class WebApp {
public:
    // Where the data package puts the game's assets.
    static constexpr const char* kAssetsDir = "/assets";

    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Loads scene 0 and starts the frame loop; false (with the reason in the console) when the
    // first scene cannot be loaded.
    bool start();

    // The screen rectangle of the first active object of that name (for pizzaLocate).
    std::optional<Rect> locate(const std::string& name) const;

private:
    WebPage page_;
    WebOptions options_;
    WebAudio audio_;
    WebPrefsStorage prefs_;
    WebAlbumStorage album_;
    std::unique_ptr<WebBackend> backend_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<autoplay::Autoplay> player_;
    std::unique_ptr<hint::HintHand> hint_;
    std::unique_ptr<FrameDriver> driver_;
};

}  // namespace pw::web
