// "My pizzas", opened from the main menu's picture-frame button: the child's kept pizzas drawn
// again from their records (platform/album.h), newest first, kPerPage to a page of the same
// page-snapping scroll view the dish selection uses. A tap on a pizza shows it large, with
// twinkling sparkles and a happy sound; a tap anywhere outside it, or the home button, goes
// back. With no pizza kept yet, the empty dish shows instead, and a hand points at a play
// button that starts a pizza. Nothing here leads out of the game: no ad, link or question.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/RectTransform.h"
#include "platform/engine.h"

class PizzaGallery : public pw::Component {
    PW_COMPONENT(PizzaGallery)
public:
    pw::Ref<pw::GameObject> pages;                  // the scroll view, with its ScrollSnapRect
    pw::Ref<pw::RectTransform> content;             // the view's content: the pages are made in it
    pw::Ref<pw::GameObject> empty;                  // the empty dish, the play button and the hand
    pw::Ref<pw::GameObject> large;                  // covers the screen; a tap on it goes back
    pw::Ref<pw::GameObject> largePizza;             // where the large pizza is drawn, in its frame
    std::vector<pw::Ref<pw::GameObject>> sparkles;  // round the large pizza
    pw::Sprite frame;                               // behind each pizza of a page

    static constexpr int kPerPage = 3;
    static constexpr float kSlot = 360;       // a framed pizza on a page (reference pixels)
    static constexpr float kSlotGap = 470;    // from one pizza's middle to the next
    static constexpr float kPizzaSide = 280;  // the pizza inside its frame
    static constexpr float kLargeSide = 700;
    static constexpr float kTwinkleSeconds = 0.45f;

    void Open();
    void Close();
    void CloseLarge();
    // Shows the pizza at that place of the newest-first list large.
    void ShowLarge(int index);
    // The album was cleared: the next opening starts from the empty dish.
    void Forget();
    // The click of a pizza's press, as it lands.
    void PressSound();

    // The framed pizza buttons of the pages, newest first (for the players and the tests).
    const std::vector<pw::Ref<pw::GameObject>>& slots() const { return slots_; }

private:
    void build();
    void makePage(int page);
    void twinkle();

    bool built_ = false;
    std::vector<pw::Ref<pw::GameObject>> slots_;
};
