// One sequence of a run's random numbers that shows in the trace. Every number drawn is
// counted and folded into a digest, and once a frame the engine writes what each stream drew
// that frame as one line, `random <stream> <count> <digest>`: a price the till raises, a sound
// picked, a particle's direction or a random player's gesture then shows as a changed trace, so
// the same seed gives the same trace and another seed another.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace pw {

class RandomStream {
public:
    // A uniform random bit generator, so the standard library's distributions and shuffles
    // draw from it as from the generator inside.
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }

    RandomStream(std::string name, std::mt19937 generator);

    result_type operator()();

    const std::string& name() const { return name_; }
    // How many numbers were drawn since the last summary.
    uint32_t drawn() const { return count_; }
    // "<name> <count> <digest>" of the numbers drawn since the last summary, the digest as 8
    // hex digits; starts the next count and digest. Empty when nothing was drawn.
    std::string takeSummary();

private:
    static constexpr uint32_t kDigestStart = 2166136261u;  // FNV-1a's offset basis

    std::string name_;
    std::mt19937 generator_;
    uint32_t count_ = 0;
    uint32_t digest_ = kDigestStart;
};

}  // namespace pw
