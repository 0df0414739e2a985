// The integer preferences kept between program runs ("PolicyOff", "ConsentSet").
//
// Stored as text, one `key=value` line each, ending in a newline (a CRLF line end reads the
// same). A damaged line (a value that is no integer, a key given twice, a line cut off) is
// skipped and goes to the debug log once, with where it is stored and its line number; every
// good line is kept, and the next write saves them all again, so one bad line never costs the
// recorded consent; the text as it was is kept aside by the storage (one more log line says
// where) before that write. Storage that cannot be read at all counts as empty, reported once.
// Every write is saved at once, so a crash loses nothing already set.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace pw {

class PrefsStore {
public:
    using Log = std::function<void(const std::string&)>;
    // A write, or with no value a removal.
    using OnWrite = std::function<void(const std::string& key, std::optional<int> value)>;

    // `storage` may be null: the preferences then live in memory for this run only.
    explicit PrefsStore(PrefsStorage* storage, Log log, OnWrite onWrite);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    // Forgets the key, and saves at once; a key not kept is left alone.
    void deleteKey(const std::string& key);

    // Whether a key can be written to the text form: printable, no '=', not empty.
    static bool validKey(const std::string& key);
    // The text form, and back. parse() puts every good line into `out` (the first of a key
    // given twice) and returns one fault for each bad line, as "line 3: what is wrong".
    static std::string format(const std::map<std::string, int>& values);
    static std::vector<std::string> parse(const std::string& text, std::map<std::string, int>& out);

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
