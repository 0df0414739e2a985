#include "backends/headless/FilePrefsStorage.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "backends/headless/ReplaceFile.h"
#include "engine/ReadFile.h"

namespace pw {

namespace fs = std::filesystem;

namespace {

// Far more than any run of ours writes (a few short lines): anything bigger is not our file.
constexpr size_t kMaxPrefsBytes = 64 * 1024;

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::string dir)
    : dir_(std::move(dir)), path_((fs::path(dir_) / "prefs.txt").string()) {}

std::optional<std::string> FilePrefsStorage::load(std::string& whyNot) {
    std::string text;
    if (readRegularFile(path_, kMaxPrefsBytes, text, whyNot)) return text;
    // A real file we could not read (too big, say) may still hold what someone wants back:
    // the first save moves it aside instead of writing over it.
    std::error_code ec;
    setAside_ = fs::is_regular_file(path_, ec);
    if (setAside_) whyNot += " (the first save keeps it as " + asidePath(nextAsideNumber()) + ")";
    return std::nullopt;
}

std::string FilePrefsStorage::keepAside() {
    setAside_ = true;
    return asidePath(nextAsideNumber());
}

std::vector<int> FilePrefsStorage::asideNumbers() const {
    const std::string prefix = fs::path(path_).filename().string() + ".unreadable.";
    std::vector<int> numbers;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        int n = 0;
        auto [ptr, err] = std::from_chars(first, last, n);
        // Only the names we write: digits alone, no sign, no leading zero.
        if (err == std::errc() && ptr == last && n > 0 && *first != '0') numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int FilePrefsStorage::nextAsideNumber() const {
    const std::vector<int> numbers = asideNumbers();
    if (numbers.empty()) return 1;
    // A name someone made by hand near the top of the range still leaves us a free one.
    return numbers.back() < INT_MAX ? numbers.back() + 1 : 1;
}

bool FilePrefsStorage::moveAside(std::string& whyNot) {
    // A hard link never replaces a name that is taken: what another run kept aside in the
    // meantime stays as it was, and we take the next number. The save's rename then puts the
    // new text under prefs.txt while the old one lives on under its new name.
    for (int tries = 0; tries < 100; ++tries) {
        const std::string to = asidePath(nextAsideNumber());
        if (::link(path_.c_str(), to.c_str()) == 0) return dropOldestAside(), true;
        if (errno == EEXIST) continue;
        // A file system without hard links: rename, once the name has been seen free.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(to, ec))) continue;
        fs::rename(path_, to, ec);
        if (ec) return whyNot = path_ + ": " + ec.message(), false;
        return dropOldestAside(), true;
    }
    return whyNot = path_ + ": no free name to keep it aside under", false;
}

void FilePrefsStorage::dropOldestAside() const {
    std::vector<int> numbers = asideNumbers();
    std::error_code ec;
    for (size_t i = 0; i + kKeptAside < numbers.size(); ++i) fs::remove(asidePath(numbers[i]), ec);
}

bool FilePrefsStorage::save(const std::string& text, std::string& whyNot) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return whyNot = dir_ + ": " + ec.message(), false;
    if (setAside_) {
        if (!moveAside(whyNot)) return false;
        setAside_ = false;
    }
    return replaceFile(path_, text, whyNot);
}

}  // namespace pw
