/*
 * Runs frames until the callback returns false; each nextStep() also moves the audio clock on by
 * the step it returns.
 */
#include "backends/headless/HeadlessBackend.h"

namespace pw {

int HeadlessBackend::loop(Engine&, const std::function<bool()>& frame) {
    while (frame()) {
    }
    return 0;
}

float HeadlessBackend::nextStep() {
    audio_.advance(step_);
    return step_;
}

}  // namespace pw
