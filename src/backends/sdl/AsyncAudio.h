// The window's sound, with the audio device opened on a thread of its own: starting SDL's
// audio and the mixer can take a tenth of a second, and so can giving up after a failed open
// (SDL waits for its driver's thread), and none of that may hold back the first frame. Until
// the device is there, each voice's last request is kept: looping clips (the music) start once
// it opens, a short clip asked for meanwhile is skipped, and playing() answers by the clip's
// length as if it had played. Without a device the game runs silent.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/Backend.h"

namespace pw {

class SdlAudio;

class AsyncAudio : public AudioOut {
public:
    using Logger = std::function<void(const std::string&)>;
    // What opens the device, on the opening thread; nullptr (with a reason) when it cannot.
    using Opener = std::function<std::unique_ptr<SdlAudio>(std::string& whyNot)>;

    AsyncAudio(Opener opener, Logger log);
    ~AsyncAudio() override;
    AsyncAudio(const AsyncAudio&) = delete;
    AsyncAudio& operator=(const AsyncAudio&) = delete;

    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void pauseAll(bool paused) override;
    void releaseVoice(int voice) override;

    void setAssetsDir(std::string dir);
    // Blocks until the opening thread is done; the device, or nullptr without one.
    SdlAudio* waitForDevice();
    // The device once it is open; nullptr before (or without one). Does not block.
    SdlAudio* device() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Request {
        const ClipAsset* clip;
        bool loop;
        float volume;
        Clock::time_point since;
    };

    // Takes the opened device over once the thread is done; false while it is not.
    bool settled() const;
    void adopt() const;

    Logger log_;
    std::atomic<bool> done_{false};
    std::string whyNot_;  // written by the thread before done_
    // Mutable: a const call (playing) may be the first to see the thread done.
    mutable std::thread thread_;
    mutable std::unique_ptr<SdlAudio> opened_;  // written by the thread before done_
    mutable bool adopted_ = false;
    mutable std::unique_ptr<SdlAudio> device_;
    mutable std::map<int, Request> waiting_;
    std::string assetsDir_;
    bool paused_ = false;
};

}  // namespace pw
