/*
 * Works out how long a WAV file plays by dividing the size of its sample data by the byte rate in
 * its format chunk. readChunks collects both in one walk, and readWavLength then checks them,
 * leaving `seconds` untouched and a reason in `err` on failure. The bytes passed in may be only
 * the beginning of the file, as long as `fileBytes` gives its full size.
 */
#include "engine/WavLength.h"

#include <algorithm>
#include <cstdint>

namespace pw {

namespace {

// Little-endian, so it reads from the last byte down: 44 AC (hex) gives 0xAC44, or 44100. The
// caller checks the bounds.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

struct WavHeader {
    bool hasFormat = false, hasData = false;
    uint32_t format = 0, byteRate = 0;
    uint64_t dataBytes = 0;
};

// Walks the chunks after "RIFF....WAVE"; chunks are padded to an even size.
WavHeader readChunks(const std::string& b, uint64_t fileBytes) {
    WavHeader h;
    uint64_t pos = 12;
    while (pos + 8 <= b.size()) {
        std::string id = b.substr(pos, 4);
        uint64_t len = le(b, pos + 4, 4), body = pos + 8;
        if (id == "fmt " && len >= 16 && body + 16 <= b.size()) {
            h.hasFormat = true;
            h.format = le(b, body, 2);
            h.byteRate = le(b, body + 8, 4);
        } else if (id == "data" && !h.hasData) {
            h.hasData = true;
            // A length running past the end of the file is cut to what is there: with the body at
            // 44 in a file of 1044 bytes, at most 1000 count.
            h.dataBytes = std::min<uint64_t>(len, fileBytes > body ? fileBytes - body : 0);
        }
        // A chunk of 5 bytes takes up 6. The sum is 64-bit, so a huge 32-bit length ends the loop
        // instead of wrapping round.
        pos = body + len + (len & 1);
    }
    return h;
}

}  // namespace

bool readWavLength(const std::string& bytes, float& seconds, std::string& err) {
    return readWavLength(bytes, bytes.size(), seconds, err);
}

bool readWavLength(const std::string& bytes, uint64_t fileBytes, float& seconds,
                   std::string& err) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return err = "not a RIFF WAVE file", false;
    WavHeader h = readChunks(bytes, fileBytes);
    if (!h.hasFormat) return err = "no format chunk", false;
    // 1 integer PCM, 3 float PCM, 0xFFFE either with more than two channels.
    if (h.format != 1 && h.format != 3 && h.format != 0xFFFE)
        return err = "not PCM (format " + std::to_string(h.format) + ")", false;
    if (h.byteRate == 0) return err = "byte rate 0 in the format chunk", false;
    if (!h.hasData) return err = "no data chunk", false;
    seconds = static_cast<float>(static_cast<double>(h.dataBytes) / h.byteRate);
    return true;
}

}  // namespace pw
