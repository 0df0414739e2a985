#include "backends/common/FrameClock.h"

#include <algorithm>

namespace pw {

FrameClock::FrameClock(float maxStep, float fixedStep) : maxStep_(maxStep), fixedStep_(fixedStep) {}

void FrameClock::restart(double nowSeconds) {
    last_ = nowSeconds;
    started_ = true;
}

float FrameClock::tick(double nowSeconds) {
    if (fixedStep_ > 0) return fixedStep_;
    if (!started_) {
        restart(nowSeconds);
        return kNominalStep;
    }
    // A clock that went backwards (it should not) counts as no time at all.
    const double elapsed = std::max(0.0, nowSeconds - last_);
    last_ = nowSeconds;
    return float(std::min(elapsed, double(maxStep_)));
}

}  // namespace pw
