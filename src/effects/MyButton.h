// Turns a sprite with a collider into a button: a press calls an operation by name on the
// components of another object, and the button bounces briefly.
#pragma once

#include <string>

#include "platform/engine.h"

class MyButton : public pw::Component {
    PW_COMPONENT(MyButton)
public:
    void onPointerDown() override;

    // parameterInt's value for a call without argument.
    static constexpr int kNoArgument = -1;
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr pw::Vec3 kPressedScale{1.1f, 1.1f, 1};

    // Scene settings.
    pw::Ref<pw::GameObject> targetObject;
    std::string methodName;
    int parameterInt = kNoArgument;

private:
    void bounce();
};
