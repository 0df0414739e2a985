// The root of a UI layer. Its children are laid out on a reference canvas (1920 x 1080 by
// default) scaled so that all of it fits the screen; on a screen of another shape the canvas's
// rectangle is wider (a phone) or taller (a tablet) than the reference, and anchors place the
// children in it. Canvases are drawn after the world, lowest sortingOrder
// first; a canvas inside another canvas is laid out and drawn as part of the outer one.
#pragma once

#include "platform/object.h"

namespace pw {

class Canvas : public Component {
    PW_COMPONENT(Canvas)
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o, changed(); }
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r) { reference_ = r, changed(); }

    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // The canvas's own rectangle in reference pixels, centred on its pivot (the screen centre).
    Rect rect() const;
    // No canvas above it: it owns a layer of its own.
    bool isRoot() const;

    // Puts its Transform at the screen centre with the screen scale; the UI system calls it
    // before laying out the children.
    void applyLayout();

private:
    void changed();  // the UI lays out again before it next hits, draws or routes
    int sortingOrder_ = 0;
    Vec2 reference_{1920, 1080};
};

}  // namespace pw
