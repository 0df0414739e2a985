// Runs against SDL's dummy audio driver: the mixer plays in real time but nothing is heard.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "backends/sdl/SdlAudio.h"
#include "engine/TempAssets.h"

namespace pw {
namespace {

// A 16-bit mono tone as a WAV file's bytes.
std::string toneWav(float seconds, float hz) {
    // The frame count sets every size below: 0.2 s at 22050 frames a second gives 4410 frames, so
    // 8820 bytes of 16-bit samples.
    const int rate = 22050, frames = int(seconds * rate);
    std::string out;
    // Writes the lowest byte first whatever the host's byte order, because WAV fields are
    // little-endian.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xff);
    };
    auto u16 = [&](uint16_t v) { out += char(v & 0xff), out += char(v >> 8); };
    out += "RIFF";
    // The size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's header, then 2 per frame. For 4410 frames that is 8856.
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    // In order: the chunk's length, PCM, one channel, frames per second, bytes per second, bytes
    // per frame and bits per sample. The comma operator runs the calls left to right, so the
    // fields can't swap places.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(frames * 2);
    // The peak of 8000 stays well inside the 16-bit range. Samples go through int16_t first
    // because converting a negative float straight to an unsigned type is undefined.
    for (int i = 0; i < frames; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(6.2831853f * hz * float(i) / rate))));
    return out;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before SDL_Init, which picks the audio driver from this variable.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        assets.write("sounds/click.wav", toneWav(0.2f, 440));
        assets.write("sounds/tune.wav", toneWav(0.5f, 220));
        assets.write("sounds/music.wav", toneWav(10.5f, 330));
        std::string why;
        audio = SdlAudio::open(
            assets.dir(), [this](const std::string& l) { logs.push_back(l); }, why);
        ASSERT_TRUE(audio) << why;
    }
    void TearDown() override {
        // The audio object has to go while SDL is still up; left to the fixture's destructor, it
        // would be destroyed after SDL_Quit.
        audio.reset();
        SDL_Quit();
    }

    testing::TempAssets assets;
    std::unique_ptr<SdlAudio> audio;
    // The log callback given to SdlAudio appends here. Members are destroyed in reverse order, so
    // this vector would go before `audio` if TearDown didn't reset that first.
    std::vector<std::string> logs;
    const ClipAsset click{"sounds/click.wav", "click", 0.2f, true};
    const ClipAsset tune{"sounds/tune.wav", "tune", 0.5f, true};
    const ClipAsset music{"sounds/music.wav", "music", 10.5f, true};
};

TEST_F(SdlAudioTest, EachVoiceHasAChannelOfItsOwn) {
    std::set<int> channels;
    for (int voice = 0; voice < 20; ++voice) {  // more than the mixer's first 8 channels
        audio->play(voice, tune, true, 1);
        channels.insert(audio->channelOf(voice));
    }
    // The set drops duplicates, so 20 entries mean 20 different channels; -1 would count as one of
    // them and is ruled out separately.
    EXPECT_EQ(channels.size(), 20u);
    EXPECT_FALSE(channels.count(-1));
    for (int voice = 0; voice < 20; ++voice) EXPECT_TRUE(audio->playing(voice)) << voice;
}

TEST_F(SdlAudioTest, ANewClipOnAVoiceCutsOffItsPreviousOne) {
    audio->play(1, tune, true, 1);
    audio->play(2, tune, true, 1);
    const int channel = audio->channelOf(1);
    // Voices 1 and 2 play the same clip and are expected to show the same chunk pointer, so a
    // clip's samples are shared between voices.
    Mix_Chunk* tuneChunk = Mix_GetChunk(channel);
    audio->play(1, click, true, 1);
    EXPECT_EQ(audio->channelOf(1), channel);
    EXPECT_NE(Mix_GetChunk(channel), tuneChunk);
    // The other voice plays on untouched.
    EXPECT_EQ(Mix_GetChunk(audio->channelOf(2)), tuneChunk);
    EXPECT_TRUE(audio->playing(2));
}

TEST_F(SdlAudioTest, StopVolumeAndUnknownVoices) {
    EXPECT_FALSE(audio->playing(5));
    audio->stop(5);  // a voice that never played
    audio->play(5, tune, true, 0.5f);
    // A volume of -1 only asks for the current value. MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    EXPECT_EQ(Mix_Volume(audio->channelOf(5), -1), MIX_MAX_VOLUME / 2);
    audio->stop(5);
    EXPECT_FALSE(audio->playing(5));
}

TEST_F(SdlAudioTest, PauseHoldsEverySoundIncludingOnesStartedWhilePaused) {
    audio->play(0, tune, true, 1);
    audio->pauseAll(true);
    // SDL_mixer starts a newly played channel unpaused, so play() itself has to apply the pause in
    // force.
    audio->play(1, click, true, 1);
    EXPECT_TRUE(Mix_Paused(audio->channelOf(0)));
    EXPECT_TRUE(Mix_Paused(audio->channelOf(1)));
    EXPECT_TRUE(audio->playing(0));  // paused is not stopped
    audio->pauseAll(false);
    EXPECT_FALSE(Mix_Paused(audio->channelOf(0)));
    EXPECT_FALSE(Mix_Paused(audio->channelOf(1)));
}

TEST_F(SdlAudioTest, ReleasedVoicesGiveTheirChannelBack) {
    audio->play(3, tune, true, 1);
    const int channel = audio->channelOf(3);
    audio->releaseVoice(3);
    EXPECT_EQ(audio->channelOf(3), -1);
    EXPECT_FALSE(Mix_Playing(channel));
    audio->play(4, tune, true, 1);
    EXPECT_EQ(audio->channelOf(4), channel);
}

TEST_F(SdlAudioTest, MissingClipsPlayNothingAndAreNamedOnce) {
    // This clip claims to be loaded but has no file, while `unloaded` has a file but isn't marked
    // loaded. Only the first is expected in the log.
    const ClipAsset missing{"sounds/none.wav", "none", 0, true};
    const ClipAsset unloaded{"sounds/click.wav", "click", 0, false};
    audio->play(0, tune, true, 1);
    audio->play(0, missing, false, 1);  // still cuts off the voice's previous clip
    audio->play(0, missing, false, 1);
    audio->play(1, unloaded, false, 1);
    EXPECT_FALSE(audio->playing(0));
    EXPECT_FALSE(audio->playing(1));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("none.wav"), std::string::npos);
}

TEST_F(SdlAudioTest, ALongClipIsStreamedAndOnlyOneVoiceHoldsTheStream) {
    audio->play(0, music, true, 0.5f);
    EXPECT_EQ(audio->streamingVoice(), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // The stream isn't a mixer channel, so playing(0) has to ask the music side. Were channelOf(0)
    // -1, Mix_Playing would count all busy channels, which is also zero here.
    EXPECT_FALSE(Mix_Playing(audio->channelOf(0)));
    EXPECT_TRUE(audio->playing(0));
    // Another voice's long clip plays from memory on its own channel.
    audio->play(1, music, true, 1);
    EXPECT_EQ(audio->streamingVoice(), 0);
    EXPECT_TRUE(Mix_Playing(audio->channelOf(1)));

    // SDL_mixer pauses music and channels through separate calls, so pauseAll has to cover both.
    audio->pauseAll(true);
    EXPECT_TRUE(Mix_PausedMusic());
    audio->pauseAll(false);
    EXPECT_FALSE(Mix_PausedMusic());

    // A short clip on the streaming voice cuts the stream off and frees it.
    audio->play(0, click, false, 1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio->streamingVoice(), -1);
    EXPECT_TRUE(Mix_Playing(audio->channelOf(0)));
    // Voice 1 was playing this clip from memory; played again once the stream is free, it takes
    // the stream over.
    audio->play(1, music, true, 1);
    EXPECT_EQ(audio->streamingVoice(), 1);
    audio->stop(1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(audio->playing(1));
    audio->play(2, music, false, 1);
    audio->releaseVoice(2);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio->streamingVoice(), -1);
}

TEST_F(SdlAudioTest, AShortClipEndsByItself) {
    audio->play(0, click, false, 1);
    EXPECT_TRUE(audio->playing(0));
    // The dummy driver mixes in real time, on a thread of its own that a busy machine may hold
    // back: the 0.2 s clip gets up to 30 s to run out (the loop ends as soon as it has).
    for (int i = 0; i < 3000 && audio->playing(0); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio->playing(0));
}

}  // namespace
}  // namespace pw
