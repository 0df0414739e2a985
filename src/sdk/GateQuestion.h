// The question the parental gate asks: a product of two numbers from 3 to 9 and a number of
// hundreds, all written in words ("What is seven times six, plus three hundred?", 342). A
// grown-up works it out in a moment; a child of 8 who reads it does not know the product,
// and the answer has three digits whose first one varies, so typing at random passes about
// one time in a thousand and always typing the same number about one time in a hundred.
#pragma once

#include <cstdint>
#include <string>

namespace pw::sdk {

struct GateQuestion {
    static constexpr int kDigits = 3;  // every answer has three

    int hundreds = 1;  // 1 to 9
    int first = 3;     // 3 to 9
    int second = 3;    // 3 to 9

    // Plain modulo, as the game's own draws: the same questions for a seed on every standard
    // library, the browser build's included (the distributions differ between them).
    template <class Rng>
    static GateQuestion draw(Rng& rng) {
        GateQuestion q;
        q.first = 3 + int(uint64_t(rng()) % 7);
        q.second = 3 + int(uint64_t(rng()) % 7);
        q.hundreds = 1 + int(uint64_t(rng()) % 9);
        return q;
    }

    int answer() const { return hundreds * 100 + first * second; }
    // "What is seven times six, plus three hundred?"
    std::string text() const;
    static std::string numberWord(int n);  // 0 to 9
};

}  // namespace pw::sdk
