// Sound output without a sound device: it plays nothing, but keeps each voice's clip and
// start time, so a voice reads as playing for exactly its clip's length (or until stopped,
// when it loops). Tests and headless runs use it to see what would be heard.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Backend.h"

namespace pw {

class HeadlessAudio : public AudioOut {
public:
    using Clock = std::function<float()>;  // seconds
    // Without a clock it follows the running engine's unscaled time.
    explicit HeadlessAudio(Clock clock = {});

    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void pauseAll(bool paused) override;
    void releaseVoice(int voice) override;

    struct Voice {
        std::string clip;  // the clip's name
        bool loop = false;
        float volume = 1;
        float length = 0;
        float startedAt = 0;  // on the output's own clock, which stands still while paused
        bool stopped = false;
    };
    // What the voice was last asked to play; nullptr if never, or released since.
    const Voice* voice(int id) const;
    int starts() const { return starts_; }  // play() calls so far, all voices
    bool paused() const { return paused_; }

private:
    float now() const;  // the clock minus the time spent paused

    Clock clock_;
    std::map<int, Voice> voices_;
    int starts_ = 0;
    bool paused_ = false;
    float pausedAt_ = 0;
    float pausedFor_ = 0;
};

}  // namespace pw
