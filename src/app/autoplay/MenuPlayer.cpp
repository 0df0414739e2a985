#include "app/autoplay/MenuPlayer.h"

#include <cmath>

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

bool MenuPlayer::answerPrompts(Gestures& hand) {
    if (auto gate = sdk::ParentalGate::existing(); gate && gate->showing()) {
        if (gate->why() == AdsConsent::kGateReason) {
            // The grown-up who gives consent reads the sum and types its two digits.
            for (char digit : std::to_string(gate->answer()))
                hand.tap(gate->buttonRect(digit - '0').center());
        } else {
            hand.tap(gate->buttonRect(sdk::ParentalGate::kCancel).center());  // no store trips
        }
        return true;
    }
    if (auto prompt = sdk::RatingPrompt::existing(); prompt && prompt->showing()) {
        hand.tap(prompt->buttonRect(sdk::RatingPrompt::Choice::NotNow).center());
        return true;
    }
    return false;
}

bool MenuPlayer::act(const Look& look, Gestures& hand, const Choices& choices) {
    if (answerPrompts(hand)) return true;
    int scene = look.engine().currentScene();
    if (scene != scene_) {
        scene_ = scene;
        leaving_ = false;
    }
    if (leaving_) return false;
    if (scene == kMenuScene) return playMenu(look, hand);
    if (scene == kSelectionScene) return playSelection(look, hand, choices.dish);
    return false;  // the loading screen needs nobody; the ad closer handles its interstitial
}

bool MenuPlayer::playMenu(const Look& look, Gestures& hand) {
    if (activeObject(look, "ConsentPanel")) {
        GameObject* accept = look.active("AcceptButton");
        if (!accept) return false;
        hand.tap(look.screenPoint(*accept));
        hand.wait(kAfterTap);
        return true;
    }
    GameObject* play = look.active("PlayButton");
    if (!play || !play->activeInHierarchy()) return false;
    hand.tap(look.screenPoint(*play));
    leaving_ = true;
    return true;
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

bool MenuPlayer::playSelection(const Look& look, Gestures& hand, int dish) {
    auto* view = findComponent<ScrollSnapRect>();
    if (!view) return false;
    if (!settled(*view)) {
        hand.wait(5);
        return true;
    }
    GameObject* target = dishButton(*view, dish);
    if (!target) return false;
    int page = view->_currentPage;
    if (page == dish) {
        hand.tap(look.screenPoint(*target));
        leaving_ = true;
        return true;
    }
    bool forward = dish > page;
    GameObject* button = forward ? view->nextButton.get() : view->prevButton.get();
    Button* b = button ? button->getComponent<Button>() : nullptr;
    if (std::abs(dish - page) >= 2 || !b || !b->acceptsPress()) {
        // A long way (or no button to press): one quick swipe across the view turns a page,
        // as a child's flick does.
        Vec2 at = look.screenPoint(*target);
        float w = float(look.engine().screenWidth());
        Vec2 from{w * (forward ? 0.72f : 0.28f), at.y}, to{w * (forward ? 0.38f : 0.62f), at.y};
        hand.drag(from, to, kSwipeFrames);
    } else {
        hand.tap(look.screenPoint(*button));
    }
    hand.wait(kAfterPaging);
    return true;
}

std::string MenuPlayer::waitingFor(const Look& look) const {
    if (auto gate = sdk::ParentalGate::existing(); gate && gate->showing())
        return "the parental gate's answer";
    if (auto prompt = sdk::RatingPrompt::existing(); prompt && prompt->showing())
        return "the rating prompt's not-now button";
    switch (look.engine().currentScene()) {
        case kMenuScene:
            return activeObject(look, "ConsentPanel") ? "the consent panel's accept button"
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
