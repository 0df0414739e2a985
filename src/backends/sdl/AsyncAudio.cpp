/*
 * Stands in for a device that opens on another thread. Calls check settled(), which adopts the
 * device once the thread has set done_; until then requests wait in waiting_ and settings in their
 * own fields, and afterwards calls go to the device. Apart from the handover through done_ nothing
 * is locked, so the methods must not be called concurrently.
 */
#include "backends/sdl/AsyncAudio.h"

#include "backends/sdl/SdlAudio.h"

namespace pw {

AsyncAudio::AsyncAudio(Opener opener, Logger log) : log_(std::move(log)) {
    thread_ = std::thread([this, opener = std::move(opener)] {
        opened_ = opener(whyNot_);
        // Release pairs with the acquire in settled(): whoever sees true also sees opened_ and
        // whyNot_ complete.
        done_.store(true, std::memory_order_release);
    });
}

AsyncAudio::~AsyncAudio() {
    if (thread_.joinable()) thread_.join();
    device_.reset();
    opened_.reset();
}

bool AsyncAudio::settled() const {
    if (adopted_) return true;
    if (!done_.load(std::memory_order_acquire)) return false;
    adopt();
    return true;
}

void AsyncAudio::adopt() const {
    // A thread can be joined only once; adopted_ keeps later calls from returning here.
    thread_.join();
    adopted_ = true;
    device_ = std::move(opened_);
    if (!device_) {
        log_(whyNot_ + "; the game runs silent");
        waiting_.clear();
        return;
    }
    if (!assetsDir_.empty()) device_->setAssetsDir(assetsDir_);
    if (paused_) device_->pauseAll(true);
    // Runs after the directory and pause state are passed on, so loops start with both in place.
    for (const auto& [voice, r] : waiting_)
        if (r.loop) device_->play(voice, *r.clip, true, r.volume);
    waiting_.clear();
}

SdlAudio* AsyncAudio::waitForDevice() {
    if (!adopted_) adopt();  // joins the thread
    return device_.get();
}

SdlAudio* AsyncAudio::device() const { return settled() ? device_.get() : nullptr; }

void AsyncAudio::setAssetsDir(std::string dir) {
    assetsDir_ = std::move(dir);
    if (SdlAudio* d = device()) d->setAssetsDir(assetsDir_);
}

void AsyncAudio::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    if (!settled()) {
        // Keeps only the clip's address, so the clip must outlive the wait.
        waiting_[voice] = Request{&clip, loop, volume, Clock::now()};
        return;
    }
    if (device_) device_->play(voice, clip, loop, volume);
}

void AsyncAudio::stop(int voice) {
    // settled() may adopt the device right here and start this voice's waiting loop; testing
    // device_ afterwards, not in an else, still stops it.
    if (!settled()) waiting_.erase(voice);
    if (device_) device_->stop(voice);
}

bool AsyncAudio::playing(int voice) const {
    if (settled()) return device_ && device_->playing(voice);
    auto found = waiting_.find(voice);
    if (found == waiting_.end()) return false;
    const Request& r = found->second;
    const std::chrono::duration<float> since = Clock::now() - r.since;
    return r.loop || since.count() < r.clip->length;
}

void AsyncAudio::pauseAll(bool paused) {
    paused_ = paused;
    if (settled() && device_) device_->pauseAll(paused);
}

void AsyncAudio::releaseVoice(int voice) {
    if (!settled()) waiting_.erase(voice);
    if (device_) device_->releaseVoice(voice);
}

}  // namespace pw
