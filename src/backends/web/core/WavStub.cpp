/*
 * Works out how long a WAVE file was before it was cut to its header, and extends the file on disk
 * to that length. restoreWavStubs walks one folder without entering subfolders, reads the start of
 * each .wav through readHead and lets wavFullSize find the announced end of the data chunk. A file
 * that cannot be read or grown adds a line to the problems text and the walk goes on.
 */
#include "backends/web/core/WavStub.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pw::web {

namespace {

uint32_t le32(const std::string& b, uint64_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Enough for the header chunks our sounds carry (fmt, maybe LIST) before the data.
constexpr std::streamsize kHeaderBytes = 64 * 1024;

bool readHead(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // Only what is there: a stub is its header alone, and the start-up grows forty of them.
    const std::streamsize size = std::min<std::streamsize>(kHeaderBytes, in.tellg());
    in.seekg(0);
    out.resize(size_t(std::max<std::streamsize>(0, size)));
    in.read(out.data(), std::streamsize(out.size()));
    // Keeps only the bytes really read, so wavFullSize never parses zero filling as chunks.
    out.resize(size_t(in.gcount()));
    return true;
}

}  // namespace

std::optional<uint64_t> wavFullSize(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    // Chunks follow "RIFF....WAVE", each padded to an even size.
    uint64_t pos = 12;
    while (pos + 8 <= b.size()) {
        // The sum is 64-bit, so a huge 32-bit chunk length cannot wrap the position round to an
        // earlier chunk.
        const uint64_t len = le32(b, pos + 4);
        // Only the data chunk's 8-byte header has to be present, not its samples: at position 36
        // with length 1000, the full size is 36 + 8 + 1000 = 1044.
        if (b.compare(pos, 4, "data") == 0) return pos + 8 + len;
        pos += 8 + len + (len & 1);
    }
    return std::nullopt;
}

int restoreWavStubs(const std::string& dir, std::string& problems) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int grown = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".wav" || !entry.is_regular_file(ec)) continue;
        std::string head;
        if (!readHead(entry.path(), head)) {
            problems += "cannot read sound stub " + entry.path().string() + "\n";
            continue;
        }
        const std::optional<uint64_t> full = wavFullSize(head);
        const uint64_t size = entry.file_size(ec);
        if (!full || ec || size >= *full) continue;
        fs::resize_file(entry.path(), *full, ec);
        if (ec)
            problems +=
                "cannot restore sound stub " + entry.path().string() + ": " + ec.message() + "\n";
        else
            ++grown;
    }
    if (ec) problems += "cannot list sound stubs in " + dir + ": " + ec.message() + "\n";
    return grown;
}

}  // namespace pw::web
