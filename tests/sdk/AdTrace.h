// The "ad" lines of a test run's trace, without their frame numbers: "load banner test-banner".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace pw::test {

inline std::vector<std::string> adLines(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace) {
        size_t space = line.find(' ');
        if (space == std::string::npos || line.compare(space + 1, 3, "ad ") != 0) continue;
        out.push_back(line.substr(space + 4));
    }
    return out;
}

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace pw::test
