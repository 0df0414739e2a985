// The UI's side of a frame: laying out the canvases, routing the pointer to UI elements
// before the world gets it, the event system's selection, scroll-view glides and the UI's
// part of the draw list.
//
// Hit testing: the top-most element that takes presses (a component with raycastTarget(),
// enabled, on an active object) whose rectangle holds the pointer; later canvases (higher
// sortingOrder) are on top of earlier ones, and within a canvas later objects in the
// hierarchy are on top. The press then goes to the nearest button on that object or above it
// in the hierarchy, and a drag to the nearest scroll view the same way. A button that is not
// interactable, or is switched off for a moment, answers the press with a short shake
// (Button::shakeOffset), drawn here. Objects
// of a canvas need a RectTransform to be laid out, hit or drawn; an object without one cuts
// its branch off the UI.
#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/UiPainter.h"
#include "platform/ui.h"

namespace pw {

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Recomputes every rect transform, top-down, and the drawing order.
    void layout();
    // Lays out only if something the layout depends on has changed since the last one:
    // objects made, destroyed, (de)activated or moved in the hierarchy, components added,
    // removed or switched, a laid-out object moved, a rect transform's or canvas's settings,
    // the screen's size. A frame where none of that happens costs no layout.
    void refresh() {
        if (changed_) layout();
    }
    void markChanged() {
        if (!laying_) changed_ = true;  // what layout itself writes is no change
    }
    // Returns true when the UI takes this pointer frame: a press on an element, and every
    // frame of a gesture that began with one. The world's colliders then get nothing.
    bool routePointer(const PointerFrame& p);
    // A screen cover takes the pointer: any UI gesture ends without a click, and the pointer
    // counts as over the UI, so code that reads the raw pointer leaves it alone too.
    void coverPointer();
    bool pointerOverUi() const { return overUi_; }
    // As of the last layout: whether a press at this screen point goes to the UI, and the
    // button it would reach there (nullptr when none, or when something else takes it).
    bool takesPressAt(Vec2 screen) const { return hitTest(screen) != nullptr; }
    Button* buttonAt(Vec2 screen) const { return buttonFor(hitTest(screen)); }
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* o) { selected_ = o; }
    void advance(float dt, float unscaledDt);
    // UI images and texts, canvas by canvas, in hierarchy order, in screen pixels.
    void appendDraw(DrawList& out) const;
    // Forgets the gesture, the selection and the layout (a scene is going away).
    void clear();

private:
    struct Gesture {
        bool active = false;
        bool dragging = false;
        Ref<Button> button;  // clicks on release over it, unless a drag began
        Ref<ScrollRect> scroll;
        Vec2 pressPos, lastPos;
    };

    void layoutBranch(GameObject& o);
    void listPainted();
    GameObject* hitTest(Vec2 screen) const;
    static Button* buttonFor(GameObject* hit);
    static Button* switchedOffFor(GameObject* hit);
    static ScrollRect* scrollFor(GameObject* hit);
    void press(Vec2 pos);
    void move(Vec2 pos);
    void release(Vec2 pos);
    void showPressed(Vec2 pos, bool held);
    PointerData data(Vec2 pos) const;

    // Back to front, as of the last layout, with each element's rect() then: good for as long
    // as nothing has changed since.
    struct Laid {
        Ref<RectTransform> rt;
        Rect rect;
    };
    std::vector<Laid> order_;
    std::vector<UiPainter::Painted> painted_;  // their images and texts, in drawing order
    bool changed_ = true;
    bool laying_ = false;
    // Working lists of layout and advance, kept between frames for their room.
    std::vector<Canvas*> roots_;
    std::vector<Ref<ScrollRect>> views_;
    bool overUi_ = false;
    Ref<GameObject> selected_;
    Gesture g_;
    Ref<Button> pressedLook_;
    std::vector<Ref<Button>> shaking_;
};

}  // namespace pw
