// The kept pizza's text form: what it writes, that it reads back what it wrote, and that it
// refuses every record that is not one, naming the line.
#include <gtest/gtest.h>

#include <string>

#include "engine/PizzaRecordCodec.h"

using namespace pw;

namespace {

// A plate and two pieces that share one look: a part's first field is the index of its look in
// `looks`. The colour's 0.8 and 0.6 are whole byte values, 204 (cc) and 153 (99), so the text form
// holds them closely.
PizzaRecord twoPieces() {
    PizzaRecord p;
    p.number = 7;
    p.dishKind = 2;
    p.shape = 1;
    p.sauce = true;
    p.cheese = true;
    p.looks = {{"sprites/topping/plate.svg", {1, 1, 1, 1}, 3},
               {"sprites/cutting/piece_carrot.svg", {1, 0.8f, 0.6f, 1}, 8}};
    p.parts = {{0, {0, 0}, 0, 1}, {1, {-0.51f, 1.2f}, -12.5f, 0.582f}, {1, {0.3f, -1}, 40, 0.582f}};
    return p;
}

// Must stay the exact text of twoPieces(). The refusal cases edit it and count its lines: 1 to 6
// are the single settings, 7 and 8 the looks, 9 to 11 the parts and 12 the end line. Adding or
// moving a line shifts the numbers they expect.
const char* const kTwoPieces =
    "pizza 1\nnumber 7\ndish 2\nshape 1\nsauce 1\ncheese 1\n"
    "look sprites/topping/plate.svg ffffffff 3\n"
    "look sprites/cutting/piece_carrot.svg ffcc99ff 8\n"
    "part 0 0 0 0 1\npart 1 -0.51 1.2 -12.5 0.582\npart 1 0.3 -1 40 0.582\nend\n";

}  // namespace

TEST(PizzaRecordCodec, WritesTheRecordLineByLine) {
    EXPECT_EQ(PizzaRecordCodec::format(twoPieces()), kTwoPieces);
}

TEST(PizzaRecordCodec, ReadsBackWhatItWrote) {
    PizzaRecord back;
    std::string why;
    ASSERT_TRUE(PizzaRecordCodec::parse(kTwoPieces, back, why)) << why;
    // Writing the parsed record again compares every written field at once; the checks below pin
    // single values, so that a fault shared by writer and reader does not go unseen.
    EXPECT_EQ(PizzaRecordCodec::format(back), kTwoPieces);
    EXPECT_EQ(back.parts, twoPieces().parts);
    EXPECT_EQ(back.number, 7u);
    EXPECT_EQ(back.looks[1].order, 8);
    // A colour channel is stored as one byte, so it comes back only to within half a step of
    // 1/255, while the parts above must match exactly.
    EXPECT_NEAR(back.looks[1].color.g, 0.8f, 0.5f / 255);
}

// `what` may hold spaces, as the name function of the suite replaces them. `fault` is compared as
// a prefix, so a case can give just the line number.
struct BadRecord {
    const char* what;
    std::string text;
    const char* fault;  // the start of the reason given
};

class PizzaRecordRefused : public ::testing::TestWithParam<BadRecord> {};

TEST_P(PizzaRecordRefused, WithTheLineAndTheFault) {
    // Filled beforehand, so that a parse which wrote some fields before refusing would show in the
    // last check.
    PizzaRecord out = twoPieces();
    std::string why;
    EXPECT_FALSE(PizzaRecordCodec::parse(GetParam().text, out, why));
    EXPECT_EQ(why.substr(0, std::string(GetParam().fault).size()), GetParam().fault) << why;
    EXPECT_EQ(out, twoPieces()) << "a refused record leaves what it was to fill alone";
}

std::string cutBefore(const std::string& at) {
    std::string s = kTwoPieces;
    return s.substr(0, s.find(at));
}

std::string with(const std::string& from, const std::string& to) {
    std::string s = kTwoPieces;
    s.replace(s.find(from), from.size(), to);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PizzaRecordRefused,
    ::testing::Values(
        BadRecord{"garbage", "\x7f\x45LF\x02\x01\x01\n\n", "line 1: not a pizza record"},
        BadRecord{"empty", "", "line 1: the record ends before"},
        BadRecord{"cut in a line", cutBefore("-0.51"), "line 10: the line is cut off"},
        BadRecord{"cut after a line", cutBefore("part 1 0.3"),
                  "line 11: the record ends before its \"end\" line"},
        BadRecord{"a newer form", with("pizza 1", "pizza 2"), "line 1: not a pizza record"},
        BadRecord{"number 0", with("number 7", "number 0"), "line 2: wanted \"number N\""},
        BadRecord{"number with a plus", with("number 7", "number +7"), "line 2:"},
        BadRecord{"number with a leading zero", with("number 7", "number 07"), "line 2:"},
        BadRecord{"dish kind out of range", with("dish 2", "dish 16"), "line 3:"},
        BadRecord{"shape missing", with("shape 1\n", ""), "line 4: wanted \"shape N\""},
        BadRecord{"sauce 2", with("sauce 1", "sauce 2"), "line 5:"},
        BadRecord{"picture outside the assets", with("sprites/topping/plate.svg", "../plate.svg"),
                  "line 7: wanted \"look"},
        BadRecord{"picture from the root", with("sprites/topping/plate.svg", "/etc/plate.svg"),
                  "line 7:"},
        BadRecord{"picture no svg", with("sprites/topping/plate.svg", "sprites/plate.png"),
                  "line 7:"},
        BadRecord{"colour in capitals", with("ffffffff", "FFFFFFFF"), "line 7:"},
        BadRecord{"a look after a part",
                  with("part 0 0 0 0 1\n", "part 0 0 0 0 1\nlook a.svg ffffffff 1\n"),
                  "line 10: wanted a look, a part"},
        BadRecord{"a look that is not there", with("part 0 0 0 0 1", "part 2 0 0 0 1"), "line 9:"},
        BadRecord{"far off the dish", with("part 0 0 0 0 1", "part 0 20.5 0 0 1"), "line 9:"},
        BadRecord{"no scale", with("part 0 0 0 0 1", "part 0 0 0 0 0"), "line 9:"},
        BadRecord{"a number as a word", with("part 0 0 0 0 1", "part 0 nan 0 0 1"), "line 9:"},
        BadRecord{"an exponent", with("part 0 0 0 0 1", "part 0 1e1 0 0 1"), "line 9:"},
        BadRecord{"a word too many", with("part 0 0 0 0 1", "part 0 0 0 0 1 1"), "line 9:"},
        BadRecord{"a CR line end", with("part 0 0 0 0 1", "part 0 0 0 0 1\r"), "line 9:"},
        BadRecord{"something after end", std::string(kTwoPieces) + "end\n",
                  "line 12: something follows the \"end\" line"},
        BadRecord{"nothing on the dish",
                  "pizza 1\nnumber 7\ndish 2\nshape 1\nsauce 1\ncheese 1\nend\n",
                  "line 7: a pizza with nothing"},
        BadRecord{"too big", std::string(kTwoPieces) + std::string(5000, ' '),
                  "larger than 4096 bytes"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so everything else becomes an
        // underscore, and two names must not become equal that way. The cast is needed because
        // isalnum is undefined for negative char values.
        std::string n;
        for (char c : std::string(info.param.what)) n += std::isalnum((unsigned char)c) ? c : '_';
        return n;
    });

TEST(PizzaRecordCodec, BoundsTheNumberOfLooksAndParts) {
    PizzaRecord p = twoPieces();
    // Exactly the limit must pass and one more must fail. A part line here is 15 bytes, so 65 of
    // them stay far below 4096 bytes and it is the count that is refused, not the size.
    p.parts.assign(PizzaRecordCodec::kMaxParts, PizzaPart{0, {0, 0}, 0, 1});
    PizzaRecord back;
    std::string why;
    EXPECT_TRUE(PizzaRecordCodec::parse(PizzaRecordCodec::format(p), back, why)) << why;
    p.parts.push_back(PizzaPart{0, {0, 0}, 0, 1});
    EXPECT_FALSE(PizzaRecordCodec::parse(PizzaRecordCodec::format(p), back, why));
    EXPECT_NE(why.find("more than 64 parts"), std::string::npos) << why;

    p = twoPieces();
    // The parts still point at looks 0 and 1, which exist among the 17, so the number of looks is
    // the only fault.
    p.looks.assign(PizzaRecordCodec::kMaxLooks + 1, p.looks[0]);
    EXPECT_FALSE(PizzaRecordCodec::parse(PizzaRecordCodec::format(p), back, why));
    EXPECT_NE(why.find("more than 16 looks"), std::string::npos) << why;
}
