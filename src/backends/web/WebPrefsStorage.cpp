#include "backends/web/WebPrefsStorage.h"

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "backends/web/core/StoredPrefs.h"
#include "engine/PrefsStore.h"

// Keys and values cross as bytes with their length, never as C strings: a key holding U+0000
// would otherwise end at it (and a list of keys holding one would be cut to nothing).
// Copies the item's text into `buf` (cut to `cap` bytes); returns its full length in bytes,
// -1 when there is no such item, -2 when there is no storage.
// clang-format off
EM_JS(int, pw_js_storage_get, (const char* key, int keyLen, char* buf, int cap), {
    let value;
    try {
        const name = new TextDecoder().decode(HEAPU8.slice(key, key + keyLen));
        value = window.localStorage.getItem(name);
    } catch (e) { return -2; }
    if (value === null) return -1;
    const bytes = new TextEncoder().encode(value);
    HEAPU8.set(bytes.subarray(0, Math.min(bytes.length, cap)), buf);
    return bytes.length;
});

EM_JS(int, pw_js_storage_set, (const char* key, int keyLen, const char* value, int valueLen), {
    try {
        const decoder = new TextDecoder();
        window.localStorage.setItem(decoder.decode(HEAPU8.slice(key, key + keyLen)),
                                    decoder.decode(HEAPU8.slice(value, value + valueLen)));
        return 1;
    } catch (e) { return 0; }
});

EM_JS(void, pw_js_storage_remove, (const char* key, int keyLen), {
    try {
        window.localStorage.removeItem(new TextDecoder().decode(HEAPU8.slice(key, key + keyLen)));
    } catch (e) {}
});
// clang-format on

namespace pw::web {

namespace {

constexpr int kNoItem = -1, kNoStorage = -2;

int getItem(const std::string& key, std::string& out) {
    std::string buf(256, '\0');
    int n = pw_js_storage_get(key.data(), int(key.size()), buf.data(), int(buf.size()));
    if (n > int(buf.size())) {
        buf.assign(size_t(n), '\0');
        n = pw_js_storage_get(key.data(), int(key.size()), buf.data(), int(buf.size()));
    }
    if (n >= 0) out.assign(buf.data(), size_t(std::min(n, int(buf.size()))));
    return n;
}

bool setItem(const std::string& key, const std::string& value) {
    return pw_js_storage_set(key.data(), int(key.size()), value.data(), int(value.size())) != 0;
}

KeyList storedKeys() {
    std::string list;
    if (getItem(WebPrefsStorage::kKeyList, list) < 0) return {};
    return readKeyList(list);
}

}  // namespace

std::optional<std::string> WebPrefsStorage::load(std::string& whyNot) {
    std::string probe;
    const int listed = getItem(kKeyList, probe);
    if (listed == kNoStorage) return whyNot = "the browser offers no local storage", std::nullopt;
    // Handed over as the text form, one line per item; an item that is not a number is one
    // bad line, skipped and reported as a damaged line of a preferences file is.
    KeyList list = listed == kNoItem ? KeyList{} : readKeyList(probe);
    notes_ = std::move(list.notes);
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& key : list.keys) {
        std::string value;
        // A listed name that can be no key of ours was reported as such; it stays listed.
        if (PrefsStore::validKey(key) && getItem(key, value) >= 0)
            items.emplace_back(key, std::move(value));
    }
    for (const std::string& key : unlistedGameKeys(list.keys, gameKeys_)) {
        std::string value;
        if (getItem(key, value) < 0) continue;
        notes_.push_back("the item \"" + key +
                         "\" was missing from the list of keys; it is read and listed again");
        items.emplace_back(key, std::move(value));
    }
    if (listed == kNoItem && items.empty())
        return whyNot = "nothing stored in this browser yet", std::nullopt;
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
    for (const std::string& key : storedKeys().keys) {
        std::string value;
        std::map<std::string, int> one;
        bool plain =
            getItem(key, value) >= 0 && PrefsStore::parse(key + "=" + value + "\n", one).empty();
        if (plain && !values.count(key))
            pw_js_storage_remove(key.data(), int(key.size()));
        else
            keys.insert(key);
    }
    for (const auto& [key, value] : values) {
        if (!setItem(key, std::to_string(value)))
            return whyNot = "the browser's local storage refused \"" + key + "\"", false;
        keys.insert(key);
    }
    if (!setItem(kKeyList, writeKeyList(keys)))
        return whyNot = "the browser's local storage refused the list of keys", false;
    return true;
}

}  // namespace pw::web
