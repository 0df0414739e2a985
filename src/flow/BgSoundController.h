// Keeps exactly one background-music object alive for the whole run. The music itself is the
// object's own audio source (scene content); this only decides which copy survives: the first
// one created lives on through every scene change, and a copy brought by a scene opened again
// removes itself as soon as it is created, so the music never restarts or doubles.
#pragma once

#include "platform/engine.h"

class BgSoundController : public pw::Component {
    PW_COMPONENT(BgSoundController)
public:
    static pw::Ref<BgSoundController> instance;
    static pw::Ref<BgSoundController> Instance() { return instance; }

    void onCreate() override;
};
