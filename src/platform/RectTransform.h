// The rectangle of a UI object, placed inside its parent's rectangle by anchors.
//
// Units are reference pixels of the canvas (1920 x 1080 scaled to the screen). The anchors
// are fractions of the parent's rectangle; when both anchors of an axis are equal the object
// has a fixed size (sizeDelta) on that axis, otherwise it stretches with the parent and
// sizeDelta is what it has beyond the anchors. anchoredPosition is where the pivot sits,
// measured from the anchor point the pivot picks between the two anchors.
//
// Layout writes the object's Transform (local position in the parent's reference units; the
// canvas root's transform carries the screen scale), so a UI object has a screen-space
// position and its children follow its scale and rotation. A move written to the Transform
// from outside (a tween, say) is taken into anchoredPosition at the next layout, so it sticks.
#pragma once

#include "platform/object.h"

namespace pw {

class Canvas;

class RectTransform : public Component {
    PW_COMPONENT(RectTransform)
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 a) { set(anchorMin_, a); }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 a) { set(anchorMax_, a); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { set(pivot_, p); }
    Vec2 anchoredPosition() const { return anchoredPos_; }
    void setAnchoredPosition(Vec2 p) { set(anchoredPos_, p); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { set(sizeDelta_, s); }

    // The rectangle in its own local units, around the pivot: x, y = -pivot * size.
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    // The screen pixels it covers (the bounding box, should it be rotated). Brings the layout
    // of this object and its parents up to date first, so it is right straight after a change.
    Rect screenRect();
    // The same as of the last layout, without updating it.
    Rect laidOutScreenRect() const;
    // A point of the local rectangle in screen pixels, as of the last layout.
    Vec2 screenPoint(Vec2 local) const;
    // Whether a screen point falls inside the (possibly rotated) rectangle, as of the last
    // layout.
    bool containsScreenPoint(Vec2 p) const { return containsScreenPoint(p, rect()); }
    // The same for a rect() read earlier.
    bool containsScreenPoint(Vec2 p, const Rect& rect) const;

    // The root canvas this object is laid out in, or nullptr.
    Canvas* canvas() const;

    // Writes the Transform from the parent's rectangle; the UI system calls it top-down.
    void applyLayout();

private:
    void set(Vec2& field, Vec2 v) {
        if (!(field == v)) changed();
        field = v;
    }
    void changed();  // the UI lays out again before it next hits, draws or routes
    Rect parentRect() const;
    void syncChain();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPos_;
    Vec2 sizeDelta_{100, 100};
    // What layout last wrote to the Transform: a difference is a move made from outside.
    Vec3 written_;
    bool synced_ = false;
};

}  // namespace pw
