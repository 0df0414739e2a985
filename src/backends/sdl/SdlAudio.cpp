#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pw {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // ~23 ms: a tap sounds at once, and no underruns

// An absolute rel, or an empty dir, leaves rel as it is; otherwise exactly one slash is added if
// dir lacks it: "a" and "b.wav" give "a/b.wav".
std::string joinPath(const std::string& dir, const std::string& rel) {
    if (dir.empty() || (!rel.empty() && rel.front() == '/')) return rel;
    return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string assetsDir, Logger log, std::string& whyNot) {
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        whyNot = std::string("no audio device: ") + Mix_GetError();
        return nullptr;
    }
    // The mixer marks a paused channel with the tick count, and a mark of 0 reads as "not
    // paused": a pause in SDL's first millisecond (a window that loses focus while its sound
    // opens) would be lost and the music would start. Let that millisecond pass first; the
    // device opens on its own thread, so nobody waits for it.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(assetsDir), std::move(log)));
}

SdlAudio::SdlAudio(std::string assetsDir, Logger log)
    : assetsDir_(std::move(assetsDir)), log_(std::move(log)) {
    // Asking for -1 channels changes nothing and returns the current count.
    channels_ = Mix_AllocateChannels(-1);
    // Pushed from the highest down, so that pop_back hands out channel 0 first.
    for (int c = channels_ - 1; c >= 0; --c) freeChannels_.push_back(c);
}

SdlAudio::~SdlAudio() {
    // Playback is halted before the chunks and music it reads from are freed, and the device is
    // closed after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
}

int SdlAudio::channelOf(int voice) const {
    auto found = voiceChannel_.find(voice);
    return found == voiceChannel_.end() ? -1 : found->second;
}

// Returns the voice's channel, assigning one if it has none. The voice keeps it until
// releaseVoice, even while silent.
int SdlAudio::channelFor(int voice) {
    if (int c = channelOf(voice); c >= 0) return c;
    if (freeChannels_.empty()) {
        // Grow in blocks: a scene with many sources should not reallocate per source.
        const int grown = Mix_AllocateChannels(channels_ + 8);
        // Growing from 8 to 16 pushes 15 down to 8, so channel 8 is taken next.
        for (int c = grown - 1; c >= channels_; --c) freeChannels_.push_back(c);
        channels_ = grown;
    }
    if (freeChannels_.empty()) return -1;
    const int c = freeChannels_.back();
    freeChannels_.pop_back();
    voiceChannel_[voice] = c;
    return c;
}

Mix_Chunk* SdlAudio::chunk(const ClipAsset& clip) {
    auto found = chunks_.find(clip.path);
    if (found != chunks_.end()) return found->second;
    const std::string file = joinPath(assetsDir_, clip.path);
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) log_("cannot load sound " + file + ": " + Mix_GetError());
    // A failed load is stored as nullptr too, so later plays neither touch the file nor log again.
    return chunks_[clip.path] = c;
}

Mix_Music* SdlAudio::music(const ClipAsset& clip) {
    auto found = music_.find(clip.path);
    if (found != music_.end()) return found->second;
    const std::string file = joinPath(assetsDir_, clip.path);
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    if (!m) log_("cannot load sound " + file + ": " + Mix_GetError());
    return music_[clip.path] = m;
}

// False when the clip is not one to stream, or the stream is another voice's.
bool SdlAudio::stream(int voice, const ClipAsset& clip, bool loop, float volume) {
    // A 12 s clip streams if the stream is free or already this voice's; a 9.9 s clip, or a 12 s
    // one while another voice holds the stream, returns false and play decodes it as a chunk.
    if (clip.length < kStreamSeconds || (streamVoice_ >= 0 && streamVoice_ != voice)) return false;
    Mix_Music* m = music(clip);
    if (!m) return true;  // logged; nothing plays
    Mix_VolumeMusic(int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(m, loop ? -1 : 0) < 0) return true;
    streamVoice_ = voice;
    if (paused_) Mix_PauseMusic();
    return true;
}

void SdlAudio::stopStream(int voice) {
    // A voice that does not hold the stream must not halt another voice's music.
    if (voice != streamVoice_) return;
    Mix_HaltMusic();
    streamVoice_ = -1;
}

void SdlAudio::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    const int c = channelFor(voice);
    if (c < 0) return;
    // The voice's previous clip may be on its channel or on the stream, so both are stopped before
    // anything new starts.
    Mix_HaltChannel(c);
    stopStream(voice);
    if (!clip.loaded) return;  // the engine has logged the missing file
    if (stream(voice, clip, loop, volume)) return;
    Mix_Chunk* data = chunk(clip);
    if (!data) return;
    // Volume belongs to the channel, which may still have an earlier clip's setting, so it is set
    // before playback. A volume of 0.5 becomes 64 of 128.
    Mix_Volume(c, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(c, data, loop ? -1 : 0) < 0) return;
    // A clip started while the game is paused waits with the rest.
    if (paused_) Mix_Pause(c);
}

void SdlAudio::stop(int voice) {
    if (int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
    stopStream(voice);
}

bool SdlAudio::playing(int voice) const {
    // streamVoice_ still names the voice after its music has run out, so the mixer is asked as
    // well.
    if (voice == streamVoice_ && Mix_PlayingMusic()) return true;
    const int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudio::pauseAll(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::releaseVoice(int voice) {
    stopStream(voice);
    const int c = channelOf(voice);
    if (c < 0) return;
    // The channel is halted before it goes back on the free list; otherwise the next voice to get
    // it would inherit a sound still playing.
    Mix_HaltChannel(c);
    voiceChannel_.erase(voice);
    freeChannels_.push_back(c);
}

}  // namespace pw
