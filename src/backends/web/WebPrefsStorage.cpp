#include "backends/web/WebPrefsStorage.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "backends/web/LocalStorage.h"
#include "backends/web/core/StoredPrefs.h"
#include "engine/PrefsStore.h"

namespace pw::web {

namespace {

using local::getItem;
using local::kNoItem;
using local::kNoStorage;
using local::removeItem;
using local::setItem;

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
            removeItem(key);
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
