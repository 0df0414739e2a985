/*
 * Turns button presses into two kinds of call: scene changes go straight to the engine's scene
 * loader, while ad operations go through one helper that finds the ad service at the moment of the
 * press. The component keeps no state of its own, so presses may come in any order.
 */
#include "ads/AdsCallingScript.h"

#include <cctype>

#include "ads/MobAdsNetwork.h"

PW_TYPE(AdsCallingScript)

void AdsCallingScript::describe(pw::TypeBuilder<AdsCallingScript>& t) {
    using M = AdsCallingScript;
    // The strings are separate from the C++ names: renaming a method leaves its registered name
    // unchanged.
    t.op("ChangeScene", &M::ChangeScene)
        .op("ShowBanner", &M::ShowBanner)
        .op("HideBanner", &M::HideBanner)
        .op("ShowCustomBanner", &M::ShowCustomBanner)
        .op("HideCustomBanner", &M::HideCustomBanner)
        .op("ShowInterstitialAd", &M::ShowInterstitialAd)
        .op("ShowRewardedAd", &M::ShowRewardedAd)
        .op("ShowRewawrdedInterstitialAd", &M::ShowRewawrdedInterstitialAd)
        .op("ShowAppOpenAd", &M::ShowAppOpenAd)
        .op("ShowNativeAd", &M::ShowNativeAd)
        .op("HideNativeAd", &M::HideNativeAd);
}

namespace {
template <class F>
void withService(F f) {
    // Looked up afresh on each call and never stored, so a service that appears or goes between
    // presses is noticed.
    if (MobAdsNetwork* s = MobAdsNetwork::instance.get()) f(*s);
}
}  // namespace

void AdsCallingScript::ChangeScene(const std::string& sceneName) {
    // The cast matters: isdigit is undefined for negative values, which a plain char outside ASCII
    // can hold.
    if (sceneName.empty() || !std::isdigit(static_cast<unsigned char>(sceneName[0]))) {
        pw::Debug::log("No scene named " + sceneName);
        return;
    }
    // Only the first character counts: "3_level_dish0" gives '3' - '0' = 3, so the index is 0 to
    // 9.
    pw::Scenes::load(sceneName[0] - '0');
}

void AdsCallingScript::ShowBanner() {
    withService([](auto& s) { s.ShowBanner(); });
}
void AdsCallingScript::HideBanner() {
    withService([](auto& s) { s.HideBanner(); });
}
void AdsCallingScript::ShowCustomBanner() {
    withService([](auto& s) { s.ShowCustomBanner(); });
}
void AdsCallingScript::HideCustomBanner() {
    withService([](auto& s) { s.HideCustomBanner(); });
}
void AdsCallingScript::ShowInterstitialAd() {
    withService([](auto& s) { s.ShowInterstitial(); });
}
void AdsCallingScript::ShowRewardedAd() {
    withService([](auto& s) { s.ShowRewardedAd(); });
}
void AdsCallingScript::ShowRewawrdedInterstitialAd() {
    withService([](auto& s) { s.ShowRewardedInterstitialAd(); });
}
void AdsCallingScript::ShowAppOpenAd() {
    withService([](auto& s) { s.ShowAppOpenAd(); });
}
void AdsCallingScript::ShowNativeAd() {
    withService([](auto& s) { s.ShowNativeAd(); });
}
void AdsCallingScript::HideNativeAd() {
    withService([](auto& s) { s.HideNativeAd(); });
}
