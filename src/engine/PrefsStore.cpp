#include "engine/PrefsStore.h"

#include <charconv>
#include <string_view>

namespace pw {

namespace {

// A file of garbage would otherwise fill the log with one line per line of it.
constexpr size_t kMaxReportedLines = 20;

bool parseValue(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty() && s[0] != '+';
}

// One line without its line end; what is wrong with it, or "" when it was taken.
std::string parseLine(std::string_view line, std::map<std::string, int>& into) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return "not a key=value line";
    std::string key(line.substr(0, eq));
    if (!PrefsStore::validKey(key)) return "not a valid key";
    int value = 0;
    if (!parseValue(line.substr(eq + 1), value))
        return "the value of \"" + key + "\" is not an integer";
    // Our saves never repeat a key; the first one is what an earlier run read too.
    if (!into.emplace(key, value).second) return "\"" + key + "\" given twice; the first is kept";
    return {};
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

std::vector<std::string> PrefsStore::parse(const std::string& text,
                                           std::map<std::string, int>& out) {
    std::vector<std::string> faults;
    std::string_view rest = text;
    for (int line = 1; !rest.empty(); ++line) {
        size_t nl = rest.find('\n');
        std::string_view one = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        std::string why;
        // Every save ends in a newline; a last line without one was cut short, and its value
        // may be cut too ("PolicyOff=10" of "PolicyOff=100").
        if (nl == std::string_view::npos) {
            why = "the line is cut off";
        } else {
            if (!one.empty() && one.back() == '\r') one.remove_suffix(1);  // written on Windows
            why = parseLine(one, out);
        }
        if (!why.empty()) faults.push_back("line " + std::to_string(line) + ": " + why);
    }
    return faults;
}

void PrefsStore::load() {
    if (!storage_) return;
    std::string why;
    std::optional<std::string> text = storage_->load(why);
    for (const std::string& note : storage_->takeNotes()) report("prefs: " + note);
    if (!text) return report("prefs: " + why + "; starting with no preferences");
    std::vector<std::string> faults = parse(*text, values_);
    for (size_t i = 0; i < faults.size() && i < kMaxReportedLines; ++i)
        report("prefs: " + where() + ": " + faults[i] + "; the line is skipped");
    if (faults.size() > kMaxReportedLines)
        report("prefs: " + where() + ": " + std::to_string(faults.size() - kMaxReportedLines) +
               " more bad lines skipped");
    // A skipped line may still be worth something to whoever looks (a consent cut short by a
    // crash, a line edited by hand): the text as it was is kept, never lost to the next save.
    if (!faults.empty()) {
        const std::string aside = storage_->keepAside();
        if (!aside.empty())
            report("prefs: " + where() + ": the first save keeps the file as it is in " + aside);
    }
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

void PrefsStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    save();
    if (onWrite_) onWrite_(key, std::nullopt);
}

void PrefsStore::setInt(const std::string& key, int value) {
    if (!validKey(key)) return report("prefs: cannot keep the key \"" + key + "\"");
    values_[key] = value;
    save();
    if (onWrite_) onWrite_(key, value);
}

}  // namespace pw
