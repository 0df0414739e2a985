// The second ad network as game code sees it: start-up with a game id, placements that are
// loaded and shown through listeners, and one banner.
//
// How it behaves (src/sdk/ holds our own network behind this header):
// - Every answer reaches its listener at the start of a frame, on the main thread, never from
//   inside the call that caused it; the network's clock is real (unscaled) time.
// - Every request is child-directed; nothing here can ask otherwise.
// - A listener may go away at any time: a destroyed listener is never called again (each
//   listener base takes itself off the network's books in its destructor).
// - A placement is loaded once and shown once; load it again for the next show.
#pragma once

#include <functional>
#include <string>

namespace pw::second_ads {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
// How a shown ad ended: watched to its end, closed before that, or not known.
enum class ShowCompletionState { Skipped, Completed, Unknown };

// The names the game logs: "INTERNAL_ERROR", "NO_FILL", "NOT_READY", ...
const char* errorName(InitializationError e);
const char* errorName(LoadError e);
const char* errorName(ShowError e);

class InitializationListener {
public:
    InitializationListener();
    virtual ~InitializationListener();
    InitializationListener(const InitializationListener&) = delete;
    InitializationListener& operator=(const InitializationListener&) = delete;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener {
public:
    LoadListener();
    virtual ~LoadListener();
    LoadListener(const LoadListener&) = delete;
    LoadListener& operator=(const LoadListener&) = delete;
    virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error,
                                   const std::string& message) = 0;
};

class ShowListener {
public:
    ShowListener();
    virtual ~ShowListener();
    ShowListener(const ShowListener&) = delete;
    ShowListener& operator=(const ShowListener&) = delete;
    virtual void OnShowFailure(const std::string& placementId, ShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

bool isInitialized();
bool isSupported();
// Starts the network; the listener hears once, complete or failed (offline: failed).
void initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
void load(const std::string& placementId, LoadListener* listener);
void show(const std::string& placementId, ShowListener* listener);
// A full-screen ad of this network covers the game.
bool isShowing();

// The network's one banner, drawn centred at the bottom of the screen.
namespace banner {
struct LoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string&)> errorCallback;
};
struct ShowOptions {
    std::function<void()> clickCallback;
    std::function<void()> showCallback;
    std::function<void()> hideCallback;
};
// A loaded banner waits hidden until show().
void load(const std::string& placementId, LoadOptions options);
void show(const std::string& placementId, ShowOptions options);
// Takes the banner off the screen; `destroy` also drops it, so the next show needs a load.
void hide(bool destroy = false);
}  // namespace banner

}  // namespace pw::second_ads
