// Preferences kept in memory across several program runs of one test: each TestWorld built
// with the same MemoryPrefs starts from what the earlier runs saved, as a device would.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/PrefsStore.h"

namespace pw::test {

class MemoryPrefs : public PrefsStorage {
public:
    MemoryPrefs() = default;
    explicit MemoryPrefs(const std::map<std::string, int>& values)
        : text_(PrefsStore::format(values)) {}
    // Stored text as it is, damaged lines and all.
    static MemoryPrefs fromText(std::string text) {
        MemoryPrefs p;
        p.text_ = std::move(text);
        return p;
    }

    std::optional<std::string> load(std::string&) override { return text_; }
    bool save(const std::string& text, std::string&) override {
        text_ = text;
        return true;
    }

    const std::string& text() const { return text_; }
    // What the runs so far have saved.
    std::map<std::string, int> values() const {
        std::map<std::string, int> out;
        PrefsStore::parse(text_, out);
        return out;
    }
    int value(const std::string& key, int fallback = 0) const {
        auto v = values();
        auto it = v.find(key);
        return it == v.end() ? fallback : it->second;
    }
    bool has(const std::string& key) const { return values().count(key) != 0; }

private:
    std::string text_;
};

}  // namespace pw::test
