// A picture drawn over a quad, cut to the part of it the view shows. The software renderers
// (SDL's without a GPU, and a canvas) spend memory and time on the whole destination of a copy,
// seen or not: a sprite scaled far past the screen cost gigabytes. Cut first, no draw costs
// more than a few screens' worth, turned or not.
#pragma once

#include "engine/DrawList.h"

namespace pw {

// A part of a picture, in the picture's own units (a texture's pixels, say), y down from its
// top left corner.
struct PicturePart {
    double x = 0, y = 0, w = 0, h = 0;
};

// `q` (size not negative; mirroring by its flips) shows `part` of a picture. Cuts both to what
// lands in the view [0, viewW] x [0, viewH] (y up): the quad keeps its rotation and flips and
// shrinks to the part of it inside the view's reach, and `part` to what that shows. With
// `whole`, the part's edges are rounded outward to whole units and the quad follows them
// exactly, so the picture's scale is the same. A quad whose box lies inside the view grown by
// its own size on every side is left as it is (it costs at most nine views, and is drawn
// exactly as before). False when nothing of it is in the view, or when the quad has no area or
// is no finite shape.
bool cutToView(Quad& q, PicturePart& part, int viewW, int viewH, bool whole);

}  // namespace pw
