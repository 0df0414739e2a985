// The wiring slips a scene author makes in a stage's scene, which would leave a child with a
// button that does nothing or a tool that never works: each is one edit of a fixture scene
// that must be a load fault naming the setting that is wrong. A stage's test file lists its
// slips and instantiates the one table here with them; its clean fixtures must load as they are.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TempAssets.h"

namespace pw::test {

struct WiringSlip {
    const char* name;
    std::string fixture;  // under tests/fixtures/
    std::string from;     // its first occurrence in the fixture...
    std::string to;       // ...written so
    std::string pointer;  // the end of the JSON pointer every fault names
    std::string what;     // a part of every fault's message
    size_t faults = 1;
    // Whether each of the faults names the setting and says what is wrong, or one of them does
    // (the others being what the slip takes with it).
    enum class Naming { EveryFault, OneFault } naming = Naming::EveryFault;
    friend void PrintTo(const WiringSlip& s, std::ostream* os) { *os << s.name; }
};

// A scene file under tests/fixtures/, as text.
std::string fixtureText(const std::string& fixture);

// Scenes loaded into a bare engine that only checks them: what faults each load reports.
class SceneFaults {
protected:
    SceneFaults();
    std::vector<std::string> faults(const std::string& scene);

private:
    pw::testing::TempAssets scratch_;
    Engine engine_;
};

class StageWiringSlips : public SceneFaults, public ::testing::TestWithParam<WiringSlip> {};
std::string slipName(const ::testing::TestParamInfo<WiringSlip>& info);

// A fixture, under tests/fixtures/, that loads without a fault: the slips start from it.
class StageFixture : public SceneFaults, public ::testing::TestWithParam<std::string> {};
std::string fixtureName(const ::testing::TestParamInfo<std::string>& info);

}  // namespace pw::test
