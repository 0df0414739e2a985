#include "flow/MainMenu.h"

#include "ads/MobAdsNetwork.h"
#include "effects/ScaleBtnEffect.h"
#include "flow/SoundManager_Own.h"

bool MainMenu::First = true;

PW_TYPE(MainMenu)

void MainMenu::describe(pw::TypeBuilder<MainMenu>& t) {
    t.setting("btns", &MainMenu::btns)
        .setting("pP", &MainMenu::pP)
        .classField("First", &MainMenu::First, true)
        .op("PlayFunction", &MainMenu::PlayFunction)
        .op("OnClickPP", &MainMenu::OnClickPP, {"pP"})
        .op("onclicknext", &MainMenu::onclicknext);
}

void MainMenu::onCreate() {
    // Both banners go as the menu opens, in the frame that loads it: the dish selection shows
    // the top one, and its home button comes straight here. Only what the game last asked to be
    // up is taken down, so a first start asks the service for nothing; the service may not even
    // exist yet then.
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (!ads) return;
    if (ads->statusOfBanner == BannerStatus::Show) ads->HideBanner();
    if (ads->statusOfCustomBanner == BannerStatus::Show) ads->HideCustomBanner();
}

void MainMenu::onStart() {
    // The display stays on while a child plays, and a second finger on the glass (a palm,
    // a sibling's hand) is not a second pointer.
    pw::Screen::setSleepTimeout(pw::Screen::kNeverSleep);
    pw::Input::setMultiTouch(false);
    // Ads start once per run, and only with consent on record; later menu starts in the same
    // run (back from the dish selection) only start the pulse.
    if (pw::Prefs::getInt(kConsentKey) == kConsentGiven && First) {
        pw::Debug::log(kAdsMarker);
        First = false;
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
    }
    PlayFunction();
}

void MainMenu::PlayFunction() {
    for (const pw::Ref<pw::GameObject>& b : btns) {
        pw::Ref<ScaleBtnEffect> pulse = b->getComponent<ScaleBtnEffect>();
        pulse->setEnabled(true);
    }
}

void MainMenu::OnClickPP() {
    pP->setActive(true);
    // Every press is heard; after the panel, so that a scene without a sound service still
    // opens it.
    SoundManager_Own::Instance->btn_sound();
}

void MainMenu::onclicknext() {
    SoundManager_Own::Instance->btn_sound();
    // The delay lets the click be heard; a second press meanwhile loads the same scene.
    startRoutine(kSceneDelay, [] { pw::Scenes::load(kDishSelectionScene); });
}
