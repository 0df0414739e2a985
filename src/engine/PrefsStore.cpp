#include "engine/PrefsStore.h"

#include <charconv>

namespace pw {

namespace {

bool parseValue(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty() && s[0] != '+';
}

bool parseLine(const std::string& line, std::map<std::string, int>& into, std::string& why) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return why = "not a key=value line", false;
    std::string key = line.substr(0, eq);
    if (!PrefsStore::validKey(key)) return why = "not a valid key", false;
    int value = 0;
    if (!parseValue(line.substr(eq + 1), value)) return why = "the value is not an integer", false;
    if (!into.emplace(key, value).second) return why = "\"" + key + "\" given twice", false;
    return true;
}

}  // namespace

PrefsStore::PrefsStore(PrefsStorage* storage, Log log, OnWrite onWrite)
    : storage_(storage), log_(std::move(log)), onWrite_(std::move(onWrite)) {
    load();
}

bool PrefsStore::validKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c > 0x7e || c == '=') return false;
    return true;
}

std::string PrefsStore::format(const std::map<std::string, int>& values) {
    std::string text;
    for (auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    return text;
}

bool PrefsStore::parse(const std::string& text, std::map<std::string, int>& out, std::string& why) {
    if (text.empty()) return why = "the file is empty", false;
    // Every save ends in a newline; without one the file was cut short.
    if (text.back() != '\n') return why = "the last line is cut off", false;
    std::map<std::string, int> values;
    size_t from = 0;
    for (int line = 1; from < text.size(); ++line) {
        size_t nl = text.find('\n', from);
        if (!parseLine(text.substr(from, nl - from), values, why))
            return why = "line " + std::to_string(line) + ": " + why, false;
        from = nl + 1;
    }
    out = std::move(values);
    return true;
}

void PrefsStore::load() {
    if (!storage_) return;
    std::string why;
    std::optional<std::string> text = storage_->load(why);
    if (!text) return report("prefs: " + why + "; starting with no preferences");
    if (!parse(*text, values_, why))
        report("prefs: " + where() + ": " + why + "; starting with no preferences");
}

void PrefsStore::save() {
    if (!storage_) return;
    std::string why;
    if (storage_->save(format(values_), why)) {
        saveFailing_ = false;
    } else if (!saveFailing_) {
        saveFailing_ = true;
        report("prefs: " + why + "; preferences not saved");
    }
}

void PrefsStore::report(const std::string& line) const {
    if (log_) log_(line);
}

std::string PrefsStore::where() const {
    return storage_ ? storage_->where() : "stored preferences";
}

int PrefsStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PrefsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void PrefsStore::setInt(const std::string& key, int value) {
    if (!validKey(key)) return report("prefs: cannot keep the key \"" + key + "\"");
    values_[key] = value;
    save();
    if (onWrite_) onWrite_(key, value);
}

}  // namespace pw
