#include "flow/BgSoundController.h"

pw::Ref<BgSoundController> BgSoundController::instance;

PW_TYPE(BgSoundController)

void BgSoundController::describe(pw::TypeBuilder<BgSoundController>& t) {
    t.classField("instance", &BgSoundController::instance, pw::Ref<BgSoundController>());
}

void BgSoundController::onCreate() {
    if (instance && instance.get() != this) {
        // The whole object goes, its audio source with it; listed after this component, that
        // source is never created, so a music set to play on creation does not start twice.
        gameObject().destroy();
        return;
    }
    instance = this;
    gameObject().keepAcrossLoads();
}
