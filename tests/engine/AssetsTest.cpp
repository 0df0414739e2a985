// Pictures, sounds and data files: sizes and lengths read from the files' headers, one asset
// per path for the run, and a missing or broken file logged once and drawn or played as
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include "TempAssets.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/SvgSize.h"
#include "engine/WavLength.h"

namespace {

using namespace std::string_literals;

// ---- SVG sizes ----------------------------------------------------------------------------------

struct SvgCase {
    const char* what;
    const char* text;
    float width, height;
};

// GoogleTest prints a parameter through this when a case fails, so the report shows the label
// instead of a dump of the struct's bytes. It has to stay in the same namespace as SvgCase for
// argument-dependent lookup to find it.
std::ostream& operator<<(std::ostream& os, const SvgCase& c) { return os << c.what; }

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

// The read is asserted before the comparison because the sizes mean nothing after a failure; the
// reader's own message is then the useful output.
TEST_P(SvgSizeTest, ReadsTheRootSize) {
    const SvgCase& c = GetParam();
    pw::SvgSize size;
    std::string err;
    ASSERT_TRUE(pw::readSvgSize(c.text, size, err)) << err;
    EXPECT_FLOAT_EQ(size.width, c.width);
    EXPECT_FLOAT_EQ(size.height, c.height);
}

// Absolute units are converted at 96 pixels an inch: 72pt is 72 * 96 / 72 = 96, and 25.4mm and
// 2.54cm are both one inch. When only one side is given, the other follows from the viewBox: width
// 200 with a 100 by 50 box gives 200 * 50 / 100 = 100, and height 30 with a 20 by 10 box gives 30
// * 20 / 10 = 60. The raw strings hold real quotes, while the prolog case needs ordinary escapes
// for its byte order mark and line breaks.
const SvgCase kSvgSizes[] = {
    {"pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="80px">)", 120, 80},
    {"no unit", R"(<svg width="64" height="32"></svg>)", 64, 32},
    {"fractions", R"(<svg width="10.5" height="0.25px"/>)", 10.5f, 0.25f},
    {"size wins over viewBox", R"(<svg width="64" height="32" viewBox="0 0 10 10">)", 64, 32},
    {"viewBox only", R"(<svg viewBox="0 0 300 150">)", 300, 150},
    {"viewBox with commas and offset", R"(<svg viewBox="-5,-5, 40,20">)", 40, 20},
    {"percent falls back to viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 50 25">)", 50,
     25},
    {"width only keeps the viewBox aspect", R"(<svg width="200" viewBox="0 0 100 50">)", 200, 100},
    {"height only keeps the viewBox aspect", R"(<svg height="30" viewBox="0 0 20 10">)", 60, 30},
    {"inches and points", R"(<svg width="1in" height="72pt">)", 96, 96},
    {"millimetres", R"(<svg width="25.4mm" height="2.54cm">)", 96, 96},
    {"prolog, comment and doctype first",
     "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n"
     "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\" [ <!ENTITY x \"y\"> ]>\n"
     "<svg width='10' height='20'>",
     10, 20},
    {"spaces and lines between attributes",
     "<svg\n  version = \"1.1\"\n  width = '30'\n\theight=\"40\" >", 30, 40},
    {"sizes of inner elements are not the root's",
     R"(<svg viewBox="0 0 8 4"><rect width="100" height="100"/></svg>)", 8, 4},
    {"namespaced root", R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="5" height="6">)",
     5, 6},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SvgSizeTest, ::testing::ValuesIn(kSvgSizes));

TEST(SvgSizeFaults, TextWithoutAUsableSizeIsRejected) {
    // The entries are plain C strings, so the PNG one ends at its first zero byte and only the
    // eight signature bytes reach the reader. The last four overflow a float, whose limit is about
    // 3.4e38: 3e38in would be 2.9e40 pixels, 3e38pt would be 4e38, and in the two viewBox cases
    // the given side is fine but the derived one comes to 3e39.
    const char* bad[] = {
        "",
        "not xml at all",
        R"(<html width="10" height="10">)",
        R"(<svg>)",
        R"(<svg width="100%" height="100%">)",
        R"(<svg width="0" height="0">)",
        R"(<svg width="-4" height="5">)",
        R"(<svg viewBox="0 0 0 10">)",
        R"(<svg viewBox="0 0 10">)",
        R"(<svg width="3)",
        "<!-- never closed <svg width=\"1\" height=\"1\">",
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
        // Finite numbers whose size in pixels is not: 96 pixels an inch, 4/3 a point.
        R"(<svg width="3e38in" height="10">)",
        R"(<svg width="10" height="3e38pt">)",
        R"(<svg width="3e38" viewBox="0 0 1 10">)",
        R"(<svg height="3e38" viewBox="0 0 10 1">)",
    };
    for (const char* text : bad) {
        pw::SvgSize size;
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // check that this failure explained itself.
        std::string err;
        EXPECT_FALSE(pw::readSvgSize(text, size, err)) << text;
        EXPECT_FALSE(err.empty()) << text;
    }
}

// ---- WAVE lengths -------------------------------------------------------------------------------

void put(std::string& b, uint32_t v, int bytes) {
    // Lowest byte first, the order RIFF files use on any host: 44100 is 0xAC44, so with four bytes
    // it is appended as 44 AC 00 00. Bits above the requested count are dropped silently.
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The defaults describe one second of mono 16 bit PCM, so a case names only what differs.
// Designated initializers must follow the order of declaration, so moving a field breaks the cases
// that use it.
struct WavSpec {
    uint32_t rate = 44100;
    uint16_t channels = 1;
    uint16_t bits = 16;
    uint16_t format = 1;
    uint32_t frames = 44100;
    std::string chunkBeforeData = {};  // a whole extra chunk (id, size, body, padding)
    uint32_t claimedData = 0;          // data size written in the header; 0: the true size
};

std::string makeWav(const WavSpec& s) {
    // Bytes in one frame across all channels: 2 channels of 16 bits give 4. The data size and the
    // byte rate both derive from it, so the header agrees with itself unless claimedData overrides
    // the size.
    uint32_t block = s.channels * s.bits / 8;
    uint32_t dataBytes = s.frames * block;
    std::string fmt = "fmt ";
    put(fmt, 16, 4);
    put(fmt, s.format, 2);
    put(fmt, s.channels, 2);
    put(fmt, s.rate, 4);
    put(fmt, s.rate * block, 4);
    put(fmt, block, 2);
    put(fmt, s.bits, 2);
    std::string data = "data";
    // Only the number in the header changes here; the samples appended next still have their true
    // length, which is how a header that promises too much is built.
    put(data, s.claimedData ? s.claimedData : dataBytes, 4);
    data += std::string(dataBytes, '\0');
    std::string body = "WAVE" + fmt + s.chunkBeforeData + data;
    std::string out = "RIFF";
    // The RIFF size counts what follows it, including the WAVE tag, but not the eight bytes of the
    // id and the size itself.
    put(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

// RIFF chunks start on even offsets. The size field holds the length without the padding byte, so
// "abc" is written with size 3 but takes 4 + 4 + 3 + 1 = 12 bytes; a reader that skips by the size
// alone would look for the next chunk one byte too early.
std::string listChunk(const std::string& text) {
    std::string c = "LIST";
    put(c, static_cast<uint32_t>(text.size()), 4);
    c += text;
    if (text.size() % 2) c += '\0';
    return c;
}

struct WavCase {
    const char* what;
    WavSpec spec;
    float seconds;
};

std::ostream& operator<<(std::ostream& os, const WavCase& c) { return os << c.what; }

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLengthTest, IsDataBytesOverByteRate) {
    // Starts at a value no case expects, so the empty file's 0 must really have been written by
    // the reader.
    float seconds = -1;
    std::string err;
    ASSERT_TRUE(pw::readWavLength(makeWav(GetParam().spec), seconds, err)) << err;
    EXPECT_FLOAT_EQ(seconds, GetParam().seconds);
}

const WavCase kWavLengths[] = {
    {"one second mono 16 bit", {}, 1.0f},
    {"stereo", {.rate = 22050, .channels = 2, .frames = 11025}, 0.5f},
    {"8 bit", {.rate = 8000, .bits = 8, .frames = 2000}, 0.25f},
    {"float samples",
     {.rate = 48000, .channels = 2, .bits = 32, .format = 3, .frames = 72000},
     1.5f},
    {"extensible format", {.rate = 16000, .channels = 4, .format = 0xFFFE, .frames = 4000}, 0.25f},
    {"odd-sized chunk before the data",
     {.frames = 22050, .chunkBeforeData = listChunk("abc")},
     0.5f},
    {"empty", {.frames = 0}, 0.0f},
    {"data shorter than its header says", {.frames = 4410, .claimedData = 0xFFFFFFFF}, 0.1f},
};

INSTANTIATE_TEST_SUITE_P(Lengths, WavLengthTest, ::testing::ValuesIn(kWavLengths));

TEST(WavLengthFaults, AnythingButPcmWaveIsRejected) {
    std::string noData = makeWav({});
    // The new id has the same length, so the sizes and offsets stay valid and the reader meets a
    // well-formed chunk it has no use for.
    noData.replace(noData.find("data"), 4, "junk");
    std::string zeroRate = makeWav({.rate = 0});
    // The s suffix keeps the zero bytes inside the literals; without it each string would stop at
    // the first one and test a shorter file. The escapes are octal: \14 is 12, the four bytes of
    // WAVE plus an eight byte data header.
    const std::pair<const char*, std::string> bad[] = {
        {"empty", ""},
        {"too short", "RIFF"},
        {"not RIFF", "OggS" + std::string(40, '\0')},
        {"RIFF but not WAVE", "RIFF\4\0\0\0AVI "s},
        {"compressed", makeWav({.format = 2})},
        {"no data chunk", noData},
        {"byte rate 0", zeroRate},
        {"no format chunk", "RIFF\14\0\0\0WAVEdata\0\0\0\0"s},
    };
    for (auto& [what, bytes] : bad) {
        float seconds = 0;
        std::string err;
        EXPECT_FALSE(pw::readWavLength(bytes, seconds, err)) << what;
        EXPECT_FALSE(err.empty()) << what;
    }
}

// ---- the cache of a program run -----------------------------------------------------------------

class AssetsTest : public ::testing::Test {
protected:
    // Runs while the fixture is still being built, as the initializer of engine, and reads files.
    // The sink captures this and appends to logs, so both members must already exist by then.
    pw::EngineConfig config() {
        pw::EngineConfig c;
        c.assetsDir = files.dir();
        c.logSink = [this](const std::string& line) { logs.push_back(line); };
        return c;
    }
    // Counts lines, not occurrences: a line that mentions the text twice adds one.
    int logsMentioning(const std::string& text) const {
        int n = 0;
        for (auto& l : logs) n += l.find(text) != std::string::npos;
        return n;
    }

    // The order of these members matters. The files and logs are constructed before the engine
    // that uses them and destroyed after it, so a line logged during the engine's shutdown still
    // lands in a live vector.
    pw::testing::TempAssets files;
    std::vector<std::string> logs;
    pw::Engine engine{config()};
    pw::Assets& assets = engine.assets();
};

TEST_F(AssetsTest, FullPathIsInsideTheAssetsFolderUnlessAbsolute) {
    EXPECT_EQ(assets.fullPath("sprites/a.svg"), files.dir() + "/sprites/a.svg");
    EXPECT_EQ(assets.fullPath("/elsewhere/b.svg"), "/elsewhere/b.svg");
}

TEST_F(AssetsTest, ASpriteIsReadOnceAndSharedByPath) {
    // The pixel size and the viewBox differ on purpose: 250 by 200 pixels become 2.5 by 2 world
    // units, 100 pixels to the unit, so the box's 25 by 20 is seen to play no part.
    files.write("sprites/tomato.svg", R"(<svg width="250" height="200" viewBox="0 0 25 20">)");
    pw::Sprite s = assets.sprite("sprites/tomato.svg");
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(s.drawable());
    EXPECT_EQ(s.name(), "sprites/tomato.svg");
    EXPECT_FLOAT_EQ(s.worldWidth(), 2.5f);
    EXPECT_FLOAT_EQ(s.worldHeight(), 2.0f);

    // The file changing afterwards does not matter: the run keeps what it read.
    files.write("sprites/tomato.svg", R"(<svg width="1" height="1">)");
    EXPECT_EQ(assets.sprite("sprites/tomato.svg"), s);
    EXPECT_FLOAT_EQ(assets.sprite("sprites/tomato.svg").worldWidth(), 2.5f);
    EXPECT_TRUE(logs.empty());
}

TEST_F(AssetsTest, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
    pw::Sprite a = assets.sprite("sprites/nowhere.svg");
    pw::Sprite b = assets.sprite("sprites/nowhere.svg");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.empty()) << "the handle still names its file";
    EXPECT_FALSE(a.drawable());
    EXPECT_EQ(a.name(), "sprites/nowhere.svg");
    // Asserted rather than expected, because the next line indexes logs[0].
    ASSERT_EQ(logsMentioning("sprites/nowhere.svg"), 1);
    EXPECT_NE(logs[0].find("missing sprite"), std::string::npos) << logs[0];
}

TEST_F(AssetsTest, ABrokenSpriteIsLoggedOnceWithItsFault) {
    files.write("sprites/photo.svg", "\x89PNG\r\n\x1a\n");
    files.write("sprites/unsized.svg", "<svg><circle r=\"3\"/></svg>");
    // Repeated requests for both files, interleaved, so that one fault does not hide the other and
    // neither is logged again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(assets.sprite("sprites/photo.svg").drawable());
        EXPECT_FALSE(assets.sprite("sprites/unsized.svg").drawable());
    }
    EXPECT_EQ(logsMentioning("sprites/photo.svg"), 1);
    EXPECT_EQ(logsMentioning("sprites/unsized.svg"), 1);
    EXPECT_EQ(logsMentioning("no size"), 1);
}

// Only regular files are read: a device under an asset's name is never read without end, a
// FIFO never blocks the game.
TEST_F(AssetsTest, WhatIsNoRegularFileIsMissing) {
    std::filesystem::path dir = files.dir();
    std::filesystem::create_directories(dir / "sprites");
    std::filesystem::create_directories(dir / "anims");
    // Reading /dev/zero never reaches an end of file, so a loader that followed the link and read
    // it whole would not return.
    std::filesystem::create_symlink("/dev/zero", dir / "sprites/zero.svg");
    std::filesystem::create_symlink("/dev/zero", dir / "anims/zero.json");
    // If the FIFO could not be made, the file would simply be absent and the checks below would
    // pass for the wrong reason. Opening a FIFO for reading normally blocks until a writer
    // appears, and none ever does here.
    ASSERT_EQ(::mkfifo((dir / "sprites/fifo.svg").c_str(), 0600), 0);
    EXPECT_FALSE(assets.sprite("sprites/zero.svg").drawable());
    EXPECT_FALSE(assets.sprite("sprites/fifo.svg").drawable());
    EXPECT_EQ(logsMentioning("missing sprite \"sprites/zero.svg\""), 1);
    EXPECT_EQ(logsMentioning("missing sprite \"sprites/fifo.svg\""), 1);
    std::string err;
    EXPECT_EQ(assets.data("anims/zero.json", err), nullptr);
    EXPECT_NE(err.find("cannot read data file \"anims/zero.json\""), std::string::npos) << err;
    // A clip reads only its header, and is refused the same way.
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::create_symlink("/dev/zero", dir / "sounds/zero.wav");
    ASSERT_EQ(::mkfifo((dir / "sounds/fifo.wav").c_str(), 0600), 0);
    EXPECT_FALSE(assets.clip("sounds/zero.wav").asset()->loaded);
    EXPECT_FALSE(assets.clip("sounds/fifo.wav").asset()->loaded);
    EXPECT_EQ(logsMentioning("missing sound \"sounds/zero.wav\""), 1);
    EXPECT_EQ(logsMentioning("missing sound \"sounds/fifo.wav\""), 1);
}

TEST_F(AssetsTest, AClipIsNamedAfterItsFileAndKnowsItsLength) {
    files.write("sounds/pop_01.wav", makeWav({.rate = 8000, .frames = 6000}));
    pw::AudioClip c = assets.clip("sounds/pop_01.wav");
    ASSERT_FALSE(c.empty());
    EXPECT_TRUE(c.asset()->loaded);
    // The clip's name drops the folder and the extension, whereas a sprite's name is its whole
    // path.
    EXPECT_EQ(c.name(), "pop_01");
    EXPECT_FLOAT_EQ(c.length(), 0.75f);
    EXPECT_EQ(assets.clip("sounds/pop_01.wav"), c);
    EXPECT_TRUE(logs.empty());
}

TEST_F(AssetsTest, AMissingOrBrokenClipIsLoggedOnceAndPlaysNothing) {
    files.write("sounds/music.ogg", "OggS and more");
    for (int i = 0; i < 2; ++i) {
        pw::AudioClip gone = assets.clip("sounds/gone_02.wav");
        EXPECT_FALSE(gone.empty());
        EXPECT_FALSE(gone.asset()->loaded);
        EXPECT_EQ(gone.name(), "gone_02");
        EXPECT_EQ(gone.length(), 0);
        EXPECT_FALSE(assets.clip("sounds/music.ogg").asset()->loaded);
    }
    EXPECT_EQ(logsMentioning("sounds/gone_02.wav"), 1);
    EXPECT_EQ(logsMentioning("sounds/music.ogg"), 1);
}

// A clip's length comes from the header alone, so a file cut short counts only the samples it
// holds, however long the header says it is; one whose chunks before the samples are longer
// than the part first read is read whole.
TEST_F(AssetsTest, AClipIsAsLongAsTheSamplesItsFileHolds) {
    // The header takes 44 bytes: 12 for RIFF, size and WAVE, 24 for the format chunk and 8 for the
    // data id and size. The 4000 bytes kept after it last 4000 / 16000 = 0.25 seconds, though the
    // header still promises 16000 bytes, a full second.
    const std::string cut = makeWav({.rate = 8000, .frames = 8000}).substr(0, 44 + 4000);
    files.write("sounds/cut.wav", cut);
    files.write("sounds/long_notes.wav",
                makeWav({.rate = 8000, .frames = 2000, .chunkBeforeData = listChunk(std::string(100000, 'n'))}));
    EXPECT_FLOAT_EQ(assets.clip("sounds/cut.wav").length(), 0.25f);
    EXPECT_FLOAT_EQ(assets.clip("sounds/long_notes.wav").length(), 0.25f);
    EXPECT_TRUE(logs.empty());
}

// The browser build's data package carries each sound's header only, up to its samples: there
// the header's length counts. Anywhere else such a file is a sound with no samples.
TEST(AssetsHeaders, AHeaderOnlySoundIsAsLongAsItsHeaderSaysWhenTheSoundsAreHeaders) {
    pw::testing::TempAssets files;
    const std::string whole = makeWav({.rate = 8000, .frames = 12000, .chunkBeforeData = listChunk("abc")});
    // The 8 keeps the data chunk's id and size and cuts just before the first sample. The size
    // still stands for 12000 frames, 1.5 seconds at 8000 a second.
    files.write("sounds/music.wav", whole.substr(0, whole.find("data") + 8));
    // Each setting gets an engine of its own, since one engine keeps the first clip it read for a
    // path.
    for (const bool headers : {true, false}) {
        pw::EngineConfig c;
        c.assetsDir = files.dir();
        c.soundsAreHeaders = headers;
        pw::Engine engine{std::move(c)};
        pw::AudioClip clip = engine.assets().clip("sounds/music.wav");
        EXPECT_TRUE(clip.asset()->loaded) << headers;
        EXPECT_FLOAT_EQ(clip.length(), headers ? 1.5f : 0.0f) << headers;
    }
}

TEST_F(AssetsTest, DataFilesAreParsedOnceAndKept) {
    files.write("anims/wave.json", R"({"length": 1.5, "tracks": []})");
    std::string err;
    const pw::Value* v = assets.data("anims/wave.json", err);
    ASSERT_NE(v, nullptr) << err;
    EXPECT_DOUBLE_EQ(v->find("length")->asNumber(), 1.5);
    // The new text is not valid JSON, so reading the file again would fail instead of returning
    // the same pointer.
    files.write("anims/wave.json", "changed");
    EXPECT_EQ(assets.data("anims/wave.json", err), v);
}

// Unlike sprites and clips, data faults come back through err, and a failed read is not silenced
// on the second request.
TEST_F(AssetsTest, DataFileFaultsAreReportedToTheCallerEveryTime) {
    files.write("anims/broken.json", "{\"length\": }");
    for (int i = 0; i < 2; ++i) {
        std::string err;
        EXPECT_EQ(assets.data("anims/broken.json", err), nullptr);
        EXPECT_NE(err.find("anims/broken.json"), std::string::npos) << err;
        EXPECT_NE(err.find("line 1, column"), std::string::npos) << err;
        // Cleared so that the check below sees only what the absent file reported.
        err.clear();
        EXPECT_EQ(assets.data("anims/absent.json", err), nullptr);
        EXPECT_NE(err.find("cannot read data file \"anims/absent.json\""), std::string::npos)
            << err;
    }
}

}  // namespace
