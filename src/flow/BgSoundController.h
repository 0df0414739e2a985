// Keeps exactly one background-music object alive for the whole run. The music itself is the
// object's own audio source (scene content); this only decides which copy survives: the first
// one created lives on through every scene change, and a copy brought by a scene opened again
// removes itself as soon as it is created, so the music never restarts or doubles. A grown-up
// can turn the music off in the grown-ups' corner; that is kept in the preferences ("MusicOff"
// = 1), so the music stays off from the next start on too.
#pragma once

#include "platform/engine.h"

class BgSoundController : public pw::Component {
    PW_COMPONENT(BgSoundController)
public:
    static pw::Ref<BgSoundController> instance;
    static pw::Ref<BgSoundController> Instance() { return instance; }

    static constexpr const char* kMusicOffKey = "MusicOff";
    static bool musicOn();
    // Stores the choice and plays or stops the music at once.
    static void setMusicOn(bool on);

    void onCreate() override;
    void onStart() override;

private:
    void apply(bool on);
    bool startsTheMusic_ = false;
};
