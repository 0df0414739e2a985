// The --trace file: one line per event, written as it happens so a crash keeps what came
// before it.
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

private:
    std::FILE* f_ = nullptr;
};

}  // namespace pw
