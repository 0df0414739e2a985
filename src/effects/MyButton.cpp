#include "effects/MyButton.h"

PW_TYPE(MyButton)

void MyButton::describe(pw::TypeBuilder<MyButton>& t) {
    t.requiredSetting("targetObject", &MyButton::targetObject)
        .setting("methodName", &MyButton::methodName)
        .setting("parameterInt", &MyButton::parameterInt)
        .wire([](const MyButton& b, pw::WireReport& r) {
            // The same call the press makes: without argument, or with the integer.
            pw::GameObject* target = b.targetObject.get();
            if (!target) return;  // reported as a required setting
            auto arg = b.parameterInt == kNoArgument ? pw::OpInfo::Arg::None : pw::OpInfo::Arg::Int;
            std::string what = pw::checkMessage(*target, b.methodName, arg);
            if (!what.empty()) r.fault("/methodName", what);
        });
}

void MyButton::onPointerDown() {
    // An unset target abandons the press here: no call, no bounce.
    if (parameterInt == kNoArgument)
        targetObject->sendMessage(methodName);
    else
        targetObject->sendMessage(methodName, parameterInt);
    bounce();
}

void MyButton::bounce() {
    transform().setLocalScale(kPressedScale);
    startRoutine(kBounceSeconds, [this] { transform().setLocalScale({1, 1, 1}); });
}
