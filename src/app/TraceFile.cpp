#include "app/TraceFile.h"

#include <cerrno>
#include <cstring>

#include "engine/WriteFile.h"

namespace pw {

TraceFile::~TraceFile() {
    if (f_) std::fclose(f_);
}

bool TraceFile::open(const std::string& path, std::string& whyNot) {
    path_ = path;
    // Never a FIFO (the run would wait for a reader for ever), never blocked on.
    f_ = openOutputFile(path, whyNot);
    if (!f_) return false;
    // Line by line: a crash keeps every line before it, and whoever watches the file (the
    // window checks wait on it) sees each event in the frame it happened.
    std::setvbuf(f_, nullptr, _IOLBF, 0);
    return true;
}

void TraceFile::write(const std::string& line) {
    if (!f_ || failed_) return;
    // Log lines may carry text from scene files; one event stays one line.
    std::string one = line;
    for (char& c : one)
        if (c == '\n' || c == '\r') c = ' ';
    one += '\n';
    // errno may be zero after a short write; EIO then keeps failed_ non-zero, since zero stands
    // for no failure.
    if (std::fwrite(one.data(), 1, one.size(), f_) != one.size()) failed_ = errno ? errno : EIO;
}

bool TraceFile::close(std::string& whyNot) {
    if (!f_) return true;
    if (std::fflush(f_) != 0 && !failed_) failed_ = errno ? errno : EIO;
    if (std::fclose(f_) != 0 && !failed_) failed_ = errno ? errno : EIO;
    // Without this the destructor would close the same FILE a second time.
    f_ = nullptr;
    if (!failed_) return true;
    whyNot = path_ + ": " + std::strerror(failed_);
    return false;
}

}  // namespace pw
