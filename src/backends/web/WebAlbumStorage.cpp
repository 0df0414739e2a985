/*
 * Keeps each album slot as one local storage item, and turns the storage calls' results into the
 * album's own results and reasons for failure.
 */
#include "backends/web/WebAlbumStorage.h"

#include <cstdio>

#include "backends/web/LocalStorage.h"

namespace pw::web {

std::string WebAlbumStorage::where(int slot) const {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d", kPrefix, slot);
    return std::string("the browser's item ") + name;
}

namespace {
// Slot 7 gives the prefix followed by "07"; changing this format would orphan items already
// stored.
std::string key(int slot) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d", WebAlbumStorage::kPrefix, slot);
    return name;
}
}  // namespace

AlbumStorage::Read WebAlbumStorage::read(int slot, size_t maxBytes, std::string& bytes,
                                         std::string& whyNot) {
    // n is the item's full length even when the copy was cut, or a negative code.
    const int n = local::getItem(key(slot), bytes, maxBytes);
    if (n == local::kNoItem) return Read::Empty;
    if (n == local::kNoStorage) return whyNot = "the browser offers no local storage", Read::Failed;
    // The negative codes must be handled before this cast, which would turn them into huge sizes.
    // An item of exactly maxBytes is accepted.
    if (size_t(n) > maxBytes)
        return whyNot = "larger than " + std::to_string(maxBytes) + " bytes", Read::Failed;
    return Read::Read;
}

bool WebAlbumStorage::write(int slot, const std::string& bytes, std::string& whyNot) {
    // One item is replaced whole or not at all: a full storage keeps the pizza that was there.
    if (local::setItem(key(slot), bytes)) return true;
    return whyNot = "the browser's local storage refused " + key(slot), false;
}

bool WebAlbumStorage::remove(int slot, std::string&) {
    local::removeItem(key(slot));
    return true;
}

}  // namespace pw::web
