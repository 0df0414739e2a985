#include "sdk/JobQueue.h"

#include <algorithm>

namespace pw::sdk {

namespace {
// Frame times are sums of float steps: allow for the rounding.
constexpr float kSlack = 1e-5f;
}  // namespace

void JobQueue::schedule(float due, std::function<void()> job) {
    jobs_.push_back({due, nextSeq_++, std::move(job)});
}

void JobQueue::runDue(float now, const std::function<void(const std::function<void()>&)>& run) {
    uint64_t limit = nextSeq_;
    for (;;) {
        // One at a time: a job may queue or cancel others.
        auto next = jobs_.end();
        for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
            if (it->seq >= limit || it->due > now + kSlack) continue;
            if (next == jobs_.end() || it->due < next->due ||
                (it->due == next->due && it->seq < next->seq))
                next = it;
        }
        if (next == jobs_.end()) return;
        std::function<void()> fn = std::move(next->fn);
        jobs_.erase(next);
        run(fn);
    }
}

}  // namespace pw::sdk
