// The preferences text handed to the preferences store, made from the browser's local storage
// items one key at a time. Each item makes exactly one line: a stored value holding a line
// break (or any other control character) is written out with that character escaped, so it
// reads as one bad line of its own key and can never add or change another key.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pw::web {

std::string prefsTextFromItems(const std::vector<std::pair<std::string, std::string>>& items);

}  // namespace pw::web
