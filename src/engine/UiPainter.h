// Turns laid-out UI elements into draw items in screen pixels.
#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "platform/ui.h"

namespace pw {

class UiPainter {
public:
    // Elements back to front; each draws its images and texts in component order. With
    // `shakes`, an element on a shaking button (or the button itself) is drawn shifted by it.
    static void paint(const std::vector<Ref<RectTransform>>& elements, bool shakes, DrawList& out);

private:
    static void image(RectTransform& rt, const Image& img, Vec2 shift, DrawList& out);
    static void text(RectTransform& rt, const Text& txt, Vec2 shift, DrawList& out);
    // Screen pixels the nearest shaking button on the element or above it moves it by.
    static Vec2 shiftOf(const RectTransform& rt);
};

}  // namespace pw
