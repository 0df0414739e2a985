/*
 * Holds the ordered list of players and the rule that picks among them: each is asked in turn and
 * the first to offer a move wins. Two players that belong to no single stage are here as well, one
 * closing a full-screen ad and one pressing the level's next button.
 */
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

std::optional<Move> CloseFullScreenAd::next(const Look&, const Choices&) {
    if (!sdk::SimAds::fullScreenAdShowing()) return std::nullopt;
    Rect close = sdk::SimAds::closeButtonRect();
    // A wait is still a move, so it also keeps the players further down the list from pressing
    // while the ad is up.
    if (close.w <= 0) return Move::wait(10);  // the close button is not there yet
    Move m = Move::tap(close.center(), nullptr);
    m.forChild = false;  // ads are for grown-ups to close
    return m;
}

std::string CloseFullScreenAd::waitingFor(const Look&) const {
    return sdk::SimAds::fullScreenAdShowing() ? "the full-screen ad's close button" : "";
}

GameObject* PressLevelNext::nextButton() {
    auto* seq = findComponent<ForNextScene>();
    return seq ? seq->next.get() : nullptr;
}

std::optional<Move> PressLevelNext::next(const Look& look, const Choices&) {
    GameObject* next = nextButton();
    // A missing or hidden button offers no move, which is how this player stays quiet until the
    // stage is done.
    if (!next || !next->activeInHierarchy()) return std::nullopt;
    // A press while the loading panel still covers the stage would only restart the bar.
    return Move::tap(look.screenPoint(*next), next, 30);
}

std::string PressLevelNext::waitingFor(const Look&) const {
    GameObject* next = nextButton();
    return next && next->activeInHierarchy() ? "the next button to take a press" : "";
}

// The order is the priority: the ad closer comes first, as nothing else should be pressed while an
// ad shows, and the next button comes last, pressed only when no other player has a move.
StagePlayers allStagePlayers() {
    StagePlayers players;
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

// The returned Pick only borrows its player, so it must not outlive the list. When nobody offers a
// move the result is empty, and Autoplay asks again on the next frame.
std::optional<Pick> pickMove(const StagePlayers& players, const Look& look,
                             const Choices& choices) {
    for (auto& p : players)
        if (std::optional<Move> m = p->next(look, choices)) return Pick{p.get(), std::move(*m)};
    return std::nullopt;
}

}  // namespace pw::autoplay
