// Marks the object that carries the ad mediation's settings; it has no behaviour of its own.
#pragma once

#include "platform/engine.h"

class VexadMediation : public pw::Component {
    PW_COMPONENT(VexadMediation)
};
