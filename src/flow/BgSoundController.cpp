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
    // Created before the source it sits beside, it takes over the source's start: on the
    // first frame, once the preferences say whether a grown-up turned the music off.
    if (auto* music = getComponent<pw::AudioSource>(); music && music->playOnAwake()) {
        music->setPlayOnAwake(false);
        startsTheMusic_ = true;
    }
}

void BgSoundController::onStart() {
    if (startsTheMusic_ && musicOn()) apply(true);
}

bool BgSoundController::musicOn() { return pw::Prefs::getInt(kMusicOffKey) != 1; }

void BgSoundController::setMusicOn(bool on) {
    if (on)
        pw::Prefs::deleteKey(kMusicOffKey);
    else
        pw::Prefs::setInt(kMusicOffKey, 1);
    if (BgSoundController* c = instance.get()) c->apply(on);
}

void BgSoundController::apply(bool on) {
    auto* music = getComponent<pw::AudioSource>();
    if (!music) return;
    if (!on)
        music->stop();
    else if (!music->isPlaying())
        music->play();
}
