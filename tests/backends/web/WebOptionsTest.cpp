/*
 * Checks how the page address's query string becomes the game's options. Names and values are
 * split and decoded, then each known option is read by its own rule; whatever is absent, unknown
 * or unusable leaves the default, so a bad address still gives a playable set of options.
 */
#include <gtest/gtest.h>

#include "backends/web/core/WebOptions.h"

namespace pw::web {
namespace {

TEST(WebOptions, AnEmptyAddressPlaysTheGameAsUsual) {
    for (const char* query : {"", "?", "?&&", "?unknown=3"}) {
        SCOPED_TRACE(query);
        const WebOptions o = parseWebQuery(query);
        EXPECT_FALSE(o.trace);
        EXPECT_FALSE(o.autoplay);
        EXPECT_EQ(o.seed, std::nullopt);  // the clock gives one
        EXPECT_EQ(o.dish, 0);
        EXPECT_EQ(o.shape, 0);
        EXPECT_EQ(o.until, "done");
        EXPECT_EQ(o.hz, 0);
        EXPECT_TRUE(o.hints);
    }
}

TEST(WebOptions, ReadsTheAutoplayRunOfTheAddress) {
    const WebOptions o =
        parseWebQuery("?trace=1&autoplay=1&dish=2&shape=1&until=stage3&seed=42&hz=144");
    EXPECT_TRUE(o.trace);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.dish, 2);
    EXPECT_EQ(o.shape, 1);
    EXPECT_EQ(o.until, "stage3");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.hz, 144);
}

// A bare name or an empty value counts as on, while 0 and no turn the switch off. Names must match
// in full, so tracer does not set trace.
TEST(WebOptions, SwitchesAreOnWhenGivenBareOrTrueAndOffOtherwise) {
    struct Case {
        const char* query;
        bool trace;
    };
    const Case cases[] = {
        {"trace", true},     {"?trace=", true},    {"?trace=yes", true}, {"?trace=true", true},
        {"?trace=0", false}, {"?trace=no", false}, {"?tracer=1", false}, {"?x=1&trace=1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(parseWebQuery(c.query).trace, c.trace);
    }
}

// The default is the other way round from trace: only a hints entry with an off value changes it,
// and the misspelt hint=0 does nothing.
TEST(WebOptions, TheHintHandIsOnUnlessTheAddressTurnsItOff) {
    struct Case {
        const char* query;
        bool hints;
    };
    const Case cases[] = {
        {"", true},          {"?hints=1", true},         {"?hints", true},
        {"?hints=0", false}, {"?hints=off", false},      {"?hints=no", false},
        {"?hint=0", true},   {"?seed=3&hints=0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(parseWebQuery(c.query).hints, c.hints);
    }
}

TEST(WebOptions, NumbersOutOfRangeOrMistypedKeepTheirDefaults) {
    // Dish 2 is accepted elsewhere, so 3 is the first number too high. A number must fill the
    // whole value: 1x is refused, not read as 1.
    for (const char* query : {"?dish=3", "?dish=-1", "?dish=one", "?dish=1x", "?dish=", "?dish"}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(parseWebQuery(query).dish, 0);
    }
    EXPECT_EQ(parseWebQuery("?shape=7").shape, 0);
    // The seed is 32 bits wide: 4294967295 is the largest that fits, and one more is refused, not
    // wrapped to 0. Since 0 is a seed too, "none given" needs the empty optional.
    for (const char* query : {"?seed=-5", "?seed=4294967296", "?seed=7x", "?seed="}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(parseWebQuery(query).seed, std::nullopt);
    }
    EXPECT_EQ(parseWebQuery("?seed=0").seed, 0u);
    EXPECT_EQ(parseWebQuery("?seed=4294967295").seed, 4294967295u);
    EXPECT_EQ(parseWebQuery("?until=").until, "done");
    for (const char* query : {"?hz=0", "?hz=-60", "?hz=1001", "?hz=60.5", "?hz=fast", "?hz="}) {
        SCOPED_TRACE(query);
        EXPECT_EQ(parseWebQuery(query).hz, 0);
    }
}

TEST(WebOptions, ValuesAreDecodedAsBrowsersEncodeThem) {
    bool found = false;
    // Both + and %20 stand for a space.
    EXPECT_EQ(queryValue("?a=x%20y+z&b=2", "a", found), "x y z");
    EXPECT_TRUE(found);
    EXPECT_EQ(queryValue("?a=100%25", "a", found), "100%");
    EXPECT_EQ(queryValue("?a=%zz%4", "a", found), "%zz%4");  // broken escapes stay as they are
    // Names are decoded before they are compared: %69 is the letter i, so this is dish.
    EXPECT_EQ(queryValue("?d%69sh=1", "dish", found), "1");
    EXPECT_TRUE(found);
    // An absent name also gives an empty string; found tells it from an empty value, and must be
    // set back to false here after the true of the call before.
    EXPECT_EQ(queryValue("?a=1", "b", found), "");
    EXPECT_FALSE(found);
}

TEST(WebOptions, TheFirstOfARepeatedNameCounts) {
    EXPECT_EQ(parseWebQuery("?dish=1&dish=2").dish, 1);
}

}  // namespace
}  // namespace pw::web
