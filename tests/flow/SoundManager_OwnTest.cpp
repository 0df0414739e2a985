// The sound and effects service: which clip each operation plays or stops on the one audio
// source, the random choices, the particle bursts, registration per scene, and what happens
// when the scene leaves something out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "flow/SoundManager_Own.h"
#include "support/TestWorld.h"

using namespace pw;
using pw::test::TestWorld;

namespace {

// Gives each test its own world with the complete sound scene loaded and one frame run. The two
// raw pointers belong to the world and go stale when a test loads another scene, so such a test
// has to look the components up again.
class SoundService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.load("flow/sound_service.json"));
        world.step();  // the first frame hands the service its audio source
        service = world.component<SoundManager_Own>("Sound Manager");
        source = world.component<AudioSource>("Sound Manager");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use both
        // pointers without checking them.
        ASSERT_NE(service, nullptr);
        ASSERT_NE(source, nullptr);
    }

    // What the source's voice was last asked to play; empty when never.
    std::string heard() {
        // Reads the voice that sounds, not the clip set on the source, because a stopping
        // operation sets a clip without playing it. A source that never played may have no voice,
        // hence the null check.
        const HeadlessAudio::Voice* v = world.audio().voice(static_cast<int>(source->slot().index));
        return v ? v->clip : std::string();
    }
    // Also true when nothing was ever played. A test of stopping must therefore see a sound going
    // first, or it would pass without any stop.
    bool silent() {
        const HeadlessAudio::Voice* v = world.audio().voice(static_cast<int>(source->slot().index));
        return !v || v->stopped;
    }
    // Calls an operation by name, the way buttons and animation events reach the service.
    void call(const std::string& op) { world.object("Sound Manager")->sendMessage(op); }
    // Counts the trace lines that contain the text anywhere, so a shortened clip name such as
    // "click_1" would count click_12 and click_16 together. Callers pass the whole clip name with
    // " sound " or " sound-stop " before it, which keeps starts and stops apart.
    int traced(const std::string& line) const {
        return static_cast<int>(std::count_if(world.trace().begin(), world.trace().end(),
                                              [&](const std::string& t) {
                                                  return t.find(line) != std::string::npos;
                                              }));
    }
    ParticleSystem* effect(const std::string& name) const {
        return world.component<ParticleSystem>(name);
    }

    TestWorld world;
    SoundManager_Own* service = nullptr;
    AudioSource* source = nullptr;
};

// ---- which clip each operation plays ------------------------------------------------------

struct PlayCase {
    // Name of the service's method, sent as a message. It is also the suffix of the test's name,
    // so it must be unique in the table and hold only letters, digits and underscores.
    const char* op;
    const char* clip;
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.op; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one SoundService already has.
class SoundPlays : public SoundService, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SoundPlays, TheOperationPlaysItsClipFromTheStartOnTheServiceSource) {
    call(GetParam().op);
    EXPECT_EQ(heard(), GetParam().clip);
    EXPECT_FALSE(silent());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip().name(), GetParam().clip);
    // The world is new for each case, so a count of one means the operation started its clip once
    // and not twice.
    EXPECT_EQ(traced(std::string(" sound ") + GetParam().clip), 1);
    // The service logs "abandoned" when an operation finds its list entry missing, so this also
    // shows that the scene's list is long enough for the operation.
    EXPECT_FALSE(world.logged("abandoned"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlayOperation, SoundPlays,
    ::testing::Values(PlayCase{"btn_sound", "click_02"}, PlayCase{"Receipt", "click_12"},
                      PlayCase{"Flour", "click_13"}, PlayCase{"water", "click_14"},
                      PlayCase{"pop_up", "click_16"}, PlayCase{"Collision_sound", "particle_03"},
                      PlayCase{"b_light_on", "light_on"}, PlayCase{"b_light_off", "light_off"},
                      PlayCase{"v_o_blower", "vo_blowr"}, PlayCase{"v_o_boom", "vo_boom"},
                      PlayCase{"v_o_dust_remover", "vo_dust_remover"},
                      PlayCase{"v_o_dust_paint_brush", "vo_paintbrush"},
                      PlayCase{"v_o_shower", "vo_shower"},
                      PlayCase{"v_o_spider", "vo_spider_boom"},
                      PlayCase{"v_o_spounge", "vo_spounge"}, PlayCase{"v_o_viper", "vo_viper"},
                      PlayCase{"v_o_pluck_leaves", "vo_pluck_leaves"},
                      PlayCase{"v_o_put_strawberry", "vo_put_strawberry"}),
    [](const auto& info) { return std::string(info.param.op); });

struct StopCase {
    const char* play;
    // Sent while the sound of play is still going. It need not be the partner of that operation.
    const char* stop;
    const char* clip;  // the stopping operation's own clip
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.play << " then " << c.stop; }
};

class SoundStops : public SoundService, public ::testing::WithParamInterface<StopCase> {};

// With btn_sound and then Flour_stop, click_02 is playing, the source ends up holding click_13,
// and the trace reads "sound-stop click_13" although click_02 was the sound cut off.
TEST_P(SoundStops, StoppingSwapsInItsClipAndSilencesWhateverWasPlaying) {
    call(GetParam().play);
    // Needed because silent() is also true for a voice that never started.
    ASSERT_FALSE(silent());
    call(GetParam().stop);
    EXPECT_TRUE(silent());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip().name(), GetParam().clip);
    EXPECT_EQ(traced(std::string(" sound-stop ") + GetParam().clip), 1);
}

// The test name joins both operations because Flour appears in two rows, and gtest refuses two
// cases of the same name.
INSTANTIATE_TEST_SUITE_P(
    EveryStopOperation, SoundStops,
    ::testing::Values(StopCase{"Flour", "Flour_stop", "click_13"},
                      StopCase{"water", "water_stop", "click_14"},
                      StopCase{"Receipt", "Receipt_stop", "click_12"},
                      // Another clip than the one playing still silences the source.
                      StopCase{"btn_sound", "Flour_stop", "click_13"},
                      StopCase{"Flour", "Receipt_stop", "click_12"}),
    [](const auto& info) { return std::string(info.param.play) + "_then_" + info.param.stop; });

TEST_F(SoundService, TwoSoundsInOneFrameOnlyTheSecondIsHeard) {
    SoundManager_Own::Instance->btn_sound();
    SoundManager_Own::Instance->pop_up();
    world.step();
    EXPECT_EQ(heard(), "click_16");
    EXPECT_FALSE(silent());
    EXPECT_EQ(world.audio().starts(), 2);  // the button sound was cut off, not mixed in
}

// The flour sound is already gone when its stop arrives. The stop acts on the shared source and
// not on its own clip, so it takes the button sound with it.
TEST_F(SoundService, FlourThenButtonThenFlourStopSilencesTheButtonSoundToo) {
    service->Flour();
    service->btn_sound();
    ASSERT_EQ(heard(), "click_02");
    service->Flour_stop();
    EXPECT_TRUE(silent());
}

TEST_F(SoundService, StopSoundLeavesNoClipAndALaterSoundPlaysNormally) {
    service->pop_up();
    service->StopSound();
    EXPECT_TRUE(silent());
    // Unlike Flour_stop and its like, which leave their own clip on the source, StopSound leaves
    // it with none.
    EXPECT_TRUE(source->clip().empty());
    // The trace names the clip that was cut off, even though the source holds no clip afterwards.
    EXPECT_EQ(traced(" sound-stop click_16"), 1);
    service->water();
    EXPECT_EQ(heard(), "click_14");
    EXPECT_FALSE(silent());
}

// ---- random choices -----------------------------------------------------------------------

struct RandomCase {
    const char* op;
    // Every clip the operation may choose. The order does not matter here, as the test only looks
    // names up and counts the different ones.
    std::vector<std::string> clips;
    // True when the operation writes the name of the chosen clip to the log, one line for each
    // call.
    bool logsChoice;
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.op; }
};

class SoundRandom : public SoundService, public ::testing::WithParamInterface<RandomCase> {};

// With 17 clips and even, independent draws, one given clip is missed 300 times running with a
// chance of (16/17)^300, about 1 in 80 million. A missing entry therefore points to the range of
// the choice and not to bad luck.
TEST_P(SoundRandom, PicksAnyEntryOfItsListFirstToLastAndPlaysIt) {
    const RandomCase& c = GetParam();
    std::set<std::string> chosen;
    for (int i = 0; i < 300; ++i) {
        size_t logsBefore = world.logs().size();
        call(c.op);
        std::string clip = heard();
        // Fatal, so that a wrong clip ends the test at once instead of failing up to 300 times.
        ASSERT_NE(std::find(c.clips.begin(), c.clips.end(), clip), c.clips.end()) << clip;
        chosen.insert(clip);
        if (c.logsChoice) {
            ASSERT_EQ(world.logs().size(), logsBefore + 1);
            EXPECT_EQ(world.logs().back(), clip);
        } else {
            EXPECT_EQ(world.logs().size(), logsBefore);
        }
    }
    // Every entry comes up, the last one included.
    EXPECT_EQ(chosen.size(), c.clips.size());
    // A draw past the end of the list would be logged as abandoned while the previous clip stayed
    // on the voice, so the lookup above could miss it.
    EXPECT_FALSE(world.logged("abandoned"));
}

// Builds click_00 to click_16 with two digits throughout: 9 gives "click_09" and 10 gives
// "click_10".
std::vector<std::string> clickNames() {
    std::vector<std::string> n;
    for (int i = 0; i < 17; ++i) n.push_back((i < 10 ? "click_0" : "click_") + std::to_string(i));
    return n;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRandomOperation, SoundRandom,
    ::testing::Values(RandomCase{"Click_s", clickNames(), true},
                      RandomCase{"Part_s",
                                 {"particle_00", "particle_01", "particle_02", "particle_03"},
                                 false},
                      RandomCase{"Celebration_s", {"celebrate_00", "celebrate_01"}, false}),
    [](const auto& info) { return std::string(info.param.op); });

// ---- particle bursts ----------------------------------------------------------------------

struct BurstCase {
    const char* op;
    const char* effect;  // object carrying the effect
    // Named in test listings by its own text, not by its bytes.
    friend void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.op; }
};

class SoundBursts : public SoundService, public ::testing::WithParamInterface<BurstCase> {};

// Every effect looked at after each burst. "Hit Boom" has no row in the burst table and is here
// only to be found idle; an effect left off this list could start by mistake unnoticed.
const char* const kEffects[] = {"Superb",      "Good 1",   "Good 2",    "Hit",       "Magic Wall",
                                "Third",       "Star 1",   "Star 2",    "Complete",  "Cracker Long",
                                "Cracker",     "Hit Boom", "Thin Star", "Thick Star", "End"};

TEST_P(SoundBursts, StartsItsOwnEffectWhereItStandsAndNoOther) {
    Vec3 before = world.object(GetParam().effect)->transform().position();
    call(GetParam().op);
    // One comparison covers both halves: the case's own effect must be playing and each other one
    // must not. The std::string makes it compare text, where two char pointers would compare
    // addresses.
    for (const char* name : kEffects)
        EXPECT_EQ(effect(name)->isPlaying(), std::string(name) == GetParam().effect) << name;
    Vec3 after = world.object(GetParam().effect)->transform().position();
    // Exact equality is right here, since these operations must not move their effect at all.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(silent());  // bursts make no sound of their own
}

// P_Hit_Boom and P_Hit_Boom_S are left out because they move their effect; they have tests of
// their own below.
INSTANTIATE_TEST_SUITE_P(
    EveryBurstOperation, SoundBursts,
    ::testing::Values(BurstCase{"superb_part", "Superb"}, BurstCase{"P_Gud_1", "Good 1"},
                      BurstCase{"P_Gud_2", "Good 2"}, BurstCase{"P_Hit", "Hit"},
                      BurstCase{"P_Magic_Wall", "Magic Wall"}, BurstCase{"P_Third", "Third"},
                      BurstCase{"P_Star_1", "Star 1"}, BurstCase{"P_Star_2", "Star 2"},
                      BurstCase{"P_Complete", "Complete"},
                      BurstCase{"P_Fire_Cracker_Boom_Long", "Cracker Long"},
                      BurstCase{"P_Fire_Cracker_Boom", "Cracker"},
                      BurstCase{"P_V_FX_Thin_Star", "Thin Star"},
                      BurstCase{"P_V_FX_Thick_Star", "Thick Star"},
                      BurstCase{"End_Particle", "End"}),
    [](const auto& info) { return std::string(info.param.op); });

TEST_F(SoundService, HitBoomBurstsAtThePointerOnTheFlatOfTheScene) {
    // 72 pixels per unit on a 1280 x 720 screen with an orthographic size of 5.
    world.pressScreen({640 + 144, 360 - 72});
    service->P_Hit_Boom();
    // P_Hit_Boom uses the effect on "Hit", the same one as P_Hit. The object "Hit Boom" belongs to
    // P_Hit_Boom_S.
    Vec3 at = world.object("Hit")->transform().position();
    EXPECT_NEAR(at.x, 2, 1e-4);
    EXPECT_NEAR(at.y, -1, 1e-4);
    // The effect is put at z 0, although the remembered point has z -10; copying that point whole
    // would move the burst off the scene's plane.
    EXPECT_EQ(at.z, 0);
    EXPECT_TRUE(effect("Hit")->isPlaying());
    // The remembered point keeps all three coordinates of the camera's conversion.
    EXPECT_NEAR(service->pos.x, 2, 1e-4);
    EXPECT_NEAR(service->pos.y, -1, 1e-4);
    EXPECT_EQ(service->pos.z, -10);
}

// The remembered point is still zero at this time, so the effect is placed at the origin.
// P_Hit_Boom_S only moves its effect and does not start it.
TEST_F(SoundService, HitBoomSBeforeAnyHitBoomGoesToTheOriginWithoutBursting) {
    service->P_Hit_Boom_S();
    EXPECT_EQ(world.object("Hit Boom")->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(effect("Hit Boom")->isPlaying());
}

TEST_F(SoundService, HitBoomSFollowsTheLastHitBoom) {
    // 72 pixels left of the middle and 36 above it, which is -1 and 0.5 in units.
    world.pressScreen({640 - 72, 360 + 36});
    service->P_Hit_Boom();
    world.releaseScreen();
    // Read now, this corner would give about -8.9 and -5, far from the expected point, so a fresh
    // reading of the pointer could not pass.
    world.pressScreen({0, 0});  // a later pointer position does not count
    service->P_Hit_Boom_S();
    Vec3 at = world.object("Hit Boom")->transform().position();
    EXPECT_NEAR(at.x, -1, 1e-4);
    EXPECT_NEAR(at.y, 0.5f, 1e-4);
    EXPECT_EQ(at.z, 0);
    EXPECT_FALSE(effect("Hit Boom")->isPlaying());
}

// ---- registration -------------------------------------------------------------------------

TEST_F(SoundService, TheSceneServiceAnswersThroughInstance) {
    EXPECT_EQ(SoundManager_Own::Instance.get(), service);
}

TEST_F(SoundService, AfterASceneChangeTheNewSceneServiceAnswers) {
    // A Ref can be asked whether its object still exists; the fixture's raw pointer cannot.
    Ref<SoundManager_Own> old = service;
    ASSERT_TRUE(world.load("flow/sound_service_sparse.json"));
    world.step();
    EXPECT_FALSE(old);  // gone with its scene, never unregistered
    auto* fresh = world.component<SoundManager_Own>("Sound Manager");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(SoundManager_Own::Instance.get(), fresh);
    SoundManager_Own::Instance->btn_sound();
    // Found through the new scene's source, because heard() would use the fixture's pointer into
    // the old scene.
    const HeadlessAudio::Voice* v =
        world.audio().voice(static_cast<int>(world.component<AudioSource>("Sound Manager")->slot().index));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->clip, "click_02");
}

// Builds its own world, since the SoundService fixture has already run the first frame.
TEST(SoundServiceStart, BeforeItsFirstFrameTheServiceHasNoSourceAndPlaysNothing) {
    TestWorld world;
    ASSERT_TRUE(world.load("flow/sound_service.json"));
    world.object("Sound Manager")->sendMessage("btn_sound");
    EXPECT_TRUE(world.logged("SoundManager_Own.Controller is empty on \"Sound Manager\""));
    EXPECT_EQ(world.audio().starts(), 0);
    // This frame gives the service its source, so the same message that was abandoned before now
    // starts a sound.
    world.step();
    world.object("Sound Manager")->sendMessage("btn_sound");
    EXPECT_EQ(world.audio().starts(), 1);
}

// ---- what the scene left out --------------------------------------------------------------

class SparseService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.load("flow/sound_service_sparse.json"));
        world.step();
        source = world.component<AudioSource>("Sound Manager");
    }
    void call(const std::string& op) { world.object("Sound Manager")->sendMessage(op); }
    const HeadlessAudio::Voice* voice() {
        return world.audio().voice(static_cast<int>(source->slot().index));
    }
    TestWorld world;
    AudioSource* source = nullptr;
};

TEST_F(SparseService, ASecondServiceInTheSceneStaysUnregistered) {
    EXPECT_EQ(SoundManager_Own::Instance.get(), world.component<SoundManager_Own>("Sound Manager"));
    // Shows that the second service really is in the scene; without it the check above would prove
    // nothing.
    EXPECT_NE(world.component<SoundManager_Own>("Silent Manager"), nullptr);
}

TEST_F(SparseService, AServiceWithoutAnAudioSourceAbandonsItsSounds) {
    world.object("Silent Manager")->sendMessage("btn_sound");
    // The message names the object, which tells this service apart from the one on "Sound
    // Manager".
    EXPECT_TRUE(world.logged("SoundManager_Own.Controller is empty on \"Silent Manager\""));
    EXPECT_EQ(world.audio().starts(), 0);
}

TEST_F(SparseService, MissingEntriesClipsAndEffectsAbandonTheOperationAndPlayNothing) {
    // Something has to be playing first, so that the loop can show that a failed operation leaves
    // it alone.
    call("btn_sound");  // entry 2 is there
    ASSERT_NE(voice(), nullptr);
    ASSERT_EQ(voice()->clip, "click_02");
    const char* abandoned[] = {"Receipt", "Flour_stop", "pop_up", "Collision_sound",
                               "Part_s", "Celebration_s", "b_light_on", "v_o_boom"};
    int before = world.countLogs("abandoned");
    for (const char* op : abandoned) {
        call(op);
        EXPECT_EQ(voice()->clip, "click_02") << op;
        // This holds for Flour_stop too: in this scene even a stopping operation leaves the button
        // sound going.
        EXPECT_FALSE(voice()->stopped) << op;  // what played goes on
        EXPECT_EQ(source->clip().name(), "click_02") << op;
    }
    // The single start is btn_sound's own; none of the eight operations added another.
    EXPECT_EQ(world.audio().starts(), 1);
    // Indices past the end and empty lists for a choice are logged as abandoned; a clip left
    // out just plays nothing, and so does an effect left out (the menus have none).
    EXPECT_EQ(world.countLogs("abandoned"), before + 6);
    // Counted afresh, so that only the three effect operations below are measured.
    before = world.countLogs("abandoned");
    call("P_Hit");
    call("P_Hit_Boom");
    call("P_Hit_Boom_S");
    EXPECT_EQ(world.countLogs("abandoned"), before);
}

}  // namespace
