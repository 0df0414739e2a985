/*
 * Lays the pages out once at the start, then moves the content so that one page fills the view.
 * Buttons and finished drags all end in LerpToPage, which only sets a target and the current page;
 * onUpdate does the moving, frame by frame, until the target is reached. _pagePositions holds the
 * content position that shows each page, and the clamping, the nearest-page search and the easing
 * all work from it. A new drag cancels the easing, and the indicator icons follow whichever page
 * is nearest.
 */
#include "flow/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flow/SoundManager_Own.h"

PW_TYPE(ScrollSnapRect)

void ScrollSnapRect::describe(pw::TypeBuilder<ScrollSnapRect>& t) {
    using S = ScrollSnapRect;
    t.setting("startingPage", &S::startingPage, pw::ranges::kCount)
        .setting("fastSwipeThresholdTime", &S::fastSwipeThresholdTime, pw::ranges::kSeconds)
        .setting("fastSwipeThresholdDistance", &S::fastSwipeThresholdDistance, pw::Range{0, 100000})
        .setting("decelerationRate", &S::decelerationRate, pw::ranges::kRate)
        .setting("prevButton", &S::prevButton)
        .setting("nextButton", &S::nextButton)
        .setting("unselectedPage", &S::unselectedPage)
        .setting("selectedPage", &S::selectedPage)
        .setting("pageSelectionIcons", &S::pageSelectionIcons)
        .field("_scrollRectComponent", &S::_scrollRectComponent)
        .field("_scrollRectRect", &S::_scrollRectRect)
        .field("_container", &S::_container)
        .field("_pageSelectionImages", &S::_pageSelectionImages)
        .op("NextScreen", &S::NextScreen)
        .op("PreviousScreen", &S::PreviousScreen);
}

namespace {
// Distances are only compared with each other or with a squared limit, so no square root is
// needed.
float squared(pw::Vec2 v) { return v.x * v.x + v.y * v.y; }

const char* const kDirectionWarning =
    "Confusing setting of horizontal/vertical direction. Default set to horizontal.";
const char* const kIconCountWarning =
    "Different count of pages and selection icons - will not show page selection";
}  // namespace

// ---- set-up --------------------------------------------------------------------------------

void ScrollSnapRect::onStart() {
    // The order counts here: SetPagePositions needs the view, the content, the page count and the
    // direction, and SetPage reads the positions it fills. The children are counted only once, so
    // the pages must exist before this runs.
    _scrollRectComponent = getComponent<pw::ScrollRect>();
    _scrollRectRect = getComponent<pw::RectTransform>();
    _container = _scrollRectComponent->content();
    _pageCount = _container->transform().childCount();
    readDirection();
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    // The icon of the page actually shown: a starting page beyond the pages has been
    // clamped, and its own index would point past the icons and stop the set-up here.
    if (_showPageSelection) SetPageSelection(_currentPage);
    // Last, so that the listeners go on once the pages have their positions.
    hookButtons();
}

void ScrollSnapRect::readDirection() {
    // Exactly one axis should be enabled. Both or neither logs the warning and falls back to
    // horizontal.
    const bool h = _scrollRectComponent->horizontal(), v = _scrollRectComponent->vertical();
    if (h) {
        _horizontal = true;
        if (v) pw::Debug::log(kDirectionWarning);
    } else if (v) {
        _horizontal = false;
    } else {
        pw::Debug::log(kDirectionWarning);
        _horizontal = true;
    }
}

void ScrollSnapRect::hookButtons() {
    if (nextButton) {
        pw::Ref<pw::Button> next = nextButton->getComponent<pw::Button>();
        next->onClick().addListener([this] { NextScreen(); }, this);
    }
    if (prevButton) {
        pw::Ref<pw::Button> prev = prevButton->getComponent<pw::Button>();
        prev->onClick().addListener([this] { PreviousScreen(); }, this);
    }
}

// ---- pages ---------------------------------------------------------------------------------

void ScrollSnapRect::SetPagePositions() {
    // For three pages in a view 1920 wide, size is 1920, offset 960 and width 5760. The pages land
    // at x = -1920, 0 and 1920, and the content positions that show them are 1920, 0 and -1920.
    // Vertically the sign is turned round, so page 0 is at the top: in a view 1080 high the pages
    // sit at y = 1080, 0 and -1080.
    const pw::Rect view = _scrollRectRect->rect();
    // Whole UI units, as the page arithmetic below is integer arithmetic.
    const int32_t size = static_cast<int32_t>(_horizontal ? view.w : view.h);
    const int32_t offset = size / 2;
    const int32_t width = _horizontal ? size * _pageCount : 0;
    const int32_t height = _horizontal ? 0 : size * _pageCount;
    _fastSwipeThresholdMaxLimit = size;
    _container->setSizeDelta({float(width), float(height)});
    // Only a starting value: onStart calls SetPage next, which puts the content on a page.
    _container->setAnchoredPosition({float(width / 2), float(height / 2)});
    _pagePositions.clear();
    for (int32_t i = 0; i < _pageCount; ++i) {
        pw::Ref<pw::RectTransform> page =
            _container->transform().child(i)->getComponent<pw::RectTransform>();
        const pw::Vec2 at = _horizontal ? pw::Vec2{float(i * size - width / 2 + offset), 0}
                                        : pw::Vec2{0, -float(i * size - height / 2 + offset)};
        page->setAnchoredPosition(at);
        // Moving the content by the opposite of a page's own offset brings that page to the middle
        // of the view.
        _pagePositions.push_back({-at.x, -at.y});
    }
}

int32_t ScrollSnapRect::clampPage(int32_t aPageIndex) const {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp is
    // undefined when its bounds are reversed. With three pages, -1 becomes 0 and 3 becomes 2.
    return std::clamp(aPageIndex, 0, std::max(0, _pageCount - 1));
}

// Jumps to the page without easing. The content needs at least one page: with none, clampPage
// still returns 0 and at() throws.
void ScrollSnapRect::SetPage(int32_t aPageIndex) {
    aPageIndex = clampPage(aPageIndex);
    _container->setAnchoredPosition(_pagePositions.at(size_t(aPageIndex)));
    _currentPage = aPageIndex;
}

void ScrollSnapRect::LerpToPage(int32_t aPageIndex) {
    aPageIndex = clampPage(aPageIndex);
    _lerpTo = _pagePositions.at(size_t(aPageIndex));
    _lerp = true;
    // The current page changes at once, not when the easing ends, so a turn that follows counts
    // from the new target. Past either end the index is clamped, and the content eases back to the
    // page it was on.
    _currentPage = aPageIndex;
}

int32_t ScrollSnapRect::GetNearestPage() const {
    const pw::Vec2 at = _container->anchoredPosition();
    // With no positions recorded, the current page is the answer. With positions 1920, 0 and
    // -1920, a content at 1000 is 920 from page 0 and 1000 from page 1, so page 0 wins; at 900 it
    // is page 1.
    int32_t nearest = _currentPage;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const float d = squared(at - _pagePositions[i]);
        if (d < best) {  // strictly nearer: a tie stays with the lower page
            best = d;
            nearest = static_cast<int32_t>(i);
        }
    }
    return nearest;
}

// ---- every frame: the snap -----------------------------------------------------------------

void ScrollSnapRect::onUpdate() {
    if (!_lerp) return;
    // The share of the remaining way covered this frame: at rate 10 and 60 frames a second, about
    // a sixth. A frame of 0.1 s or longer gives 1 and lands on the target; without the clamp it
    // would overshoot.
    const float t = std::clamp(decelerationRate * pw::Time::deltaTime(), 0.0f, 1.0f);
    const pw::Vec2 at = _container->anchoredPosition();
    const pw::Vec2 next = at + (_lerpTo - at) * t;
    _container->setAnchoredPosition(next);
    // Easing by a share comes ever closer without arriving, so within half a unit (0.25 squared)
    // the content is set exactly on the page. The velocity is cleared too, so that no leftover
    // scrolling carries it off again.
    if (squared(next - _lerpTo) < kSnapDoneSquared) {
        _container->setAnchoredPosition(_lerpTo);
        _lerp = false;
        _scrollRectComponent->setVelocity({0, 0});
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

// ---- drags ---------------------------------------------------------------------------------

void ScrollSnapRect::onBeginDrag(const pw::PointerData&) {
    // Stops the easing, which would otherwise pull against the finger. Clearing _dragging makes
    // the next onDrag record a fresh start.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::onDrag(const pw::PointerData&) {
    if (!_dragging) {
        _dragging = true;
        // Swipe time and distance count from the first drag event. Unscaled time keeps the measure
        // the same when the game's time scale changes.
        _timeStamp = pw::Time::unscaledTime();
        _startPosition = _container->anchoredPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::onEndDrag(const pw::PointerData&) {
    const pw::Vec2 at = _container->anchoredPosition();
    // Positive is towards the next page.
    const float move = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    const float distance = std::abs(move);
    // With the default settings, 150 units in 0.2 s turn the page. A move of 80 units, one lasting
    // 0.4 s, or one as long as the page or longer settles on the nearest page instead.
    const bool fastSwipe = pw::Time::unscaledTime() - _timeStamp < fastSwipeThresholdTime &&
                           distance > float(fastSwipeThresholdDistance) &&
                           distance < float(_fastSwipeThresholdMaxLimit);
    if (!fastSwipe)
        LerpToPage(GetNearestPage());
    else if (move > 0)
        NextScreen();
    else
        PreviousScreen();
    _dragging = false;
}

// ---- the previous and next buttons ---------------------------------------------------------

void ScrollSnapRect::setInteractable(const pw::Ref<pw::GameObject>& button, bool on) {
    // Either button may be left out of the scene (each is wired only if set): the other one
    // still turns the pages, and the one that is not there has nothing to grey out.
    if (!button) return;
    pw::Ref<pw::Button> b = button->getComponent<pw::Button>();
    b->setInteractable(on);
}

void ScrollSnapRect::NextScreen() {
    // Leaving a page forwards means there is one to go back to, so the previous button is enabled
    // without waiting for the turn.
    setInteractable(prevButton, true);
    SoundManager_Own::Instance->btn_sound();
    startRoutine(kButtonDelay, [this] {
        LerpToPage(_currentPage + 1);
        pw::Debug::log("current" + std::to_string(_currentPage + 1) + "  Pagecount" +
                       std::to_string(_pageCount));
        // LerpToPage has already moved _currentPage on: with three pages, arriving at page 2 gives
        // 3 == 2 + 1 and greys the button out.
        if (_pageCount == _currentPage + 1) setInteractable(nextButton, false);
    });
}

void ScrollSnapRect::PreviousScreen() {
    setInteractable(nextButton, true);
    SoundManager_Own::Instance->btn_sound();
    startRoutine(kButtonDelay, [this] {
        LerpToPage(_currentPage - 1);
        // Checked after LerpToPage for the same reason as in NextScreen; page 0 is the first.
        if (_currentPage == 0) setInteractable(prevButton, false);
    });
}

// ---- the page indicator --------------------------------------------------------------------

void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = !unselectedPage.empty() && !selectedPage.empty();
    if (!_showPageSelection) return;
    // SetPageSelection uses the page number as the icon's index, so the two counts must be equal.
    if (!pageSelectionIcons || pageSelectionIcons->childCount() != _pageCount) {
        pw::Debug::log(kIconCountWarning);
        _showPageSelection = false;
        return;
    }
    // -1 stands for no icon marked yet, so the first selection has none to unmark.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    for (int32_t i = 0; i < _pageCount; ++i) {
        pw::Image* image = pageSelectionIcons->child(i)->getComponent<pw::Image>();
        if (!image)
            pw::Debug::log("Page selection icon at position " + std::to_string(i) +
                           " is missing Image component");
        // A missing image is still added, as an empty entry, to keep each icon's index equal to
        // its page number.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::setIcon(const pw::Ref<pw::Image>& icon, pw::Sprite sprite) {
    pw::Image* image = icon.get();
    if (!image) return;  // reported when the icons were read
    image->setSprite(sprite);
    image->setNativeSize();
}

void ScrollSnapRect::SetPageSelection(int32_t aPageIndex) {
    // Called on every easing frame and most drag events, so an unchanged page costs nothing. On a
    // change only the old and the new icon are touched.
    if (aPageIndex == _previousPageSelectionIndex) return;
    if (_previousPageSelectionIndex >= 0 && !unselectedPage.empty())
        setIcon(_pageSelectionImages.at(size_t(_previousPageSelectionIndex)), unselectedPage);
    if (!selectedPage.empty()) setIcon(_pageSelectionImages.at(size_t(aPageIndex)), selectedPage);
    _previousPageSelectionIndex = aPageIndex;
}
