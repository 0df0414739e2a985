// Neighbouring draw items clipped by the same mask are drawn as one group: into one layer,
// which the mask then cuts once. These are the pure parts of that, shared by the desktop and
// the browser painters: where a group ends and which pixels it can reach, so only those are
// cleared and composited.
#pragma once

#include <cstddef>

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw {

// Whether two items are clipped by the same mask (same mode, picture and quad).
bool sameMask(const DrawItem& a, const DrawItem& b);

// One past the last item of the group that starts at `first` (a masked item).
size_t maskGroupEnd(const DrawList& list, size_t first);

// The view pixels (origin top left, y down) a quad's bounding box covers, cut to the view.
PixelRect quadBounds(const Quad& q, int viewW, int viewH);

// The pixels the items [first, end) can reach, and for an inside mask only where the mask is.
PixelRect maskGroupRegion(const DrawList& list, size_t first, size_t end, int viewW, int viewH);

}  // namespace pw
