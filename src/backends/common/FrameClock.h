// The time each windowed frame steps by: the real time since the last frame, capped so a
// stall (a slow disk, a dragged window) does not become a jump, and restarted after a pause so
// the game goes on where it stopped.
#pragma once

namespace pw {

class FrameClock {
public:
    static constexpr float kDefaultMaxStep = 0.1f;
    static constexpr float kNominalStep = 1.0f / 60;
    // The fixed rates a run may be asked for (--hz, ?hz=): whole frames a second.
    static constexpr int kMinHz = 1, kMaxHz = 1000;

    // `fixedStep` > 0 steps every frame by exactly that (reproducible screenshots).
    explicit FrameClock(float maxStep = kDefaultMaxStep, float fixedStep = 0);

    // Starts measuring from `nowSeconds`: at the first frame and when the game resumes.
    void restart(double nowSeconds);
    // The step for a frame beginning at `nowSeconds`.
    float tick(double nowSeconds);

private:
    float maxStep_, fixedStep_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace pw
