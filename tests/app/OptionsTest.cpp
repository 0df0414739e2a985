// The command line's hint hand: on in a window, off under --headless, and --hints on or off
// over either.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

using namespace pw;

namespace {

Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pizza-workshop");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Options o;
    EXPECT_FALSE(parseOptions(int(argv.size()), argv.data(), o).has_value());
    return o;
}

TEST(Options, TheHintHandIsOnInAWindowAndOffHeadlessUnlessToldOtherwise) {
    struct Case {
        std::vector<std::string> args;
        bool hints;
    };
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
        EXPECT_EQ(hintsOn(parse(c.args)), c.hints);
    }
}

}  // namespace
