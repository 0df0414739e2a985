// Audio sources: one voice each on the backend's sound output, or a clock of their own when
// the run has no sound output.
#include "platform/AudioSource.h"

#include <unordered_map>

#include "engine/Engine.h"

namespace pw {

namespace {

// The source that last started each voice. Slot indices are reused as soon as a component is
// removed, so a freed source must not stop a voice its successor has taken over since.
// Never freed: a source destroyed while the program exits may still look here.
std::unordered_map<int, const AudioSource*>& voiceOwners() {
    static auto* owners = new std::unordered_map<int, const AudioSource*>();
    return *owners;
}

AudioOut* output() { return Engine::exists() ? Engine::current().audio() : nullptr; }

bool playable(AudioClip c) { return c.asset() && c.asset()->loaded; }

}  // namespace

PW_TYPE(AudioSource)

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.setting("clip", &AudioSource::clip_)
        .setting("loop", &AudioSource::loop_)
        .setting("playOnAwake", &AudioSource::playOnAwake_)
        .setting("volume", &AudioSource::volume_, ranges::kFraction)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop);
}

AudioSource::~AudioSource() {
    auto& owners = voiceOwners();
    auto it = owners.find(voice());
    if (it == owners.end() || it->second != this) return;
    owners.erase(it);
    if (AudioOut* out = output()) out->releaseVoice(voice());
}

void AudioSource::onCreate() {
    if (playOnAwake_) play();
}

void AudioSource::play() {
    AudioOut* out = output();
    voiceOwners()[voice()] = this;
    if (!playable(clip_)) {
        // Starting the voice again always ends what it played, even with nothing to play.
        if (out) out->stop(voice());
        playing_ = false;
        return;
    }
    if (out) out->play(voice(), *clip_.asset(), loop_, volume_);
    playing_ = true;
    playingLoop_ = loop_;
    playingLength_ = clip_.length();
    startedAt_ = Engine::exists() ? Engine::current().unscaledTime() : 0;
}

void AudioSource::stop() {
    if (AudioOut* out = output()) out->stop(voice());
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (AudioOut* out = output()) return out->playing(voice());
    if (!playing_) return false;
    if (playingLoop_) return true;
    float now = Engine::exists() ? Engine::current().unscaledTime() : 0;
    return now - startedAt_ < playingLength_;
}

}  // namespace pw
