// The question the parental gate asks: a product of two numbers from 3 to 9 and a number of
// hundreds, all written in words ("What is seven times six, plus three hundred?", 342). A
// grown-up works it out in a moment; a child of 8 who reads it does not know the product,
// and the answer has three digits whose first one varies, so typing at random passes about
// one time in a thousand and always typing the same number about one time in a hundred.
#pragma once

#include <random>
#include <string>

namespace pw::sdk {

struct GateQuestion {
    static constexpr int kDigits = 3;  // every answer has three

    int hundreds = 1;  // 1 to 9
    int first = 3;     // 3 to 9
    int second = 3;    // 3 to 9

    template <class Rng>
    static GateQuestion draw(Rng& rng) {
        std::uniform_int_distribution<int> factor(3, 9), hundred(1, 9);
        GateQuestion q;
        q.first = factor(rng);
        q.second = factor(rng);
        q.hundreds = hundred(rng);
        return q;
    }

    int answer() const { return hundreds * 100 + first * second; }
    // "What is seven times six, plus three hundred?"
    std::string text() const;
    static std::string numberWord(int n);  // 0 to 9
};

}  // namespace pw::sdk
