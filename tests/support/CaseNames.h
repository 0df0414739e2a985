// Names of the cases of parameterised tests, so that a failure names the rate, the dish or
// the shape it was played at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace pw::test {

// "30Hz": a case of frames a second.
struct RateName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return std::to_string(static_cast<int>(info.param)) + "Hz";
    }
};

// "Dish0"; "Dish0At30Hz" for a (dish, frames a second) pair.
std::string dishCaseName(const ::testing::TestParamInfo<int>& info);
std::string dishAtRateCaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info);

// "Shape0", "Shape1" ...
std::string shapeCaseName(const ::testing::TestParamInfo<int>& info);

}  // namespace pw::test
