// Whether a frame shows anything new. A frame whose draw list and view are those of the last
// frame put on screen would draw the very same pixels: the backend need neither draw nor
// present it, since the screen still holds that picture. An idle menu then costs the
// processor next to nothing instead of copying the whole window every frame. What the screen
// itself loses (a window uncovered, resized or shown again) is forgotten, and the next frame
// is drawn whole.
#pragma once

#include "backends/common/Letterbox.h"
#include "engine/DrawList.h"

namespace pw {

class FrameChange {
public:
    // The frame `list` in `view` is the one on screen now.
    bool same(const DrawList& list, const PixelRect& view) const;
    // It has been drawn and presented. The copy reuses its buffers, frame after frame.
    void shown(const DrawList& list, const PixelRect& view);
    // The screen no longer holds what was shown.
    void forget() { held_ = false; }

private:
    bool held_ = false;
    PixelRect view_;
    Color clear_;
    std::vector<DrawItem> items_;
};

}  // namespace pw
