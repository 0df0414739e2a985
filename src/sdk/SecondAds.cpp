// The calls of platform/second_ads.h, answered by this run's simulated second network.
#include "platform/second_ads.h"
#include "sdk/SimAds.h"
#include "sdk/SimSecondNetwork.h"

namespace pw::second_ads {

using sdk::SimSecondNetwork;

// Answers with string literals, so the pointer stays good for the whole program. There is no
// default case, which lets compilers that check switches warn when an enumerator has no name here.
const char* errorName(InitializationError e) {
    switch (e) {
        case InitializationError::Unknown:
            return "UNKNOWN";
        case InitializationError::InternalError:
            return "INTERNAL_ERROR";
        case InitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case InitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached by a value outside the named enumerators, such as a cast number.
    return "?";
}

// Some texts are shared between the overloads: "INTERNAL_ERROR" can come from any of the three, so
// the text alone does not tell which call failed.
const char* errorName(LoadError e) {
    switch (e) {
        case LoadError::Unknown:
            return "UNKNOWN";
        case LoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case LoadError::InternalError:
            return "INTERNAL_ERROR";
        case LoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case LoadError::NoFill:
            return "NO_FILL";
        case LoadError::Timeout:
            return "TIMEOUT";
    }
    return "?";
}

const char* errorName(ShowError e) {
    switch (e) {
        case ShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case ShowError::NotReady:
            return "NOT_READY";
        case ShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case ShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case ShowError::NoConnection:
            return "NO_CONNECTION";
        case ShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case ShowError::InternalError:
            return "INTERNAL_ERROR";
    }
    return "?";
}

// Listeners enlist and leave by static calls, so making one does not ask current() for a network
// here. This runs before the derived part of the listener is built.
InitializationListener::InitializationListener() { SimSecondNetwork::enlist(this); }
// Runs after the derived destructor, when the overrides are already gone, so the network has to
// let go of the pointer here.
InitializationListener::~InitializationListener() { SimSecondNetwork::discharge(this); }
LoadListener::LoadListener() { SimSecondNetwork::enlist(this); }
LoadListener::~LoadListener() { SimSecondNetwork::discharge(this); }
ShowListener::ShowListener() { SimSecondNetwork::enlist(this); }
ShowListener::~ShowListener() { SimSecondNetwork::discharge(this); }

// The network is looked up anew on each call and not kept here.
bool isInitialized() { return SimSecondNetwork::current().initialised(); }
// Read from the configuration, not from the network, so the answer does not depend on initialize.
bool isSupported() { return sdk::SimAds::config().secondSupported; }

// The listener goes on as a plain pointer; its destructor is what reports it gone.
void initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
    SimSecondNetwork::current().initialize(gameId, testMode, listener);
}

void load(const std::string& placementId, LoadListener* listener) {
    SimSecondNetwork::current().load(placementId, listener);
}

void show(const std::string& placementId, ShowListener* listener) {
    SimSecondNetwork::current().show(placementId, listener);
}

bool isShowing() { return SimSecondNetwork::current().showing(); }

namespace banner {
// The options are taken by value, so they can be moved on without touching an object the caller
// keeps.
void load(const std::string& placementId, LoadOptions options) {
    SimSecondNetwork::current().loadBanner(placementId, std::move(options));
}
void show(const std::string& placementId, ShowOptions options) {
    SimSecondNetwork::current().showBanner(placementId, std::move(options));
}
void hide(bool destroy) { SimSecondNetwork::current().hideBanner(destroy); }
}  // namespace banner

}  // namespace pw::second_ads
