/*
 * Passes each number of the wrapped generator through unchanged, counting and hashing it until a
 * summary reports both.
 */
#include "engine/RandomStream.h"

#include <cstdio>

namespace pw {

RandomStream::RandomStream(std::string name, std::mt19937 generator)
    : name_(std::move(name)), generator_(std::move(generator)) {}

RandomStream::result_type RandomStream::operator()() {
    const uint32_t value = generator_();
    ++count_;
    // FNV-1a over the four bytes, low first: the same digest on every platform.
    for (int shift = 0; shift < 32; shift += 8) {
        // 0x01020304 goes in as 04, 03, 02, 01, whatever the machine's byte order.
        digest_ ^= (value >> shift) & 0xFFu;
        digest_ *= 16777619u;
    }
    return value;
}

std::string RandomStream::takeSummary() {
    if (count_ == 0) return {};
    char digest[9];
    std::snprintf(digest, sizeof digest, "%08x", digest_);
    std::string line = name_ + " " + std::to_string(count_) + " " + digest;
    // The generator itself runs on, so taking a summary never changes later draws.
    count_ = 0;
    digest_ = kDigestStart;
    return line;
}

}  // namespace pw
