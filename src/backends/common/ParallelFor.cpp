/*
 * Hands out job indices through one shared atomic counter, so a thread that finishes early simply
 * takes the next index.
 */
#include "backends/common/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pw {

void parallelFor(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    // Starts at 1 because the caller works too: 3 jobs on 8 cores start 2 helpers.
    for (size_t t = 1; t < std::min(count, cores); ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
}

}  // namespace pw
