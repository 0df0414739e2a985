// The browser's local storage, item by item, for the preferences and the kept pizzas.
#pragma once

#include <cstddef>
#include <string>

namespace pw::web::local {

constexpr int kNoItem = -1, kNoStorage = -2;

// The item's text into `out` (at most `cap` bytes of it); returns its full length in bytes,
// kNoItem when there is no such item, kNoStorage when the browser offers no storage.
int getItem(const std::string& key, std::string& out, size_t cap = size_t(-1) / 2);
bool setItem(const std::string& key, const std::string& value);
void removeItem(const std::string& key);

}  // namespace pw::web::local
