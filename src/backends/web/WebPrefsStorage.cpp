#include "backends/web/WebPrefsStorage.h"

#include <emscripten.h>

#include <map>
#include <set>
#include <sstream>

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
    // Handed over as the text form; an item that is not a number makes the whole of it
    // unreadable, exactly as a damaged preferences file does on the desktop.
    std::string text;
    for (const std::string& key : storedKeys()) {
        std::string value;
        if (getItem(key, value) >= 0) text += key + "=" + value + "\n";
    }
    return text;
}

bool WebPrefsStorage::save(const std::string& text, std::string& whyNot) {
    std::map<std::string, int> values;
    if (!PrefsStore::parse(text, values, whyNot)) return false;
    std::string list;
    for (const auto& [key, value] : values) {
        if (!pw_js_storage_set(key.c_str(), std::to_string(value).c_str()))
            return whyNot = "the browser's local storage refused \"" + key + "\"", false;
        list += key + "\n";
    }
    for (const std::string& old : storedKeys())
        if (!values.count(old)) pw_js_storage_remove(old.c_str());
    if (!pw_js_storage_set(kKeyList, list.c_str()))
        return whyNot = "the browser's local storage refused the list of keys", false;
    return true;
}

}  // namespace pw::web
