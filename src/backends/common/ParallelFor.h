// Runs a batch of independent jobs on as many threads as there are jobs, up to the machine's
// cores, the calling thread among them; returns when all are done.
#pragma once

#include <cstddef>
#include <functional>

namespace pw {

void parallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace pw
