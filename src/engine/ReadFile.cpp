#include "engine/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& whyNot) {
    // Not blocking: opening a FIFO for reading would otherwise wait for a writer. The kind is
    // checked on what was opened, so nothing can be swapped in between.
    Fd in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) return whyNot = fault(path, errno), false;
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return whyNot = fault(path, errno), false;
    if (S_ISDIR(st.st_mode)) return whyNot = fault(path, EISDIR), false;
    if (!S_ISREG(st.st_mode)) return whyNot = path + ": not a regular file", false;
    if (st.st_size < 0 || size_t(st.st_size) > maxBytes)
        return whyNot = path + ": larger than " + std::to_string(maxBytes) + " bytes", false;
    // One read of the whole file where the system allows: copying through a stream goes a
    // character at a time in the browser build's libc++.
    std::string out(size_t(st.st_size), '\0');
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

}  // namespace pw
