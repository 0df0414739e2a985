// The browser build plays each sound as the MP3 beside its WAV: every one must be there, and
// decode (here with SDL_mixer, which the desktop and emscripten's SDL2_mixer port share) to
// the WAV's own length, since the game times its clips by the WAV.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pw {
namespace {

double seconds(const Mix_Chunk* c, int rate, int channels) {
    return double(c->alen) / double(rate * channels * 2);  // 16-bit samples
}

TEST(ShippedSounds, EveryWavHasAnMp3OfTheSameLengthThatTheMixerDecodes) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(PW_SOURCE_ASSETS) + "/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        const std::string wav = entry.path().string();
        const std::string mp3 = entry.path().parent_path() / (entry.path().stem().string() + ".mp3");
        Mix_Chunk* a = Mix_LoadWAV(wav.c_str());
        Mix_Chunk* b = Mix_LoadWAV(mp3.c_str());
        ASSERT_NE(a, nullptr) << wav << ": " << Mix_GetError();
        ASSERT_NE(b, nullptr) << mp3 << ": " << Mix_GetError();
        // The encoder's delay and padding are cut away by the decoder; a frame's worth of
        // rounding may stay.
        EXPECT_NEAR(seconds(b, rate, channels), seconds(a, rate, channels), 0.03) << mp3;
        Mix_FreeChunk(a);
        Mix_FreeChunk(b);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
}  // namespace pw
