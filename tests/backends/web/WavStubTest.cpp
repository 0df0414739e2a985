/*
 * Checks the handling of sounds that are packed as a header without samples. WAV files are built
 * in memory and cut after the data chunk's size field; from that header the full size is worked
 * out, and restoring grows the stub on disk to it, so that the length reader reports the real
 * duration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../engine/TempAssets.h"
#include "backends/web/core/WavStub.h"
#include "engine/WavLength.h"

namespace pw::web {
namespace {

// The low byte comes first, as RIFF wants it: 22050 is 0x5622 and gives 22 56 00 00.
std::string le32(uint32_t v) {
    return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

// The size field leaves out the padding byte: "abc" is stored with size 3 but takes 8 + 3 + 1 = 12
// bytes.
std::string chunk(const std::string& id, const std::string& body) {
    std::string c = id + le32(uint32_t(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

// 16-bit mono PCM at 22050 Hz: 44100 bytes a second.
std::string wav(uint32_t dataBytes, const std::string& before = {}) {
    // The explicit length of 4 is needed because the literals hold zero bytes, at which the string
    // would otherwise end.
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + le32(22050) + le32(44100) +
                      std::string("\x02\x00\x10\x00", 4);
    std::string body = "WAVE" + chunk("fmt ", fmt) + before + "data" + le32(dataBytes) +
                       std::string(dataBytes, '\x7f');
    return "RIFF" + le32(uint32_t(body.size())) + body;
}

// What the build puts in the data package: everything up to the data chunk's samples.
std::string stubOf(const std::string& full) { return full.substr(0, full.find("data") + 8); }

// A file that cannot be opened reads as an empty string.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WavStub, FullSizeIsTheEndOfTheDataChunk) {
    const std::string odd = chunk("LIST", "abc");  // padded to an even size
    struct Case {
        std::string file;
        uint64_t size;
    };
    // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header. The LIST chunk
    // adds 12, its padding included.
    const Case cases[] = {
        {wav(44100), 44 + 44100},
        {wav(3), 44 + 3},
        {wav(10, odd), 44 + 12 + 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wavFullSize(stubOf(c.file)), c.size);
        EXPECT_EQ(wavFullSize(c.file), c.size);
    }
}

TEST(WavStub, ForeignOrCutHeadersHaveNoSize) {
    const std::string whole = wav(100);
    // The fourth text ends at byte 30, inside the format chunk, before a data chunk is reached.
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), std::string("RIFF1234WAVX") + whole.substr(12),
          whole.substr(0, 30), std::string("not a sound at all, really")}) {
        EXPECT_FALSE(wavFullSize(bytes).has_value());
    }
}

TEST(WavStub, RestoredStubsGiveTheLengthOfTheRealSound) {
    testing::TempAssets dir;
    const std::string full = wav(88200, chunk("LIST", "abc"));  // two seconds
    const std::string stub = dir.write("sounds/long.wav", stubOf(full));
    float seconds = 0;
    std::string err;
    // The stub is readable before it is restored, but with no samples in it its length is 0.
    // Afterwards 88200 bytes at 44100 a second make two seconds.
    ASSERT_TRUE(readWavLength(read(stub), seconds, err)) << err;
    EXPECT_FLOAT_EQ(seconds, 0);

    std::string problems;
    EXPECT_EQ(restoreWavStubs(dir.dir() + "/sounds", problems), 1);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(std::filesystem::file_size(stub), full.size());
    ASSERT_TRUE(readWavLength(read(stub), seconds, err)) << err;
    EXPECT_FLOAT_EQ(seconds, 2.0f);
}

TEST(WavStub, LeavesWholeFilesAndOtherFilesAlone) {
    testing::TempAssets dir;
    const std::string whole = wav(500);
    const std::string kept = dir.write("sounds/whole.wav", whole);
    const std::string stub = stubOf(wav(500));
    // The text file holds a proper stub, so only its name keeps it from being grown; the fake has
    // the right name but no usable header.
    const std::string text = dir.write("sounds/notes.txt", stub);
    const std::string fake = dir.write("sounds/fake.wav", "RIFF but nothing after it");
    std::string problems;
    EXPECT_EQ(restoreWavStubs(dir.dir() + "/sounds", problems), 0);
    EXPECT_EQ(read(kept), whole);
    EXPECT_EQ(read(text), stub);
    EXPECT_EQ(read(fake), "RIFF but nothing after it");
}

TEST(WavStub, AMissingFolderIsReportedNotFatal) {
    std::string problems;
    EXPECT_EQ(restoreWavStubs("/nonexistent/pizza/sounds", problems), 0);
    EXPECT_NE(problems.find("/nonexistent/pizza/sounds"), std::string::npos);
}

}  // namespace
}  // namespace pw::web
