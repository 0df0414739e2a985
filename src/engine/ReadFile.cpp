#include "engine/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pw {

namespace {

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string fault(const std::string& path, int err) { return path + ": " + std::strerror(err); }

// Opens `path` for reading if it is a regular file, with its size.
bool openRegular(const std::string& path, Fd& in, uint64_t& size, std::string& whyNot) {
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer. The kind is
    // checked on what was opened, so nothing can be swapped in between.
    in.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in.fd < 0) return whyNot = fault(path, errno), false;
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return whyNot = fault(path, errno), false;
    if (S_ISDIR(st.st_mode)) return whyNot = fault(path, EISDIR), false;
    if (!S_ISREG(st.st_mode)) return whyNot = path + ": not a regular file", false;
    if (st.st_size < 0) return whyNot = path + ": no size", false;
    size = uint64_t(st.st_size);
    return true;
}

// Reads up to `want` bytes from the start. One read where the system allows: copying through
// a stream goes a character at a time in the browser build's libc++.
bool readStart(const std::string& path, const Fd& in, size_t want, std::string& bytes,
               std::string& whyNot) {
    std::string out(want, '\0');
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(in.fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return whyNot = fault(path, errno), false;
        if (n == 0) break;  // it shrank while we read: what is there is what we have
        got += size_t(n);
    }
    // A file that grew meanwhile is read as far as its size said; it may still be mid-write,
    // which its own format checks catch.
    out.resize(got);
    bytes = std::move(out);
    return true;
}

}  // namespace

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& whyNot) {
    Fd in{-1};
    uint64_t size = 0;
    if (!openRegular(path, in, size, whyNot)) return false;
    if (size > maxBytes)
        return whyNot = path + ": larger than " + std::to_string(maxBytes) + " bytes", false;
    return readStart(path, in, size_t(size), bytes, whyNot);
}

bool readRegularFileHead(const std::string& path, size_t maxBytes, std::string& bytes,
                         uint64_t& fileBytes, std::string& whyNot) {
    Fd in{-1};
    if (!openRegular(path, in, fileBytes, whyNot)) return false;
    return readStart(path, in, size_t(std::min<uint64_t>(fileBytes, maxBytes)), bytes, whyNot);
}

}  // namespace pw
