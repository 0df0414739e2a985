// What the page's address asks of a run: ?trace=1 collects the trace in the page,
// ?autoplay=1&dish=N&shape=S&until=T lets the autoplay player play, ?hz=N fixes the step and
// ?hints=0 turns the hint hand off, as the desktop program's --trace, --autoplay, --hz and
// --hints options do. Pure text handling, so it is
// tested without a browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pw::web {

struct WebOptions {
    bool trace = false;
    std::optional<uint32_t> seed;  // none given: one from the clock
    bool autoplay = false;
    int dish = 0;   // 0 to dishes::kCount - 1
    int shape = 0;  // 0 to 2
    std::string until = "done";
    float maxSeconds = 900;
    int hz = 0;         // > 0: every frame steps 1/hz s; 0: the time between animation frames
    bool hints = true;  // the hint hand for an idle child
};

// Reads a query string (with or without its leading '?'). Unknown names are ignored, and a
// value out of range or not a number leaves that option at its default: a mistyped address
// still starts the game.
WebOptions parseWebQuery(std::string_view query);

// The value of one `name=value` pair of a query string, '+' and %XX decoded; `found` tells
// whether the name was there at all (a bare `name` has an empty value).
std::string queryValue(std::string_view query, std::string_view name, bool& found);

}  // namespace pw::web
