// Preferences: the text form, the file they live in, and surviving a file that is missing,
// broken or unreachable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "backends/headless/FilePrefsStorage.h"
#include "engine/PrefsStore.h"
#include "support/TestWorld.h"

using namespace pw;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class Scratch {
public:
    // The process id and test name keep test processes running side by side out of each other's
    // folders. The folder is emptied first, in case a killed run left one of the same name. It
    // needs a running test, since current_test_info() is null outside one.
    Scratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("pw-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        // The error_code form does not throw on a file system error, which matters because an
        // exception leaving a destructor ends the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode writes CR and LF as given, and the stream closes on return, so a store opened next
// sees the whole file.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, so comparing with "" does not prove that
// the file exists.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists one level, folders and links included, so a stray temporary file or a kept-aside copy
// shows up in the comparison.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    // Opening a store stands for starting a run: the file is read, and its faults logged, before
    // this returns. The callbacks write into the fixture, and the storage is used again at each
    // save, so both must outlive the store. A null storage is allowed.
    std::unique_ptr<PrefsStore> open(PrefsStorage* storage) {
        return std::make_unique<PrefsStore>(
            storage, [this](const std::string& l) { logs.push_back(l); },
            [this](const std::string& k, std::optional<int> v) {
                // An empty value means the key was removed, so the list reads like "PolicyOff 100"
                // or "PolicyOff removed".
                writes.push_back(k + " " + (v ? std::to_string(*v) : "removed"));
            });
    }
    Scratch scratch;
    std::vector<std::string> logs;
    std::vector<std::string> writes;
};

TEST_F(PrefsStoreTest, ValuesRoundTripThroughTheFile) {
    // Two levels of folders are absent: loading only reports the missing file, and the first save
    // has to create them both.
    fs::path dir = scratch.path() / "save" / "deeper";  // not there yet
    {
        FilePrefsStorage storage(dir.string());
        auto prefs = open(&storage);
        ASSERT_EQ(logs.size(), 1u) << "the missing file is reported once";
        EXPECT_NE(logs[0].find((dir / "prefs.txt").string()), std::string::npos) << logs[0];
        EXPECT_FALSE(prefs->hasKey("PolicyOff"));
        prefs->setInt("PolicyOff", 100);
        prefs->setInt("ConsentSet", 1);
        // Setting the same value again still reaches the write callback, which is why ConsentSet
        // is expected twice in `writes` but once in the file.
        prefs->setInt("ConsentSet", 1);
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"PolicyOff 100", "ConsentSet 1", "ConsentSet 1"}));
    // The file is sorted by key, not by the order of the writes, so ConsentSet comes first
    // although PolicyOff was set first.
    EXPECT_EQ(readFile(dir / "prefs.txt"), "ConsentSet=1\nPolicyOff=100\n");
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"prefs.txt"})) << "no temporary file is left";

    logs.clear();
    FilePrefsStorage again(dir.string());
    auto prefs = open(&again);
    EXPECT_TRUE(logs.empty());
    EXPECT_TRUE(prefs->hasKey("PolicyOff"));
    EXPECT_EQ(prefs->getInt("PolicyOff"), 100);
    // The second argument counts only for a key that is not kept: ConsentSet gives its stored 1
    // and not 5, while Volume below gives the 42 asked for.
    EXPECT_EQ(prefs->getInt("ConsentSet", 5), 1);
    EXPECT_FALSE(prefs->hasKey("Volume"));
    EXPECT_EQ(prefs->getInt("Volume", 42), 42);
}

TEST_F(PrefsStoreTest, ARemovedKeyIsGoneFromTheFileAtOnceAndInTheNextRun) {
    {
        FilePrefsStorage storage(scratch.path().string());
        auto prefs = open(&storage);
        prefs->setInt("PolicyOff", 100);
        prefs->setInt("MusicOff", 1);
        prefs->deleteKey("PolicyOff");
        prefs->deleteKey("Never");  // not kept: nothing to write
        EXPECT_FALSE(prefs->hasKey("PolicyOff"));
        // Read while the store is still open, so the removal must have been saved by deleteKey
        // itself and not when the store is destroyed.
        EXPECT_EQ(readFile(scratch.path() / "prefs.txt"), "MusicOff=1\n");
    }
    EXPECT_EQ(writes,
              (std::vector<std::string>{"PolicyOff 100", "MusicOff 1", "PolicyOff removed"}));
    FilePrefsStorage again(scratch.path().string());
    auto prefs = open(&again);
    EXPECT_FALSE(prefs->hasKey("PolicyOff"));
    EXPECT_EQ(prefs->getInt("MusicOff"), 1);
}

TEST_F(PrefsStoreTest, EveryWriteIsSavedAtOnce) {
    FilePrefsStorage storage(scratch.path().string());
    auto prefs = open(&storage);
    prefs->setInt("PolicyOff", 100);
    EXPECT_EQ(readFile(scratch.path() / "prefs.txt"), "PolicyOff=100\n");
    prefs->setInt("PolicyOff", -3);
    // The new line is shorter than the old one, so a save that wrote over the start of the file
    // without replacing it would leave old bytes behind.
    EXPECT_EQ(readFile(scratch.path() / "prefs.txt"), "PolicyOff=-3\n");
}

TEST_F(PrefsStoreTest, EveryGoodLineIsKeptAndEachBadOneIsReportedOnceWithItsLine) {
    using Values = std::map<std::string, int>;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> faults;  // one log line each, in this order
        Values kept;
    };
    // The binary literal is split so that the hex escape does not swallow the E after it, and its
    // length of 10 keeps the NUL. A last line without its newline is dropped and not read as 10,
    // since the value may have lost digits. With CR alone the whole file is one unfinished line.
    // In "PolicyOff = 100" the key keeps its trailing space and is valid; the space before the
    // number is what spoils the value.
    const Case cases[] = {
        {"garbage", "hello, this is not ours\n", {"line 1: not a key=value line"}, {}},
        {"binary",
         std::string("\x7f"
                     "ELF\0\x01\x02=\xff\n",
                     10),
         {"line 1: not a valid key"},
         {}},
        {"empty", "", {}, {}},
        {"cut off mid-line",
         "ConsentSet=1\nPolicyOff=10",
         {"line 2: the line is cut off"},
         {{"ConsentSet", 1}}},
        {"a value that is no number",
         "PolicyOff=100\nVolume=lots\nRatingPrompt.answered=1\n",
         {"line 2: the value of \"Volume\" is not an integer"},
         {{"PolicyOff", 100}, {"RatingPrompt.answered", 1}}},
        {"a value out of range",
         "PolicyOff=99999999999\nConsentSet=1\n",
         {"line 1: the value of \"PolicyOff\" is not an integer"},
         {{"ConsentSet", 1}}},
        {"a key twice",
         "PolicyOff=100\nPolicyOff=0\n",
         {"line 2: \"PolicyOff\" given twice; the first is kept"},
         {{"PolicyOff", 100}}},
        {"an empty line between good ones",
         "PolicyOff=100\n\nConsentSet=1\n",
         {"line 2: not a key=value line"},
         {{"PolicyOff", 100}, {"ConsentSet", 1}}},
        {"CRLF line ends",
         "PolicyOff=100\r\nRatingPrompt.answered=1\r\n",
         {},
         {{"PolicyOff", 100}, {"RatingPrompt.answered", 1}}},
        {"bad lines around a good one",
         "junk\nPolicyOff=100\n=5\n",
         {"line 1: not a key=value line", "line 3: not a valid key"},
         {{"PolicyOff", 100}}},
        {"spaces around the equals sign",
         "PolicyOff = 100\nConsentSet=1\n",
         {"line 1: the value of \"PolicyOff \" is not an integer"},
         {{"ConsentSet", 1}}},
        {"CR-only line ends", "PolicyOff=100\rConsentSet=1\r", {"line 1: the line is cut off"}, {}},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        logs.clear();
        // Each case has a folder of its own, so a file kept aside is number 1 in each of them.
        const fs::path dir = scratch.path() / std::to_string(n);
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.txt";
        writeFile(file, c.bytes);
        FilePrefsStorage storage(dir.string());
        auto prefs = open(&storage);
        // One line per bad line, then one saying where the file as it was is kept.
        const bool bad = !c.faults.empty();
        // Two faults give three lines, the third naming the copy; a file without faults gives
        // none, and that includes the empty one.
        ASSERT_EQ(logs.size(), c.faults.size() + (bad ? 1 : 0));
        for (size_t i = 0; i < c.faults.size(); ++i) {
            EXPECT_NE(logs[i].find(file.string() + ": " + c.faults[i]), std::string::npos)
                << logs[i];
        }
        if (bad) {
            EXPECT_EQ(logs.back(), "prefs: " + file.string() +
                                       ": the first save keeps the file as it is in " +
                                       file.string() + ".unreadable.1");
        }
        // No case stores -99, so getting it back means the key was lost.
        for (auto& [key, value] : c.kept) EXPECT_EQ(prefs->getInt(key, -99), value) << key;
        EXPECT_EQ(prefs->hasKey("PolicyOff"), c.kept.count("PolicyOff") == 1);
        EXPECT_EQ(readFile(file), c.bytes) << "reading leaves the file alone";

        // The first write saves every good line again, and the new file reads cleanly; what
        // could not be read is still there, byte for byte, beside it.
        prefs->setInt("ConsentSet", 1);
        // The second save finds the clean file written by the first. It must neither set that
        // aside as a second copy nor log again.
        prefs->setInt("ConsentSet", 1);
        EXPECT_EQ(logs.size(), c.faults.size() + (bad ? 1 : 0));
        Values want = c.kept;
        want["ConsentSet"] = 1;
        // ConsentSet is either already there with the same value or added, so the expected text is
        // the good lines plus this key, sorted by key.
        EXPECT_EQ(readFile(file), PrefsStore::format(want));
        if (bad) {
            EXPECT_EQ(filesIn(dir), (std::set<std::string>{"prefs.txt", "prefs.txt.unreadable.1"}));
            EXPECT_EQ(readFile(dir / "prefs.txt.unreadable.1"), c.bytes);
        } else {
            EXPECT_EQ(filesIn(dir), (std::set<std::string>{"prefs.txt"}));
        }
        logs.clear();
        auto reread = open(&storage);
        // The message after << is evaluated only when the check fails, and then there is at least
        // one line, so logs[0] is not read from an empty list.
        EXPECT_TRUE(logs.empty()) << logs[0];
        for (auto& [key, value] : want) EXPECT_EQ(reread->getInt(key, -99), value) << key;
    }
}

TEST_F(PrefsStoreTest, AFileOfGarbageNamesItsFirstBadLinesAndCountsTheRest) {
    std::string bytes = "PolicyOff=100\n";
    for (int i = 0; i < 100; ++i) bytes += "garbage\n";
    writeFile(scratch.path() / "prefs.txt", bytes);
    FilePrefsStorage storage(scratch.path().string());
    auto prefs = open(&storage);
    ASSERT_EQ(logs.size(), 22u);
    EXPECT_NE(logs[0].find("line 2: not a key=value line"), std::string::npos) << logs[0];
    EXPECT_NE(logs[19].find("line 21: not a key=value line"), std::string::npos) << logs[19];
    EXPECT_NE(logs[20].find("80 more bad lines skipped"), std::string::npos) << logs[20];
    EXPECT_NE(logs[21].find("keeps the file as it is in"), std::string::npos) << logs[21];
    EXPECT_EQ(prefs->getInt("PolicyOff"), 100);
}

// What sits under the name prefs.txt may be no file at all: it is refused at once, never
// blocked on (a FIFO without a writer) or read without end (a device), and the first write
// puts a real file in its place.
TEST_F(PrefsStoreTest, OnlyARegularFileOfAFewKilobytesIsRead) {
    const fs::path file = scratch.path() / "prefs.txt";
    const fs::path fifo = scratch.path() / "a-fifo";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* fault;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             fs::create_symlink(fifo, file);
         },
         "not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // The cases share one folder, so what the last one left goes first. Removing a link
        // removes the link itself and not what it points to.
        fs::remove(file);
        fs::remove(fifo);
        c.prepare();
        FilePrefsStorage storage(scratch.path().string());
        auto prefs = open(&storage);
        // One line in all: there is no content worth keeping here, so none of the lines about
        // setting a file aside follow.
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(file.string() + ": " + c.fault), std::string::npos) << logs[0];
        EXPECT_FALSE(prefs->hasKey("PolicyOff"));

        prefs->setInt("ConsentSet", 1);
        EXPECT_EQ(logs.size(), 1u) << logs.back();
        // symlink_status looks at the name itself. Were the save written through the link, the
        // name would still be a link and this would fail.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(readFile(file), "ConsentSet=1\n");
    }
}

// A file too big to be ours is not read, and not written over either: the first save moves it
// aside, so whatever it held can still be had back by hand.
TEST_F(PrefsStoreTest, AFileTooBigToReadIsKeptAsideByTheFirstSave) {
    const fs::path file = scratch.path() / "prefs.txt";
    // The size is 14 + 65536 + 1 = 65551 bytes, 15 over the limit. The first line is a good one,
    // so finding no PolicyOff below shows that nothing of the file was used, not even its start.
    const std::string huge = "PolicyOff=100\n" + std::string(64 * 1024, '#') + "\n";
    writeFile(file, huge);
    FilePrefsStorage storage(scratch.path().string());
    auto prefs = open(&storage);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(file.string() + ": larger than 65536 bytes"), std::string::npos)
        << logs[0];
    // For a file that is not read at all, the fault and the name it will be kept under share one
    // log line, unlike bad lines, where the name gets a line of its own.
    EXPECT_NE(logs[0].find("the first save keeps it as " + file.string() + ".unreadable.1)"),
              std::string::npos)
        << logs[0];
    EXPECT_FALSE(prefs->hasKey("PolicyOff"));
    EXPECT_EQ(readFile(file), huge) << "reading leaves it alone";

    prefs->setInt("ConsentSet", 1);
    // The second save must leave the copy alone: if it set prefs.txt aside again under the same
    // name, the big file would be lost.
    prefs->setInt("ConsentSet", 1);
    EXPECT_EQ(logs.size(), 1u) << logs.back();
    EXPECT_EQ(readFile(file), "ConsentSet=1\n");
    EXPECT_EQ(readFile(scratch.path() / "prefs.txt.unreadable.1"), huge);
}

// Each file that could not be read gets a name of its own: a second one never takes the place
// of the first, a name taken meanwhile is passed over, and only the newest few are kept.
TEST_F(PrefsStoreTest, WhatIsKeptAsideIsNeverWrittenOver) {
    const fs::path file = scratch.path() / "prefs.txt";
    // This name has no number, so it is not one of the numbered copies: it must neither be written
    // over nor removed when the old ones are cleared.
    const fs::path legacy = scratch.path() / "prefs.txt.unreadable";
    writeFile(legacy, "kept by an older build\n");
    // At 70 KiB of filler the file is over the 64 KiB limit and is refused as a whole. The filler
    // letter depends on the round, so each copy can be told from the others by its bytes.
    auto spoil = [&](int round) {
        const std::string bytes = "PolicyOff=100\n" + std::string(70 * 1024, 'a' + round) + "\n";
        writeFile(file, bytes);
        return bytes;
    };
    // One whole run: the load logs the refused file, and the save moves it aside and writes a new
    // prefs.txt without logging anything more.
    auto openAndSave = [&] {
        logs.clear();
        FilePrefsStorage storage(scratch.path().string());
        auto prefs = open(&storage);
        EXPECT_EQ(logs.size(), 1u);
        prefs->setInt("ConsentSet", 1);
        EXPECT_EQ(logs.size(), 1u) << logs.back();
    };
    // Keyed by the number in the copy's name, which is also the round passed to spoil; 3 is the
    // exception, written by hand below.
    std::map<int, std::string> kept;
    kept[1] = spoil(1);
    openAndSave();
    kept[2] = spoil(2);
    openAndSave();
    EXPECT_EQ(readFile(scratch.path() / "prefs.txt.unreadable.1"), kept[1]);
    EXPECT_EQ(readFile(scratch.path() / "prefs.txt.unreadable.2"), kept[2]);

    // Another run takes the next name between this one's load and its save.
    kept[4] = spoil(4);
    {
        logs.clear();
        FilePrefsStorage storage(scratch.path().string());
        auto prefs = open(&storage);
        ASSERT_EQ(logs.size(), 1u);
        // The load announces the name that is free at that moment. Number 3 is then taken before
        // the save, so the save must look again and move on to 4, which is why this content was
        // stored as kept[4].
        EXPECT_NE(logs[0].find(".unreadable.3)"), std::string::npos) << logs[0];
        kept[3] = "kept meanwhile by another run\n";
        writeFile(scratch.path() / "prefs.txt.unreadable.3", kept[3]);
        prefs->setInt("ConsentSet", 1);
    }
    // Four more runs bring the copies up to 8. Five are kept, so 4 to 8 remain and 1, 2 and 3 are
    // removed, the one written by the other run among them.
    for (int round = 5; round <= 8; ++round) {
        kept[round] = spoil(round);
        openAndSave();
    }
    std::set<std::string> want = {"prefs.txt", "prefs.txt.unreadable"};
    for (int n = 4; n <= 8; ++n) {
        want.insert("prefs.txt.unreadable." + std::to_string(n));
        EXPECT_EQ(readFile(scratch.path() / ("prefs.txt.unreadable." + std::to_string(n))), kept[n])
            << n;
    }
    EXPECT_EQ(filesIn(scratch.path()), want) << "the five newest are kept, the oldest removed";
    EXPECT_EQ(readFile(legacy), "kept by an older build\n");
    EXPECT_EQ(readFile(file), "ConsentSet=1\n");
}

TEST_F(PrefsStoreTest, ASaveIsNotStoppedByWhatIsLeftUnderTheTemporaryName) {
    // Saves go through this name before the result becomes prefs.txt, so what already lies there
    // could get in their way.
    const fs::path temp = scratch.path() / "prefs.txt.new";
    const fs::path elsewhere = scratch.path() / "elsewhere.txt";
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Opening a FIFO for writing waits for a reader, so a save that simply opened the name would
    // hang. Writing through the link would overwrite the other file instead of making a new one.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); }},
        {"a link to another file",
         [&] {
             writeFile(elsewhere, "theirs\n");
             fs::create_symlink(elsewhere, temp);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // Clears the whole folder, so elsewhere.txt exists only in the case that makes it, and the
        // check at the end of the loop can go by that.
        fs::remove_all(scratch.path());
        fs::create_directories(scratch.path());
        writeFile(scratch.path() / "prefs.txt", "PolicyOff=100\n");
        c.prepare();
        FilePrefsStorage storage(scratch.path().string());
        auto prefs = open(&storage);
        prefs->setInt("ConsentSet", 1);
        EXPECT_TRUE(logs.empty()) << logs[0];
        EXPECT_EQ(readFile(scratch.path() / "prefs.txt"), "ConsentSet=1\nPolicyOff=100\n");
        // Looks at the name without following it, so a link left behind would be noticed even if
        // its target were gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(readFile(elsewhere), "theirs\n");
        }
    }
}

TEST_F(PrefsStoreTest, AnUnreachableFolderIsReportedOnceAndTheRunGoesOnInMemory) {
    struct Case {
        const char* name;
        fs::path dir;
        std::function<void()> prepare;
    };
    const fs::path plainFile = scratch.path() / "not-a-folder";
    const fs::path folderFile = scratch.path() / "odd";
    // In the first case no folder can be made where a plain file stands. In the second the folder
    // is there, but a directory holds the file's name and a file cannot be renamed over it.
    // Neither depends on permissions, so both fail for root too.
    const Case cases[] = {
        {"the folder is a file", plainFile, [&] { writeFile(plainFile, "x"); }},
        {"prefs.txt is a folder", folderFile,
         [&] { fs::create_directories(folderFile / "prefs.txt"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        c.prepare();
        FilePrefsStorage storage(c.dir.string());
        auto prefs = open(&storage);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(c.dir.string()), std::string::npos) << logs[0];

        prefs->setInt("PolicyOff", 100);
        prefs->setInt("ConsentSet", 1);
        // One line from the load and one from the first failed save; the second write fails as
        // well but adds nothing.
        ASSERT_EQ(logs.size(), 2u) << "a failing save is reported once, not on every write";
        EXPECT_NE(logs[1].find("not saved"), std::string::npos) << logs[1];
        EXPECT_EQ(prefs->getInt("PolicyOff"), 100) << "the run keeps what it set";
        EXPECT_EQ(prefs->getInt("ConsentSet"), 1);
        // True only for the second case. There the folder can be written to, so a failed save has
        // to clear away its own temporary file.
        if (fs::is_directory(c.dir)) {
            EXPECT_EQ(filesIn(c.dir), (std::set<std::string>{"prefs.txt"})) << "no temporary file";
        }
    }
}

TEST_F(PrefsStoreTest, WithoutStorageTheyLiveInMemoryQuietly) {
    // Having no storage is not a fault, so neither loading nor saving logs anything, but the write
    // callback is still told of each change.
    auto prefs = open(nullptr);
    prefs->setInt("PolicyOff", 100);
    EXPECT_EQ(prefs->getInt("PolicyOff"), 100);
    EXPECT_TRUE(prefs->hasKey("PolicyOff"));
    EXPECT_EQ(writes, (std::vector<std::string>{"PolicyOff 100"}));
    EXPECT_TRUE(logs.empty());
}

TEST_F(PrefsStoreTest, AKeyTheFileCannotHoldIsRefused) {
    FilePrefsStorage storage(scratch.path().string());
    auto prefs = open(&storage);
    // Drops the line about the missing prefs.txt, so that the count below is one line for each
    // refused key.
    logs.clear();
    // Each of these would break the key=value line form: "a=b" set to 1 would be written as a=b=1,
    // and a newline would split the entry in two. A refused key is not kept in memory either.
    for (const char* key : {"", "a=b", "two\nlines", "tab\there"}) {
        SCOPED_TRACE(key);
        prefs->setInt(key, 1);
        EXPECT_FALSE(prefs->hasKey(key));
    }
    EXPECT_EQ(logs.size(), 4u);
    // A refused key does not reach the write callback, so whoever listens there hears only of
    // values that were taken.
    EXPECT_TRUE(writes.empty());
    // A space inside a key is allowed, and a second store reading it back shows that it survives
    // the file.
    prefs->setInt("Good Key", 2);
    auto reread = open(&storage);
    EXPECT_EQ(reread->getInt("Good Key"), 2);
}

TEST(PrefsText, FormatAndParseAgree) {
    // The two ends of the int range must survive the trip through text, as must a negative value
    // and a key with a space and a colon.
    std::map<std::string, int> values = {
        {"PolicyOff", 100}, {"Low", INT_MIN}, {"High", INT_MAX}, {"Zero", 0}, {"a b:c", -7}};
    std::map<std::string, int> back;
    // parse returns the list of faults, so an empty list means every line was read.
    EXPECT_TRUE(PrefsStore::parse(PrefsStore::format(values), back).empty());
    EXPECT_EQ(back, values);
}

TEST(PrefsText, OnlyPlainIntegersAreValues) {
    struct Case {
        const char* text;
        bool ok;
    };
    // 2147483648 is INT_MAX + 1 and is refused, not wrapped or clamped. One CR before the newline
    // is dropped, so "1\r" passes, but of "1\r\r" one CR is left and spoils the number.
    const Case cases[] = {
        {"K=12\n", true},     {"K=-12\n", true}, {"K=+12\n", false}, {"K= 12\n", false},
        {"K=12 \n", false},   {"K=\n", false},   {"K=1.5\n", false}, {"K=2147483648\n", false},
        {"=1\n", false},      {"K=1\r\n", true}, {"K=1=2\n", false}, {"K\n", false},
        {"K=1\r\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::map<std::string, int> out;
        EXPECT_EQ(PrefsStore::parse(c.text, out).empty(), c.ok);
        // A refused line must leave no entry at all, not a key with 0 or with the digits read so
        // far.
        EXPECT_EQ(out.size(), c.ok ? 1u : 0u);
    }
}

TEST(PrefsEngine, AWriteThroughTheGameInterfaceIsTraced) {
    // The static Prefs calls name no store, so the world is set up before the first of them.
    pw::test::TestWorld world;
    pw::Prefs::setInt("ConsentSet", 1);
    EXPECT_EQ(pw::Prefs::getInt("ConsentSet"), 1);
    EXPECT_TRUE(pw::Prefs::hasKey("ConsentSet"));
    bool traced = false;
    // The trace may hold other lines as well, so one line containing the key and its value is
    // enough.
    for (auto& line : world.trace()) traced |= line.find("pref ConsentSet 1") != std::string::npos;
    EXPECT_TRUE(traced);
}

}  // namespace
