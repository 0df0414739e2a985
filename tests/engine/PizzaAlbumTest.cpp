// The kept pizzas over their files: newest first, the oldest going when the album is full, a
// bad file left out with one log line and every good pizza kept, a failed save losing only
// the new pizza.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/FileAlbumStorage.h"
#include "engine/PizzaAlbum.h"
#include "engine/PizzaRecordCodec.h"
#include "engine/TempAssets.h"

using namespace pw;
namespace fs = std::filesystem;

namespace {

// A pizza of the dish kind `kind`, told apart by its one part's place.
PizzaRecord pizza(int kind, float x = 0) {
    // The number stays at its default here, because the album numbers a pizza when it is kept: the
    // first kept gets 1, the next 2.
    PizzaRecord p;
    p.dishKind = kind;
    p.looks = {{"sprites/topping/plate.svg", {1, 1, 1, 1}, 3}};
    p.parts = {{0, {x, 0}, 0, 1}};
    return p;
}

// Gives a record the number it would have had from the album, for a case that formats one without
// keeping it first.
PizzaRecord numbered(PizzaRecord p, uint32_t n) {
    p.number = n;
    return p;
}

// Stands in for the pictures the game has; a record naming any other picture is left out when the
// album is read.
const std::set<std::string> kPictures = {"sprites/topping/plate.svg"};

// One run of the game over a storage. Building a second AlbumRun on the same storage shows what
// the next run would find, so the storage must outlive both.
struct AlbumRun {
    explicit AlbumRun(AlbumStorage& s)
        : album(
              &s, [](const std::string& p) { return kPictures.count(p) != 0; },
              [this](const std::string& l) { logs.push_back(l); }) {}
    // Declared before the album because the album's log callback appends here: members are built
    // in this order and destroyed in reverse, so the list exists for as long as the album can log.
    std::vector<std::string> logs;
    PizzaAlbum album;
};

std::vector<int> kinds(const std::vector<PizzaRecord>& ps) {
    std::vector<int> out;
    for (auto& p : ps) out.push_back(p.dishKind);
    return out;
}

// Binary mode keeps NUL, CR and LF bytes as given. The temporary stream closes at the end of the
// statement, so the file is complete when the function returns.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(PizzaAlbum, KeepsEveryPizzaAcrossRunsNewestFirst) {
    pw::testing::TempAssets s;
    FileAlbumStorage files(s.dir());
    {
        AlbumRun run(files);
        EXPECT_TRUE(run.album.pizzas().empty());
        for (int kind : {0, 1, 2}) run.album.keep(pizza(kind));
        EXPECT_EQ(kinds(run.album.pizzas()), (std::vector<int>{2, 1, 0}));
        EXPECT_TRUE(run.logs.empty());
    }
    AlbumRun next(files);
    EXPECT_EQ(kinds(next.album.pizzas()), (std::vector<int>{2, 1, 0}));
    // Numbering starts at 1, so the third pizza kept is number 3, and the number comes back from
    // the file.
    EXPECT_EQ(next.album.pizzas()[0].number, 3u);
    EXPECT_TRUE(fs::is_regular_file(s.dir() + "/pizzas/pizza_00.txt"));
    EXPECT_TRUE(next.logs.empty());
}

TEST(PizzaAlbum, KeepsTheLast24TheOldestGoingFirst) {
    pw::testing::TempAssets s;
    FileAlbumStorage files(s.dir());
    {
        AlbumRun run(files);
        // Pizzas 1 to 26 are kept, and with room for 24 the numbers 1 and 2 go, leaving 26 in
        // front and 3 at the back.
        for (int i = 0; i < 26; ++i) run.album.keep(pizza(i % 3, float(i) / 10));
        ASSERT_EQ(run.album.pizzas().size(), 24u);
        EXPECT_EQ(run.album.pizzas().front().number, 26u);
        EXPECT_EQ(run.album.pizzas().back().number, 3u);
    }
    AlbumRun next(files);
    ASSERT_EQ(next.album.pizzas().size(), 24u);
    EXPECT_EQ(next.album.pizzas().back().number, 3u);
    // The last pizza had i = 25, so its part lies at x = 2.5; the value has been through decimal
    // text, hence the tolerance.
    EXPECT_NEAR(next.album.pizzas().front().parts[0].at.x, 2.5f, 1e-6f);
    int files_ = 0;
    // Each regular file adds one, so a leftover temporary file would raise the count as well as a
    // pizza too many.
    for (auto& e : fs::directory_iterator(s.dir() + "/pizzas")) files_ += e.is_regular_file();
    EXPECT_EQ(files_, 24) << "the files stay bounded too";
}

// `what` becomes part of the test's name and so may hold only letters, digits and underscores.
// `bytes` is a std::string so that NULs survive. `fault` is the text between the file's path and
// the closing words of the log line.
struct BadFile {
    const char* what;
    std::string bytes;
    const char* fault;
};

class PizzaAlbumBadFile : public ::testing::TestWithParam<BadFile> {};

// Two good pizzas on either side of the bad file: each bad file costs one log line, naming
// the file and its fault, and only itself. The next pizza takes a free place, leaving the bad
// file as it is for whoever wants to look at it.
TEST_P(PizzaAlbumBadFile, IsLeftOutWithOneLineAndEveryGoodPizzaStays) {
    pw::testing::TempAssets s;
    FileAlbumStorage files(s.dir());
    {
        AlbumRun run(files);
        for (int kind : {0, 1, 2}) run.album.keep(pizza(kind));
    }
    // Places fill in order from 0, so place 1 holds the pizza of kind 1, with good ones before and
    // after it.
    writeFile(files.where(1), GetParam().bytes);
    AlbumRun next(files);
    EXPECT_EQ(kinds(next.album.pizzas()), (std::vector<int>{2, 0}));
    ASSERT_EQ(next.logs.size(), 1u);
    EXPECT_EQ(next.logs[0],
              "pizzas: " + files.where(1) + ": " + GetParam().fault + "; this pizza is left out");
    next.album.keep(pizza(1, 0.5f));
    EXPECT_EQ(kinds(next.album.pizzas()), (std::vector<int>{1, 2, 0}));
    AlbumRun third(files);
    EXPECT_EQ(kinds(third.album.pizzas()), (std::vector<int>{1, 2, 0}));
    // The same line again proves the new pizza did not go into place 1: had it overwritten the bad
    // file, this run would have nothing to log.
    EXPECT_EQ(third.logs, next.logs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PizzaAlbumBadFile,
    ::testing::Values(
        BadFile{"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                "line 1: not a pizza record (no \"pizza 1\" line)"},
        BadFile{"truncated", PizzaRecordCodec::format(numbered(pizza(1), 2)).substr(0, 60),
                "line 7: the line is cut off"},
        BadFile{"unknown_picture",
                "pizza 1\nnumber 2\ndish 1\nshape 0\nsauce 1\ncheese 1\n"
                "look sprites/topping/no_such_plate.svg ffffffff 3\npart 0 0 0 0 1\nend\n",
                "the picture \"sprites/topping/no_such_plate.svg\" is not one of the game's"},
        BadFile{"ten_megabytes", std::string(10 * 1024 * 1024, 'x'), "larger than 4096 bytes"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PizzaAlbum, AFolderUnderAPizzasNameIsReportedNotRead) {
    pw::testing::TempAssets s;
    FileAlbumStorage files(s.dir());
    fs::create_directories(files.where(0));
    AlbumRun run(files);
    EXPECT_TRUE(run.album.pizzas().empty());
    ASSERT_EQ(run.logs.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // wording of the reason open.
    EXPECT_EQ(run.logs[0].rfind("pizzas: " + files.where(0) + ": ", 0), 0u) << run.logs[0];
    EXPECT_TRUE(fs::is_directory(files.where(0)));
}

namespace {
// Files whose writes fail, as on a full disk.
class FullDisk : public FileAlbumStorage {
public:
    using FileAlbumStorage::FileAlbumStorage;
    bool full = false;
    bool write(int slot, const std::string& bytes, std::string& whyNot) override {
        // The comma expression sets the reason and then returns false. The base class is not
        // called, so the file already in that place is untouched.
        if (full) return whyNot = where(slot) + ".new: No space left on device", false;
        return FileAlbumStorage::write(slot, bytes, whyNot);
    }
};
}  // namespace

TEST(PizzaAlbum, AFullDiskLosesOnlyTheNewPizzaAndSaysSoOnce) {
    pw::testing::TempAssets s;
    FullDisk files(s.dir());
    AlbumRun run(files);
    for (int i = 0; i < 24; ++i) run.album.keep(pizza(i % 3));
    files.full = true;
    run.album.keep(pizza(0, 1));
    run.album.keep(pizza(0, 2));
    ASSERT_EQ(run.logs.size(), 1u);
    // Place 0 is named because it holds pizza 1, the oldest, whose place a new pizza takes in a
    // full album. Two failed saves give this one line.
    EXPECT_EQ(run.logs[0], "pizzas: " + files.where(0) +
                               ".new: No space left on device; this pizza is not kept");
    EXPECT_EQ(run.album.pizzas().size(), 24u);
    EXPECT_EQ(run.album.pizzas().back().number, 1u)
        << "the oldest stays when its place is not taken";
    files.full = false;
    run.album.keep(pizza(1, 3));
    // The two failed saves used up no number: after 24 comes 25, and now pizza 1 goes, leaving 2
    // as the oldest.
    EXPECT_EQ(run.album.pizzas().front().number, 25u);
    AlbumRun next(files);
    EXPECT_EQ(next.album.pizzas().size(), 24u);
    EXPECT_EQ(next.album.pizzas().back().number, 2u);
}

TEST(PizzaAlbum, ClearForgetsEveryPizzaInThisRunAndTheNext) {
    pw::testing::TempAssets s;
    FileAlbumStorage files(s.dir());
    {
        AlbumRun run(files);
        for (int kind : {0, 1}) run.album.keep(pizza(kind));
        run.album.clear();
        EXPECT_TRUE(run.album.pizzas().empty());
        run.album.keep(pizza(2));
        // Clearing starts the numbering again, so the next pizza is number 1 and not 3.
        EXPECT_EQ(run.album.pizzas().front().number, 1u);
    }
    AlbumRun next(files);
    EXPECT_EQ(kinds(next.album.pizzas()), (std::vector<int>{2}));
}

TEST(PizzaAlbum, WithoutStorageItLastsTheRun) {
    // Storage, picture check and log are all null, so keeping and listing must work without any of
    // them.
    PizzaAlbum album(nullptr, nullptr, nullptr);
    album.keep(pizza(1));
    album.keep(pizza(2));
    EXPECT_EQ(kinds(album.pizzas()), (std::vector<int>{2, 1}));
}
