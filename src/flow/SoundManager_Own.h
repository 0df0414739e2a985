// The scene's sound and effects service. Every sound goes through one audio source, so a
// new sound cuts off the one playing; it also starts the scene's celebration bursts.
#pragma once

#include <vector>

#include "platform/engine.h"

class SoundManager_Own : public pw::Component {
    PW_COMPONENT(SoundManager_Own)
public:
    static pw::Ref<SoundManager_Own> Instance;

    void btn_sound();
    // (the implementation declares every other operation and field below)
};
