// Plays one clip at a time on the object's own voice: starting it again cuts off what it was
// playing. Without a sound device it keeps time itself, so isPlaying() reads the same either way.
#pragma once

#include "platform/assets.h"
#include "platform/object.h"

namespace pw {

class AudioSource : public Component {
    PW_COMPONENT(AudioSource)
public:
    ~AudioSource() override;
    void onCreate() override;

    AudioClip clip() const { return clip_; }
    // Takes effect with the next play(); what is playing goes on.
    void setClip(AudioClip c) { clip_ = c; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v; }
    // Whether it starts by itself when created; changed before that, it decides.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // The clip from its beginning. A missing clip plays nothing (and still cuts off the last).
    void play();
    void stop();
    bool isPlaying() const;

private:
    int voice() const { return static_cast<int>(slot().index); }

    // Settings
    AudioClip clip_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float volume_ = 1;

    // Runtime, kept when there is no sound output
    bool playing_ = false;
    bool playingLoop_ = false;
    float startedAt_ = 0;  // unscaled seconds
    float playingLength_ = 0;
};

}  // namespace pw
