// Sound output without a sound device: it plays nothing, but keeps each voice's clip and how
// long it has played, so a voice reads as playing for exactly its clip's length (or until
// stopped, when it loops). Headless runs and tests use it to see what would be heard; the
// driver moves its clock on with advance(), once a frame, by the frame's real time.
#pragma once

#include <map>
#include <string>

#include "engine/Backend.h"

namespace pw {

class HeadlessAudio : public AudioOut {
public:
    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void pauseAll(bool paused) override;
    void releaseVoice(int voice) override;

    // Real seconds pass; while paused they do not count for any voice.
    void advance(float seconds);

    struct Voice {
        std::string clip;  // the clip's name
        bool loop = false;
        float volume = 1;
        float length = 0;
        float played = 0;  // seconds heard so far
        bool stopped = false;
    };
    // What the voice was last asked to play; nullptr if never, or released since.
    const Voice* voice(int id) const;
    int starts() const { return starts_; }  // play() calls so far, all voices
    bool paused() const { return paused_; }

private:
    std::map<int, Voice> voices_;
    int starts_ = 0;
    bool paused_ = false;
};

}  // namespace pw
