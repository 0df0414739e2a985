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

std::string printable(const std::string& s) { return oneLine(s); }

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

KeyList readKeyList(const std::string& stored) {
    KeyList list;
    bool crlf = false;
    std::set<std::string> odd;
    size_t start = 0;
    while (start < stored.size()) {
        size_t nl = stored.find('\n', start);
        if (nl == std::string::npos) nl = stored.size();
        std::string key = stored.substr(start, nl - start);
        start = nl + 1;
        // A list saved by a tool that writes Windows line ends: our keys never end in a CR.
        if (!key.empty() && key.back() == '\r') {
            key.pop_back();
            crlf = true;
        }
        if (key.empty()) continue;
        if (!PrefsStore::validKey(key)) odd.insert(key);
        list.keys.insert(std::move(key));
    }
    if (crlf) list.notes.push_back("the list of keys has CRLF line ends; read as plain ones");
    for (const std::string& key : odd)
        list.notes.push_back("the list of keys names \"" + oneLine(key) +
                             "\", which can be no preference key; it stays listed");
    return list;
}

std::string writeKeyList(const std::set<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) list += key + "\n";
    return list;
}

std::vector<std::string> unlistedGameKeys(const std::set<std::string>& listed,
                                          const std::vector<std::string>& gameKeys) {
    std::vector<std::string> out;
    for (const std::string& key : gameKeys)
        if (!listed.count(key)) out.push_back(key);
    return out;
}

}  // namespace pw::web
