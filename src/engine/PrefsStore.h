// The integer preferences kept between program runs ("PolicyOff", "ConsentSet").
//
// Stored as text, one `key=value` line each, ending in a newline. A file that cannot be read,
// or that holds anything else (a half-written or foreign file), counts as empty: the game
// starts as on a first run, the fault goes to the debug log once, and the next write replaces
// the file. Every write is saved at once, so a crash loses nothing already set.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Backend.h"

namespace pw {

class PrefsStore {
public:
    using Log = std::function<void(const std::string&)>;
    using OnWrite = std::function<void(const std::string& key, int value)>;

    // `storage` may be null: the preferences then live in memory for this run only.
    explicit PrefsStore(PrefsStorage* storage, Log log, OnWrite onWrite);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;

    // Whether a key can be written to the text form: printable, no '=', not empty.
    static bool validKey(const std::string& key);
    // The text form, and back; parse() names the first fault in `why` and fills nothing.
    static std::string format(const std::map<std::string, int>& values);
    static bool parse(const std::string& text, std::map<std::string, int>& out, std::string& why);

private:
    void load();
    void save();
    void report(const std::string& line) const;
    std::string where() const;

    PrefsStorage* storage_;
    Log log_;
    OnWrite onWrite_;
    std::map<std::string, int> values_;
    bool saveFailing_ = false;  // reported once until a save works again
};

}  // namespace pw
