#include "backends/headless/FilePrefsStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/ReadFile.h"

namespace pw {

namespace fs = std::filesystem;

namespace {

// Far more than any run of ours writes (a few short lines): anything bigger is not our file.
constexpr size_t kMaxPrefsBytes = 64 * 1024;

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
    // A fresh file of our own: whatever was left under the name (a FIFO would block the open,
    // a link would send the text elsewhere) goes first.
    std::error_code ec;
    fs::remove(path, ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return whyNot = fault(path, errno), false;
    File out{::fdopen(fd, "wb")};
    if (!out.f) {
        int err = errno;
        ::close(fd);
        return whyNot = fault(path, err), false;
    }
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
    std::string text;
    if (readRegularFile(path_, kMaxPrefsBytes, text, whyNot)) return text;
    // A real file we could not read (too big, say) may still hold what someone wants back:
    // the first save moves it aside instead of writing over it.
    std::error_code ec;
    setAside_ = fs::is_regular_file(path_, ec);
    if (setAside_) whyNot += " (the first save keeps it as " + asidePath() + ")";
    return std::nullopt;
}

bool FilePrefsStorage::save(const std::string& text, std::string& whyNot) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return whyNot = dir_ + ": " + ec.message(), false;
    if (setAside_) {
        fs::rename(path_, asidePath(), ec);
        if (ec) return whyNot = path_ + ": " + ec.message(), false;
        setAside_ = false;
    }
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
