#include "backends/headless/FileAlbumStorage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "backends/headless/ReplaceFile.h"
#include "engine/ReadFile.h"

namespace pw {

namespace fs = std::filesystem;

FileAlbumStorage::FileAlbumStorage(const std::string& dir)
    : folder_((fs::path(dir) / "pizzas").string()) {}

std::string FileAlbumStorage::where(int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, "pizza_%02d.txt", slot);
    return (fs::path(folder_) / name).string();
}

AlbumStorage::Read FileAlbumStorage::read(int slot, size_t maxBytes, std::string& bytes,
                                          std::string& whyNot) {
    const std::string path = where(slot);
    std::error_code ec;
    // Anything under the name is ours to report (a folder, a FIFO): only nothing is empty.
    if (!fs::exists(fs::symlink_status(path, ec))) return Read::Empty;
    std::string why;
    if (readRegularFile(path, maxBytes, bytes, why)) return Read::Read;
    // The reason already starts with the path, which the album's log line gives too.
    const std::string prefix = path + ": ";
    whyNot = why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
    return Read::Failed;
}

bool FileAlbumStorage::write(int slot, const std::string& bytes, std::string& whyNot) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return whyNot = folder_ + ": " + ec.message(), false;
    return replaceFile(where(slot), bytes, whyNot);
}

bool FileAlbumStorage::remove(int slot, std::string& whyNot) {
    std::error_code ec;
    fs::remove(where(slot), ec);
    if (ec) return whyNot = where(slot) + ": " + ec.message(), false;
    return true;
}

}  // namespace pw
