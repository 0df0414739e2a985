#include "app/TraceFile.h"

#include <cerrno>
#include <cstring>

namespace pw {

TraceFile::~TraceFile() {
    if (f_) std::fclose(f_);
}

bool TraceFile::open(const std::string& path, std::string& whyNot) {
    f_ = std::fopen(path.c_str(), "w");
    if (!f_) whyNot = path + ": " + std::strerror(errno);
    return f_ != nullptr;
}

void TraceFile::write(const std::string& line) {
    if (!f_) return;
    // Log lines may carry text from scene files; one event stays one line.
    for (char c : line) std::fputc(c == '\n' || c == '\r' ? ' ' : c, f_);
    std::fputc('\n', f_);
}

}  // namespace pw
