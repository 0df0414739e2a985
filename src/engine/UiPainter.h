// Turns laid-out UI elements into draw items in screen pixels.
#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "platform/ui.h"

namespace pw {

class UiPainter {
public:
    // One image or text of a laid-out element, with the element's button (which tints it).
    struct Painted {
        Ref<RectTransform> rt;
        Ref<Image> image;  // or else
        Ref<Text> text;    // this
        Ref<Button> button;
        Rect rect;  // the element's rect() as laid out: nothing it depends on moves until then
    };
    // Elements back to front; each draws its images and texts in component order. With
    // `shakes`, an element on a shaking button (or the button itself) is drawn shifted by it.
    static void paint(const std::vector<Painted>& parts, bool shakes, DrawList& out);

private:
    static void image(RectTransform& rt, Rect r, const Image& img, const Button* b, Vec2 shift,
                      DrawList& out);
    static void text(RectTransform& rt, Rect r, const Text& txt, Vec2 shift, DrawList& out);
    // Screen pixels the nearest shaking button on the element or above it moves it by.
    static Vec2 shiftOf(const RectTransform& rt);
};

}  // namespace pw
