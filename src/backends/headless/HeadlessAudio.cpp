/*
 * Simulates playback with a clock: play() records a voice, advance() adds time to those not
 * stopped, and playing() compares that time with the clip's length. A stopped voice keeps its
 * record until it is released or played again.
 */
#include "backends/headless/HeadlessAudio.h"

namespace pw {

void HeadlessAudio::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    ++starts_;
    voices_[voice] = Voice{clip.name, loop, volume, clip.length, 0, false};
}

void HeadlessAudio::stop(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.stopped = true;
}

bool HeadlessAudio::playing(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    const Voice& v = it->second;
    // A 2 second clip still plays at 1.9 and has ended at exactly 2.0.
    return v.loop || v.played < v.length;
}

void HeadlessAudio::pauseAll(bool paused) { paused_ = paused; }

void HeadlessAudio::advance(float seconds) {
    if (paused_) return;
    for (auto& [id, v] : voices_)
        if (!v.stopped) v.played += seconds;
}

void HeadlessAudio::releaseVoice(int voice) { voices_.erase(voice); }

const HeadlessAudio::Voice* HeadlessAudio::voice(int id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace pw
