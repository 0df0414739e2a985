// On the rolling pin of the dough-shaping stage (the object named "BreadRoller"). While the
// child holds the pin, the dough blinks to show where it goes; letting go anywhere but on
// the dough makes the pin blink again. The dough's BreadRoller takes the pin when it lands.
#pragma once

#include "platform/engine.h"

class RollerMouseDownup : public pw::Component {
    PW_COMPONENT(RollerMouseDownup)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;

    pw::Ref<pw::GameObject> dough;  // blinks while the pin is held

private:
    bool isPin() const;
};
