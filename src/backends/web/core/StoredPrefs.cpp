#include "backends/web/core/StoredPrefs.h"

#include <cstdio>

#include "engine/PrefsStore.h"

namespace pw::web {

namespace {

// "\x0a" for a line feed: visible in the log line that reports the item, and never a line end.
std::string oneLine(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c != 0x7f) {
            out += char(c);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    }
    return out;
}

}  // namespace

std::string prefsTextFromItems(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string text;
    for (const auto& [key, value] : items) {
        // A key the text form cannot hold ("=" or a control character in it) makes a line with
        // no key at all, which reads as bad whatever the value.
        text +=
            (PrefsStore::validKey(key) ? key : "=" + oneLine(key)) + "=" + oneLine(value) + "\n";
    }
    return text;
}

}  // namespace pw::web
