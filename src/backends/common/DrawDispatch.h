// The order a draw list is painted in, the same on the desktop and in the browser: items one
// after another, fully transparent ones skipped, and neighbouring items clipped by the same
// mask handed over together as one masked group (a pizza's sauce splats are many sprites but
// one mask pass). A painter derives from it and says how each kind of item and a masked group
// reach its screen.
#pragma once

#include <cstddef>

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw {

class DrawDispatch {
public:
    virtual ~DrawDispatch() = default;

protected:
    // Paints the items of `list` into a view of `viewW` x `viewH` pixels.
    void dispatch(const DrawList& list, int viewW, int viewH);
    // One item by its kind; nothing for a fully transparent one.
    void drawItem(const DrawItem& item);

    virtual void drawSprite(const DrawItem& item) = 0;
    virtual void drawText(const DrawItem& item) = 0;
    virtual void drawFill(const DrawItem& item) = 0;
    // Items [first, end) of `list`, all clipped by the mask of the first one, which together
    // can reach only `region` (view pixels, y down; maybe empty). Draws each with drawItem().
    virtual void drawMaskedGroup(const DrawList& list, size_t first, size_t end,
                                 const PixelRect& region) = 0;
};

}  // namespace pw
