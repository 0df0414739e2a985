// The browser's preferences items as the preferences store reads them: one line per item, so a
// crafted value can spoil only its own key.
#include <gtest/gtest.h>

#include <map>

#include "backends/web/core/StoredPrefs.h"
#include "engine/PrefsStore.h"

namespace pw::web {
namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

// The items become one text, which the store's own parser reads back. An empty list of faults
// means that each line was accepted, including a key with a dot and a negative number.
TEST(StoredPrefs, GoodItemsReadBackAsTheyWereStored) {
    std::map<std::string, int> out;
    const Items items = {{"ConsentSet", "1"}, {"PolicyOff", "100"}, {"RatingPrompt.events", "-3"}};
    EXPECT_TRUE(PrefsStore::parse(prefsTextFromItems(items), out).empty());
    EXPECT_EQ(out, (std::map<std::string, int>{
                       {"ConsentSet", 1}, {"PolicyOff", 100}, {"RatingPrompt.events", -3}}));
}

TEST(StoredPrefs, AValueOrKeyWithALineBreakCannotSetAnotherKey) {
    struct Case {
        const char* name;
        Items items;
    };
    // Copied as it is, the first value would make two lines, Volume=1 and PolicyOff=100, and the
    // second would set a key the item does not own. The other cases try the same with a carriage
    // return, a closing line break or the key itself.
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
        ASSERT_EQ(faults.size(), 1u) << "one item, one bad line: " << text;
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

}  // namespace
}  // namespace pw::web
