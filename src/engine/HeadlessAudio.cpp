/*
 * Plays no sound but keeps a record per voice, from which playing() works out by the clock whether
 * the clip would still be running. Pausing freezes that time for all voices at once, so they
 * resume with the same time left.
 */
#include "engine/HeadlessAudio.h"

#include "engine/Engine.h"

namespace pw {

HeadlessAudio::HeadlessAudio(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Engine::exists() ? Engine::current().unscaledTime() : 0.0f; };
}

// Clock time without the pauses: paused from 5 to 8, it stays at 5, and at clock 9 it gives 9 - 3
// = 6.
float HeadlessAudio::now() const { return (paused_ ? pausedAt_ : clock_()) - pausedFor_; }

void HeadlessAudio::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    ++starts_;
    voices_[voice] = Voice{clip.name, loop, volume, clip.length, now(), false};
}

void HeadlessAudio::stop(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.stopped = true;
}

bool HeadlessAudio::playing(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    const Voice& v = it->second;
    return v.loop || now() - v.startedAt < v.length;
}

void HeadlessAudio::pauseAll(bool paused) {
    if (paused == paused_) return;
    if (paused)
        pausedAt_ = clock_();
    else
        pausedFor_ += clock_() - pausedAt_;
    paused_ = paused;
}

void HeadlessAudio::releaseVoice(int voice) { voices_.erase(voice); }

const HeadlessAudio::Voice* HeadlessAudio::voice(int id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace pw
