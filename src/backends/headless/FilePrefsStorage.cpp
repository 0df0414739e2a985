#include "backends/headless/FilePrefsStorage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace pw {

namespace fs = std::filesystem;

namespace {

std::string fault(const std::string& path, int err) { return path + ": " + std::strerror(err); }

struct File {
    std::FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
};

// Writes all of `text` and flushes it to the disk, so the rename never exposes a file whose
// contents are still only in memory.
bool writeAll(const std::string& path, const std::string& text, std::string& whyNot) {
    File out{std::fopen(path.c_str(), "wb")};
    if (!out.f) return whyNot = fault(path, errno), false;
    bool ok = std::fwrite(text.data(), 1, text.size(), out.f) == text.size() &&
              std::fflush(out.f) == 0 && ::fsync(::fileno(out.f)) == 0;
    int err = errno;
    int closed = std::fclose(out.f);
    out.f = nullptr;
    if (!ok || closed != 0) return whyNot = fault(path, ok ? errno : err), false;
    return true;
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::string dir)
    : dir_(std::move(dir)), path_((fs::path(dir_) / "prefs.txt").string()) {}

std::optional<std::string> FilePrefsStorage::load(std::string& whyNot) {
    File in{std::fopen(path_.c_str(), "rb")};
    if (!in.f) return whyNot = fault(path_, errno), std::nullopt;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.f)) > 0) text.append(buf, n);
    // A folder opens like a file here; reading it is what fails.
    if (std::ferror(in.f)) return whyNot = fault(path_, errno), std::nullopt;
    return text;
}

bool FilePrefsStorage::save(const std::string& text, std::string& whyNot) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return whyNot = dir_ + ": " + ec.message(), false;
    std::string temp = path_ + ".new";
    if (!writeAll(temp, text, whyNot)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path_, ec);
    if (ec) {
        whyNot = path_ + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace pw
