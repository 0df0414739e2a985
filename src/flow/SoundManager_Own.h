// The scene's sound and effects service. Every sound goes through one audio source, so a
// new sound cuts off the one playing; it also starts the scene's celebration bursts.
//
// Each scene that makes sounds carries one service object; the first one created while no
// live service exists becomes `Instance`, which every other component calls. Operations take
// no arguments so that buttons and animation events can call them by name too.
#pragma once

#include <vector>

#include "platform/engine.h"

class SoundManager_Own : public pw::Component {
    PW_COMPONENT(SoundManager_Own)
public:
    static pw::Ref<SoundManager_Own> Instance;

    // A grown-up can turn the sounds off in the grown-ups' corner ("SoundsOff" = 1 in the
    // preferences); every sound of the game asks here before it plays.
    static constexpr const char* kSoundsOffKey = "SoundsOff";
    static bool soundsOn();
    static void setSoundsOn(bool on);

    void onCreate() override;
    void onStart() override;

    // ---- sounds ----
    void btn_sound();
    void Click_s();
    void Receipt();
    void Receipt_stop();
    void Flour();
    void Flour_stop();
    void water();
    void water_stop();
    void pop_up();
    void Collision_sound();
    void Part_s();
    void Celebration_s();
    void StopSound();
    void b_light_on();
    void b_light_off();
    void v_o_blower();
    void v_o_boom();
    void v_o_dust_remover();
    void v_o_dust_paint_brush();
    void v_o_shower();
    void v_o_spider();
    void v_o_spounge();
    void v_o_viper();
    void v_o_pluck_leaves();
    void v_o_put_strawberry();
    // A press that does nothing (a good the list does not want): heard softly, so the child
    // knows the press arrived.
    void soft_tap();

    // Whether a clip was started in the frame now running: the touch answer then leaves the
    // press to the stage's own sound.
    bool soundedThisFrame() const { return soundedFrame_ == pw::Time::frameCount(); }

    // ---- particle bursts ----
    void superb_part();
    void P_Gud_1();
    void P_Gud_2();
    void P_Hit();
    void P_Magic_Wall();
    void P_Third();
    void P_Star_1();
    void P_Star_2();
    void P_Complete();
    void P_Fire_Cracker_Boom_Long();
    void P_Fire_Cracker_Boom();
    void P_V_FX_Thin_Star();
    void P_V_FX_Thick_Star();
    void End_Particle();
    void P_Hit_Boom();
    void P_Hit_Boom_S();

    // Effect clips by index: 2 button, 12 receipt printer, 13 flour, 14 water, 16 pop-up.
    std::vector<pw::AudioClip> clickSound;
    std::vector<pw::AudioClip> particleSounds;  // 3: an item lands in the basket
    std::vector<pw::AudioClip> celebrationSounds;
    // The audio source on this object, taken on the first frame; the only one we play on.
    pw::Ref<pw::AudioSource> Controller;
    pw::AudioClip TelePhone;
    pw::AudioClip printer;
    pw::AudioClip light_on;
    pw::AudioClip light_off;
    pw::AudioClip vo_blowr;
    pw::AudioClip vo_boom;
    pw::AudioClip vo_dust_remover;
    pw::AudioClip vo_paintbrush;
    pw::AudioClip vo_shower;
    pw::AudioClip vo_spider_boom;
    pw::AudioClip vo_spounge;
    pw::AudioClip vo_viper;
    pw::AudioClip vo_pluck_leaves;
    pw::AudioClip vo_put_strawberry;
    pw::AudioClip softTap;
    pw::Ref<pw::ParticleSystem> superb_partticle;
    pw::Ref<pw::ParticleSystem> gud_1;
    pw::Ref<pw::ParticleSystem> gud_2;
    pw::Ref<pw::ParticleSystem> hit;
    pw::Ref<pw::ParticleSystem> magic_wall;
    pw::Ref<pw::ParticleSystem> part_thread;
    pw::Ref<pw::ParticleSystem> Star_1;
    pw::Ref<pw::ParticleSystem> Star_2;
    pw::Ref<pw::ParticleSystem> complete;
    pw::Ref<pw::ParticleSystem> fire_cracker_boom_Long;
    pw::Ref<pw::ParticleSystem> fire_cracker_boom;
    pw::Ref<pw::ParticleSystem> hit_boom;
    pw::Ref<pw::ParticleSystem> vfx_thin_star;
    pw::Ref<pw::ParticleSystem> vfx_thick_star;
    pw::Ref<pw::ParticleSystem> End;
    // Where the last pointer-placed hit burst went (world units).
    pw::Vec3 pos;

private:
    int soundedFrame_ = -1;
    void playClip(pw::AudioClip clip);
    static void playEffect(const pw::Ref<pw::ParticleSystem>& effect);
    void stopClip(pw::AudioClip clip);
    void playRandom(const std::vector<pw::AudioClip>& clips);
};
