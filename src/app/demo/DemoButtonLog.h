// Demo scene: a UI button bound to Press writes a line to the log.
#pragma once

#include "platform/engine.h"

class DemoButtonLog : public pw::Component {
    PW_COMPONENT(DemoButtonLog)
public:
    void Press();

private:
    std::string line_ = "demo button pressed";
};
