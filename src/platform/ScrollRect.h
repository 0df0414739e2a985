// A scroll view: dragging on it moves its content, which glides on after the release and
// slows down (inertia). The content is kept within its bounds: it always covers the view on
// a scrollable axis (a content smaller than the view stays where its pivot puts it).
//
// Drag events: once the pointer has moved 50 pixels from the press (at 1080 lines: 50
// reference pixels, about 3 mm on a phone; it scales with the screen), the view begins a
// drag, then drags on every move, and ends the drag on release. After its own handling of
// each, it calls onBeginDrag / onDrag / onEndDrag of the other components on its object, so a
// paging component there can take over. Starting a drag cancels the click of a button pressed
// inside the view; a shorter wobble does not, so a child's tap on a page still presses it. The
// content follows the pointer from where the drag began, so the threshold is no jump.
//
// The glide runs on unscaled time, like the rest of the UI's feel: it does not stop while the
// game is paused with time scale 0.
#pragma once

#include "platform/RectTransform.h"
#include "platform/describe.h"

namespace pw {

class ScrollRect : public Component {
    PW_COMPONENT(ScrollRect)
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // The fraction of its speed the glide keeps after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float r) { decelerationRate_ = r; }

    // Content speed in reference pixels per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // The drag distance, in screen pixels, after which a press becomes a drag.
    static float dragThreshold();

private:
    friend class UiSystem;
    // The UI system's calls: each does the view's own handling, then the other components'.
    void beginDrag(const PointerData& d);
    void drag(const PointerData& d);
    void endDrag(const PointerData& d);
    void cancelDrag() { dragging_ = false; }
    void advance(float unscaledDt);

    void notifyOthers(void (Component::*hook)(const PointerData&), const PointerData& d);
    Vec2 parentScale() const;
    void moveContent(Vec2 position);
    Vec2 clampOffset(RectTransform& content);

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace pw
