// The command line: numbers are refused unless finite, whole where they count something, and
// in range; the message says "not a number" for what is none and names the range in plain
// figures otherwise. A screenshot asks for a window. The hint hand is on in a window, off
// under --headless, and --hints on or off over either. A scene file is checked against the
// assets folder it sits in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/TraceFile.h"
#include "engine/TempAssets.h"
#include "flow/Dishes.h"

namespace pw {
namespace {

// Holds the outcome of one command line. An empty exit means the run may go on with the options; a
// value means the program stops with that code, 0 when it did what was asked and something else
// when it refused.
struct Parsed {
    std::optional<int> exit;
    std::string output;  // what was printed, standard output and error
    Options options;
};

// Runs parseOptions as main would, with a program name put in front because argv[0] is not an
// option. The arguments are taken by value: argv points into these strings, so they must be
// complete before the pointers are collected and stay alive through the call.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pizza-workshop");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    p.exit = parseOptions(int(argv.size()), argv.data(), p.options);
    // Standard output comes first and errors after it, whatever order they were printed in, so
    // tests look for text inside the output and do not rely on the order of the two.
    p.output = ::testing::internal::GetCapturedStdout();
    p.output += ::testing::internal::GetCapturedStderr();
    return p;
}

// Mostly the ends of the ranges: 0 frames is a valid run, 4294967295 is the largest 32-bit
// unsigned seed, 2147483647 the largest 32-bit int, and 1000000 seconds is still allowed.
TEST(Options, GoodNumbersAreTaken) {
    Parsed p = parse({"--headless", "--frames", "0", "--hz", "144", "--seed", "4294967295",
                      "--scene", "5", "--dish", "2", "--shape", "1", "--max-seconds", "0.5"});
    ASSERT_FALSE(p.exit) << p.output;
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.hz, 144);
    EXPECT_EQ(p.options.seed, 4294967295u);
    EXPECT_EQ(p.options.scene, 5);
    EXPECT_EQ(p.options.dish, 2);
    EXPECT_EQ(p.options.shape, 1);
    EXPECT_FLOAT_EQ(p.options.maxSeconds, 0.5f);
    EXPECT_EQ(parse({"--frames", "2147483647"}).options.frames, 2147483647);
    EXPECT_FLOAT_EQ(parse({"--max-seconds", "1000000"}).options.maxSeconds, 1000000.0f);
}

TEST(Options, ListDishesPrintsEachDishsNumberOnALineAndStops) {
    Parsed p = parse({"--list-dishes"});
    ASSERT_TRUE(p.exit);
    EXPECT_EQ(*p.exit, 0);
    std::string each;
    for (int dish = 0; dish < dishes::kCount; ++dish) each += std::to_string(dish) + "\n";
    // Compared whole, so a heading or any other extra text would fail the test; the output can be
    // read line by line by a script.
    EXPECT_EQ(p.output, each);
}

TEST(Options, ANumberOutOfItsRangeIsRefusedNamingTheRange) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // These all read as numbers, so the message names the range. 1.5 is refused for not being
    // whole, 4294967296 is one past the largest seed, and 99999999999 must not wrap round to
    // something that fits. Infinity counts as out of range, and so does 1e39, which is beyond what
    // a float can hold (about 3.4e38).
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames: expected a whole number from 0 to 2147483647, got \"-1\""},
        {{"--frames", "99999999999"},
         "--frames: expected a whole number from 0 to 2147483647, got \"99999999999\""},
        {{"--frames", "1.5"},
         "--frames: expected a whole number from 0 to 2147483647, got \"1.5\""},
        {{"--at-frame", "-3"},
         "--at-frame: expected a whole number from 0 to 2147483647, got \"-3\""},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got \"-1\""},
        {{"--seed", "4294967296"},
         "--seed: expected a whole number from 0 to 4294967295, got \"4294967296\""},
        {{"--scene", "6"}, "--scene: expected a whole number from 0 to 5, got \"6\""},
        {{"--dish", "3"}, "--dish: expected a whole number from 0 to 2, got \"3\""},
        {{"--shape", "-1"}, "--shape: expected a whole number from 0 to 2, got \"-1\""},
        {{"--hz", "0"},
         "--hz: expected a whole number of frames a second from 1 to 1000, got \"0\""},
        {{"--max-seconds", "0"},
         "--max-seconds: expected a number of seconds above 0 and at most 1000000, got \"0\""},
        {{"--max-seconds", "-5"},
         "--max-seconds: expected a number of seconds above 0 and at most 1000000, got \"-5\""},
        {{"--max-seconds", "inf"},
         "--max-seconds: expected a number of seconds above 0 and at most 1000000, got \"inf\""},
        {{"--max-seconds", "-inf"},
         "--max-seconds: expected a number of seconds above 0 and at most 1000000, got \"-inf\""},
        {{"--max-seconds", "1e39"},
         "--max-seconds: expected a number of seconds above 0 and at most 1000000, got \"1e39\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        Parsed p = parse(c.args);
        ASSERT_TRUE(p.exit);
        // Just that the code is not 0; which one it is stays open.
        EXPECT_NE(*p.exit, 0);
        EXPECT_NE(p.output.find(c.message), std::string::npos) << p.output;
    }
}

TEST(Options, WhatIsNoNumberReadsAsNotANumber) {
    struct Case {
        const char* option;
        const char* value;
    };
    // A parser built on strtod alone would let several of these through: it skips leading spaces
    // and takes a plus sign, hexadecimal and "nan", and it stops quietly at the "s" of "5s". NaN
    // belongs here and not with the range errors, since it also fails every comparison with a
    // limit.
    const Case cases[] = {
        {"--frames", "abc"},
        {"--frames", ""},
        {"--frames", " 5"},
        {"--seed", "seven"},
        {"--scene", "x"},
        {"--hz", "60Hz"},
        {"--max-seconds", "nan"},
        {"--max-seconds", "NaN"},
        {"--max-seconds", "-nan"},
        {"--max-seconds", "abc"},
        {"--max-seconds", "5s"},
        {"--dish", "1,2"},
        // One way of reading numbers for every option: plain decimals, nothing else.
        {"--max-seconds", "0x10"},
        {"--frames", "0x10"},
        {"--seed", "0x10"},
        {"--max-seconds", "+5"},
        {"--frames", "+5"},
        {"--max-seconds", " 5"},
        {"--max-seconds", "5 "},
        {"--at-frame", "0x1"},
        {"--hz", "0x3c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        Parsed p = parse({c.option, c.value});
        ASSERT_TRUE(p.exit);
        EXPECT_NE(*p.exit, 0);
        // Matches up to the opening bracket, so the value must be quoted exactly as given, spaces
        // included, while the hint inside the brackets may differ from option to option.
        EXPECT_NE(p.output.find(std::string(c.option) + ": \"" + c.value + "\" is not a number ("),
                  std::string::npos)
            << p.output;
    }
}

TEST(Options, AScreenshotNeedsAWindow) {
    Parsed headless = parse({"--headless", "--screenshot", "shot.png", "--at-frame", "3"});
    ASSERT_TRUE(headless.exit);
    EXPECT_NE(*headless.exit, 0);
    EXPECT_NE(headless.output.find("--screenshot: needs a window; a --headless run draws nothing"),
              std::string::npos)
        << headless.output;

    // Without --at-frame the screenshot frame is 0.
    Parsed window = parse({"--screenshot", "shot.png"});
    ASSERT_FALSE(window.exit) << window.output;
    EXPECT_EQ(window.options.screenshotFile, "shot.png");
    EXPECT_EQ(window.options.screenshotFrame, 0);
}

TEST(Options, AnEmptyPreferencesFolderIsRefused) {
    Parsed p = parse({"--headless", "--prefs", ""});
    ASSERT_TRUE(p.exit) << "an empty --prefs would mean the real per-user folder";
    EXPECT_NE(*p.exit, 0);
    EXPECT_NE(p.output.find("--prefs: needs a folder"), std::string::npos) << p.output;
    // A name is enough here: the test creates no such folder, and parsing still accepts it.
    EXPECT_FALSE(parse({"--headless", "--prefs", "some/folder"}).exit);
}

// What under an output's name could never take it is refused before anything starts, naming
// the path. A device is written like a file, every write checked; a FIFO is checked for a
// reader when it is opened (TraceFileTest).
TEST(Options, AnOutputThatCouldNeverBeWrittenIsRefusedNamingItsPath) {
    // The process id keeps test runs going on side by side out of each other's folder. The mkdir
    // must succeed, so a folder left over under the same name fails the test at once.
    const std::string dir = ::testing::TempDir() + "pw-options-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--headless", "--trace", dir}, "--trace: " + dir + ": a folder"},
        {{"--screenshot", dir}, "--screenshot: " + dir + ": a folder"},
        {{"--headless", "--trace", ""}, "--trace: needs a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Parsed p = parse(c.args);
        ASSERT_TRUE(p.exit);
        EXPECT_NE(*p.exit, 0);
        EXPECT_NE(p.output.find(c.message), std::string::npos) << p.output;
    }
    // /dev/full can be opened but refuses every write for lack of space, so parsing has to let it
    // pass; the failure comes out later, when the trace file closes.
    EXPECT_FALSE(parse({"--headless", "--trace", "/dev/full"}).exit);
    // A file that does not exist yet is fine as long as its folder does.
    EXPECT_FALSE(parse({"--headless", "--trace", dir + "/new.txt"}).exit);
    ::rmdir(dir.c_str());
}

TEST(Options, TheHintHandIsOnInAWindowAndOffHeadlessUnlessToldOtherwise) {
    struct Case {
        std::vector<std::string> args;
        bool hints;
    };
    // Both defaults and both overrides: an explicit --hints wins in either mode, and --headless
    // decides only when it is absent.
    const std::vector<Case> cases = {
        {{}, true},
        {{"--headless"}, false},
        {{"--headless", "--hints", "on"}, true},
        {{"--hints", "off"}, false},
        {{"--hints", "on"}, true},
        {{"--headless", "--hints", "off"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        Parsed p = parse(c.args);
        ASSERT_FALSE(p.exit) << p.output;
        EXPECT_EQ(hintsOn(p.options), c.hints);
    }
}

// A copy of the assets is checked against its own prefabs, whichever of its folders the file
// is in; a file outside any assets folder against the game's; --assets over all of them.
TEST(Options, AScenesAssetsAreTheFolderItSitsIn) {
    // The files hold just "{}", because where they sit is what counts here, not what is in them.
    pw::testing::TempAssets copy;
    copy.write("scenes/3_level_dish0.json", "{}");
    copy.write("prefabs/shop_dish0.json", "{}");
    const std::string demo = copy.write("demo/demo.json", "{}");
    const std::string loose = copy.write("loose/cli/broken.json", "{}");
    // The expected answer for a file that belongs to no assets folder: the one the game finds when
    // no folder is given.
    const std::string game = findAssetsDir("", nullptr);
    struct Case {
        std::string given, file, want;
    };
    // A "./" in the path makes no difference, and the demo folder counts like scenes. The loose
    // file also lies somewhere below the copy, yet gets the game's assets: being underneath is not
    // enough. "elsewhere" comes back as given, even though the test never creates it.
    const std::vector<Case> cases = {
        {"", copy.dir() + "/scenes/3_level_dish0.json", copy.dir()},
        {"", copy.dir() + "/scenes/./3_level_dish0.json", copy.dir()},
        {"", demo, copy.dir()},
        {"", loose, game},
        {"elsewhere", copy.dir() + "/scenes/3_level_dish0.json", "elsewhere"},
        {"elsewhere", loose, "elsewhere"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sceneAssetsDir(c.given, c.file, nullptr), c.want) << c.given << " " << c.file;
}

TEST(TraceFileTest, AWriteThatFailsIsReportedWhenTheFileCloses) {
    TraceFile full;
    std::string why;
    ASSERT_TRUE(full.open("/dev/full", why)) << why;
    // About 43,000 bytes, meant to be more than a buffer holds, so that writes already fail before
    // the close. That early failure has to be remembered until close() reports it.
    for (int i = 0; i < 1000; ++i) full.write("0 log a line that the disk has no room for");
    EXPECT_FALSE(full.close(why));
    EXPECT_EQ(why, "/dev/full: No space left on device");

    // Nothing buffered yet fails only at the close, and is reported just the same.
    TraceFile small;
    ASSERT_TRUE(small.open("/dev/full", why)) << why;
    small.write("0 scene 0");
    // Still holds the same message from the first file, so without clearing it the check below
    // could pass on the old text.
    why.clear();
    EXPECT_FALSE(small.close(why));
    EXPECT_EQ(why, "/dev/full: No space left on device");

    // A FIFO nobody reads is refused at once, never waited on; one with a reader is written.
    const std::string fifo = ::testing::TempDir() + "pw-trace-fifo-" + std::to_string(::getpid());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    TraceFile piped;
    why.clear();
    EXPECT_FALSE(piped.open(fifo, why));
    EXPECT_EQ(why, fifo + ": a FIFO with nothing reading it, which would hold the run");
    // O_NONBLOCK lets the reading end open at once although nothing writes yet; a plain open would
    // wait for a writer for ever, since the same thread is to be that writer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The same object again: a refused open() leaves it fit for another try.
    ASSERT_TRUE(piped.open(fifo, why)) << why;
    piped.write("0 scene 0");
    EXPECT_TRUE(piped.close(why)) << why;
    char got[16] = {};
    // Nine characters and the newline that write() adds. The text can be read after the writer has
    // closed because the reader's open end keeps the pipe's contents.
    EXPECT_EQ(::read(reader, got, sizeof got - 1), 10);
    EXPECT_STREQ(got, "0 scene 0\n");
    ::close(reader);
    ::unlink(fifo.c_str());

    TraceFile good;
    std::string path = ::testing::TempDir() + "pw-trace-ok.txt";
    ASSERT_TRUE(good.open(path, why)) << why;
    // A line break inside a message becomes a space, so one write stays one line of the trace: 15
    // characters with the break replaced, plus the closing newline, make the 16 bytes read below.
    good.write("0 log two\nlines");
    EXPECT_TRUE(good.close(why)) << why;
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[64] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf - 1, f), 16u);
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_STREQ(buf, "0 log two lines\n");
}

}  // namespace
}  // namespace pw
