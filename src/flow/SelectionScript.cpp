#include "flow/SelectionScript.h"

#include "ads/MobAdsNetwork.h"
#include "flow/Dishes.h"
#include "flow/SoundManager_Own.h"
#include "platform/rating.h"

int32_t SelectionScript::Counter = 0;

PW_TYPE(SelectionScript)

void SelectionScript::describe(pw::TypeBuilder<SelectionScript>& t) {
    t.classField("Counter", &SelectionScript::Counter, 0)
        .op("OnClickButton", &SelectionScript::OnClickButton)
        .op("OnClickHome", &SelectionScript::OnClickHome);
}

void SelectionScript::onStart() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}

void SelectionScript::OnClickButton(int num) {
    SoundManager_Own::Instance->btn_sound();
    // Each press has its own wait; the dish is recorded only when it ends, and only a dish
    // that exists leaves the scene.
    startRoutine(kSceneDelay, [num] {
        if (!dishes::exists(num)) return;
        Counter = num;
        pw::Scenes::load(kLoadingScene);
    });
    pw::Rating::showIfConditionsMet();
    pw::Rating::countCustomEvent();
}

void SelectionScript::OnClickHome() {
    SoundManager_Own::Instance->btn_sound();
    startRoutine(kSceneDelay, [] { pw::Scenes::load(kMenuScene); });
}
