#include "sdk/GateQuestion.h"

namespace pw::sdk {

std::string GateQuestion::numberWord(int n) {
    static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                        "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n <= 9 ? words[n] : std::to_string(n);
}

std::string GateQuestion::text() const {
    // The comma keeps the order plain: the product first, then the hundreds added.
    return "What is " + numberWord(first) + " times " + numberWord(second) + ", plus " +
           numberWord(hundreds) + " hundred?";
}

}  // namespace pw::sdk
