/*
 * Keeps a copy of the last shown frame and compares new ones with it by value.
 */
#include "backends/common/FrameChange.h"

namespace pw {

bool FrameChange::same(const DrawList& list, const PixelRect& view) const {
    // forget() leaves the old copy in place, so only held_ stops a stale match.
    return held_ && view == view_ && list.clear == clear_ && list.items == items_;
}

void FrameChange::shown(const DrawList& list, const PixelRect& view) {
    held_ = true;
    view_ = view;
    clear_ = list.clear;
    items_ = list.items;
}

}  // namespace pw
