// The menu's privacy-policy panel: the menu opens it, and its close button hides it again.
#pragma once

#include "platform/engine.h"

class PolicyPanel : public pw::Component {
    PW_COMPONENT(PolicyPanel)
public:
    // Bound to the panel's close button.
    void Close();
};
