// The page around the game (web/js/page.js): its address, whether it is visible, whether the
// browser is online, and what the game reports back to it: trace lines for ?trace=1, the
// first frame (the loading picture then goes), the autoplay player's verdict.
#pragma once

#include <string>

#include "platform/engine.h"

namespace pw::web {

class WebPage {
public:
    // The address's query string, "?trace=1&..." (empty when there is none).
    std::string query() const;

    // Appends a line to window.pizzaTrace.
    void trace(const std::string& line) const;
    // The debug log goes to the browser's console.
    void log(const std::string& line) const;
    // A store page, once the parental gate has let it through: a new tab (or the store app).
    void openAddress(const std::string& address) const;

    struct Visibility {
        bool hidden = false;
        int hides = 0;  // how many times the page has been hidden so far
    };
    Visibility visibility() const;

    // Offline when the browser says so; on a phone's mobile data when it tells (not every
    // browser does); else the local network.
    Reachability reachability() const;

    // The game is on screen: every picture of this frame has been drawn.
    void firstFrameShown() const;
    // Keeps the phone's screen from going dark (a wake lock), or lets it go again.
    void keepScreenOn(bool on) const;
    void autoplayFinished(int exitCode, const std::string& message) const;
};

}  // namespace pw::web
