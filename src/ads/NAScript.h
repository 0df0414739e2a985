// Keeps its object alive across scene loads as the one instance; later copies remove
// themselves.
#pragma once

#include "platform/engine.h"

class NAScript : public pw::Component {
    PW_COMPONENT(NAScript)
public:
    static pw::Ref<NAScript> instance;
    void onCreate() override;
};
