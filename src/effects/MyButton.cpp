#include "effects/MyButton.h"

PW_TYPE(MyButton)

void MyButton::describe(pw::TypeBuilder<MyButton>& t) {
    t.setting("targetObject", &MyButton::targetObject)
        .setting("methodName", &MyButton::methodName)
        .setting("parameterInt", &MyButton::parameterInt);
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
