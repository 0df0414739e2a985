/*
 * Turns the page's query string into a WebOptions. parseWebQuery looks up each option by a fresh
 * scan in queryValue; flags and the "until" text use the decoded value directly, while numbers
 * pass through a strict parse and range check. No state is kept between calls, so the order of the
 * pairs matters only when a name is repeated.
 */
#include "backends/web/core/WebOptions.h"

#include <charconv>

#include "backends/common/FrameClock.h"
#include "flow/Dishes.h"

namespace pw::web {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 &&
                   hexDigit(s[i + 2]) >= 0) {
            out += char(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            // An incomplete or non-hex escape is kept literally: "50%" stays "50%", while "%41"
            // becomes "A".
            out += s[i];
        }
    }
    return out;
}

// An empty value counts as on, so a bare "?trace" works like "?trace=1"; the comparison is
// case-sensitive.
bool isOn(const std::string& v) { return v.empty() || v == "1" || v == "true" || v == "yes"; }

// A whole number in [lo, hi], or nothing when the name is missing or its value is not one.
template <class T>
std::optional<T> number(std::string_view query, std::string_view name, T lo, T hi) {
    bool found = false;
    const std::string text = queryValue(query, name, found);
    T n{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12abc" instead of reading it as 12.
    if (found && ec == std::errc() && ptr == text.data() + text.size() && !text.empty() &&
        n >= lo && n <= hi)
        return n;
    return std::nullopt;
}

// The same, kept in `value`; anything else keeps `value` as it was.
template <class T>
void readNumber(std::string_view query, std::string_view name, T lo, T hi, T& value) {
    if (auto n = number(query, name, lo, hi)) value = *n;
}

}  // namespace

std::string queryValue(std::string_view query, std::string_view name, bool& found) {
    found = false;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const size_t eq = pair.find('=');
        // Pairs are split before decoding, so an escaped "&" or "=" stays inside its value:
        // "until=a%26b" gives "a&b". The first matching pair wins.
        if (decode(pair.substr(0, eq)) != name) continue;
        found = true;
        return eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1));
    }
    return {};
}

WebOptions parseWebQuery(std::string_view query) {
    WebOptions o;
    bool found = false;
    std::string v = queryValue(query, "trace", found);
    o.trace = found && isOn(v);
    v = queryValue(query, "autoplay", found);
    o.autoplay = found && isOn(v);
    o.seed = number<uint32_t>(query, "seed", 0, UINT32_MAX);
    readNumber(query, "dish", 0, dishes::kCount - 1, o.dish);
    readNumber(query, "shape", 0, 2, o.shape);
    v = queryValue(query, "until", found);
    if (found && !v.empty()) o.until = v;
    // Goes through an int because only whole seconds are accepted; a missing or bad value carries
    // the default through unchanged.
    int seconds = int(o.maxSeconds);
    readNumber(query, "max-seconds", 1, 86400, seconds);
    o.maxSeconds = float(seconds);
    readNumber(query, "hz", FrameClock::kMinHz, FrameClock::kMaxHz, o.hz);
    v = queryValue(query, "hints", found);
    // On unless switched off, unlike the flags above: a missing name leaves the hints on, and
    // "hints=0" turns them off.
    o.hints = !found || isOn(v);
    return o;
}

}  // namespace pw::web
