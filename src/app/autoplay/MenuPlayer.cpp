#include "app/autoplay/MenuPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/AdsConsent.h"
#include "flow/ScrollSnapRect.h"
#include "sdk/ParentalGate.h"
#include "sdk/RatingPrompt.h"

namespace pw::autoplay {

namespace {
constexpr int kMenuScene = 0, kSelectionScene = 1, kLoadingScene = 2;
constexpr int kAfterTap = 10;     // frames to let a press take effect
constexpr int kAfterPaging = 45;  // the page turns 0.6 s after the press, then eases in

bool activeObject(const Look& look, const char* name) {
    GameObject* o = look.active(name);
    return o && o->activeInHierarchy();
}
}  // namespace

// The grown-ups' prompts: answered by the autoplay, never shown to a child by the hint.
std::optional<Move> MenuPlayer::answerPrompts() {
    std::optional<Move> m;
    if (auto gate = sdk::ParentalGate::existing(); gate && gate->showing()) {
        if (gate->why() == AdsConsent::kGateReason) {
            // The grown-up who gives consent reads the sum and types its digits, one a move.
            std::string digits = std::to_string(gate->answer());
            std::size_t next = std::min(gate->typed().size(), digits.size() - 1);
            m = Move::tap(gate->buttonRect(digits[next] - '0').center(), nullptr);
        } else {
            m = Move::tap(gate->buttonRect(sdk::ParentalGate::kCancel).center(),
                          nullptr);  // no store trips
        }
    } else if (auto prompt = sdk::RatingPrompt::existing(); prompt && prompt->showing()) {
        m = Move::tap(prompt->buttonRect(sdk::RatingPrompt::Choice::NotNow).center(), nullptr);
    }
    if (m) m->forChild = false;
    return m;
}

std::optional<Move> MenuPlayer::next(const Look& look, const Choices& choices) {
    if (std::optional<Move> m = answerPrompts()) return m;
    int scene = look.engine().currentScene();
    if (scene != scene_) {
        scene_ = scene;
        leaving_ = false;
    }
    if (leaving_) return std::nullopt;
    if (scene == kMenuScene) return playMenu(look, choices.gallery);
    if (scene == kSelectionScene) return playSelection(look, choices.dish);
    return std::nullopt;  // the loading screen needs nobody; the ad closer handles its interstitial
}

void MenuPlayer::made(const Move& move) {
    if (move.leavesScene) leaving_ = true;
}

bool MenuPlayer::galleryOpen(const Look& look) {
    if (!activeObject(look, "PizzaGallery")) return false;
    GameObject* pages = look.active("GalleryPages");
    if (!pages || !pages->activeInHierarchy()) return true;  // the empty dish shows
    auto* view = pages->getComponent<ScrollSnapRect>();
    return view && settled(*view);
}

// In the gallery: a large pizza goes back with a tap beside it; an empty gallery's play button
// starts a pizza (the hint hand shows that one to a child); otherwise the home button. Which
// pizza a child looks at, and for how long, is the child's: those moves are no hints.
std::optional<Move> MenuPlayer::playGallery(const Look& look) {
    if (GameObject* large = look.active("GalleryLarge"); large && large->activeInHierarchy()) {
        Vec2 beside{float(look.engine().screenWidth()) * 0.05f,
                    float(look.engine().screenHeight()) * 0.5f};
        Move m = Move::tap(beside, large, kAfterTap);
        m.forChild = false;
        return m;
    }
    if (GameObject* play = look.active("GalleryPlayButton"); play && play->activeInHierarchy()) {
        Move m = Move::tap(look.screenPoint(*play), play);
        m.leavesScene = true;
        return m;
    }
    GameObject* home = look.active("GalleryHomeButton");
    if (!home) return std::nullopt;
    Move m = Move::tap(look.screenPoint(*home), home, kAfterTap);
    m.forChild = false;
    return m;
}

std::optional<Move> MenuPlayer::playMenu(const Look& look, bool gallery) {
    if (activeObject(look, "ConsentPanel")) {
        GameObject* accept = look.active("AcceptButton");
        if (!accept) return std::nullopt;
        Move m = Move::tap(look.screenPoint(*accept), accept, kAfterTap);
        m.forChild = false;  // consent is a grown-up's to give
        return m;
    }
    if (activeObject(look, "GrownUpsCorner")) {
        // Left open by a grown-up: closed the way a grown-up would, never shown to a child.
        GameObject* close = look.active("CornerCloseButton");
        if (!close) return std::nullopt;
        Move m = Move::tap(look.screenPoint(*close), close, kAfterTap);
        m.forChild = false;
        return m;
    }
    if (activeObject(look, "PizzaGallery")) {
        if (gallery) return galleryOpen(look) ? std::nullopt : std::optional<Move>(Move::wait(5));
        return playGallery(look);
    }
    if (gallery) {
        GameObject* open = look.active("GalleryButton");
        if (!open || !open->activeInHierarchy()) return std::nullopt;
        return Move::tap(look.screenPoint(*open), open, kAfterTap);
    }
    GameObject* play = look.active("PlayButton");
    if (!play || !play->activeInHierarchy()) return std::nullopt;
    Move m = Move::tap(look.screenPoint(*play), play);
    m.leavesScene = true;
    return m;
}

bool MenuPlayer::settled(const ScrollSnapRect& view) {
    if (view._lerp || view._dragging || !view._container) return false;
    if (view._currentPage < 0 || size_t(view._currentPage) >= view._pagePositions.size())
        return false;
    Vec2 at = view._container->anchoredPosition();
    Vec2 page = view._pagePositions[size_t(view._currentPage)];
    return std::abs(at.x - page.x) < 1 && std::abs(at.y - page.y) < 1;
}

GameObject* MenuPlayer::dishButton(const ScrollSnapRect& view, int dish) {
    if (!view._container) return nullptr;
    GameObject* page = view._container->transform().child(dish);
    if (!page) return nullptr;
    for (GameObject* c : page->children())
        if (c->getComponent<Button>()) return c;
    return nullptr;
}

std::optional<Move> MenuPlayer::playSelection(const Look& look, std::optional<int> dish) {
    auto* view = findComponent<ScrollSnapRect>();
    if (!view) return std::nullopt;
    if (!settled(*view)) return Move::wait(5);
    int page = view->_currentPage;
    GameObject* target = dishButton(*view, dish.value_or(page));
    if (!target) return std::nullopt;
    if (page == dish.value_or(page)) {
        Move m = Move::tap(look.screenPoint(*target), target);
        m.leavesScene = true;
        return m;
    }
    bool forward = *dish > page;
    GameObject* button = forward ? view->nextButton.get() : view->prevButton.get();
    Button* b = button ? button->getComponent<Button>() : nullptr;
    Move m;
    if (std::abs(*dish - page) >= 2 || !b || !b->acceptsPress()) {
        // A long way (or no button to press): one quick swipe across the view turns a page,
        // as a child's flick does.
        Vec2 at = look.screenPoint(*target);
        float w = float(look.engine().screenWidth());
        Vec2 from{w * (forward ? 0.72f : 0.28f), at.y}, to{w * (forward ? 0.38f : 0.62f), at.y};
        m = Move::drag(from, to, nullptr, nullptr, kSwipeFrames, kAfterPaging);
    } else {
        m = Move::tap(look.screenPoint(*button), button, kAfterPaging);
    }
    m.forChild = false;  // the page a child has turned to is the child's choice
    return m;
}

std::string MenuPlayer::waitingFor(const Look& look) const {
    if (auto gate = sdk::ParentalGate::existing(); gate && gate->showing())
        return "the parental gate's answer";
    if (auto prompt = sdk::RatingPrompt::existing(); prompt && prompt->showing())
        return "the rating prompt's not-now button";
    switch (look.engine().currentScene()) {
        case kMenuScene:
            if (activeObject(look, "ConsentPanel")) return "the consent panel's accept button";
            if (activeObject(look, "GrownUpsCorner")) return "the grown-ups' corner's close button";
            return activeObject(look, "PizzaGallery") ? "the gallery's pages to settle"
                                                      : "the menu's play button";
        case kSelectionScene:
            return "the dish pages to settle on the chosen dish";
        case kLoadingScene:
            return "the loading bar to fill";
        default:
            return "";
    }
}

}  // namespace pw::autoplay
