// Turns the scroll view on the same object into a paged one: the pages (the content's
// children) are laid out side by side at the view's size, a drag that ends snaps to the
// nearest page, a short fast swipe turns the page, every page change eases in exponentially,
// a row of indicator icons follows the page, and the previous and next buttons drive it.
// Button presses and fast swipes click and turn the page 0.6 s later; the page is read when
// the wait ends, so two quick presses turn two pages.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine.h"

class ScrollSnapRect : public pw::Component {
    PW_COMPONENT(ScrollSnapRect)
public:
    // ---- scene settings ----
    int32_t startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;       // seconds
    int32_t fastSwipeThresholdDistance = 100;  // UI units
    float decelerationRate = 10;               // per second
    pw::Ref<pw::GameObject> prevButton;
    pw::Ref<pw::GameObject> nextButton;
    pw::Sprite unselectedPage;
    pw::Sprite selectedPage;
    pw::Ref<pw::Transform> pageSelectionIcons;

    // ---- runtime state ----
    int32_t _fastSwipeThresholdMaxLimit = 0;  // the page size: a move this long is no swipe
    pw::Ref<pw::ScrollRect> _scrollRectComponent;
    pw::Ref<pw::RectTransform> _scrollRectRect;
    pw::Ref<pw::RectTransform> _container;
    bool _horizontal = true;
    int32_t _pageCount = 0;
    int32_t _currentPage = 0;
    bool _lerp = false;
    pw::Vec2 _lerpTo;
    std::vector<pw::Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0;
    pw::Vec2 _startPosition;
    bool _showPageSelection = false;
    int32_t _previousPageSelectionIndex = -1;
    std::vector<pw::Ref<pw::Image>> _pageSelectionImages;

    static constexpr float kButtonDelay = 0.6f;
    static constexpr float kSnapDoneSquared = 0.25f;

    void onStart() override;
    void onUpdate() override;
    void onBeginDrag(const pw::PointerData& data) override;
    void onDrag(const pw::PointerData& data) override;
    void onEndDrag(const pw::PointerData& data) override;

    void SetPagePositions();
    void SetPage(int32_t aPageIndex);
    void LerpToPage(int32_t aPageIndex);
    void InitPageSelection();
    void SetPageSelection(int32_t aPageIndex);
    int32_t GetNearestPage() const;
    void NextScreen();
    void PreviousScreen();

private:
    void readDirection();
    void hookButtons();
    int32_t clampPage(int32_t aPageIndex) const;
    static void setIcon(const pw::Ref<pw::Image>& icon, pw::Sprite sprite);
    static void setInteractable(const pw::Ref<pw::GameObject>& button, bool on);
};
