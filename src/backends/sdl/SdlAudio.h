// Sound output on SDL2_mixer: each voice (one per audio source) gets a mixer channel of its
// own, so a source that starts a new clip cuts off its previous one, and two sources never
// cut each other off. Clips are loaded on first use and kept for the run. A long clip (the
// music) is streamed from its file on the mixer's music stream instead of being decoded
// whole; while another voice holds that stream, a long clip plays as a short one would.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace pw {

class SdlAudio : public AudioOut {
public:
    using Logger = std::function<void(const std::string&)>;
    // Clips at least this long are streamed.
    static constexpr float kStreamSeconds = 10;

    // Opens the audio device; nullptr when there is none (the game then runs silent).
    // SDL's audio subsystem must have been initialised.
    static std::unique_ptr<SdlAudio> open(std::string assetsDir, Logger log, std::string& whyNot);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void pauseAll(bool paused) override;
    void releaseVoice(int voice) override;

    // For the assets folder given later (the engine knows it once it exists).
    void setAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }
    // The mixer channel a voice plays on; -1 when it has none.
    int channelOf(int voice) const;
    bool paused() const { return paused_; }
    // The voice the music stream plays for; -1 when none.
    int streamingVoice() const { return streamVoice_; }

private:
    SdlAudio(std::string assetsDir, Logger log);
    int channelFor(int voice);
    Mix_Chunk* chunk(const ClipAsset& clip);
    _Mix_Music* music(const ClipAsset& clip);
    bool stream(int voice, const ClipAsset& clip, bool loop, float volume);
    void stopStream(int voice);

    std::string assetsDir_;
    Logger log_;
    bool paused_ = false;
    int channels_ = 0;
    std::map<int, int> voiceChannel_;
    std::vector<int> freeChannels_;
    std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed to load (logged once)
    std::map<std::string, _Mix_Music*> music_;  // the same for streamed clips
    int streamVoice_ = -1;
};

}  // namespace pw
