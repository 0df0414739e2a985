// The preferences text handed to the preferences store, made from the browser's local storage
// items one key at a time. Each item makes exactly one line: a stored value holding a line
// break (or any other control character) is written out with that character escaped, so it
// reads as one bad line of its own key and can never add or change another key.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pw::web {

std::string prefsTextFromItems(const std::vector<std::pair<std::string, std::string>>& items);

// The list of our keys kept beside the items: one key per line, each ending in a line feed.
// It is handled as bytes throughout, so a key holding any character (U+0000 included) is read
// and written back whole and never cuts the list short.
struct KeyList {
    std::set<std::string> keys;
    // What was odd about the stored list, one log line each: CRLF line ends (read as LF), a
    // listed name that can be no preference key (kept listed as it was, never read).
    std::vector<std::string> notes;
};
KeyList readKeyList(const std::string& stored);
std::string writeKeyList(const std::set<std::string>& keys);

// The keys the game writes that hold an item the list does not name (a list written over by an
// older build or another page): still ours, to be read and listed again.
std::vector<std::string> unlistedGameKeys(const std::set<std::string>& listed,
                                          const std::vector<std::string>& gameKeys);

// A byte string as it appears in a log line: control characters as "\x.." escapes.
std::string printable(const std::string& s);

}  // namespace pw::web
