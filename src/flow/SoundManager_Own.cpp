/*
 * Gives a scene one place to ask for sounds and particle bursts, reached through the shared
 * Instance or by operation name. Every sound goes through the single audio source in Controller,
 * so a new clip takes the place of the one before it. onCreate claims Instance and onStart finds
 * Controller, so sounds can be played only after onStart has run. Clips and effects come from the
 * scene's settings; the particle operations do not touch the audio source, and the two hit bursts
 * share the position kept in pos.
 */
#include "flow/SoundManager_Own.h"

// Empty until a scene's service has run its onCreate, so code that may run in a scene without one,
// such as PizzaGallery, tests it first.
pw::Ref<SoundManager_Own> SoundManager_Own::Instance;

PW_TYPE(SoundManager_Own)

namespace {

using SM = SoundManager_Own;

// The strings are the names by which a pw::ClickBinding refers to an operation. A method may be
// renamed freely, but its string has to stay the same for the bindings that use it.
void describeSounds(pw::TypeBuilder<SM>& t) {
    t.op("btn_sound", &SM::btn_sound)
        .op("Click_s", &SM::Click_s)
        .op("Receipt", &SM::Receipt)
        .op("Receipt_stop", &SM::Receipt_stop)
        .op("Flour", &SM::Flour)
        .op("Flour_stop", &SM::Flour_stop)
        .op("water", &SM::water)
        .op("water_stop", &SM::water_stop)
        .op("pop_up", &SM::pop_up)
        .op("Collision_sound", &SM::Collision_sound)
        .op("Part_s", &SM::Part_s)
        .op("Celebration_s", &SM::Celebration_s)
        .op("StopSound", &SM::StopSound)
        .op("b_light_on", &SM::b_light_on)
        .op("b_light_off", &SM::b_light_off)
        .op("v_o_blower", &SM::v_o_blower)
        .op("v_o_boom", &SM::v_o_boom)
        .op("v_o_dust_remover", &SM::v_o_dust_remover)
        .op("v_o_dust_paint_brush", &SM::v_o_dust_paint_brush)
        .op("v_o_shower", &SM::v_o_shower)
        .op("v_o_spider", &SM::v_o_spider)
        .op("v_o_spounge", &SM::v_o_spounge)
        .op("v_o_viper", &SM::v_o_viper)
        .op("v_o_pluck_leaves", &SM::v_o_pluck_leaves)
        .op("v_o_put_strawberry", &SM::v_o_put_strawberry)
        .op("soft_tap", &SM::soft_tap);
}

// Some names differ from the effect they start: P_Third plays part_thread and End_Particle plays
// End.
void describeParticles(pw::TypeBuilder<SM>& t) {
    t.op("superb_part", &SM::superb_part)
        .op("P_Gud_1", &SM::P_Gud_1)
        .op("P_Gud_2", &SM::P_Gud_2)
        .op("P_Hit", &SM::P_Hit)
        .op("P_Magic_Wall", &SM::P_Magic_Wall)
        .op("P_Third", &SM::P_Third)
        .op("P_Star_1", &SM::P_Star_1)
        .op("P_Star_2", &SM::P_Star_2)
        .op("P_Complete", &SM::P_Complete)
        .op("P_Fire_Cracker_Boom_Long", &SM::P_Fire_Cracker_Boom_Long)
        .op("P_Fire_Cracker_Boom", &SM::P_Fire_Cracker_Boom)
        .op("P_V_FX_Thin_Star", &SM::P_V_FX_Thin_Star)
        .op("P_V_FX_Thick_Star", &SM::P_V_FX_Thick_Star)
        .op("End_Particle", &SM::End_Particle)
        .op("P_Hit_Boom", &SM::P_Hit_Boom)
        .op("P_Hit_Boom_S", &SM::P_Hit_Boom_S);
}

}  // namespace

void SoundManager_Own::describe(pw::TypeBuilder<SoundManager_Own>& t) {
    // Instance belongs to the class and Controller is found at run time, so neither is a scene
    // setting as the clips and effects are.
    t.classField("Instance", &SM::Instance, pw::Ref<SM>())
        .setting("clickSound", &SM::clickSound)
        .setting("particleSounds", &SM::particleSounds)
        .setting("celebrationSounds", &SM::celebrationSounds)
        .field("Controller", &SM::Controller)
        .setting("TelePhone", &SM::TelePhone)
        .setting("printer", &SM::printer)
        .setting("light_on", &SM::light_on)
        .setting("light_off", &SM::light_off)
        .setting("vo_blowr", &SM::vo_blowr)
        .setting("vo_boom", &SM::vo_boom)
        .setting("vo_dust_remover", &SM::vo_dust_remover)
        .setting("vo_paintbrush", &SM::vo_paintbrush)
        .setting("vo_shower", &SM::vo_shower)
        .setting("vo_spider_boom", &SM::vo_spider_boom)
        .setting("vo_spounge", &SM::vo_spounge)
        .setting("vo_viper", &SM::vo_viper)
        .setting("vo_pluck_leaves", &SM::vo_pluck_leaves)
        .setting("vo_put_strawberry", &SM::vo_put_strawberry)
        .setting("softTap", &SM::softTap)
        .setting("superb_partticle", &SM::superb_partticle)
        .setting("gud_1", &SM::gud_1)
        .setting("gud_2", &SM::gud_2)
        .setting("hit", &SM::hit)
        .setting("magic_wall", &SM::magic_wall)
        .setting("part_thread", &SM::part_thread)
        .setting("Star_1", &SM::Star_1)
        .setting("Star_2", &SM::Star_2)
        .setting("complete", &SM::complete)
        .setting("fire_cracker_boom_Long", &SM::fire_cracker_boom_Long)
        .setting("fire_cracker_boom", &SM::fire_cracker_boom)
        .setting("hit_boom", &SM::hit_boom)
        .setting("vfx_thin_star", &SM::vfx_thin_star)
        .setting("vfx_thick_star", &SM::vfx_thick_star)
        .setting("End", &SM::End);
    describeSounds(t);
    describeParticles(t);
}

// ---- registration -------------------------------------------------------------------------

void SoundManager_Own::onCreate() {
    // A service left over from an earlier scene reads as empty once that scene is gone, so
    // the first service of each scene takes over; a second one in the same scene stays quiet.
    if (!Instance) Instance = this;
}

// The audio source must sit on the same object as this component. Instance is already set by then,
// which is why setSoundsOn tests Controller as well.
void SoundManager_Own::onStart() { Controller = getComponent<pw::AudioSource>(); }

// ---- the one audio source -----------------------------------------------------------------

bool SoundManager_Own::soundsOn() { return pw::Prefs::getInt(kSoundsOffKey) != 1; }

// Sounds are off only while the key holds 1. Turning them on removes the key, so a player who
// never touched the switch and one who turned sounds back on have the same stored state.
void SoundManager_Own::setSoundsOn(bool on) {
    if (on) {
        pw::Prefs::deleteKey(kSoundsOffKey);
        return;
    }
    pw::Prefs::setInt(kSoundsOffKey, 1);
    // What is sounding now stops too.
    if (SoundManager_Own* s = Instance.get())
        if (s->Controller) s->Controller->stop();
}

void SoundManager_Own::playClip(pw::AudioClip clip) {
    // A clip left out of the scene plays nothing and leaves the source as it was.
    if (clip.empty()) return;
    // The clip is put on the source even with sounds off; only the play call depends on the
    // switch.
    Controller->setClip(clip);
    // Turned off, the game goes on just the same and its trace says what would have sounded.
    if (soundsOn()) Controller->play();
    // The frame and the trace are recorded with sounds off too, so they tell that a sound was
    // asked for, not that it was heard. An empty clip has returned above and leaves neither.
    soundedFrame_ = pw::Time::frameCount();
    pw::trace("sound", clip.name());
}

void SoundManager_Own::stopClip(pw::AudioClip clip) {
    if (clip.empty()) return;
    // The clip is swapped in first, so this silences whatever the source was playing.
    Controller->setClip(clip);
    Controller->stop();
    // Names the clip that was asked to stop, which need not be the one cut off: Flour_stop during
    // the water sound silences the water and traces the flour clip.
    pw::trace("sound-stop", clip.name());
}

void SoundManager_Own::playRandom(const std::vector<pw::AudioClip>& clips) {
    // The upper bound is taken as excluded, so four clips give an index from 0 to 3.
    int i = pw::Random::range(0, static_cast<int>(clips.size()));
    playClip(clips.at(i));  // an empty list has no entry 0: nothing plays
}

// ---- sounds -------------------------------------------------------------------------------

void SoundManager_Own::btn_sound() { playClip(clickSound.at(2)); }

// Picks from the whole of clickSound, including the entries that Receipt, Flour and water use by
// number. Unlike playRandom it logs the chosen name first, even when the clip turns out to be
// empty.
void SoundManager_Own::Click_s() {
    int i = pw::Random::range(0, static_cast<int>(clickSound.size()));
    pw::AudioClip chosen = clickSound.at(i);
    pw::Debug::log(chosen.name());
    playClip(chosen);
}

// These sounds are known only by their place in clickSound, so the order of that list in the scene
// is fixed: inserting an entry shifts every sound behind it. The highest place used is 16, by
// pop_up, so the list needs at least 17 entries; at() throws on a shorter one.
void SoundManager_Own::Receipt() { playClip(clickSound.at(12)); }
void SoundManager_Own::Receipt_stop() { stopClip(clickSound.at(12)); }
void SoundManager_Own::Flour() { playClip(clickSound.at(13)); }
void SoundManager_Own::Flour_stop() { stopClip(clickSound.at(13)); }
void SoundManager_Own::water() { playClip(clickSound.at(14)); }
void SoundManager_Own::water_stop() { stopClip(clickSound.at(14)); }
void SoundManager_Own::pop_up() { playClip(clickSound.at(16)); }
// Needs at least four entries in particleSounds. Part_s draws from the same list, so it can pick
// this clip too.
void SoundManager_Own::Collision_sound() { playClip(particleSounds.at(3)); }
void SoundManager_Own::Part_s() { playRandom(particleSounds); }
void SoundManager_Own::Celebration_s() { playRandom(celebrationSounds); }

void SoundManager_Own::StopSound() {
    // The name is taken before the clip is removed, as the trace needs it afterwards. Unlike
    // stopClip, this leaves the source with no clip at all.
    pw::AudioClip was = Controller->clip();
    Controller->stop();
    Controller->setClip(pw::AudioClip());
    pw::trace("sound-stop", was.name());
}

// From here on each sound has a setting of its own, so one left out of the scene is an empty clip
// that playClip ignores, where a missing list entry would throw.
void SoundManager_Own::b_light_on() { playClip(light_on); }
void SoundManager_Own::b_light_off() { playClip(light_off); }
void SoundManager_Own::v_o_blower() { playClip(vo_blowr); }
void SoundManager_Own::v_o_boom() { playClip(vo_boom); }
void SoundManager_Own::v_o_dust_remover() { playClip(vo_dust_remover); }
void SoundManager_Own::v_o_dust_paint_brush() { playClip(vo_paintbrush); }
void SoundManager_Own::v_o_shower() { playClip(vo_shower); }
void SoundManager_Own::v_o_spider() { playClip(vo_spider_boom); }
void SoundManager_Own::v_o_spounge() { playClip(vo_spounge); }
void SoundManager_Own::v_o_viper() { playClip(vo_viper); }
void SoundManager_Own::v_o_pluck_leaves() { playClip(vo_pluck_leaves); }
void SoundManager_Own::v_o_put_strawberry() { playClip(vo_put_strawberry); }
void SoundManager_Own::soft_tap() { playClip(softTap); }

// ---- particle bursts ----------------------------------------------------------------------

void SoundManager_Own::playEffect(const pw::Ref<pw::ParticleSystem>& effect) {
    // As with a clip: an effect the scene leaves out (the menus have none) shows nothing, and
    // the operation that asked for it is over.
    if (effect) effect->play();
}

// Apart from P_Hit_Boom and P_Hit_Boom_S, these operations start an effect wherever it stands and
// do not move it.
void SoundManager_Own::superb_part() { playEffect(superb_partticle); }
void SoundManager_Own::P_Gud_1() { playEffect(gud_1); }
void SoundManager_Own::P_Gud_2() { playEffect(gud_2); }
// Uses the same effect that P_Hit_Boom moves, so after such a hit it shows at that hit's place.
void SoundManager_Own::P_Hit() { playEffect(hit); }
void SoundManager_Own::P_Magic_Wall() { playEffect(magic_wall); }
void SoundManager_Own::P_Third() { playEffect(part_thread); }
void SoundManager_Own::P_Star_1() { playEffect(Star_1); }
void SoundManager_Own::P_Star_2() { playEffect(Star_2); }
void SoundManager_Own::P_Complete() { playEffect(complete); }
void SoundManager_Own::P_Fire_Cracker_Boom_Long() { playEffect(fire_cracker_boom_Long); }
void SoundManager_Own::P_Fire_Cracker_Boom() { playEffect(fire_cracker_boom); }
void SoundManager_Own::P_V_FX_Thin_Star() { playEffect(vfx_thin_star); }
void SoundManager_Own::P_V_FX_Thick_Star() { playEffect(vfx_thick_star); }
void SoundManager_Own::End_Particle() { playEffect(End); }

void SoundManager_Own::P_Hit_Boom() {
    pw::Ref<pw::Camera> camera = pw::mainCamera();
    // Turns the pointer's place on the screen into a world position through the main camera, which
    // the scene must have. It is stored before the test of hit because P_Hit_Boom_S reads it even
    // in a scene without that effect.
    pos = camera->screenToWorld(pw::Input::pointerPosition());
    if (!hit) return;
    // Moved before it is played, so the burst starts at the pointer. Depth is set to 0 instead of
    // the depth the camera conversion gives.
    hit->transform().setPosition({pos.x, pos.y, 0});
    hit->play();
}

// Call it after P_Hit_Boom: it does not read the pointer itself but reuses the stored pos.
void SoundManager_Own::P_Hit_Boom_S() {
    // Placed where the last hit burst went; it is started by the scene, not here.
    if (hit_boom) hit_boom->transform().setPosition({pos.x, pos.y, 0});
}
