#include "app/autoplay/CommonPlayers.h"

#include "app/autoplay/CuttingPlayer.h"
#include "app/autoplay/DoughPlayer.h"
#include "app/autoplay/MenuPlayer.h"
#include "app/autoplay/SaucePlayer.h"
#include "app/autoplay/ShapePlayer.h"
#include "app/autoplay/ShopPlayer.h"
#include "app/autoplay/ToppingPlayer.h"
#include "flow/ForNextScene.h"
#include "sdk/SimAds.h"

namespace pw::autoplay {

bool CloseFullScreenAd::act(const Look&, Gestures& hand, const Choices&) {
    if (!sdk::SimAds::fullScreenAdShowing()) return false;
    Rect close = sdk::SimAds::closeButtonRect();
    if (close.w <= 0) {
        hand.wait(10);  // the close button is not there yet
    } else {
        hand.tap(close.center());
    }
    return true;
}

std::string CloseFullScreenAd::waitingFor(const Look&) const {
    return sdk::SimAds::fullScreenAdShowing() ? "the full-screen ad's close button" : "";
}

GameObject* PressLevelNext::nextButton() {
    auto* seq = findComponent<ForNextScene>();
    return seq ? seq->next.get() : nullptr;
}

bool PressLevelNext::act(const Look& look, Gestures& hand, const Choices&) {
    GameObject* next = nextButton();
    if (!next || !next->activeInHierarchy()) return false;
    // A press while the loading panel still covers the stage would only restart the bar.
    hand.tap(look.screenPoint(*next));
    hand.wait(30);
    return true;
}

std::string PressLevelNext::waitingFor(const Look&) const {
    GameObject* next = nextButton();
    return next && next->activeInHierarchy() ? "the next button to take a press" : "";
}

std::vector<std::unique_ptr<StagePlayer>> allStagePlayers() {
    std::vector<std::unique_ptr<StagePlayer>> players;
    players.push_back(std::make_unique<CloseFullScreenAd>());
    players.push_back(std::make_unique<ShopPlayer>());
    players.push_back(std::make_unique<DoughPlayer>());
    players.push_back(std::make_unique<ShapePlayer>());
    players.push_back(std::make_unique<SaucePlayer>());
    players.push_back(std::make_unique<CuttingPlayer>());
    players.push_back(std::make_unique<ToppingPlayer>());
    players.push_back(std::make_unique<MenuPlayer>());
    players.push_back(std::make_unique<PressLevelNext>());
    return players;
}

}  // namespace pw::autoplay
