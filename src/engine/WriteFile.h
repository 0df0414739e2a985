// Writing a file the user named on the command line (a trace, a screenshot), where something
// else may already sit under that name. It is opened without ever blocking: a FIFO that
// nothing reads would otherwise hold the run for ever, so it is refused at once, naming the
// path (one with a reader, such as a shell's `>(gzip > t.gz)`, is written as a file is). A disk
// device, a socket or a folder is refused too. Every write is checked, so a full disk or
// /dev/full fails the run instead of passing for a good one.
#pragma once

#include <cstdio>
#include <string>

namespace pw {

// "" when `path` may be written; otherwise why not, starting with the path.
std::string refuseOutputPath(const std::string& path);

// Opens `path` for writing, created or emptied; nullptr with `whyNot` when it is refused or
// cannot be opened. The caller closes it (and checks that close).
std::FILE* openOutputFile(const std::string& path, std::string& whyNot);

// Writes all of `bytes` to `path` and closes it; false with `whyNot` when any of it failed.
bool writeOutputFile(const std::string& path, const std::string& bytes, std::string& whyNot);

}  // namespace pw
