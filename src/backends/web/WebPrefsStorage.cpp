#include "backends/web/WebPrefsStorage.h"

#include <emscripten.h>

#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "backends/web/core/StoredPrefs.h"
#include "engine/PrefsStore.h"

// Copies the item's text into `buf` (cut to `cap` bytes); returns its full length in bytes,
// -1 when there is no such item, -2 when there is no storage.
// clang-format off
EM_JS(int, pw_js_storage_get, (const char* key, char* buf, int cap), {
    let value;
    try { value = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return -2; }
    if (value === null) return -1;
    stringToUTF8(value, buf, cap);
    return lengthBytesUTF8(value);
});

EM_JS(int, pw_js_storage_set, (const char* key, const char* value), {
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; }
    catch (e) { return 0; }
});

EM_JS(void, pw_js_storage_remove, (const char* key), {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});
// clang-format on

namespace pw::web {

namespace {

constexpr int kNoItem = -1, kNoStorage = -2;

int getItem(const std::string& key, std::string& out) {
    std::string buf(256, '\0');
    int n = pw_js_storage_get(key.c_str(), buf.data(), int(buf.size()));
    if (n >= int(buf.size())) {
        buf.assign(size_t(n) + 1, '\0');
        n = pw_js_storage_get(key.c_str(), buf.data(), int(buf.size()));
    }
    if (n >= 0) out.assign(buf.data(), size_t(n));
    return n;
}

std::set<std::string> storedKeys() {
    std::string list;
    std::set<std::string> keys;
    if (getItem(WebPrefsStorage::kKeyList, list) < 0) return keys;
    std::istringstream lines(list);
    for (std::string key; std::getline(lines, key);)
        if (!key.empty()) keys.insert(key);
    return keys;
}

}  // namespace

std::optional<std::string> WebPrefsStorage::load(std::string& whyNot) {
    std::string probe;
    const int listed = getItem(kKeyList, probe);
    if (listed == kNoStorage) return whyNot = "the browser offers no local storage", std::nullopt;
    if (listed == kNoItem) return whyNot = "nothing stored in this browser yet", std::nullopt;
    // Handed over as the text form, one line per item; an item that is not a number is one
    // bad line, skipped and reported as a damaged line of a preferences file is.
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& key : storedKeys()) {
        std::string value;
        if (getItem(key, value) >= 0) items.emplace_back(key, std::move(value));
    }
    return prefsTextFromItems(items);
}

bool WebPrefsStorage::save(const std::string& text, std::string& whyNot) {
    std::map<std::string, int> values;
    if (!PrefsStore::parse(text, values).empty())
        return whyNot = "the preferences to save are not all key=value lines", false;
    // The keys whose items could not be read stay listed and stored: a write never drops them.
    // A key kept as a plain integer that the text no longer has was removed by the game (a
    // withdrawn consent): its item goes, or the next start would read it back.
    std::set<std::string> keys;
    for (const std::string& key : storedKeys()) {
        std::string value;
        std::map<std::string, int> one;
        bool plain =
            getItem(key, value) >= 0 && PrefsStore::parse(key + "=" + value + "\n", one).empty();
        if (plain && !values.count(key))
            pw_js_storage_remove(key.c_str());
        else
            keys.insert(key);
    }
    for (const auto& [key, value] : values) {
        if (!pw_js_storage_set(key.c_str(), std::to_string(value).c_str()))
            return whyNot = "the browser's local storage refused \"" + key + "\"", false;
        keys.insert(key);
    }
    std::string list;
    for (const std::string& key : keys) list += key + "\n";
    if (!pw_js_storage_set(kKeyList, list.c_str()))
        return whyNot = "the browser's local storage refused the list of keys", false;
    return true;
}

}  // namespace pw::web
