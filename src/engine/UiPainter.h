// Turns laid-out UI elements into draw items in screen pixels.
#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "platform/ui.h"

namespace pw {

class UiPainter {
public:
    // Elements back to front; each draws its images and texts in component order.
    static void paint(const std::vector<Ref<RectTransform>>& elements, DrawList& out);

private:
    static void image(RectTransform& rt, const Image& img, DrawList& out);
    static void text(RectTransform& rt, const Text& txt, DrawList& out);
};

}  // namespace pw
