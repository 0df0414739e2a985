#include "effects/ScaleBtnEffect.h"

#include "flow/SoundManager_Own.h"
#include "platform/tween.h"

PW_TYPE(ScaleBtnEffect)

void ScaleBtnEffect::describe(pw::TypeBuilder<ScaleBtnEffect>& t) {
    t.setting("a", &ScaleBtnEffect::a)
        .op("onlickplay", &ScaleBtnEffect::onlickplay)
        .op("stopItween", &ScaleBtnEffect::stopItween);
}

void ScaleBtnEffect::onStart() {
    const pw::Vec3 s = transform().localScale();
    // The depth scale goes to 0 and back with the others; a flat sprite does not show it.
    pw::tween::scale(transform(), {s.x + kGrow, s.y + kGrow, 0}, a).loops(-1, pw::LoopType::Yoyo);
}

void ScaleBtnEffect::onlickplay() {
    SoundManager_Own::Instance->btn_sound();
    // The delay lets the click be heard before the scene changes.
    startRoutine(kSceneDelay, [] { pw::Scenes::load(kDishSelectionScene); });
}

void ScaleBtnEffect::stopItween() {
    pw::tween::kill(transform(), false);
    transform().setLocalScale({1, 1, 1});
}
