#include "app/RunSeed.h"

#include <chrono>

namespace pw {

uint32_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t ns = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Two starts a few microseconds (or, in a browser, a millisecond) apart differ in the low
    // bits only: mix them into every bit of the seed (the finaliser of splitmix64).
    uint64_t z = ns + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return uint32_t(z ^ (z >> 32));
}

uint32_t runSeed(std::optional<uint32_t> given) { return given ? *given : clockSeed(); }

}  // namespace pw
