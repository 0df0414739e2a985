// The seed of a run's random numbers: the one asked for (--seed, ?seed=), else one taken
// from the clock, so every game a child starts has fresh prices while a given seed still
// replays the same run.
#pragma once

#include <cstdint>
#include <optional>

namespace pw {

uint32_t runSeed(std::optional<uint32_t> given);

// A seed from the wall clock, different from one start to the next.
uint32_t clockSeed();

}  // namespace pw
