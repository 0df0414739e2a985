// Audio sources on the headless sound output and with no sound output at all: play from the
// start, stop, how long a clip plays, and one voice per source.
#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/HeadlessAudio.h"
#include "engine/Engine.h"

using namespace pw;

namespace {

// Frame counts below turn into seconds by dividing by 60: 27 frames are 0.45 s and 33 are 0.55 s.
constexpr float kFrame = 1.0f / 60;

// A run with the headless output, or with none (the source keeps time itself).
class Rig {
public:
    // The config takes a plain pointer, so the rig keeps ownership of the output. Without an
    // output, audio stays empty and the engine gets null.
    explicit Rig(bool withOutput) {
        if (withOutput) audio = std::make_unique<HeadlessAudio>();
        EngineConfig c;
        c.audio = audio.get();
        engine = std::make_unique<Engine>(std::move(c));
    }
    ~Rig() { engine.reset(); }  // the engine goes before the output it plays on

    // The output's clock and the engine move by the same amount, the output first, so a frame of
    // the engine sees voices that are already up to date. With no output the engine's step is the
    // only thing that moves time.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (audio) audio->advance(kFrame);
            engine->step(kFrame);
        }
    }
    AudioSource* source(const std::string& name) {
        return engine->createObject(name)->addComponent<AudioSource>();
    }

    // Declared ahead of the engine, because members are destroyed in reverse order and the output
    // has to last longer.
    std::unique_ptr<HeadlessAudio> audio;
    std::unique_ptr<Engine> engine;
};

// Settings given the way a scene file gives them, through the component's description.
class NoFiles : public LoadContext {
public:
    // Every lookup comes back empty, which is enough here because the one setting assigned is a
    // plain boolean that names no object or asset.
    GameObject* object(const std::string&) override { return nullptr; }
    Sprite sprite(const std::string&) override { return Sprite(); }
    AudioClip clip(const std::string&) override { return AudioClip(); }
    const Value* dataFile(const std::string&, std::string&) override { return nullptr; }
};

// The short name, without folder or extension, is what a headless voice reports as its clip.
// Passing false for loaded gives a clip that is known but cannot be played.
ClipAsset clipAsset(const char* name, float length, bool loaded = true) {
    return ClipAsset{std::string("sounds/") + name + ".wav", name, length, loaded};
}

class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter picks the kind of run, so each TEST_P below holds for both ways of keeping
    // time.
    Rig rig{GetParam()};
    ClipAsset longClip = clipAsset("flour", 2);
    ClipAsset shortClip = clipAsset("click_02", 0.5f);
    ClipAsset missing = clipAsset("gone", 1, false);
};

TEST_P(AudioSourceTest, APlayedClipPlaysForItsLengthThenEnds) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&shortClip));
    EXPECT_FALSE(s->isPlaying());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // The checks sit 0.05 s on either side of the clip's 0.5 s. Frame 30 would fall right on the
    // end, where rounding could decide the result.
    rig.step(27);  // 0.45 s
    EXPECT_TRUE(s->isPlaying());
    rig.step(6);  // 0.55 s
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, StopEndsItAtOnce) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&longClip));
    s->play();
    rig.step(3);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // Stepping on shows that the stop lasts. After three frames the 2 s clip has nearly all its
    // time left, so it cannot have run out by itself.
    rig.step(3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource* s = rig.source("music");
    s->setClip(AudioClip(&shortClip));
    s->setLoop(true);
    s->play();
    // 300 frames are 5 s, ten times the length of the clip.
    rig.step(300);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, PlayingAgainStartsOverAndCutsOffTheLastClip) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&longClip));
    s->play();
    rig.step(30);
    s->setClip(AudioClip(&shortClip));
    EXPECT_TRUE(s->isPlaying()) << "a new clip waits for the next play";
    s->play();
    rig.step(27);  // 0.45 s into the short clip, 1.45 s into the long one
    EXPECT_TRUE(s->isPlaying());
    // 30 + 27 + 6 frames put this 1.05 s after the long clip's start, well inside its 2 s. If play
    // left the earlier clip running, the source would still report that it is playing.
    rig.step(6);  // the long clip would still play; the short one has ended
    EXPECT_FALSE(s->isPlaying());

    s->setClip(AudioClip(&longClip));
    s->play();
    rig.step(90);
    // If a second play of the same clip were ignored, the clip would run out 2 s after its first
    // start, half a second into the next 90 frames.
    s->play();     // the same clip again: from its beginning
    rig.step(90);  // 1.5 s since the restart, 3 s since the first start
    EXPECT_TRUE(s->isPlaying());
}

TEST_P(AudioSourceTest, AMissingClipPlaysNothingAndStillCutsOffTheLast) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&longClip));
    s->play();
    // This clip has an asset whose loaded flag is false, while the one further down has no asset
    // at all. Both must leave the source silent, but only this one has a running clip to cut off.
    s->setClip(AudioClip(&missing));
    s->play();
    EXPECT_FALSE(s->isPlaying());
    s->setClip(AudioClip());  // no clip at all
    s->play();
    EXPECT_FALSE(s->isPlaying());
    s->setClip(AudioClip(&shortClip));
    s->play();
    EXPECT_TRUE(s->isPlaying()) << "a later play works as usual";
}

TEST_P(AudioSourceTest, EachSourceHasItsOwnVoice) {
    AudioSource* a = rig.source("a");
    AudioSource* b = rig.source("b");
    // Both sources share one clip asset, so the playing state has to belong to the source and not
    // to the clip.
    a->setClip(AudioClip(&longClip));
    b->setClip(AudioClip(&longClip));
    a->play();
    b->play();
    a->stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
}

TEST_P(AudioSourceTest, ClipsRunInRealTimeWhateverTheTimeScale) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&shortClip));
    // At scale 0 no scaled time passes, so the 0.5 s clip can end within these 33 frames only if
    // it is timed by the unscaled step.
    rig.engine->setTimeScale(0);
    s->play();
    rig.step(33);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsFirstActive) {
    GameObject* o = rig.engine->createObject("music");
    // Deactivated before the component is added, so that playOnAwake is in place by the first
    // activation.
    o->setActive(false);
    auto* s = o->addComponent<AudioSource>();
    s->setClip(AudioClip(&longClip));
    NoFiles ctx;
    std::string err;
    ASSERT_TRUE(s->type().field("playOnAwake")->assign(*s, Value::boolean(true), ctx, err)) << err;
    EXPECT_FALSE(s->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
}

// Bool() yields false and true. The names become part of the test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? "HeadlessOutput" : "NoOutput";
                         });

// ---- what reaches the sound output --------------------------------------------------------

class AudioOutputTest : public ::testing::Test {
protected:
    // These tests look inside rig.audio, so the output is always there.
    Rig rig{true};
    ClipAsset clip = clipAsset("pop_up", 1);
};

TEST_F(AudioOutputTest, PlayStartsTheSourcesVoiceWithItsClipLoopAndVolume) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&clip));
    s->setLoop(true);
    s->setVolume(0.4f);
    s->play();
    // A source's voice number is its slot index, which is how a test finds the voice that belongs
    // to a source.
    const HeadlessAudio::Voice* v = rig.audio->voice(static_cast<int>(s->slot().index));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->clip, "pop_up");
    EXPECT_TRUE(v->loop);
    EXPECT_FLOAT_EQ(v->volume, 0.4f);
    EXPECT_EQ(rig.audio->starts(), 1);
}

TEST_F(AudioOutputTest, AMissingClipNeverReachesTheOutput) {
    ClipAsset gone = clipAsset("gone", 1, false);
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&gone));
    s->play();
    EXPECT_EQ(rig.audio->starts(), 0);
}

TEST_F(AudioOutputTest, PausingTheOutputHoldsEveryVoicesTime) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&clip));
    s->play();
    rig.step(30);
    rig.audio->pauseAll(true);
    // The two paused seconds alone would outlast the 1 s clip. The counted time is 30 + 33 frames,
    // 1.05 s, which ends it just after the last step.
    rig.step(120);
    rig.audio->pauseAll(false);
    EXPECT_TRUE(s->isPlaying());
    rig.step(33);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioOutputTest, ADestroyedSourceReleasesItsVoice) {
    AudioSource* s = rig.source("speaker");
    s->setClip(AudioClip(&clip));
    s->play();
    // Read before the destroy, since the source itself is gone after the next step.
    int voice = static_cast<int>(s->slot().index);
    s->gameObject().destroy();
    rig.step(1);  // freed at the end of the frame
    EXPECT_EQ(rig.audio->voice(voice), nullptr);
}

TEST_F(AudioOutputTest, AFreedSourceLeavesAVoiceItsSuccessorTookOverAlone) {
    GameObject* first = rig.engine->createObject("first");
    GameObject* second = rig.engine->createObject("second");
    auto* old = first->addComponent<AudioSource>();
    old->setClip(AudioClip(&clip));
    old->play();
    int voice = static_cast<int>(old->slot().index);
    // Removal gives up the slot at once, but the old source is only freed at the end of a frame.
    // In between, a new source can own the same voice number, and the late cleanup must not stop
    // it.
    first->removeComponent(old);  // its slot, and so its voice number, is free again
    auto* next = second->addComponent<AudioSource>();
    // With a different slot the final check would pass without showing anything, so the test stops
    // here.
    ASSERT_EQ(static_cast<int>(next->slot().index), voice) << "the test needs the slot reused";
    next->setClip(AudioClip(&clip));
    next->play();
    first->destroy();
    rig.step(1);  // frees the old source
    EXPECT_TRUE(next->isPlaying());
}

}  // namespace
