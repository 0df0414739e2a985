/*
 * Advances a progress bar once per update, then loads the level scene for the dish number in
 * SelectionScript::Counter. onStart sets up the banner and panel, and onUpdate does the rest and
 * calls Scenechanger. Without a MobAdsNetwork instance the ad calls are skipped and the bar fills
 * regardless.
 */
#include "flow/loading.h"

#include "ads/MobAdsNetwork.h"
#include "flow/Dishes.h"
#include "flow/SelectionScript.h"

pw::Ref<loading> loading::instance;
bool loading::stop_ads_at_play = false;
bool loading::showloadingtext = false;

PW_TYPE(loading)

void loading::describe(pw::TypeBuilder<loading>& t) {
    t.requiredSetting("bar", &loading::bar)
        .requiredSetting("loadingAD", &loading::loadingAD)
        .requiredSetting("loadingAD_", &loading::loadingAD_)
        .classField("instance", &loading::instance, pw::Ref<loading>())
        .classField("stop_ads_at_play", &loading::stop_ads_at_play, false)
        .classField("showloadingtext", &loading::showloadingtext, false)
        .op("Scenechanger", &loading::Scenechanger);
}

void loading::onStart() {
    instance = this;
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowCustomBanner();
    // Checked once, so a connection change during the fill does not swap the panels.
    if (pw::Application::reachability() != pw::Reachability::NotReachable)
        loadingAD->setActive(true);
    else
        loadingAD_->setActive(true);
    isFilling = true;
}

void loading::onUpdate() {
    // The image keeps its fill within 0 to 1, so the last step lands on exactly 1.
    if (bar->fillAmount() < 1) bar->setFillAmount(bar->fillAmount() + kFillStep);
    // From an empty bar this first holds on update 143 (143 x 0.0035 = 0.5005); it stays true
    // afterwards, so AdShown limits it to one request.
    if (bar->fillAmount() >= kAdAt && !AdShown && !stop_ads_at_play) {
        AdShown = true;
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
        pw::Debug::log("show interstitial ads");
    }
    if (bar->fillAmount() == 1) {
        // Static, so it outlives this scene; clearing it here limits the suppression to one fill.
        stop_ads_at_play = false;
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideCustomBanner();
        pw::Time::setTimeScale(1);
        Scenechanger();
    }
}

void loading::Scenechanger() {
    int32_t dish = SelectionScript::Counter;
    // A dish number that fails the check loads nothing.
    if (dishes::exists(dish)) pw::Scenes::load(dishes::levelScene(dish));
}
