// A placeholder effect some buttons still carry: its start and stop do nothing.
#pragma once

#include "platform/engine.h"

class Scaleeffect : public pw::Component {
    PW_COMPONENT(Scaleeffect)
public:
    void start();
    void stop();
};
