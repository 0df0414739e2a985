// The game without a window: frames as fast as the machine allows, each a fixed step, no real
// input (the autoplay player's is the driver's business), nothing drawn, and sound that only
// keeps time.
#pragma once

#include "backends/headless/HeadlessAudio.h"
#include "engine/Backend.h"

namespace pw {

class HeadlessBackend : public FrameHost {
public:
    explicit HeadlessBackend(float step) : step_(step) {}

    AudioOut* audio() { return &audio_; }

    int loop(Engine& engine, const std::function<bool()>& frame) override;
    Input takeInput() override { return Input::Step; }
    float nextStep() override;
    void draw(const DrawList&) override {}
    void present() override {}

private:
    float step_;
    HeadlessAudio audio_;
};

}  // namespace pw
