// Reading a whole file that someone else may have put in our way: only a regular file (a link
// to one is fine) of a bounded size is read. A FIFO would block the game, a device such as
// /dev/zero would be read until memory runs out, and neither is ever data of ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pw {

// Puts the whole file into `bytes`. False with `whyNot` ("PATH: not a regular file",
// "PATH: larger than N bytes", or the system's reason) when it cannot be read or is refused.
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& whyNot);

// The first `maxBytes` of the file (all of it if smaller) into `bytes`, and its whole size
// into `fileBytes`: a header, without reading what follows it. Refuses what readRegularFile
// refuses but a size.
bool readRegularFileHead(const std::string& path, size_t maxBytes, std::string& bytes,
                         uint64_t& fileBytes, std::string& whyNot);

}  // namespace pw
