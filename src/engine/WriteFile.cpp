#include "engine/WriteFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pw {

namespace {

constexpr const char* kNoReader = "a FIFO with nothing reading it, which would hold the run";

std::string fault(const std::string& path, int err) { return path + ": " + std::strerror(err); }

const char* refusedKind(mode_t mode) {
    if (S_ISSOCK(mode)) return "a socket, not a file";
    if (S_ISBLK(mode)) return "a disk device, which is never written over";
    if (S_ISDIR(mode)) return "a folder, not a file";
    return nullptr;
}

}  // namespace

std::string refuseOutputPath(const std::string& path) {
    struct stat st {};
    // Through links: what would be written is what the name leads to.
    if (::stat(path.c_str(), &st) != 0) return {};  // not there yet: it will be a new file
    const char* kind = refusedKind(st.st_mode);
    return kind ? path + ": " + kind : std::string();
}

std::FILE* openOutputFile(const std::string& path, std::string& whyNot) {
    if (std::string why = refuseOutputPath(path); !why.empty()) return whyNot = why, nullptr;
    // Not blocking, and not emptied before its kind is known: a FIFO with no reader fails the
    // open at once instead of waiting for one.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENXIO) return whyNot = path + ": " + kNoReader, nullptr;
    if (fd < 0) return whyNot = fault(path, errno), nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        whyNot = fault(path, errno);
        ::close(fd);
        return nullptr;
    }
    if (const char* kind = refusedKind(st.st_mode)) {
        whyNot = path + ": " + kind;
        ::close(fd);
        return nullptr;
    }
    // From here on a write waits for room as any write does (a reader that is slow, a
    // terminal), rather than failing half-way.
    const int flags = ::fcntl(fd, F_GETFL);
    if ((S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        whyNot = fault(path, errno);
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        whyNot = fault(path, errno);
        ::close(fd);
    }
    return f;
}

bool writeOutputFile(const std::string& path, const std::string& bytes, std::string& whyNot) {
    std::FILE* f = openOutputFile(path, whyNot);
    if (!f) return false;
    int failed = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) failed = errno ? errno : EIO;
    if (std::fflush(f) != 0 && !failed) failed = errno ? errno : EIO;
    if (std::fclose(f) != 0 && !failed) failed = errno ? errno : EIO;
    if (failed) whyNot = fault(path, failed);
    return failed == 0;
}

}  // namespace pw
