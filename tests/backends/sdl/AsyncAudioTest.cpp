// The device opens on the test's say-so: the opener waits for a go before it opens the mixer
// on SDL's dummy driver, so the calls made before it are seen while it is still opening.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "backends/sdl/AsyncAudio.h"
#include "backends/sdl/SdlAudio.h"
#include "engine/TempAssets.h"

namespace pw {
namespace {

// A silent 16-bit mono WAV file of `seconds`.
std::string silentWav(float seconds) {
    const uint32_t bytes = uint32_t(seconds * 22050) * 2;
    std::string out = "RIFF";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xff);
    };
    auto u16 = [&](uint16_t v) { out += char(v & 0xff), out += char(v >> 8); };
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out += "data";
    u32(bytes);
    out.append(bytes, '\0');
    return out;
}

class AsyncAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        assets.write("sounds/loop.wav", silentWav(0.5f));
        assets.write("sounds/blip.wav", silentWav(0.2f));
    }
    void TearDown() override {
        if (!went_) go();  // a test that stopped early must not leave the opener waiting
        audio.reset();
        SDL_Quit();
    }
    // An audio whose device opens once go() is called; `works`: whether it opens at all.
    void start(bool works) {
        auto gate = go_.get_future().share();
        audio = std::make_unique<AsyncAudio>(
            [this, gate, works](std::string& why) -> std::unique_ptr<SdlAudio> {
                gate.wait();
                if (!works) {
                    why = "no audio device: none here";
                    return nullptr;
                }
                return SdlAudio::open(
                    assets.dir(), [](const std::string&) {}, why);
            },
            [this](const std::string& l) { logs.push_back(l); });
    }
    void go() {
        went_ = true;
        go_.set_value();
    }

    testing::TempAssets assets;
    std::promise<void> go_;
    bool went_ = false;
    std::unique_ptr<AsyncAudio> audio;
    std::vector<std::string> logs;
    const ClipAsset loop{"sounds/loop.wav", "loop", 0.5f, true};
    const ClipAsset blip{"sounds/blip.wav", "blip", 0.2f, true};
    const ClipAsset longBlip{"sounds/blip.wav", "blip", 60, true};
};

TEST_F(AsyncAudioTest, LoopsAskedForWhileOpeningStartOnceTheDeviceIsThere) {
    start(true);
    audio->play(1, loop, true, 1);
    audio->play(2, longBlip, false, 1);  // a short clip meanwhile is skipped...
    audio->play(3, loop, true, 1);
    audio->stop(3);
    EXPECT_EQ(audio->device(), nullptr);
    EXPECT_TRUE(audio->playing(1));
    EXPECT_TRUE(audio->playing(2));  // ...but counts as playing for its length
    EXPECT_FALSE(audio->playing(3));
    go();
    SdlAudio* device = audio->waitForDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(audio->device(), device);
    EXPECT_TRUE(Mix_Playing(device->channelOf(1)));
    EXPECT_EQ(device->channelOf(2), -1);
    EXPECT_EQ(device->channelOf(3), -1);
    EXPECT_FALSE(audio->playing(2));
    // From now on every call reaches the device.
    audio->play(4, blip, false, 1);
    EXPECT_TRUE(Mix_Playing(device->channelOf(4)));
    EXPECT_TRUE(logs.empty());
}

TEST_F(AsyncAudioTest, APauseAskedForWhileOpeningHoldsTheDeviceOnceOpen) {
    start(true);
    audio->play(1, loop, true, 1);
    audio->pauseAll(true);
    go();
    SdlAudio* device = audio->waitForDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->paused());
    EXPECT_TRUE(Mix_Paused(device->channelOf(1)));
    audio->pauseAll(false);
    EXPECT_FALSE(Mix_Paused(device->channelOf(1)));
}

TEST_F(AsyncAudioTest, WithoutADeviceTheGameRunsSilentAndSaysWhyOnce) {
    start(false);
    audio->play(1, loop, true, 1);
    go();
    EXPECT_EQ(audio->waitForDevice(), nullptr);
    EXPECT_FALSE(audio->playing(1));
    audio->play(2, blip, false, 1);
    audio->pauseAll(true);
    EXPECT_FALSE(audio->playing(2));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "no audio device: none here; the game runs silent");
}

}  // namespace
}  // namespace pw
