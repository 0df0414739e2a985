// The browser's preferences items as the preferences store reads them: one line per item, so a
// crafted value can spoil only its own key.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "backends/web/core/StoredPrefs.h"
#include "engine/PrefsStore.h"

namespace pw::web {
namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

TEST(StoredPrefs, GoodItemsReadBackAsTheyWereStored) {
    std::map<std::string, int> out;
    // Values go in as text and come out as integers; the negative number and the dot in a key must
    // both survive.
    const Items items = {{"ConsentSet", "1"}, {"PolicyOff", "100"}, {"RatingPrompt.events", "-3"}};
    EXPECT_TRUE(PrefsStore::parse(prefsTextFromItems(items), out).empty());
    EXPECT_EQ(out, (std::map<std::string, int>{
                       {"ConsentSet", 1}, {"PolicyOff", 100}, {"RatingPrompt.events", -3}}));
}

// Each case is a single item that would set PolicyOff to 100 if its break or equals sign were
// taken at face value. The text made from it must stay on one line that the parser refuses, so
// nothing at all is set.
TEST(StoredPrefs, AValueOrKeyWithALineBreakCannotSetAnotherKey) {
    struct Case {
        const char* name;
        Items items;
    };
    const Case cases[] = {
        {"a line feed in a value", {{"Volume", "1\nPolicyOff=100"}}},
        {"a carriage return in a value", {{"Volume", "1\rPolicyOff=100\r"}}},
        {"a line break ending a value", {{"Volume", "1\nPolicyOff=100\n"}}},
        {"a key holding the whole line", {{"PolicyOff=100", ""}}},
        {"a key holding a line break", {{"Volume=1\nPolicyOff", "100"}}},
        {"a control character in a key", {{"Policy\x01Off", "100"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, int> out;
        const std::string text = prefsTextFromItems(c.items);
        const std::vector<std::string> faults = PrefsStore::parse(text, out);
        EXPECT_TRUE(out.empty()) << text;
        // Two faults would mean the item had spread over two lines. This must be fatal, since the
        // next check reads the first fault.
        ASSERT_EQ(faults.size(), 1u) << "one item, one bad line: " << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(faults[0].rfind("line 1: ", 0), 0u) << faults[0];
    }
}

TEST(StoredPrefs, ABadItemLeavesTheOthersReadable) {
    std::map<std::string, int> out;
    const Items items = {{"PolicyOff", "0"}, {"Volume", "2\nPolicyOff=100"}, {"ConsentSet", "1"}};
    const std::vector<std::string> faults = PrefsStore::parse(prefsTextFromItems(items), out);
    EXPECT_EQ(out, (std::map<std::string, int>{{"ConsentSet", 1}, {"PolicyOff", 0}}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "line 2: the value of \"Volume\" is not an integer");
}

// The list of keys beside the items is bytes, not a C string: a listed name holding U+0000
// is read and written back whole, and the keys after it stay listed.
TEST(StoredPrefs, TheListOfKeysKeepsEveryByteOfEveryKey) {
    using Keys = std::set<std::string>;
    // The explicit lengths are needed because a string built from a plain literal stops at the
    // first zero byte. The second is 4 + 1 + 5 = 10 bytes.
    const std::string nulFirst("\0x", 2);
    const std::string nulInside("Poli\0cyOff", 10);
    struct Case {
        const char* name;
        std::string stored;
        Keys keys;
        std::vector<std::string> notes;
    };
    // Notes are expected only for odd names and CRLF line ends. A missing last line end, empty
    // lines and repeated keys are accepted silently. An odd name is reported but stays in the set,
    // with its zero byte spelled out as visible text in the note.
    const Case cases[] = {
        {"plain", "ConsentSet\nPolicyOff\n", {"ConsentSet", "PolicyOff"}, {}},
        {"a key starting with U+0000",
         nulFirst + "\nPolicyOff\n",
         {nulFirst, "PolicyOff"},
         {"the list of keys names \"\\x00x\", which can be no preference key; it stays listed"}},
        {"U+0000 inside a key",
         "ConsentSet\n" + nulInside + "\n",
         {"ConsentSet", nulInside},
         {"the list of keys names \"Poli\\x00cyOff\", which can be no preference key; it stays "
          "listed"}},
        {"CRLF line ends",
         "ConsentSet\r\nPolicyOff\r\n",
         {"ConsentSet", "PolicyOff"},
         {"the list of keys has CRLF line ends; read as plain ones"}},
        {"no line end after the last key",
         "ConsentSet\nPolicyOff",
         {"ConsentSet", "PolicyOff"},
         {}},
        {"empty lines and a key twice", "\nPolicyOff\n\nPolicyOff\n", {"PolicyOff"}, {}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyList list = readKeyList(c.stored);
        EXPECT_EQ(list.keys, c.keys);
        EXPECT_EQ(list.notes, c.notes);
        // Written back, it reads the same, with nothing left to report but odd names.
        const std::string written = writeKeyList(list.keys);
        EXPECT_EQ(readKeyList(written).keys, c.keys);
        // Keys read from a CRLF list must not carry the carriage return along, so writing them
        // gives plain line ends.
        EXPECT_EQ(written.find('\r'), std::string::npos);
    }
    // The set sorts the zero byte first, and every key gets a line end: 2 + 1 + 9 + 1 = 13 bytes.
    // The length is given so that the comparison covers what follows the zero byte.
    EXPECT_EQ(writeKeyList({nulFirst, "PolicyOff"}), std::string("\0x\nPolicyOff\n", 13));
}

TEST(StoredPrefs, AGameKeyTheListMissesIsStillOurs) {
    const std::vector<std::string> game = {"PolicyOff", "ConsentSet", "RatingPrompt.events"};
    // The result is the game's keys less the listed ones: ConsentSet is listed and drops out,
    // while Volume is no game key and adds nothing.
    EXPECT_EQ(unlistedGameKeys({"ConsentSet", "Volume"}, game),
              (std::vector<std::string>{"PolicyOff", "RatingPrompt.events"}));
    EXPECT_TRUE(unlistedGameKeys({"PolicyOff", "ConsentSet", "RatingPrompt.events"}, game).empty());
}

}  // namespace
}  // namespace pw::web
