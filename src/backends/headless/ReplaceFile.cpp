#include "backends/headless/ReplaceFile.h"

#include <fcntl.h>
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

bool replaceFile(const std::string& path, const std::string& text, std::string& whyNot) {
    std::error_code ec;
    const std::string temp = path + ".new";
    if (!writeAll(temp, text, whyNot)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        whyNot = path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace pw
