// The --trace file: one line per event, written as it happens so a crash keeps what came
// before it. A write that fails (a full disk, /dev/full) is remembered, and close() reports it:
// a run whose trace is incomplete must not look like a good one.
#pragma once

#include <cstdio>
#include <string>

namespace pw {

class TraceFile {
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool open(const std::string& path, std::string& whyNot);
    bool isOpen() const { return f_ != nullptr; }
    void write(const std::string& line);
    // Flushes and closes the file; false with the reason when any line was not written.
    bool close(std::string& whyNot);

private:
    std::FILE* f_ = nullptr;
    std::string path_;
    int failed_ = 0;  // errno of the first write that failed
};

}  // namespace pw
