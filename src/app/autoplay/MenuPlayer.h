// Plays the scenes before a level: accepts the consent panel when it shows (and answers the
// parental gate's question that follows, as the grown-up giving consent would), presses play,
// pages the dish selection to the chosen dish (a fast swipe for a long way or when the page
// button takes no press, the next and previous buttons for one page), presses that dish, and
// sits out the loading screen. It also answers the rating prompt with "not now" whenever it
// shows, in any scene, and cancels any other question of the gate (it never opens the store).
#pragma once

#include "app/autoplay/StagePlayer.h"

class ScrollSnapRect;

namespace pw::autoplay {

class MenuPlayer : public StagePlayer {
public:
    std::optional<Move> next(const Look& look, const Choices& choices) override;
    void made(const Move& move) override;
    std::string waitingFor(const Look& look) const override;

    // Frames a swipe takes from press to release: well inside the view's fast-swipe time.
    static constexpr int kSwipeFrames = 8;

    // The menu's gallery is open, its pages (if any) settled on a page.
    static bool galleryOpen(const Look& look);

private:
    static std::optional<Move> answerPrompts();
    static std::optional<Move> playMenu(const Look& look, bool gallery);
    static std::optional<Move> playGallery(const Look& look);
    static std::optional<Move> playSelection(const Look& look, std::optional<int> dish);
    static bool settled(const ScrollSnapRect& view);
    static GameObject* dishButton(const ScrollSnapRect& view, int dish);

    int scene_ = -1;
    bool leaving_ = false;  // pressed what leaves this scene; waiting for the next one
};

}  // namespace pw::autoplay
