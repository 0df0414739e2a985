/*
 * Builds each case name from the numbers in its parameter, so the pair (2, 30) gives Dish2At30Hz
 * and distinct parameters keep distinct names.
 */
#include "support/CaseNames.h"

namespace pw::test {

std::string dishCaseName(const ::testing::TestParamInfo<int>& info) {
    return "Dish" + std::to_string(info.param);
}

std::string dishAtRateCaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return "Dish" + std::to_string(std::get<0>(info.param)) + "At" +
           std::to_string(std::get<1>(info.param)) + "Hz";
}

std::string shapeCaseName(const ::testing::TestParamInfo<int>& info) {
    return "Shape" + std::to_string(info.param);
}

}  // namespace pw::test
