// Work the network has promised for later: load results, start-up, ad events. Each job runs at
// the first frame start at or after its time, and never in the same pass that queued it, so
// nothing the game calls ever answers from inside the call.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pw::sdk {

class JobQueue {
public:
    void schedule(float due, std::function<void()> job);
    // Runs, in order of time then of queueing, the jobs due by `now` that were queued before
    // this call; `run` wraps each one (the engine's guard).
    void runDue(float now, const std::function<void(const std::function<void()>&)>& run);
    bool empty() const { return jobs_.empty(); }

private:
    struct Job {
        float due;
        uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Job> jobs_;
    uint64_t nextSeq_ = 1;
};

}  // namespace pw::sdk
